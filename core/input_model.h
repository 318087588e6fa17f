// The input of one wall design: nine input classes with their defaults, the two row records, and
// the design as one value (InputDesign). Plain public members; the dialogs enforce ranges, these
// classes never validate. Units: m, kN/m3, kN/m2, kN/m, degrees, N/mm2 for concrete; heights up
// from the base, distances from the toe. Equality compares member by member, the rows of a
// collection by value; a copy copies the rows.
#pragma once

#include <array>
#include <string>

#include "core/collection.h"

// LoadState: the index of every two-element input and result array.
inline constexpr int kNormalState = 1;   // 常時, seismic coefficient 0
inline constexpr int kSeismicState = 2;  // 地震時, seismic coefficient kH

class CInpJyoken {  // design conditions
 public:
  bool InpFlg = false;             // input confirmed in its dialog
  std::string Title = "(未定義)";  // title of the design
  double KH = 0;                   // design horizontal seismic coefficient kH
  double N = 6;                    // n of the allowable eccentricity B/n, normal
  double Ne = 3;                   // n of the allowable eccentricity B/n, seismic
  double Fa = 1.5;                 // required safety factor against sliding, normal
  double Fae = 1.2;                // required safety factor against sliding, seismic
  double Myu = 0.6;                // friction coefficient base/ground
  double CB = 0;                   // adhesion base/ground, kN/m2
  long IsPp = 1;                   // passive resistance of the front soil: 1 no, 2 considered
  double D = 1;                    // depth disregarded for the passive resistance, m

  bool operator==(const CInpJyoken&) const = default;
};

class CInpQa {  // allowable bearing capacity
 public:
  bool InpFlg = false;
  long Siji = 1;     // 1 entered directly: the only value in use
  double Qa = 200;   // normal, kN/m2
  double Qae = 300;  // seismic, kN/m2
  double C = 0;      // formula inputs, kept in the file: cohesion kN/m2,
  double Fai = 30;   //   friction angle degrees,
  double G1 = 19;    //   unit weight below the base level kN/m3,
  double G2 = 10;    //   unit weight above the base level kN/m3,
  double Df = 0;     //   embedment depth m

  bool operator==(const CInpQa&) const = default;
};

class CInpZairyo {  // materials (the file stores the front soil as Gsf, Gsatf, Gsdf)
 public:
  bool InpFlg = false;
  double Gs = 20;             // backfill wet unit weight
  double Gsat = 21;           // backfill saturated unit weight
  double Gsd = 11;            // backfill submerged unit weight
  double Fai = 35;            // backfill friction angle φ, degrees
  double C = 0;               // backfill cohesion, kN/m2
  double Gsf = 18;            // front soil wet unit weight
  double Gsdf = 9;            // front soil submerged unit weight
  double Gsatf = 19;          // front soil saturated unit weight
  double Faif = 30;           // front soil friction angle, degrees
  double Cf = 0;              // front soil cohesion, kN/m2
  double Gc = 23;             // concrete unit weight
  double Sck = 18;            // concrete design strength σck, N/mm2
  double Sca = 4.5;           // allowable bending compression, normal, N/mm2
  double Scat = 0.23;         // allowable bending tension, normal
  double Tca = 0.33;          // allowable shear, normal
  double Scae = 1.5 * 4.5;    // seismic allowables: 1.5 times the normal ones,
  double Scate = 1.5 * 0.23;  //   in floating point (0.345 at 15 digits)
  double Tcae = 1.5 * 0.33;   //   (0.495 at 15 digits)
  double Gw = 9.8;            // unit weight of water

  bool operator==(const CInpZairyo&) const = default;
};

class CInpKeijyo {  // wall-body shape and water levels, m; base width B1 + B2 + B3 − B4
 public:
  bool InpFlg = false;
  double H1 = 0;    // footing (toe slab) height; 0 = no footing
  double H2 = 1;    // wall-body height above the footing
  double B1 = 0;    // toe-slab width in front of the wall body
  double B2 = 1;    // horizontal projection of the front face over H2
  double B3 = 1;    // top width of the wall body
  double B4 = 1;    // horizontal projection of the back face over H2
  double Hwf = 0;   // front water level above the base, normal
  double Hwb = 0;   // back (residual) water level, normal
  double Hwfe = 0;  // front water level, seismic
  double Hwbe = 0;  // back water level, seismic
  double Hs = 0;    // front ground surface above the base

  bool operator==(const CInpKeijyo&) const = default;
};

class CInpMorido {  // backfill surface and surcharges (kN/m2), m
 public:
  bool InpFlg = false;
  long Morido = 1;   // 1 level, 2 constant slope 1:N, 3 trapezoid (kEmbankment… in design_rules)
  double N = 999.9;  // gradient 1:N of the constant slope
  double X = 0;      // start of the surcharge Q from the top of the back face, normal (shapes 1, 2)
  double Q = 10;     // surcharge, normal (shapes 1, 2)
  double xe = 0;     // start of the surcharge, seismic (shapes 1, 2)
  double Qe = 0;     // surcharge, seismic (shapes 1, 2)
  double X1 = 0;     // trapezoid: level berm width next to the wall
  double X2 = 0;     // trapezoid: horizontal width of the slope
  double Ho = 0;     // trapezoid: height of the slope
  double Q1 = 0;     // trapezoid surcharges, normal: berm,
  double Q2 = 0;     //   slope,
  double Q3 = 10;    //   upper level
  double Q1e = 0;    // trapezoid surcharges, seismic
  double Q2e = 0;
  double Q3e = 0;

  bool operator==(const CInpMorido&) const = default;
};

class CInpTokki {  // shear key under the base
 public:
  bool InpFlg = false;
  long IsTokki = 0;  // 1 a key is provided, 0 none
  double X = 0.3;    // position of the key from the toe, m
  double B = 0.3;    // width of the key, m
  double H = 0.3;    // height of the key, m
  double Fai = 35;   // friction angle of the ground for the key check, degrees
  double C = 0;      // cohesion of the ground, kN/m2
  double Myu = 0.6;  // base friction coefficient for the key check
  double CB = 0;     // base adhesion for the key check, kN/m2 (stored, not edited)

  bool operator==(const CInpTokki&) const = default;
};

class CInpSpMethod {  // earth-pressure method
 public:
  bool InpFlg = false;
  long Method = 1;    // 1 trial wedge, any other value the user distribution
  long Pe = 1;        // 1: seismic earth pressure as the normal one without surcharge
  long DeltaSW = 1;   // wall friction: 1 standard, 2 given Delta1/Delta2
  double Delta1 = 0;  // given wall friction angle, normal, degrees
  double Delta2 = 0;  // given wall friction angle, seismic, degrees
  long Bunpu = 1;     // 1 triangular, 2 trapezoidal with surcharge, 3 nonlinear over 10 slices
  long KiridoSW = 0;  // non-zero: a cut slope behind the backfill
  double X = 0;       // cut slope: horizontal distance of the cut face, m
  double THT = 35;    // cut slope: angle of the cut face, degrees
  double Fai = 40;    // cut slope: friction angle along the cut face, degrees

  bool operator==(const CInpSpMethod&) const = default;
};

class clsInpSpPa {  // one layer of a user distribution
 public:
  double H = 0;      // thickness, m
  double Delta = 0;  // wall friction angle of the layer (stored, not used), degrees
  double PU = 0;     // intensity at the top, kN/m2
  double PL = 0;     // intensity at the bottom, kN/m2

  bool operator==(const clsInpSpPa&) const = default;
};
using colInpSpPa = Collection<clsInpSpPa>;

class CInpSp {  // user earth-pressure distribution of one LoadState
 public:
  bool InpFlg = false;
  double Xp = 0;     // distance from the toe to the acting surface, m
  double H = 0;      // top of the acting surface above the base, m
  double Jei = 0;    // inclination α of the acting surface, degrees
  double Delta = 0;  // wall friction angle δ, degrees
  colInpSpPa Pa;     // layers from the top down

  bool operator==(const CInpSp&) const = default;
};

class clsInpSonota {  // one other external load
 public:
  std::string Name;  // shown in tables and load rows
  double Pv = 0;     // vertical force, positive downward, kN/m
  double Ph = 0;     // horizontal force, kN/m
  double X = 0;      // distance of Pv from the toe, m
  double y = 0;      // height of Ph above the base, m
  long Tekiyou = 0;  // applies to: 0 normal only, 1 seismic only, 2 both

  bool operator==(const clsInpSonota&) const = default;
};
using colInpSonota = Collection<clsInpSonota>;

class CInpSonota {  // other external loads
 public:
  bool InpFlg = false;
  colInpSonota Gairyoku;  // in input order

  bool operator==(const CInpSonota&) const = default;
};

// One wall design: the input objects themselves, so a copy is a second, independent design. A
// default-constructed design is the new design of File New. Sp is indexed by LoadState
// (kNormalState, kSeismicState); Sp[0] is never used.
struct InputDesign {
  CInpJyoken Jyoken;
  CInpQa Qa;
  CInpZairyo Zairyo;
  CInpKeijyo Keijyo;
  CInpMorido Morido;
  CInpTokki Tokki;
  CInpSpMethod SpMethod;
  std::array<CInpSp, 3> Sp;
  CInpSonota Sonota;

  bool operator==(const InputDesign&) const = default;
};
