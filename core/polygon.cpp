#include "core/polygon.h"

#include <cmath>
#include <vector>

#include "core/checked.h"

namespace {

// The shoelace sums over the polygon, the centroid's with them when `withCentroid`.
template <bool withCentroid>
PolygonMeasure Measure(std::span<const clsPolygon> vertices) {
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
    if constexpr (withCentroid) {
      SY = checked::Finite(SY + (ai / 3) * (yp + yi));
      SX = checked::Finite(SX + (ai / 3) * (xp + xi));
    }
    SA = checked::Finite(SA + ai);
    xp = xi;
    yp = yi;
  }
  PolygonMeasure m;
  m.A = SA;
  if (withCentroid && std::fabs(SA) >= clsGetPolygonG::kCentroidAreaTolerance) {
    m.Xg = checked::Div(SX, SA);
    m.Yg = checked::Div(SY, SA);
  }
  return m;
}

}  // namespace

PolygonMeasure MeasurePolygon(std::span<const clsPolygon> vertices) {
  return Measure<true>(vertices);
}

double PolygonSignedArea(std::span<const clsPolygon> vertices) {
  return Measure<false>(vertices).A;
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

bool CPntInPolygon::Hantei(double dblXo, double dblYo) {
  Error = 0;
  if (Polygon.Count() < 3) {
    Error = -1;
    return false;
  }
  try {
    // Vertices measured from the point; the closing edge (last vertex to the first) comes first,
    // as in the area. Every edge is visited, also after one has failed.
    const clsPolygon& last = *Polygon.Item(Polygon.Count());
    double xp = checked::Finite(last.X - dblXo);
    double yp = checked::Finite(last.y - dblYo);
    bool inside = true;
    for (const auto& vertex : Polygon) {
      const double xi = checked::Finite(vertex->X - dblXo);
      const double yi = checked::Finite(vertex->y - dblYo);
      const double ai = checked::Finite((xi * yp - xp * yi) * 0.5);
      if (ai < Limit) inside = false;
      xp = xi;
      yp = yi;
    }
    return inside;
  } catch (const RunTimeError& e) {
    Error = e.Number();
    return false;
  }
}
