// Ten-slice earth pressure of a design, for both LoadStates: the trial-wedge search run
// with its heel lowered to ten levels from the wall top to the bottom of the acting surface, the
// growth of the horizontal thrust per slice over the slice height giving ten uniform intensities
// (clsSpTryXPhi records), and those as a stepped distribution (clsSpInp). The stability driver
// works down to the base, the stem driver down to the stem base (x from the front of the stem).
#pragma once

#include <string>

#include "core/result_arrays.h"

struct InputDesign;
class CSpTry;
class clsSpInp;
class clsSpTryXPhi;
template <class T>
class Collection;

namespace basCalcSpTryX {

// Recreates spTry, spTryXPhi and spTryXInp (the results' gSpTry, gSpTryXPhi, gSpTryXInp, elements
// 1..2) from design and calculates them; each solver is left as its last run made it (heel at the
// bottom). True when both states were calculated. False at the first failure (an input that cannot
// be set up, a search or a distribution whose Error is set, a slice no higher than 0.001, any
// run-time error), with the reason for the engineer; the arrays then hold what was made so far and
// must not be read.
bool CalcSpTryX(const InputDesign& design, ByLoadState<CSpTry>& spTry,
                ByLoadState<Collection<clsSpTryXPhi>>& spTryXPhi, ByLoadState<clsSpInp>& spTryXInp,
                std::string& reason);

}  // namespace basCalcSpTryX

namespace basCalcTateSpTryX {

// The same for the stem: recreates gTateSpTry, gTateSpTryXPhi and gTateSpTryXInp.
bool CalcTateSpTryX(const InputDesign& design, ByLoadState<CSpTry>& tateSpTry,
                    ByLoadState<Collection<clsSpTryXPhi>>& tateSpTryXPhi,
                    ByLoadState<clsSpInp>& tateSpTryXInp, std::string& reason);

}  // namespace basCalcTateSpTryX
