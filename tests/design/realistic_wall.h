// A complete leaning wall, as an engineer would enter it: both faces battered toward the backfill,
// a toe slab with front soil on it, water in front and behind, a surcharge on the level backfill,
// a shear key under the base and the seismic coefficient 0.2 with its own seismic earth pressure.
// Shared by the end-to-end calculation test and the calculation benchmark.
#pragma once

#include "core/input_model.h"

inline InputDesign RealisticLeaningWall() {
  InputDesign d;
  d.Jyoken.Title = "もたれ式擁壁 H=4.6m";
  d.Jyoken.KH = 0.2;
  // Footing 0.6 high, toe 1.0 wide; body 4.0 high with the front batter 1:0.4 (B2 1.6), top width
  // 0.9 and the back batter 1:0.35 (B4 1.4): base B = 1.0 + 1.6 + 0.9 − 1.4 = 2.1 m, stem 1.1 m
  // thick at the top of the footing.
  d.Keijyo.H1 = 0.6;
  d.Keijyo.H2 = 4.0;
  d.Keijyo.B1 = 1.0;
  d.Keijyo.B2 = 1.6;
  d.Keijyo.B3 = 0.9;
  d.Keijyo.B4 = 1.4;
  // Water 0.8 in front (inside the front soil, whose surface is at 1.0) and 1.5 behind, in both
  // states.
  d.Keijyo.Hwf = 0.8;
  d.Keijyo.Hwb = 1.5;
  d.Keijyo.Hwfe = 0.8;
  d.Keijyo.Hwbe = 1.5;
  d.Keijyo.Hs = 1.0;
  // Level backfill with 10 kN/m2 from the top of the back face in the normal state only.
  d.Morido.Morido = 1;
  d.Morido.Q = 10;
  d.Morido.Qe = 0;
  // Trial wedge with the triangular distribution; the seismic state gets its own wedge with kH.
  d.SpMethod.Method = 1;
  d.SpMethod.Bunpu = 1;
  d.SpMethod.Pe = 0;
  // Shear key 0.3 wide and 0.3 high, its front face 0.3 from the toe.
  d.Tokki.IsTokki = 1;
  d.Tokki.X = 0.3;
  d.Tokki.B = 0.3;
  d.Tokki.H = 0.3;
  d.Tokki.Fai = 35;
  d.Tokki.Myu = 0.6;
  return d;
}

// The realistic wall with its earth pressure entered as a user distribution: rows from the top of
// the back face down to the base, which the stem cuts at its base.
inline InputDesign RealisticWallWithUserDistribution() {
  InputDesign d = RealisticLeaningWall();
  d.SpMethod.Method = 2;
  const struct {
    double H, PU, PL;
  } rows[3][2] = {{}, {{3.1, 0, 18.6}, {1.5, 18.6, 25.0}}, {{3.1, 0, 27.0}, {1.5, 27.0, 36.0}}};
  for (long s = 1; s <= 2; ++s) {
    CInpSp& sp = d.Sp[s];
    sp.InpFlg = true;
    sp.Xp = 2.1;
    sp.H = 4.6;
    sp.Jei = 19.29;
    sp.Delta = 23.33;
    for (const auto& r : rows[s]) {
      clsInpSpPa row;
      row.H = r.H;
      row.PU = r.PU;
      row.PL = r.PL;
      sp.Pa.Add(row);
    }
  }
  return d;
}
