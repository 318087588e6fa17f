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

// The same wall with its back face leaning 20° over the backfill (B4 = 5·tan 20° = 1.82) and a cut
// face 0.5 behind the back face's foot at 80°, φ' 30°: the back face x = y·tan 20° and the face
// x = 0.5 + y·cot 80° meet at y = 0.5 / (0.36397 − 0.17633) = 2.665, above which the face runs
// inside the wall, so no plane from the heel leaves soil between them.
inline void FiveMetreWallWithACutFaceIntoIt(InputDesign& d) {
  FiveMetreWall(d);
  d.Keijyo.B4 = 1.82;
  d.SpMethod.KiridoSW = 1;
  d.SpMethod.X = 0.5;
  d.SpMethod.THT = 80;
  d.SpMethod.Fai = 30;
}
