// The hand-calculated wall of the driver tests: 5 m high, vertical back face (B4 = 0), no footing,
// level cohesionless backfill γ 18, φ 30, no surcharge or water; the standard wall friction
// δ = 2/3·30 = 20°. Set into a design.
#pragma once

#include "core/input_model.h"

inline void FiveMetreWall(InputDesign& d) {
  d.Keijyo.H1 = 0;
  d.Keijyo.H2 = 5;
  d.Keijyo.B1 = 0;
  d.Keijyo.B2 = 1.0;
  d.Keijyo.B3 = 0.6;
  d.Keijyo.B4 = 0;
  d.Zairyo.Gs = 18;
  d.Zairyo.Fai = 30;
  d.Zairyo.C = 0;
  d.Morido.Q = 0;
}
