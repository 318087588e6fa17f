#include "earth_pressure/user_distribution_driver.h"

#include <memory>

#include "core/angles.h"
#include "core/checked.h"
#include "core/global_data.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "earth_pressure/driver_failure.h"
#include "earth_pressure/sp_distribution.h"

namespace {

using basToolsStd::RoundHalfUp;

// One layer per entered row, top down, each starting where the row above ended (a running
// difference, not rounded). Rows are taken as entered: the resultant clips what lies outside
// ELGL..ELCL and skips rows of no thickness.
void AddRows(const CInpSp& sp, clsSpInp& T) {
  T.Jiban.Clear();
  double e = T.ELGL;
  long k = 0;
  for (const auto& row : sp.Pa) {
    ++k;
    auto layer = T.Jiban.Add(clsSpJiban::Make(k, e, row->H, 0, 0, 0, 0, 0, 0, 0));
    layer->PaU = row->PU;
    layer->PaL = row->PL;
    e -= row->H;
  }
}

bool Run(bool stem, ByLoadState<clsSpInp>& distributions, std::string* reason) {
  using namespace incPublicDataAP;
  int state = 0;
  auto fail = [&](int errorNumber) {
    if (reason) {
      *reason = driver_failure::Reason(stem, state, driver_failure::kDistribution, errorNumber);
    }
    return false;
  };
  try {
    for (int s : {kNormalState, kSeismicState}) distributions[s] = std::make_shared<clsSpInp>();
    for (state = kNormalState; state <= kSeismicState; ++state) {
      const CInpSp& sp = *checked::Present(gInpSp[state]);
      clsSpInp& T = *distributions[state];
      if (stem) {
        const CInpKeijyo& keijyo = *checked::Present(gInpKeijyo);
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
      if (T.Error != 0) return fail(T.Error);
    }
  } catch (const RunTimeError& e) {
    return fail(e.Number());
  }
  return true;
}

}  // namespace

namespace basCalcSpInp {

bool CalcSpInp(std::string* reason) { return Run(false, incPublicDataAP::gSpInp, reason); }

}  // namespace basCalcSpInp

namespace basCalcTateSpInp {

bool CalcTateSpInp(std::string* reason) { return Run(true, incPublicDataAP::gTateSpInp, reason); }

}  // namespace basCalcTateSpInp
