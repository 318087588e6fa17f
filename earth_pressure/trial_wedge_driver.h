// Trial-wedge earth pressure of a design, for both LoadStates: one search per state (CSpTry) and
// its governing thrust spread over the soil layers with one horizontal coefficient (clsSpAnt). The
// stability driver works down to the base (x from the toe), the stem driver down to the stem base
// (x from the front of the stem, y and My about the stem base).
#pragma once

#include <string>

#include "core/result_arrays.h"

struct InputDesign;
class CSpTry;
class clsSpAnt;

namespace basCalcSpTry {

// Recreates spTry[1..2] and spAnt[1..2] (the results' gSpTry, gSpAnt) from design and calculates
// them. True when both states were searched and distributed. False at the first failure (an input
// that cannot be set up, a search or a distribution whose Error is set, any run-time error), with
// the reason for the engineer; the arrays then hold what was made so far and must not be read.
bool CalcSpTry(const InputDesign& design, ByLoadState<CSpTry>& spTry, ByLoadState<clsSpAnt>& spAnt,
               std::string& reason);

// The same for one LoadState alone (kNormalState, kSeismicState), as the default distribution of
// that state's dialog needs it: only spTry[state] and spAnt[state] are made, so the other state can
// neither fail it nor give it its reason. The states are set up independently (a seismic state
// taken as the normal one without surcharge is set up so from the input, not from the normal
// search), so an element is the one CalcSpTry makes. A state outside 1..2 fails.
bool CalcSpTryOfState(const InputDesign& design, long state, ByLoadState<CSpTry>& spTry,
                      ByLoadState<clsSpAnt>& spAnt, std::string& reason);

}  // namespace basCalcSpTry

namespace basCalcTateSpTry {

// The same for the stem: recreates gTateSpTry[1..2] and gTateSpAnt[1..2].
bool CalcTateSpTry(const InputDesign& design, ByLoadState<CSpTry>& tateSpTry,
                   ByLoadState<clsSpAnt>& tateSpAnt, std::string& reason);

}  // namespace basCalcTateSpTry
