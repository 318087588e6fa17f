// The hand-calculated wall of the driver tests: 5 m high, vertical back face (B4 = 0), no footing,
// level cohesionless backfill γ 18, φ 30, no surcharge or water; the standard wall friction
// δ = 2/3·30 = 20°. Sets it into the current design.
#pragma once

#include "core/global_data.h"

inline void FiveMetreWall() {
  using namespace incPublicDataAP;
  gInpKeijyo->H1 = 0;
  gInpKeijyo->H2 = 5;
  gInpKeijyo->B1 = 0;
  gInpKeijyo->B2 = 1.0;
  gInpKeijyo->B3 = 0.6;
  gInpKeijyo->B4 = 0;
  gInpZairyo->Gs = 18;
  gInpZairyo->Fai = 30;
  gInpZairyo->C = 0;
  gInpMorido->Q = 0;
}
