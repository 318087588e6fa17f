// User-specified earth pressure of a design, for both LoadStates: the distribution the engineer
// entered (CInpSp: acting surface and layers of intensities, top layer first) as a clsSpInp with
// its resultant. The stability driver takes it down to the base; the stem driver cuts it at the
// stem base H1 and measures x from the front of the stem.
#pragma once

#include <string>

#include "core/result_arrays.h"

struct InputDesign;
class clsSpInp;

namespace basCalcSpInp {

// Recreates spInp[1..2] (the results' gSpInp) from the design's Sp[1..2] and calculates them. True
// when both states were calculated. False at the first failure (a distribution whose Error is set,
// any run-time error), with the reason for the engineer; the array then holds what was made so far
// and must not be read.
bool CalcSpInp(const InputDesign& design, ByLoadState<clsSpInp>& spInp, std::string& reason);

}  // namespace basCalcSpInp

namespace basCalcTateSpInp {

// The same for the stem: recreates gTateSpInp[1..2], each cut at ELCL = H1, with
// B = Xp − R(H1·tan α, 3) − B1 (the acting surface at the stem base, from the front of the stem).
bool CalcTateSpInp(const InputDesign& design, ByLoadState<clsSpInp>& tateSpInp,
                   std::string& reason);

}  // namespace basCalcTateSpInp
