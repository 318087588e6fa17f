/*
 * Runs the earth pressure calculation by the design's method and later hands back its
 * distribution. Both functions switch on the same method and frame, so the pressure read is the
 * one the run filled. The wall and the stem have separate result arrays, so calculating one frame
 * leaves the other's results in place.
 */
#include "design/earth_pressure_step.h"

#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice_driver.h"
#include "earth_pressure/trial_wedge_driver.h"
#include "earth_pressure/user_distribution_driver.h"

namespace basCalcMain {

using wedge_setup::Frame;

bool CalcEarthPressure(const InputDesign& design, CalculationResults& results, Frame frame,
                       std::string& reason) {
  CalculationResults& r = results;
  const bool stem = frame == Frame::Stem;
  switch (SpMethodDispatch(design.SpMethod)) {
    case EarthPressureMethod::TrialWedge:
      return stem ? basCalcTateSpTry::CalcTateSpTry(design, r.gTateSpTry, r.gTateSpAnt, reason)
                  : basCalcSpTry::CalcSpTry(design, r.gSpTry, r.gSpAnt, reason);
    case EarthPressureMethod::TenSlices:
      return stem ? basCalcTateSpTryX::CalcTateSpTryX(design, r.gTateSpTry, r.gTateSpTryXPhi,
                                                      r.gTateSpTryXInp, reason)
                  : basCalcSpTryX::CalcSpTryX(design, r.gSpTry, r.gSpTryXPhi, r.gSpTryXInp, reason);
    case EarthPressureMethod::UserDistribution:
      return stem ? basCalcTateSpInp::CalcTateSpInp(design, r.gTateSpInp, reason)
                  : basCalcSpInp::CalcSpInp(design, r.gSpInp, reason);
  }
  // Reached only for a method outside the three cases; reason is not set here, and RunCalculation
  // puts its general text in when it is empty.
  return false;
}

// Needs a successful CalcEarthPressure for the same design and frame first. The result is a
// reference into results, so hold it no longer than results keeps that object.
const SpDistribution& SelectedEarthPressure(const InputDesign& design,
                                            const CalculationResults& results, Frame frame,
                                            long state) {
  const bool stem = frame == Frame::Stem;
  state = LoadStateIndex(state);
  switch (SpMethodDispatch(design.SpMethod)) {
    case EarthPressureMethod::TrialWedge:
      return *checked::Present(stem ? results.gTateSpAnt[state] : results.gSpAnt[state]);
    case EarthPressureMethod::TenSlices:
      // Ten slices fill several arrays; the distribution is read from the XInp one, not from
      // gSpTry.
      return *checked::Present(stem ? results.gTateSpTryXInp[state] : results.gSpTryXInp[state]);
    case EarthPressureMethod::UserDistribution:
      break;
  }
  return *checked::Present(stem ? results.gTateSpInp[state] : results.gSpInp[state]);
}

}  // namespace basCalcMain
