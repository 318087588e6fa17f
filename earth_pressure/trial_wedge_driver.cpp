#include "earth_pressure/trial_wedge_driver.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/checked.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "core/step_failure.h"
#include "earth_pressure/driver_failure.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/wedge_setup.h"

namespace {

using wedge_setup::Frame;

// The governing thrust of a finished search as layers of one horizontal coefficient
// K = Ka·cos(δ + α), δ being the wall friction of the governing trial. A triangular distribution
// starts from 0 at the wall top, a trapezoidal one from the first surcharge.
void Distribute(const CSpTry& S, const wedge_setup::SolverInputs& in, Frame frame, clsSpAnt& D) {
  D.Q = S.Bunpu == 1 ? 0 : S.Q1;
  D.ELGL = S.H;
  D.ELCL = frame == Frame::Stability ? 0 : S.YP;
  D.B = S.Xp;
  D.Jei = S.Jei;
  D.Delta = checked::Item(S.Omega, S.Pmax)->Delta;
  D.Jiban.Clear();
  const double K = checked::Finite(S.Ka * std::cos(ToRad(D.Delta) + ToRad(D.Jei)));
  for (const auto& layer : wedge_setup::SoilLayers(D.ELGL, S.YP, S.Hw, in.Gs, in.Gsd)) {
    auto added = D.Jiban.Add(
        clsSpJiban::Make({.No = 1, .EU = layer.EU, .H = layer.H, .Gs = layer.Gs, .Fai = in.Fai}));
    added->KaU = K;
    added->KaL = K;
  }
  D.Calc();
}

// The states a run searches: both for a calculation, one for the default distribution of that
// state's dialog.
using States = std::vector<int>;

bool Run(const InputDesign& design, Frame frame, const States& states, ByLoadState<CSpTry>& solvers,
         ByLoadState<clsSpAnt>& distributions, std::string& reason) {
  std::string what = driver_failure::What(frame, 0, driver_failure::kSetUp);
  std::string refusal;  // the reason of a state without a finite thrust
  const bool ok = RunStep(what, reason, [&] {
    for (int s : states) LoadStateIndex(s);  // no element outside the arrays
    const auto in = wedge_setup::Derive(design, frame);
    std::array<std::shared_ptr<CSpTry>, 3> searches;
    for (int s : states) solvers[s] = searches[s] = std::make_shared<CSpTry>();
    for (int state : states) {
      what = driver_failure::What(frame, state, driver_failure::kTrialWedge);
      CSpTry& S = *searches[state];
      wedge_setup::Apply(in, state, S);
      S.Calc();
      // A search that found no admissible slip plane at all: say so, as the error alone (a
      // missing trial) gives the engineer nothing to act on.
      if (S.Error == kErrObjectMissing) {
        what = driver_failure::What(frame, state, driver_failure::kNoSlipPlane);
      }
      if (S.Error == kErrUnboundedThrust) {
        refusal = driver_failure::UnboundedThrust(frame, state, S);
      }
      if (S.Error == kErrNoPlaneBeforeCutFace) {
        refusal = driver_failure::NoPlaneBeforeCutFace(frame, state, S);
      }
      checked::Succeeded(S.Error);
    }
    std::array<std::shared_ptr<clsSpAnt>, 3> made;
    for (int s : states) distributions[s] = made[s] = std::make_shared<clsSpAnt>();
    for (int state : states) {
      what = driver_failure::What(frame, state, driver_failure::kDistribution);
      Distribute(*searches[state], in, frame, *made[state]);
      checked::Succeeded(made[state]->Error);
    }
  });
  if (!ok && !refusal.empty()) reason = refusal;
  return ok;
}

}  // namespace

namespace basCalcSpTry {

bool CalcSpTry(const InputDesign& design, ByLoadState<CSpTry>& spTry, ByLoadState<clsSpAnt>& spAnt,
               std::string& reason) {
  return Run(design, Frame::Stability, {kNormalState, kSeismicState}, spTry, spAnt, reason);
}

bool CalcSpTryOfState(const InputDesign& design, long state, ByLoadState<CSpTry>& spTry,
                      ByLoadState<clsSpAnt>& spAnt, std::string& reason) {
  // Any other number as 0, which no array has: no narrowing turns it into a state.
  const int one = state == kNormalState || state == kSeismicState ? static_cast<int>(state) : 0;
  return Run(design, Frame::Stability, {one}, spTry, spAnt, reason);
}

}  // namespace basCalcSpTry

namespace basCalcTateSpTry {

bool CalcTateSpTry(const InputDesign& design, ByLoadState<CSpTry>& tateSpTry,
                   ByLoadState<clsSpAnt>& tateSpAnt, std::string& reason) {
  return Run(design, Frame::Stem, {kNormalState, kSeismicState}, tateSpTry, tateSpAnt, reason);
}

}  // namespace basCalcTateSpTry
