// Criteria and load rows of one stability case. Frame: x from the toe, V down, moments about the
// toe.
#include "design/stability_assembly.h"

#include <memory>
#include <string>

#include "core/checked.h"
#include "core/global_data.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/tools_std.h"

namespace basCalcMain {

namespace {

using basToolsStd::RoundHalfUp;

// A length, force or intensity counts as present only above this.
constexpr double kPresenceTolerance = 0.001;

// The fixed load-row titles, twelve display columns each (two per full-width character).
constexpr char kWallTitle[] = "  躯体自重  ";
constexpr char kSoilTitle[] = "  土砂自重  ";
constexpr char kEarthPressureTitle[] = "  土    圧  ";
constexpr char kWaterTitle[] = "　水    圧　";
constexpr char kBuoyancyTitle[] = "　浮　　力　";

// passive resistance of the front soil: IsPp 1 leaves it out of the sliding check.
constexpr long kPassiveNotConsidered = 1;

}  // namespace

bool OtherLoadApplies(const clsInpSonota& load, long state) {
  constexpr long kNormalOnly = 0;
  constexpr long kSeismicOnly = 1;
  constexpr long kBoth = 2;
  if (load.Tekiyou == kBoth) return true;
  return load.Tekiyou == (state == kNormalState ? kNormalOnly : kSeismicOnly);
}

void AddOtherLoadRows(colAnteiKajyu& rows, long state) {
  const auto& sonota = *checked::Present(incPublicDataAP::gInpSonota);
  for (const auto& load : sonota.Gairyoku) {
    if (!OtherLoadApplies(*load, state)) continue;
    rows.Add(clsAnteiKajyu::Make(basToolsStd::PadByWidth(load->Name, kLoadTitleField), load->Pv,
                                 load->Ph, RoundHalfUp(load->Pv * load->X, 2),
                                 RoundHalfUp(load->Ph * load->y, 2)));
  }
}

std::shared_ptr<clsAntei> MakeStabilityCase(const std::string& title, long state, long buoyancy,
                                            const StabilityCaseLoads& loads) {
  using namespace incPublicDataAP;
  const auto& keijyo = *checked::Present(gInpKeijyo);
  const auto& jyoken = *checked::Present(gInpJyoken);
  const bool normal = state == kNormalState;

  auto c = std::make_shared<clsAntei>();
  c->Stat = state;
  c->StatU = buoyancy != 0 ? 2 : 1;
  c->Title = title;
  c->B = keijyo.B1 + keijyo.B2 + keijyo.B3 - keijyo.B4;
  c->Myu = jyoken.Myu;
  c->C = jyoken.CB;
  c->Pp = jyoken.IsPp == kPassiveNotConsidered ? 0 : loads.PassivePh;
  c->Fat = 1;
  // Allowable eccentricity B/n, not rounded.
  c->Ea = checked::Div(c->B, normal ? jyoken.N : jyoken.Ne);
  c->Fak = normal ? jyoken.Fa : jyoken.Fae;
  c->Pa = loads.Qa;

  auto& rows = c->Kajyu;
  rows.Add(clsAnteiKajyu::Make(kWallTitle, loads.WallWeight, normal ? 0 : loads.WallHe,
                               loads.WallMx, normal ? 0 : loads.WallMHe));
  // The front soil is weighed when Hs − H1 ≥ 0.001 and B1 ≥ 0.001; its row needs B1 > 0.001.
  if (keijyo.Hs - keijyo.H1 >= kPresenceTolerance && keijyo.B1 > kPresenceTolerance) {
    rows.Add(clsAnteiKajyu::Make(kSoilTitle, loads.SoilWeight, 0, loads.SoilMx, 0));
  }
  // The vertical component keeps its sign: upward on a back face leaning over (α + δ < 0).
  rows.Add(
      clsAnteiKajyu::Make(kEarthPressureTitle, loads.SpPv, loads.SpPh, loads.SpMx, loads.SpMy));
  if (loads.WaterPw > kPresenceTolerance) {
    rows.Add(clsAnteiKajyu::Make(kWaterTitle, 0, loads.WaterP, 0, loads.WaterM));
  }
  // The net upward water force enters as a negative vertical load with a negative moment.
  if (buoyancy == 1 && loads.UpP > kPresenceTolerance) {
    rows.Add(clsAnteiKajyu::Make(kBuoyancyTitle, -loads.UpP, 0, -loads.UpM, 0));
  }
  AddOtherLoadRows(rows, state);

  c->CalcAntei();
  return c;
}

}  // namespace basCalcMain
