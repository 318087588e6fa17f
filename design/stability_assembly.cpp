// Criteria and load rows of one stability case. Frame: x from the toe, V down, moments about the
// toe.
#include "design/stability_assembly.h"

#include <memory>
#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/pressure.h"
#include "core/result_arrays.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/step_failure.h"
#include "core/tolerance.h"
#include "core/tools_std.h"
#include "design/bearing_capacity.h"
#include "design/calculation_results.h"
#include "design/earth_pressure_step.h"
#include "design/residual_water.h"
#include "design/toe_soil_weight.h"
#include "design/wall_weight.h"
#include "earth_pressure/coulomb.h"
#include "earth_pressure/sp_distribution.h"

namespace basCalcMain {

namespace {

using basToolsStd::RoundHalfUp;

// The "単位幅当り" row of a weight table, which a calculated table always ends with.
const clsWeightItem& PerMetre(const BodyWeight& body) {
  // Found by its title, not its position; a missing row ends as a run-time error instead of a null
  // access.
  return *checked::Present(body.Weight.Item("単位幅当り"));
}

}  // namespace

// Codes other than 0, 1 and 2 match neither state, so such a load is left out of both. A state
// other than kNormalState is treated as seismic.
bool OtherLoadApplies(const clsInpSonota& load, long state) {
  constexpr long kNormalOnly = 0;
  constexpr long kSeismicOnly = 1;
  constexpr long kBoth = 2;
  if (load.Tekiyou == kBoth) return true;
  return load.Tekiyou == (state == kNormalState ? kNormalOnly : kSeismicOnly);
}

// Only the arms depend on the origin; Pv and Ph enter as given. With x0 = 0.8, a load Pv = 10 at X
// = 1.2 has the arm 0.4 and Mx = 4.00; at X = 0.5 the arm is −0.3 and Mx = −3.00.
void AddOtherLoadRows(colAnteiKajyu& rows, const CInpSonota& sonota, long state, double x0,
                      double y0) {
  for (const auto& load : sonota.Gairyoku) {
    if (!OtherLoadApplies(*load, state)) continue;
    const double x = load->X - x0;  // arm of Pv in the rows' frame
    const double y = load->y - y0;  // arm of Ph
    rows.Add(clsAnteiKajyu::Make(basToolsStd::PadByWidth(load->Name, kLoadTitleField), load->Pv,
                                 load->Ph, RoundHalfUp(load->Pv * x, 2),
                                 RoundHalfUp(load->Ph * y, 2)));
  }
}

// The loads must have been read for the same state: here the state only picks the criteria, drops
// the wall's inertia and filters the other loads.
std::shared_ptr<clsAntei> MakeStabilityCase(const InputDesign& design, const std::string& title,
                                            long state, long buoyancy,
                                            const StabilityCaseLoads& loads) {
  const CInpKeijyo& keijyo = design.Keijyo;
  const CInpJyoken& jyoken = design.Jyoken;
  const bool normal = state == kNormalState;

  auto c = std::make_shared<clsAntei>();
  c->Stat = state;
  c->StatU = buoyancy != 0 ? 2 : 1;
  c->Title = title;
  c->B = BaseWidth(keijyo);
  c->Myu = jyoken.Myu;
  c->C = jyoken.CB;
  // The same test decides in ReadStabilityCaseLoads whether PassivePh is read at all, so the two
  // must stay in step.
  c->Pp = PassiveResistanceActs(jyoken, keijyo) ? loads.PassivePh : 0;
  c->Fat = 1;
  // Allowable eccentricity B/n, not rounded.
  c->Ea = checked::Div(c->B, normal ? jyoken.N : jyoken.Ne);
  c->Fak = normal ? jyoken.Fa : jyoken.Fae;
  c->Pa = loads.Qa;

  auto& rows = c->Kajyu;
  // Row values run V, H, moment of V, moment of H. The inertia force and its moment are zeroed
  // together in the normal state, whatever the loads hold.
  rows.Add(clsAnteiKajyu::Make(kWallTitle, loads.WallWeight, normal ? 0 : loads.WallHe,
                               loads.WallMx, normal ? 0 : loads.WallMHe));
  // Without front soil the row is left out, not added with zeros.
  if (HasFrontSoil(keijyo)) {
    rows.Add(clsAnteiKajyu::Make(kSoilTitle, loads.SoilWeight, 0, loads.SoilMx, 0));
  }
  // The vertical component keeps its sign: upward on a back face leaning over (α + δ < 0).
  rows.Add(
      clsAnteiKajyu::Make(kEarthPressureTitle, loads.SpPv, loads.SpPh, loads.SpMx, loads.SpMy));
  // The flag decides, not the size of WaterP, so the row follows the same rule as the pressure
  // distribution itself.
  if (loads.WaterActs) {
    rows.Add(clsAnteiKajyu::Make(kWaterTitle, 0, loads.WaterP, 0, loads.WaterM));
  }
  // The net upward water force enters as a negative vertical load with a negative moment.
  if (buoyancy == 1 && BuoyancyActs(loads.UpP)) {
    rows.Add(clsAnteiKajyu::Make(kBuoyancyTitle, -loads.UpP, 0, -loads.UpM, 0));
  }
  AddOtherLoadRows(rows, design.Sonota, state, 0, 0);  // about the toe and the base

  // Has to come last, once the criteria and rows are in place. A failed check does not throw here;
  // the caller has to look at Error.
  c->CalcAntei();
  return c;
}

// Copies plain numbers out of the results, so building a case needs no access to them. The earlier
// steps must have run for this state; front soil, passive resistance and computed bearing capacity
// are demanded only when the design uses them.
StabilityCaseLoads ReadStabilityCaseLoads(const InputDesign& design,
                                          const CalculationResults& results, long state) {
  const long s = LoadStateIndex(state);
  StabilityCaseLoads l;

  const auto& wall = *checked::Present(results.gWc[s]);
  l.WallWeight = PerMetre(wall).Weight;
  l.WallMx = PerMetre(wall).Mx;
  l.WallHe = wall.He;
  l.WallMHe = wall.MHe;

  if (HasFrontSoil(design.Keijyo)) {
    const auto& soil = PerMetre(*checked::Present(results.gWsf[s]));
    l.SoilWeight = soil.Weight;
    l.SoilMx = soil.Mx;
  }

  // The Stability frame gives the distribution down to the base, whose moments fit the toe and
  // base origin of the rows; the stem's twin would not.
  const SpDistribution& ep =
      SelectedEarthPressure(design, results, wedge_setup::Frame::Stability, s);
  l.SpPv = ep.Pv;
  l.SpPh = ep.Ph;
  l.SpMx = ep.Mx;
  l.SpMy = ep.My;

  const auto& water = *checked::Present(results.gRWp[s]);
  l.WaterActs = water.AppliesPressure();
  l.WaterP = water.Pressure.p;
  l.WaterM = water.Pressure.M;

  const auto& up = *checked::Present(results.gUpPressure[s]);
  l.UpP = up.p;
  l.UpM = up.M;

  // When the resistance does not count, PassivePh keeps its 0 and a missing gSpCoulomb is no
  // error.
  if (PassiveResistanceActs(design.Jyoken, design.Keijyo)) {
    l.PassivePh = checked::Present(results.gSpCoulomb[s])->Ph;
  }

  const CInpQa& qa = design.Qa;
  // An entered capacity never touches gQa, which may then be empty; a computed one holds the
  // values of both states in one object.
  if (qa.Siji == kBearingEntered) {
    l.Qa = s == kNormalState ? qa.Qa : qa.Qae;
  } else {
    const auto& computed = *checked::Present(results.gQa);
    l.Qa = s == kNormalState ? computed.Qa : computed.Qae;
  }
  return l;
}

bool AddStabilityCase(const InputDesign& design, CalculationResults& results,
                      const std::string& title, long state, long buoyancy, std::string& reason) {
  return RunStep("安定計算（" + title + "）", reason, [&] {
    const long n = results.gAnteiCount + 1;
    // Positions start at 1, so slot 0 is not filled here. With four cases stored n is 5, and the
    // step fails before anything is built or changed.
    if (n >= static_cast<long>(results.gAntei.size())) {
      throw RunTimeError(kErrSubscriptOutOfRange, "more than four stability cases");
    }
    auto c = MakeStabilityCase(design, title, state, buoyancy,
                               ReadStabilityCaseLoads(design, results, state));
    // Stored and counted before its error is checked: a case whose own check failed stays in the
    // results with its Error, while one that could not be assembled leaves the count as it was.
    results.gAntei[n] = c;
    results.gAnteiCount = n;
    checked::Succeeded(c->Error);
  });
}

}  // namespace basCalcMain
