// Criteria and load rows of one stability case. Frame: x from the toe, V down, moments about the
// toe.
#include "design/stability_assembly.h"

#include <memory>
#include <string>

#include "core/checked.h"
#include "core/global_data.h"
#include "core/input_model.h"
#include "core/pressure.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/tools_std.h"
#include "design/bearing_capacity.h"
#include "design/residual_water.h"
#include "design/step_failure.h"
#include "design/toe_soil_weight.h"
#include "design/wall_weight.h"
#include "earth_pressure/coulomb.h"
#include "earth_pressure/sp_distribution.h"

namespace basCalcMain {

namespace {

using basToolsStd::RoundHalfUp;

// A length, force or intensity counts as present only above this.
constexpr double kPresenceTolerance = 0.001;

// passive resistance of the front soil: IsPp 1 leaves it out of the sliding check.
constexpr long kPassiveNotConsidered = 1;
// The allowable bearing capacity is entered directly (CInpQa.Siji), not computed into gQa.
constexpr long kBearingEntered = 1;
// The earth-pressure method: 1 trial wedge (Bunpu 1, 2) or ten slices (Bunpu 3), else the user's.
constexpr long kMethodTrialWedge = 1;
constexpr long kBunpuTenSlices = 3;

// Front soil stands on the toe slab deep and wide enough to be weighed and to get its row.
bool HasFrontSoilRow(const CInpKeijyo& k) {
  return k.Hs - k.H1 >= kPresenceTolerance && k.B1 > kPresenceTolerance;
}

// The "単位幅当り" row of a weight table, which a calculated table always ends with.
const clsWeightItem& PerMetre(const BodyWeight& body) {
  return *checked::Present(body.Weight.Item("単位幅当り"));
}

// The distribution of the state that the earth-pressure method selects.
const SpDistribution& EarthPressure(long state) {
  using namespace incPublicDataAP;
  const auto& method = *checked::Present(gInpSpMethod);
  if (method.Method == kMethodTrialWedge && method.Bunpu >= kBunpuTenSlices) {
    return *checked::Present(gSpTryXInp[state]);
  }
  if (method.Method == kMethodTrialWedge) return *checked::Present(gSpAnt[state]);
  return *checked::Present(gSpInp[state]);
}

// The array position of a load state; anything else is outside the arrays.
long StateIndex(long state) {
  if (state != kNormalState && state != kSeismicState) {
    throw RunTimeError(kErrSubscriptOutOfRange, "load state outside 1..2");
  }
  return state;
}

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
  if (HasFrontSoilRow(keijyo)) {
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

StabilityCaseLoads ReadStabilityCaseLoads(long state) {
  using namespace incPublicDataAP;
  const long s = StateIndex(state);
  StabilityCaseLoads l;

  const auto& wall = *checked::Present(gWc[s]);
  l.WallWeight = PerMetre(wall).Weight;
  l.WallMx = PerMetre(wall).Mx;
  l.WallHe = wall.He;
  l.WallMHe = wall.MHe;

  if (HasFrontSoilRow(*checked::Present(gInpKeijyo))) {
    const auto& soil = PerMetre(*checked::Present(gWsf[s]));
    l.SoilWeight = soil.Weight;
    l.SoilMx = soil.Mx;
  }

  const SpDistribution& ep = EarthPressure(s);
  l.SpPv = ep.Pv;
  l.SpPh = ep.Ph;
  l.SpMx = ep.Mx;
  l.SpMy = ep.My;

  const auto& water = *checked::Present(gRWp[s]);
  l.WaterPw = water.Pw;
  l.WaterP = water.Pressure.p;
  l.WaterM = water.Pressure.M;

  const auto& up = *checked::Present(gUpPressure[s]);
  l.UpP = up.p;
  l.UpM = up.M;

  if (checked::Present(gInpJyoken)->IsPp != kPassiveNotConsidered) {
    l.PassivePh = checked::Present(gSpCoulomb[s])->Ph;
  }

  const auto& qa = *checked::Present(gInpQa);
  if (qa.Siji == kBearingEntered) {
    l.Qa = s == kNormalState ? qa.Qa : qa.Qae;
  } else {
    const auto& computed = *checked::Present(gQa);
    l.Qa = s == kNormalState ? computed.Qa : computed.Qae;
  }
  return l;
}

bool AddStabilityCase(const std::string& title, long state, long buoyancy, std::string& reason) {
  using namespace incPublicDataAP;
  const std::string step = "安定計算（" + title + "）";
  return RunStep(step, reason, [&] {
    const long n = gAnteiCount + 1;
    if (n >= static_cast<long>(gAntei.size())) {
      throw RunTimeError(kErrSubscriptOutOfRange, "more than four stability cases");
    }
    auto c = MakeStabilityCase(title, state, buoyancy, ReadStabilityCaseLoads(state));
    gAntei[n] = c;
    gAnteiCount = n;
    checked::Succeeded(c->Error);
  });
}

}  // namespace basCalcMain
