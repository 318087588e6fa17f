// The earth pressure of a design by its method (SpMethodDispatch), for the wall down to the base
// (Frame::Stability) or for the stem down to the stem base (Frame::Stem): the drivers the method
// runs, and the one distribution of a load state that the stability cases, the stem and every
// reader of the results take.
#pragma once

#include <string>

#include "earth_pressure/wedge_setup.h"

struct InputDesign;
struct CalculationResults;
class SpDistribution;

namespace basCalcMain {

// Runs the drivers of the design's method for the frame into results: gSpTry and gSpAnt (trial
// wedge), gSpTry, gSpTryXPhi and gSpTryXInp (ten slices) or gSpInp (user distribution), or their
// gTate… twins for the stem. False, with the driver's reason, when it failed.
bool CalcEarthPressure(const InputDesign& design, CalculationResults& results,
                       wedge_setup::Frame frame, std::string& reason);

// The distribution of a load state that the design's method fills for the frame: gSpAnt,
// gSpTryXInp or gSpInp (gTateSpAnt, gTateSpTryXInp or gTateSpInp for the stem). Throws RunTimeError
// kErrObjectMissing when the run did not make it.
const SpDistribution& SelectedEarthPressure(const InputDesign& design,
                                            const CalculationResults& results,
                                            wedge_setup::Frame frame, long state);

}  // namespace basCalcMain
