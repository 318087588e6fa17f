// Resultant of a load distributed along one axis with a piecewise-linear intensity, between an
// upper bound WU and a lower bound WL: the segments inside the range, their rectangles and
// triangles, and the resultant force p, its moment M about WL, its lever arm y above WL and its
// coordinate ELY. The axis is generic ("upper" is the larger coordinate): elevations on the wall
// (kN/m2, m above the base), or distances along the base or the toe slab (m from the toe, WL = 0).
// Rounding: each part's force Pi (2 decimals), its arm Yi (3) and its moment Mi (2, from the
// rounded Pi and Yi); the cut lengths (3) and cut intensities (2); y and ELY (3). p and M are sums
// of the rounded parts and are not rounded again.
#pragma once

#include <vector>

#include "core/collection.h"

// One input or used segment, upper end first. EL is derived once, by Make.
class clsPressureLoad {
 public:
  double EU = 0;  // upper coordinate, m
  double EL = 0;  // lower coordinate, m: EU − H when made
  double H = 0;   // length, m
  double PU = 0;  // intensity at EU, kN/m2
  double PL = 0;  // intensity at EL, kN/m2

  static clsPressureLoad Make(double EU, double H, double PU, double PL);
};
using colPressureLoad = Collection<clsPressureLoad>;

// The shape of one part of the resultant.
enum PressurePartKind : long {
  kPartRectangle = 0,      // uniform segment: H·PU, arm H/2
  kPartTriangleUpper = 1,  // peak PU at the upper end: H·PU/2, arm 2H/3
  kPartTriangleLower = 2,  // peak PL at the lower end: H·PL/2, arm H/3
};

// The parts a segment with the intensity PU at its upper end and PL at its lower end is split
// into, in the order Calc lists them in Detail: none when both are below the presence tolerance,
// a rectangle when they are within it of each other, one triangle when one end is below it,
// otherwise the upper triangle, then the lower one. The figures number their labels by it, so a
// label names the same part as the report row that carries it.
std::vector<PressurePartKind> PressureParts(double PU, double PL);

// One part of the resultant, one report row.
class clsPressureDetail {
 public:
  long Section = 0;  // the part's PressurePartKind
  double p = 0;      // peak intensity: PU for kinds 0 and 1, PL for kind 2, kN/m2
  double y = 0;      // the segment's lower end above WL, m, 3 decimals
  double H = 0;      // the segment's length, m
  double Pi = 0;     // force, kN/m, 2 decimals
  double Yi = 0;     // coordinate of the force above WL, m, 3 decimals
  double Mi = 0;     // moment about WL, kN·m/m, 2 decimals, from the rounded Pi and Yi

  static clsPressureDetail Make(long Section, double p, double y, double H, double Pi, double Yi,
                                double Mi);
};
using colPressureDetail = Collection<clsPressureDetail>;

class clsPressure {
 public:
  int Error = 0;  // run-time error number of the last Calc, 0 = success

  // Input: segments from the top down (first at the largest coordinate). Gaps carry no load,
  // overlapping segments both count; only the first and last kept segments are cut at the bounds.
  colPressureLoad Qdi;
  double WU = 0;  // upper bound of the range
  double WL = 0;  // lower bound: reference of y, M and of every row's y, Yi and Mi

  // Results.
  colPressureLoad Qdo;       // the segments used, cut at the bounds and padded with zero segments
  colPressureDetail Detail;  // the parts, in segment order (a trapezoid: kind 1 before kind 2)
  double p = 0;              // resultant force, kN/m: the sum of the rows' Pi
  double M = 0;              // moment about WL, kN·m/m: the sum of the rows' Mi
  double y = 0;              // lever arm above WL, m; 0 when |p| <= 0.001
  double ELY = 0;            // coordinate of the resultant, m: WL + y

  // Computes the results from Qdi, WU and WL. Never throws; Error tells whether it completed.
  // A range with WU <= WL, or one that no segment reaches, is an empty load (p = M = y = 0).
  void Calc();

 private:
  void ClearResults();
  void BuildQdo();
};
