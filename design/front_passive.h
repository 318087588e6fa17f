// Passive resistance of the soil in front of the wall, per LoadState: the front soil from the
// depth D below its surface down to the base, split at the front water level (wet unit weight
// above, submerged below) with the seismic coefficient kH in every layer of the seismic state
// (gKh), then a passive Mononobe-Okabe calculation on a vertical face without wall friction
// (gSpCoulomb). Its Ph (kN/m) acts between the base and a = max(Hs − D, 0) m above it, My (kN·m/m)
// about the base; Pv and Mx are 0.
#pragma once

#include <string>

struct InputDesign;
struct CalculationResults;

namespace basCalcMain {

// Replaces results.gKh(1..2) and gSpCoulomb(1..2), whether or not the stability cases count the
// passive resistance. False, with reason, when a calculation fails.
bool CalcFrontPassive(const InputDesign& design, CalculationResults& results, std::string& reason);

}  // namespace basCalcMain
