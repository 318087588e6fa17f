#include "earth_pressure/trial_wedge_driver.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "core/angles.h"
#include "core/checked.h"
#include "core/global_data.h"
#include "core/run_time_error.h"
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
    auto added =
        D.Jiban.Add(clsSpJiban::Make(1, layer.EU, layer.H, 0, layer.Gs, in.Fai, 0, 0, 0, 0));
    added->KaU = K;
    added->KaL = K;
  }
  D.Calc();
}

bool Run(Frame frame, ByLoadState<CSpTry>& solvers, ByLoadState<clsSpAnt>& distributions,
         std::string* reason) {
  const bool stem = frame == Frame::Stem;
  int state = 0;
  std::string_view step = driver_failure::kSetUp;
  auto fail = [&](int errorNumber) {
    if (reason) *reason = driver_failure::Reason(stem, state, step, errorNumber);
    return false;
  };
  try {
    const auto in = wedge_setup::Derive(incPublicDataAP::CurrentDesign(), frame);
    for (int s : {kNormalState, kSeismicState}) solvers[s] = std::make_shared<CSpTry>();
    step = driver_failure::kTrialWedge;
    for (state = kNormalState; state <= kSeismicState; ++state) {
      CSpTry& S = *solvers[state];
      wedge_setup::Apply(in, state, S);
      S.Calc();
      if (S.Error != 0) return fail(S.Error);
    }
    state = 0;
    for (int s : {kNormalState, kSeismicState}) distributions[s] = std::make_shared<clsSpAnt>();
    step = driver_failure::kDistribution;
    for (state = kNormalState; state <= kSeismicState; ++state) {
      clsSpAnt& D = *distributions[state];
      Distribute(*solvers[state], in, frame, D);
      if (D.Error != 0) return fail(D.Error);
    }
  } catch (const RunTimeError& e) {
    return fail(e.Number());
  }
  return true;
}

}  // namespace

namespace basCalcSpTry {

bool CalcSpTry(std::string* reason) {
  return Run(Frame::Stability, incPublicDataAP::gSpTry, incPublicDataAP::gSpAnt, reason);
}

}  // namespace basCalcSpTry

namespace basCalcTateSpTry {

bool CalcTateSpTry(std::string* reason) {
  return Run(Frame::Stem, incPublicDataAP::gTateSpTry, incPublicDataAP::gTateSpAnt, reason);
}

}  // namespace basCalcTateSpTry
