// Trial-wedge earth pressure of the current design, for both LoadStates: one search per state
// (CSpTry) and its governing thrust spread over the soil layers with one horizontal coefficient
// (clsSpAnt). The stability driver works down to the base (x from the toe), the stem driver down to
// the stem base (x from the front of the stem, y and My about the stem base).
#pragma once

#include <string>

namespace basCalcSpTry {

// Recreates gSpTry[1..2] and gSpAnt[1..2] from the current input objects and calculates them.
// True when both states were searched and distributed. False at the first failure (an input that
// cannot be set up, a search or a distribution whose Error is set, any run-time error), with a
// reason for the engineer in `reason` when one is given; the arrays then hold what was made so far
// and must not be read. Shows no message.
bool CalcSpTry(std::string* reason = nullptr);

}  // namespace basCalcSpTry

namespace basCalcTateSpTry {

// The same for the stem: recreates gTateSpTry[1..2] and gTateSpAnt[1..2].
bool CalcTateSpTry(std::string* reason = nullptr);

}  // namespace basCalcTateSpTry
