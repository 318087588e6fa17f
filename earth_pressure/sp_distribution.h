// Layered earth-pressure distributions: the one form in which the rest of the program reads the
// earth pressure on the back of the wall. A list of soil layers with a horizontal intensity at the
// top and bottom of each, their resultant between ELGL and ELCL (clsPressure), and its components
// and moments. clsSpAnt computes the intensities from the vertical stress and each layer's
// coefficients; clsSpInp takes them as given.
// Elevations m above the base, angles degrees in members, intensities kN/m2, forces kN/m, moments
// kN·m/m. Nothing here is rounded: the resultant rounds its own parts.
#pragma once

#include "core/collection.h"
#include "core/pressure.h"

// One soil layer. Also the layer of the layered Coulomb calculation (CSpCoulomb), which writes
// further fields of it. The defaults of No to KhL are replaced by Make.
class clsSpJiban {
 public:
  long No = 0;       // number of the layer, as the caller gives it
  double EU = 0;     // top elevation, m
  double EL = -100;  // bottom elevation, m: EU − H when made
  double H = 100;    // thickness, m
  long Kind = 0;     // 0: CSpCoulomb computes coefficients and intensities; otherwise only weight
  double Gs = 18;    // unit weight for the vertical stress, kN/m3
  double Fai = 30;   // friction angle φ, degrees
  double CU = 0;     // cohesion at the top, kN/m2
  double CL = 0;     // cohesion at the bottom, kN/m2
  double KhU = 0;    // seismic coefficient at the top
  double KhL = 0;    // seismic coefficient at the bottom

  double GH = 0;     // weight per unit area Gs·H, kN/m2
  double GHU = 0;    // vertical stress at the top, kN/m2
  double GHL = 0;    // vertical stress at the bottom, GHU + GH, kN/m2
  double ZetaU = 0;  // failure-plane angle ζ at the top, degrees (CSpCoulomb, active only)
  double ZetaL = 0;  // the same at the bottom
  double TU = 0;     // seismic angle θ = atan(KhU), degrees (CSpCoulomb)
  double TL = 0;     // the same from KhL
  double KaU = 0;    // horizontal earth-pressure coefficient at the top: K·cos(α + δ)
  double KaL = 0;    // the same at the bottom
  double PU = 0;     // copy of PaU
  double PL = 0;     // copy of PaL
  double P1U = 0;    // unused, stays 0
  double P1L = 0;    // unused, stays 0
  double P2U = 0;    // unused, stays 0
  double P2L = 0;    // unused, stays 0
  double PaU = 0;    // horizontal intensity at the top, kN/m2
  double PaL = 0;    // horizontal intensity at the bottom, kN/m2

  // What a caller gives of a layer, each by name (0 when not given).
  struct Given {
    long No = 0;
    double EU = 0;
    double H = 0;
    long Kind = 0;
    double Gs = 0;
    double Fai = 0;
    double CU = 0;
    double CL = 0;
    double KhU = 0;
    double KhL = 0;
  };
  // The layer with the given members and its bottom EL = EU − H.
  static clsSpJiban Make(const Given& layer);
};
using colSpJiban = Collection<clsSpJiban>;

// The members that clsSpAnt and clsSpInp share, and the resultant step they both end with.
class SpDistribution {
 public:
  int Error = 0;     // run-time error number of the last Calc, 0 = success
  double Q = 0;      // surcharge: vertical stress at the top of the first layer, kN/m2 (clsSpAnt)
  double ELGL = 0;   // top elevation of the distribution: upper bound of the resultant, m
  double ELCL = 0;   // bottom elevation: lower bound, and level of y and My, m
  double B = 0;      // horizontal distance of the acting surface at ELCL from the Mx point, m
  double Jei = 0;    // inclination α of the acting surface, degrees
  double Delta = 0;  // wall friction angle δ, degrees
  colSpJiban Jiban;  // the layers, top layer first
  clsPressure Pressure;  // resultant of the layer intensities

  double Ph = 0;  // horizontal resultant force, kN/m
  double y = 0;   // lever arm of Ph above ELCL, m
  double My = 0;  // moment of Ph about ELCL, kN·m/m
  double Pv = 0;  // vertical component tan(α + δ)·Ph, kN/m, not rounded
  double X = 0;   // horizontal distance of the point of action from the Mx point, m
  double Mx = 0;  // moment of Pv about that point, kN·m/m

 protected:
  void ClearTotals();
  // Resultant of the layer intensities between ELGL and ELCL, then the components. Returns the
  // resultant's error number (0 = success): a failed resultant is this distribution's failure.
  int Resolve();
};

// Intensities from the vertical stress: Q at the top of the first layer, each listed layer adding
// Gs·H in list order, times the layer's KaU at its top and KaL at its bottom (set by the caller).
class clsSpAnt : public SpDistribution {
 public:
  void Calc();  // never throws; Error tells whether it completed

 private:
  void ClearResults();
};

// Intensities given in each layer's PaU and PaL; Q, Gs, KaU and KaL are not read.
class clsSpInp : public SpDistribution {
 public:
  void Calc();  // never throws; Error tells whether it completed
};
