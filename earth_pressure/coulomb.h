// Layered active or passive earth pressure by the Coulomb formulas, extended to the seismic state
// by Mononobe-Okabe with a seismic coefficient of its own at the top and bottom of every layer. For
// each layer: the seismic angle θ, the horizontal coefficient K·cos(α + δ) and the horizontal
// intensity at its top and bottom; then their resultant (clsPressure) with its vertical component
// and moments. Angles are degrees in members, radians in GetKa and GetKp; elevations m above the
// base; stresses kN/m2. Stored rounded: coefficients 4 decimals, θ 2, the failure-plane angle ζ 1,
// weights, stresses, intensities, Pv and Mx 2.
#pragma once

#include "core/pressure.h"
#include "earth_pressure/sp_distribution.h"

class CSpCoulomb {
 public:
  int Error = 0;     // run-time error number of the last Calc, 0 = success
  double Beta = 0;   // inclination β of the ground surface, degrees
  colSpJiban Jiban;  // the layers, top layer first; Calc writes their stresses and intensities
  double Q = 0;      // surcharge on the ground surface, kN/m2
  double X = 0;      // horizontal lever arm of Pv for Mx, m
  double ELWU = 0;   // upper elevation of the range summed into the resultant, m
  double ELWL = 0;   // lower elevation of that range, reference of My, m
  double Jei = 0;    // inclination α of the face the pressure acts on, degrees
  double Delta = 0;  // wall friction angle δ, degrees

  double Qd = 0;         // result: surcharge carried to the top of the first layer, kN/m2
  clsPressure Pressure;  // result: resultant of the horizontal intensities
  double Pv = 0;         // result: vertical component, kN/m
  double Ph = 0;         // result: horizontal resultant, kN/m
  double Mx = 0;         // result: moment of Pv about the point at X, kN·m/m
  double My = 0;         // result: moment of Ph about ELWL, kN·m/m

  // 1 active, 2 passive; any other value is ignored and the previous one kept.
  long Stat() const { return stat_; }
  void Stat(long value) {
    if (value == 1 || value == 2) stat_ = value;
  }

  // Completes the layers and the resultant. Never throws; Error tells whether it completed.
  void Calc();

  // Mononobe-Okabe active coefficient (Coulomb for θ = 0), all angles in radians; 0 where the
  // formula has no value (a zero divisor, an overflow). Without the root term when its radicand is
  // negative (ground steeper than φ − θ).
  double GetKa(double fai, double beta, double jei, double delta, double theta) const;
  // Mononobe-Okabe passive coefficient, radians; 0 where the formula has no value (also r = 1).
  double GetKp(double fai, double beta, double jei, double delta, double theta) const;

 private:
  long stat_ = 1;

  // Angle of the active failure plane from the horizontal, radians; β where it has no value.
  double GetZeta(double fai, double beta, double jei, double delta, double theta) const;
  void ClearResults();
};
