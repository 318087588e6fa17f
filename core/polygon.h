// Plane points, polylines and polygons, and the signed area and centroid of a polygon. Coordinates
// are in the caller's units with x to the right and y upward; nothing here is rounded.
#pragma once

#include <span>

#include "core/collection.h"

// One point of a polyline (a ground or water line of the trial-wedge search).
struct clsPoint {
  double X = 0;
  double y = 0;
};
using colPolygonalLine = Collection<clsPoint>;

// One vertex of a polygon, listed in order around the outline.
struct clsPolygon {
  double X = 0;
  double y = 0;
};
using colPolygon = Collection<clsPolygon>;

// Signed area and centroid of the polygon in Polygon. The closing edge from the last vertex back to
// the first is implied. A is positive for vertices running clockwise (y upward), negative for
// counter-clockwise; callers that list a wedge clockwise rely on that sign and never take |A|.
class clsGetPolygonG {
 public:
  int Error = 0;       // run-time error number of the last Calc, 0 = success
  colPolygon Polygon;  // the vertices, filled by the caller with Polygon.Add({x, y})
  double A = 0;        // signed area of the last Calc
  double Xg = 0;       // centroid x; 0 when |A| is below kCentroidAreaTolerance
  double Yg = 0;       // centroid y; 0 when |A| is below kCentroidAreaTolerance

  // Below this area magnitude the centroid is not formed (it would divide by nearly nothing).
  static constexpr double kCentroidAreaTolerance = 0.001;

  // Computes A, Xg, Yg from Polygon. A polygon without vertices fails with Error set and leaves
  // A, Xg, Yg as they were; fewer than three vertices give area 0.
  void Calc();
};

// The signed area and centroid of the polygon through vertices, formed exactly as
// clsGetPolygonG::Calc forms them, for callers that hold their vertices in an array. Throws
// RunTimeError kErrObjectMissing without vertices, and the checked:: errors of a sum beyond a
// double.
struct PolygonMeasure {
  double A = 0;
  double Xg = 0;
  double Yg = 0;
};
PolygonMeasure MeasurePolygon(std::span<const clsPolygon> vertices);
// Its signed area A alone, the same sum: for a caller that needs no centroid (a trial wedge's
// soil). The centroid's sums are not formed, so only the area's own sum can fail.
double PolygonSignedArea(std::span<const clsPolygon> vertices);

// Whether a point lies inside the convex polygon in Polygon, its vertices running clockwise (y
// upward), by at least a margin: seen from the point, every edge (the closing edge included) must
// span a signed triangle area (xi·yp − xp·yi)/2 of at least Limit. A point on an edge spans 0 with
// it and is outside; so is every point of a polygon listed counter-clockwise.
class CPntInPolygon {
 public:
  int Error = 0;         // 0 after a test; -1 for fewer than three vertices; else a run-time error
  double Limit = 0.001;  // the least triangle area each edge must span, caller's units squared
  colPolygon Polygon;    // the vertices, filled by the caller with Polygon.Add({x, y})

  // True when (dblXo, dblYo) lies inside by the margin. False, with Error set, for fewer than three
  // vertices (-1) and for a term that is no finite number (the checked:: error).
  bool Hantei(double dblXo, double dblYo);
};
