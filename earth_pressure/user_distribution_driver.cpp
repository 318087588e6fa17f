#include "earth_pressure/user_distribution_driver.h"

#include <array>
#include <memory>
#include <string>

#include "core/angles.h"
#include "core/checked.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/step_failure.h"
#include "earth_pressure/driver_failure.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/wedge_setup.h"

namespace {

using basToolsStd::RoundHalfUp;
using wedge_setup::Frame;

// One layer per entered row, top down, each starting where the row above ended (a running
// difference, not rounded). Rows are taken as entered: the resultant clips what lies outside
// ELGL..ELCL and skips rows of no thickness.
void AddRows(const CInpSp& sp, clsSpInp& T) {
  T.Jiban.Clear();
  double e = T.ELGL;
  long k = 0;
  for (const auto& row : sp.Pa) {
    ++k;
    auto layer = T.Jiban.Add(clsSpJiban::Make({.No = k, .EU = e, .H = row->H}));
    layer->PaU = row->PU;
    layer->PaL = row->PL;
    e -= row->H;
  }
}

bool Run(const InputDesign& design, Frame frame, ByLoadState<clsSpInp>& distributions,
         std::string& reason) {
  std::string what = driver_failure::What(frame, 0, driver_failure::kDistribution);
  return RunStep(what, reason, [&] {
    std::array<std::shared_ptr<clsSpInp>, 3> made;
    for (int s : {kNormalState, kSeismicState}) {
      distributions[s] = made[s] = std::make_shared<clsSpInp>();
    }
    for (int state : {kNormalState, kSeismicState}) {
      what = driver_failure::What(frame, state, driver_failure::kDistribution);
      const CInpSp& sp = design.Sp[state];
      clsSpInp& T = *made[state];
      if (frame == Frame::Stem) {
        const CInpKeijyo& keijyo = design.Keijyo;
        // The acting surface at the stem base lies c = H1·tan α from where it meets the base
        // (behind it for a negative α), and the stem's x starts at the toe-slab width B1.
        const double c = RoundHalfUp(keijyo.H1 * checked::Tan(ToRad(sp.Jei)), 3);
        T.B = sp.Xp - c - keijyo.B1;
        T.ELGL = sp.H;
        T.ELCL = keijyo.H1;
      } else {
        T.B = sp.Xp;
        T.ELGL = sp.H;
        T.ELCL = 0;
      }
      T.Jei = sp.Jei;
      T.Delta = sp.Delta;
      AddRows(sp, T);
      T.Calc();
      checked::Succeeded(T.Error);
    }
  });
}

}  // namespace

namespace basCalcSpInp {

bool CalcSpInp(const InputDesign& design, ByLoadState<clsSpInp>& spInp, std::string& reason) {
  return Run(design, Frame::Stability, spInp, reason);
}

}  // namespace basCalcSpInp

namespace basCalcTateSpInp {

bool CalcTateSpInp(const InputDesign& design, ByLoadState<clsSpInp>& tateSpInp,
                   std::string& reason) {
  return Run(design, Frame::Stem, tateSpInp, reason);
}

}  // namespace basCalcTateSpInp
