#include "core/polygon.h"

#include <cmath>

#include "core/checked.h"

void clsGetPolygonG::Calc() {
  Error = 0;
  try {
    const long n = Polygon.Count();
    // The closing edge (last vertex to the first) is the first term.
    auto previous = checked::Item(Polygon, n);
    double xp = previous->X;
    double yp = previous->y;
    // Shoelace terms ai = (xi·yp − xp·yi)/2; the centroid sums weight each edge's midpoint.
    double SA = 0;
    double SX = 0;
    double SY = 0;
    for (const auto& vertex : Polygon) {
      const double xi = vertex->X;
      const double yi = vertex->y;
      const double ai = checked::Finite((xi * yp - xp * yi) * 0.5);
      SY = checked::Finite(SY + (ai / 3) * (yp + yi));
      SX = checked::Finite(SX + (ai / 3) * (xp + xi));
      SA = checked::Finite(SA + ai);
      xp = xi;
      yp = yi;
    }
    A = SA;
    if (std::fabs(SA) >= kCentroidAreaTolerance) {
      Xg = checked::Div(SX, SA);
      Yg = checked::Div(SY, SA);
    } else {
      Xg = 0;
      Yg = 0;
    }
  } catch (const RunTimeError& e) {
    Error = e.Number();
  }
}
