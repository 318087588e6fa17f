// User-specified earth pressure of the current design, for both LoadStates: the distribution the
// engineer entered (CInpSp: acting surface and layers of intensities, top layer first) as a
// clsSpInp with its resultant. The stability driver takes it down to the base; the stem driver
// cuts it at the stem base H1 and measures x from the front of the stem.
#pragma once

#include <string>

namespace basCalcSpInp {

// Recreates gSpInp[1..2] from gInpSp[1..2] and calculates them. True when both states were
// calculated. False at the first failure (a distribution whose Error is set, any run-time error),
// with a reason in `reason` when one is given; the array then holds what was made so far and must
// not be read. Shows no message.
bool CalcSpInp(std::string* reason = nullptr);

}  // namespace basCalcSpInp

namespace basCalcTateSpInp {

// The same for the stem: recreates gTateSpInp[1..2], each cut at ELCL = H1, with
// B = Xp − R(H1·tan α, 3) − B1 (the acting surface at the stem base, from the front of the stem).
bool CalcTateSpInp(std::string* reason = nullptr);

}  // namespace basCalcTateSpInp
