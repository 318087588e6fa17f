#include "core/polygon.h"

#include <cmath>
#include <vector>

#include "core/checked.h"

PolygonMeasure MeasurePolygon(std::span<const clsPolygon> vertices) {
  if (vertices.empty()) throw RunTimeError(kErrObjectMissing, "polygon without vertices");
  // The closing edge (last vertex to the first) is the first term.
  double xp = vertices.back().X;
  double yp = vertices.back().y;
  // Shoelace terms ai = (xi·yp − xp·yi)/2; the centroid sums weight each edge's midpoint.
  double SA = 0;
  double SX = 0;
  double SY = 0;
  for (const clsPolygon& vertex : vertices) {
    const double xi = vertex.X;
    const double yi = vertex.y;
    const double ai = checked::Finite((xi * yp - xp * yi) * 0.5);
    SY = checked::Finite(SY + (ai / 3) * (yp + yi));
    SX = checked::Finite(SX + (ai / 3) * (xp + xi));
    SA = checked::Finite(SA + ai);
    xp = xi;
    yp = yi;
  }
  PolygonMeasure m;
  m.A = SA;
  if (std::fabs(SA) >= clsGetPolygonG::kCentroidAreaTolerance) {
    m.Xg = checked::Div(SX, SA);
    m.Yg = checked::Div(SY, SA);
  }
  return m;
}

void clsGetPolygonG::Calc() {
  Error = 0;
  try {
    std::vector<clsPolygon> vertices;
    vertices.reserve(Polygon.Count());
    for (const auto& vertex : Polygon) vertices.push_back(*vertex);
    const PolygonMeasure m = MeasurePolygon(vertices);
    A = m.A;
    Xg = m.Xg;
    Yg = m.Yg;
  } catch (const RunTimeError& e) {
    Error = e.Number();
  }
}
