// Upper wedge of a two-wedge trial: the soil above a cut face, between the vertical through the
// cut point C and the ground surface, sliding down the cut face and pushing horizontally on the
// lower wedge. One plane at the given angle, no search. Frame: origin at C, x into the backfill,
// y up, metres; members in degrees. Unrounded except the crack depth and the slip length.
#pragma once

#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/trial_wedge_geometry.h"

class CSpTryW2 {
 public:
  // Inputs.
  double KH = 0;     // horizontal seismic coefficient kh; θ = atan(kh)
  double H = 0;      // ground surface above the origin, on the vertical through it, m
  double Hw = 0;     // water level above the origin, m; negative when below it
  double Jei = 0;    // back-face inclination α, degrees
  double Delta = 0;  // friction angle δ on the back face, degrees
  double Omega = 0;  // slip-plane angle ω, degrees
  double Gs = 0;     // unit weight above water, also in the crack depth, kN/m3
  double Gsd = 0;    // submerged unit weight, kept for the record of the inputs only, kN/m3
  double Gsat = 0;   // unit weight below water, kN/m3
  double Gw = 10.0;  // unit weight of water, kN/m3
  double C = 0;      // cohesion on the slip plane and in the crack depth, kN/m2
  double Fai = 0;    // friction angle φ on the slip plane and in the crack depth, degrees
  double Beta = 0;   // slope angle of shape 2, degrees
  double Ho = 0;     // rise of the slope, m
  double B1 = 0;     // berm width before the slope, m
  double B2 = 0;     // horizontal length of the slope, m
  double Xq = 0;     // from the vertical through the origin to the start of Q1 (shapes 1, 2), m
  double Q1 = 0;     // surcharges of the surface parts, kN/m2
  double Q2 = 0;
  double Q3 = 0;

  // Surface shape as for CSpTry: only 2, 3 and 4 are stored.
  void SetMorido(long morido);
  long Morido() const { return morido_; }

  // Results.
  int Error = 0;     // run-time error number of the last Calc, 0 = success
  clsSpTryOmega Pa;  // the trial record of the upper wedge (only Omega and Fai after a miss)
  double E = 0;      // thrust of the upper wedge, kN/m: the record's Pa (0 after a miss or failure)

  // Computes the upper wedge. Never throws; a failure leaves Error set, E 0 and an empty record.
  void Calc();

 private:
  long morido_ = kSurfaceLevel;
  WedgeGround ground_;
};
