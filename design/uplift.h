// Buoyancy along the base: per LoadState, the net vertical water load on the wall body, as
// intensities along x from the toe (kN/m2, positive upward): the uplift under the base and under
// the back face beyond the heel ("上向き"), less the weight of the water standing on the toe slab
// or the front soil and on the front face ("下向き"). The two are superposed (gCalcLd) and resolved
// into the net upward force p (kN/m), its moment M about the toe (kN·m/m) and its distance y from
// the toe (gUpPressure). Widths x0, dx1, dx2 are rounded to 3 decimals; intensities are not.
#pragma once

#include <string>

struct InputDesign;
struct CalculationResults;

namespace basCalcMain {

// Replaces results.gCalcLd(1..2) and gUpPressure(1..2) by the water loads along the base of the
// normal and seismic water levels. False, with reason, when a calculation fails (H2 = 0 among
// them).
bool CalcUplift(const InputDesign& design, CalculationResults& results, std::string& reason);

}  // namespace basCalcMain
