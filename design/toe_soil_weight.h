// Weight of the soil on the toe in front of the wall body: between the front end of the footing
// and the battered front face, from the top of the footing H1 up to the front ground level Hs,
// the part below the front water level Hwf weighed saturated. At most four blocks (dry triangle,
// dry rectangle, submerged triangle, submerged rectangle), listed and summed as the wall body's;
// block and per-metre volumes to 2 decimals. Frame and units as the wall body's. The front soil
// carries no inertia force in the stability cases (KH = KV = 0).
#pragma once

#include <string>

#include "design/wall_weight.h"

struct InputDesign;
struct CalculationResults;

// Decimals the volumes of the front soil's blocks are kept with.
inline constexpr long kFrontSoilVolumeDigits = 2;

class clsWsf : public BodyWeight {  // front-soil weight
 public:
  clsWsf() : BodyWeight(1, kFrontSoilVolumeDigits) {}

 protected:
  void AppendBlocks() override;  // fails on H2 = 0 (the batter B2/H2)
};

namespace basCalcMain {

// Replaces results.gWsf(1) and gWsf(2) by new objects; they are calculated only when front soil
// stands on the toe slab (HasFrontSoil), otherwise their tables stay empty.
// False, with reason, when a calculation fails.
bool CalcToeSoilWeights(const InputDesign& design, CalculationResults& results,
                        std::string& reason);

}  // namespace basCalcMain
