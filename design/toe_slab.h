// Toe slab (つま先版): the footing in front of the stem, a cantilever B1 long and H1 thick fixed at
// the stem's front face, checked at that section for every stability case.
// Two frames: the loads along the base run in x from the toe (m) with intensities positive upward
// (ground reaction, uplift) and negative downward (soil, concrete, standing water), kN/m²; the
// resultant on the slab runs in u = B1 − x, from the section (u = 0) toward the toe tip (u = B1),
// so its force p (kN, the shear at the section) and moment M (kN·m) are positive for a net upward
// load. Results: gMaeCalcLd, gMaePressure and gMaeStress at positions 1 … gAnteiCount.
#pragma once

#include <string>

struct InputDesign;
struct CalculationResults;

namespace basCalcMainMae {

// The toe-slab design of every stability case into results: CalcToeLoads, then CalcToeStresses.
// False, with reason (which case and why), at the first failure; the rest is then skipped.
bool CalcToeSlab(const InputDesign& design, CalculationResults& results, std::string& reason);

// Replaces all four objects of gMaeCalcLd and gMaePressure and fills those of the stability
// cases: the named load distributions along the base, their sum, and its resultant on the slab.
bool CalcToeLoads(const InputDesign& design, CalculationResults& results, std::string& reason);

// Replaces all four objects of gMaeStress and checks the section of every stability case with the
// signed shear and moment of its resultant, so a slab bent either way is checked. A case whose
// resultant is not on the base (clsAntei::Support) has no ground reaction: its section keeps its
// inputs and no results, every verdict false.
bool CalcToeStresses(const InputDesign& design, CalculationResults& results, std::string& reason);

}  // namespace basCalcMainMae
