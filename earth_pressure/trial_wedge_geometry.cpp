#include "earth_pressure/trial_wedge_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/angles.h"
#include "core/checked.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"
#include "core/tools_std.h"

using basToolsStd::RoundHalfUp;

namespace {
// A point found on a segment's line belongs to a segment other than the last when it lies within
// this of the segment's box, m; a point on or in front of the origin is one at x below it.
constexpr double kSegmentTolerance = 0.001;
// The thrust's divisor cos(ω − φ − δ − α) of a right angle: with π = 3.141592654 that cos is
// about 2e-10, not 0, and would give a finite thrust of some 1e11 that governs the search. Angles
// of whole degrees and entered hundredths keep any other divisor far above this.
constexpr double kRightAngleCosTolerance = 1e-9;

// The first segment of line that the line from (x0, y0) in direction d meets ahead of (x0, y0).
// Segments before the last accept a point only inside their box; the last accepts any point beyond
// its first one, so it counts as extending forward without end, never back past its first point.
// Without a hit, x and y hold the last point the intersection routine returned.
WedgeLineHit SegmentSearch(const colPolygonalLine& line, double x0, double y0,
                           const SlipDirection& d) {
  WedgeLineHit c;
  const long m = line.Count();
  for (long k = 1; k <= m - 1; ++k) {
    const clsPoint& a = checked::At(line, k);
    const clsPoint& b = checked::At(line, k + 1);
    double xi = 0;
    double yi = 0;
    const bool met =
        d.HasTan && basToolsStd::IntersectLineAtSlope(a.X, a.y, b.X, b.y, x0, y0, d.Tan, xi, yi);
    c.px = xi;
    c.py = yi;
    if (!met) continue;
    // The line through (x0, y0) also runs backwards; only its forward half is searched.
    if ((xi - x0) * d.Cos + (yi - y0) * d.Sin < -kSegmentTolerance) continue;
    if (xi < a.X - kSegmentTolerance) continue;
    if (k < m - 1) {
      const bool inX = xi <= b.X + kSegmentTolerance;
      const bool inY = std::min(a.y, b.y) - kSegmentTolerance <= yi &&
                       yi <= std::max(a.y, b.y) + kSegmentTolerance;
      if (!inX || !inY) continue;
    }
    c.n = k;
    c.hit = true;
    return c;
  }
  return c;
}

// Height of the segment from point n to n + 1 of line at x.
double HeightOn(const colPolygonalLine& line, long n, double x) {
  const clsPoint& a = checked::At(line, n);
  const clsPoint& b = checked::At(line, n + 1);
  return checked::Finite(a.y + checked::Div(b.y - a.y, b.X - a.X) * (x - a.X));
}
}  // namespace

SlipDirection::SlipDirection(double angleRad)
    : Angle(angleRad), Cos(std::cos(angleRad)), Sin(std::sin(angleRad)) {
  try {
    Tan = checked::Tan(angleRad);
    HasTan = true;
  } catch (const RunTimeError&) {
    HasTan = false;  // no line is met at this angle
  }
}

void WedgeGround::Build(const WedgeSurfaceShape& shape, double tanMinusAlpha, double h, double hw,
                        double zc) {
  Shape = shape;
  GroundLine.Clear();
  double x = checked::Finite(tanMinusAlpha * h);
  double y = h;
  GroundLine.Add({x, y});
  switch (Shape.Morido) {
    case kSurfaceConstantSlope:
      GroundLine.Add(
          {x + kFarDistance, checked::Finite(y + checked::Tan(ToRad(Shape.Beta)) * kFarDistance)});
      break;
    case kSurfaceSlopeFirst:
    case kSurfaceBermFirst:
      if (Shape.B1 > kPresenceTolerance) {
        x += Shape.B1;
        GroundLine.Add({x, y});
      }
      if (Shape.B2 > kPresenceTolerance) {
        x += Shape.B2;
        y += Shape.Ho;
        GroundLine.Add({x, y});
      }
      GroundLine.Add({x + kFarDistance, y});
      break;
    default:
      GroundLine.Add({x + kFarDistance, y});
      break;
  }

  // The crack zone carries no cohesion: the slip plane ends zc below the surface, never below
  // the origin's level.
  Lower(GroundLine, zc, LoweredGroundLine, loweredGround_);

  WaterLine.Clear();
  const double xw = checked::Finite(tanMinusAlpha * hw);
  WaterLine.Add({xw, hw});
  WaterLine.Add({xw + kFarDistance, hw});

  // Only the part of the crack that reaches below the water level lowers it.
  const double d = std::max(zc - (h - hw), 0.0);
  Lower(WaterLine, d, LoweredWaterLine, loweredWater_);
}

void WedgeGround::Lower(const colPolygonalLine& line, double depth, colPolygonalLine& lowered,
                        LoweredSegments& segments) {
  lowered.Clear();
  segments = {};
  double xBefore = 0;
  double yBefore = 0;  // the point before, lowered but not yet held at the heel level
  for (long k = 1; k <= line.Count(); ++k) {
    const auto p = checked::Item(line, k);
    const double y = p->y - depth;
    if (k > 1) {
      // A segment on which the crack passes the heel level is cut there, so that the lowered
      // line stays the surface lowered by the crack depth wherever it lies above the heel.
      if ((yBefore < 0 && y > 0) || (yBefore > 0 && y < 0)) {
        const double xCut = xBefore + (p->X - xBefore) * checked::Div(-yBefore, y - yBefore);
        lowered.Add({checked::Finite(xCut), 0});
        segments.Source.push_back(k - 1);
        segments.AtHeelLevel.push_back(yBefore < 0);
        segments.Source.push_back(k - 1);
        segments.AtHeelLevel.push_back(y < 0);
      } else {
        segments.Source.push_back(k - 1);
        segments.AtHeelLevel.push_back(!(yBefore > 0) && !(y > 0));
      }
    }
    lowered.Add({p->X, y >= 0 ? y : 0});
    xBefore = p->X;
    yBefore = y;
  }
  // Where the first point lies above the heel level: the lowering as the line took it off there.
  const auto first = checked::Item(line, 1);
  const auto firstLowered = checked::Item(lowered, 1);
  segments.Drop = first->y - depth >= 0 ? first->y - firstLowered->y : depth;
}

WedgeLineHit WedgeGround::RayOnLoweredLine(const colPolygonalLine& lowered,
                                           const LoweredSegments& segments,
                                           const colPolygonalLine& line, const SlipDirection& d) {
  // A ray that passes the vertical through the lowered line's first point above it is in the
  // crack zone (or in the wall) before the wall top: whatever it meets further on, the soil
  // between it and the surface is no wedge.
  const clsPoint& start = checked::At(lowered, 1);
  if (start.y * d.Cos - start.X * d.Sin < -kSegmentTolerance) {
    WedgeLineHit blocked;
    blocked.blocked = true;
    return blocked;
  }
  WedgeLineHit r = SegmentSearch(lowered, 0, 0, d);
  const long loweredSegment = r.n;
  if (r.hit) r.n = segments.Source[static_cast<std::size_t>(loweredSegment - 1)];
  if (r.px >= kSegmentTolerance) {
    r.tx = r.px;
    r.ty = r.py + segments.Drop;
    // Where the crack reaches below the heel, P lies at y = 0 and the surface above it is not
    // the drop above it.
    if (r.hit && segments.AtHeelLevel[static_cast<std::size_t>(loweredSegment - 1)]) {
      r.ty = HeightOn(line, r.n, r.px);
    }
  } else {
    const clsPoint& top = checked::At(line, 1);
    r.tx = top.X;
    r.ty = top.y;
  }
  return r;
}

WedgeLineHit WedgeGround::IntersectGroundRay(double omegaRad) const {
  return IntersectGroundRay(SlipDirection(omegaRad));
}

WedgeLineHit WedgeGround::IntersectGroundRay(const SlipDirection& d) const {
  return RayOnLoweredLine(LoweredGroundLine, loweredGround_, GroundLine, d);
}

WedgeLineHit WedgeGround::IntersectWaterRay(double omegaRad) const {
  return IntersectWaterRay(SlipDirection(omegaRad));
}

WedgeLineHit WedgeGround::IntersectWaterRay(const SlipDirection& d) const {
  return RayOnLoweredLine(LoweredWaterLine, loweredWater_, WaterLine, d);
}

WedgeLineHit WedgeGround::IntersectWaterLine(double x0, double y0, double angleRad) const {
  WedgeLineHit r = SegmentSearch(WaterLine, x0, y0, SlipDirection(angleRad));
  if (r.px < kSegmentTolerance) {
    const auto first = checked::Item(WaterLine, 1);
    r.px = first->X;
    r.py = first->y;
  }
  r.tx = r.px;
  r.ty = r.py;
  return r;
}

WedgeLineHit WedgeGround::IntersectGroundLine(double x0, double y0, double angleRad) const {
  WedgeLineHit r = SegmentSearch(GroundLine, x0, y0, SlipDirection(angleRad));
  if (r.px >= kSegmentTolerance) {
    r.tx = r.px;
    r.ty = r.py;
  } else {
    const auto top = checked::Item(GroundLine, 1);
    r.tx = top->X;
    r.ty = top->y;
  }
  r.px = x0;
  r.py = y0;
  return r;
}

double WedgeGround::PolygonArea(const colPolygonalLine& line, long n, double tx, double ty,
                                double px, double py) const {
  // The vertices on the stack for a surface of the few points a design gives it: every trial
  // wedge measures two polygons.
  constexpr long kStackVertices = 16;
  std::array<clsPolygon, kStackVertices> stack;
  std::vector<clsPolygon> heap(n + 3 > kStackVertices ? static_cast<std::size_t>(n + 3) : 0);
  const std::span<clsPolygon> vertices =
      heap.empty() ? std::span<clsPolygon>(stack.data(), static_cast<std::size_t>(n + 3))
                   : std::span<clsPolygon>(heap);
  vertices[0] = {0, 0};
  for (long i = 1; i <= n; ++i) {
    const clsPoint& p = checked::At(line, i);
    vertices[static_cast<std::size_t>(i)] = {p.X, p.y};
  }
  vertices[static_cast<std::size_t>(n + 1)] = {tx, ty};
  vertices[static_cast<std::size_t>(n + 2)] = {px, py};
  return PolygonSignedArea(vertices);
}

double WedgeGround::WedgeArea(const WedgeLineHit& ray) const {
  return PolygonArea(GroundLine, ray.n, ray.tx, ray.ty, ray.px, ray.py);
}

double WedgeGround::SubmergedUnder(double x, double y) const {
  // The slip plane is still below the water at (x, y), where the wedge ends: its water part ends
  // at the vertical there. Without water above that point the vertical meets no water line.
  const WedgeLineHit v = IntersectWaterLine(x, y, kPi / 2);
  if (!v.hit) return 0;
  return PolygonArea(WaterLine, v.n, v.px, v.py, x, y);
}

double WedgeGround::SubmergedArea(double omegaRad, const WedgeLineHit& ground) const {
  return SubmergedArea(SlipDirection(omegaRad), ground);
}

double WedgeGround::SubmergedArea(const SlipDirection& d, const WedgeLineHit& ground) const {
  const WedgeLineHit r = IntersectWaterRay(d);
  // A plane that meets the water nowhere (a level plane under level water) runs under it up to P.
  if (!r.hit) return SubmergedUnder(ground.px, ground.py);
  return PolygonArea(WaterLine, r.n, r.tx, r.ty, r.px, r.py);
}

double WedgeGround::SubmergedAreaTwoWedge(double omegaRad, double xc, double yc) const {
  const WedgeLineHit r = IntersectWaterRay(omegaRad);
  if (!r.hit || r.px >= xc) return SubmergedUnder(xc, yc);
  return PolygonArea(WaterLine, r.n, r.tx, r.ty, r.px, r.py);
}

double WedgeGround::SurchargeLoad(double x) const {
  const double x1 = checked::At(GroundLine, 1).X;
  switch (Shape.Morido) {
    case kSurfaceLevel:
    case kSurfaceConstantSlope:
      return checked::Finite(Shape.Q1 * std::max(x - x1 - Shape.Xq, 0.0));
    case kSurfaceSlopeFirst:
    case kSurfaceBermFirst: {
      const double b1 = std::min(std::max(x - x1, 0.0), Shape.B1);
      const double b2 = std::min(std::max(x - x1 - Shape.B1, 0.0), Shape.B2);
      const double b3 = std::max(x - x1 - Shape.B1 - Shape.B2, 0.0);
      return checked::Finite(Shape.Q1 * b1 + Shape.Q2 * b2 + Shape.Q3 * b3);
    }
    default:
      return 0;
  }
}

double WedgeGround::SurfaceSlopeAngle(double x, double y) const {
  const clsPoint& first = checked::At(GroundLine, 1);
  const double x1 = first.X;
  const double y1 = first.y;
  switch (Shape.Morido) {
    case kSurfaceConstantSlope:
      return ToRad(Shape.Beta);
    case kSurfaceSlopeFirst: {
      const double x2 = checked::At(GroundLine, 2).X;
      if (x > x2) {
        // Beyond the slope top: a virtual slope from the wall top to the middle of the level part.
        const double xm = (x - x2) * 0.5 + x2;
        return checked::Atan(checked::Div(y - y1, xm - x1));
      }
      // A slope no wider than the ground line's own test is no slope: the surface is level.
      if (Shape.B2 <= kPresenceTolerance) return 0;
      return checked::Atan(checked::Div(Shape.Ho, Shape.B2));
    }
    case kSurfaceBermFirst: {
      const double x2 = checked::At(GroundLine, 2).X;
      // Before the second point lies the berm, or the whole level line when berm and slope are
      // too narrow to exist; only a point beyond it needs the third point.
      if (x < x2) return 0;
      const double x3 = checked::At(GroundLine, 3).X;
      // Measured from the middle of the berm.
      const double xb = x1 + Shape.B1 * 0.5;
      if (x <= x3) return checked::Atan(checked::Div(y - y1, x - xb));
      const double xm = (x - x3) * 0.5 + x3;
      return checked::Atan(checked::Div(y - y1, xm - xb));
    }
    default:
      return 0;
  }
}

double ArcSin(double x) { return checked::Atan(checked::Div(x, checked::Sqrt(1 - x * x))); }

double WallFrictionAngle(double phiRad, double thetaRad, double betaRad) {
  if (thetaRad + betaRad >= phiRad) return phiRad;
  const double sinPhi = std::sin(phiRad);
  const double D = ArcSin(checked::Div(std::sin(betaRad + thetaRad), sinPhi));
  const double a = D + thetaRad - betaRad;
  return checked::Atan(checked::Div(sinPhi * std::sin(a), 1 - sinPhi * std::cos(a)));
}

UpperWedgeInput UpperWedgeGeometry(const WedgeGround& ground, double hcw, double xc, double yc) {
  const WedgeSurfaceShape& s = ground.Shape;
  const colPolygonalLine& line = ground.GroundLine;
  const long m = line.Count();
  const auto p1 = checked::Item(line, 1);
  const double x1 = p1->X;
  const double y1 = p1->y;
  UpperWedgeInput u;
  double yg = 0;
  // C under the berm, which ends at xBermEnd: the upper wedge keeps the rest of the berm, the
  // whole slope and the level beyond it.
  const auto underBerm = [&](double xBermEnd) {
    yg = y1;
    u.Morido = kSurfaceBermFirst;
    u.Ho = s.Ho;
    u.B1 = RoundHalfUp(xBermEnd - xc, 3);
    u.B2 = s.B2;
    u.Q1 = s.Q1;
    u.Q2 = s.Q2;
    u.Q3 = s.Q3;
  };
  // C under the slope from (xa, ya) up to its top (xb, yb): the upper wedge keeps the rest of the
  // slope and the level beyond it.
  const auto underSlope = [&](double xa, double ya, double xb, double yb) {
    yg = ya + checked::Div(yb - ya, xb - xa) * (xc - xa);
    u.Morido = kSurfaceSlopeFirst;
    u.Ho = RoundHalfUp(yb - yg, 3);
    u.B2 = RoundHalfUp(xb - xc, 3);
    u.Q2 = s.Q2;
    u.Q3 = s.Q3;
  };
  if (m == 2 && s.Morido >= kSurfaceSlopeFirst) {
    // A trapezoid with neither berm nor slope: level, under the far load Q3 from the wall top on.
    yg = y1;
    u.Q1 = s.Q3;
  } else if (m == 2) {
    // The surface of a two-point line slopes only for the constant slope; a Beta left over on a
    // level surface must not tilt the upper wedge's height.
    const double slope = s.Morido == kSurfaceConstantSlope ? checked::Tan(ToRad(s.Beta)) : 0;
    yg = checked::Finite(y1 + (xc - x1) * slope);
    u.Morido = s.Morido;
    u.Beta = s.Beta;
    u.Xq = std::max(x1 + s.Xq - xc, 0.0);
    u.Q1 = s.Q1;
  } else {
    const auto p2 = checked::Item(line, 2);
    const double x2 = p2->X;
    const double y2 = p2->y;
    if (m == 3) {
      // The middle point ends the slope, or the berm when the berm exists and the slope not.
      const bool bermOnly = s.B1 > kPresenceTolerance;
      if (xc >= x2) {
        yg = y2;
        u.Q1 = s.Q3;  // level beyond the slope top or the berm
      } else if (bermOnly) {
        underBerm(x2);
      } else {
        underSlope(x1, y1, x2, y2);
      }
    } else {
      const auto p3 = checked::Item(line, 3);
      const double x3 = p3->X;
      const double y3 = p3->y;
      if (xc >= x3) {
        yg = y3;
        u.Q1 = s.Q3;
      } else if (xc >= x2) {
        underSlope(x2, y2, x3, y3);
      } else {
        underBerm(x2);
      }
    }
  }
  u.H = RoundHalfUp(yg - yc, 3);
  u.Hw = RoundHalfUp(hcw - yc, 3);
  return u;
}

WedgeWeights WeighWedge(double Wq, double A, double Aw, const WedgeSoil& soil, double thetaRad) {
  const double soilArea = std::max(A, 0.0);
  const double submerged = std::min(std::max(Aw, 0.0), soilArea);
  WedgeWeights w;
  w.Wq = Wq;
  w.Wsa = checked::Finite((soilArea - submerged) * soil.Gs);
  w.Wsw = checked::Finite(submerged * soil.Gsat);
  w.U = checked::Finite(submerged * soil.Gw);
  w.W = checked::Finite(w.Wsa + w.Wsw + w.Wq);
  w.We = checked::Div(w.W - w.U, std::cos(thetaRad));
  return w;
}

double SlipLength(double px, double py) {
  const double s = checked::Finite(px * px + py * py);
  if (!(s > 0)) return 0;
  return RoundHalfUp(checked::Sqrt(s), 3);
}

namespace {

// N of Pa = N / cos(ω − φ − δ − α): the lower wedge's driving forces across its base reaction.
double WedgeThrustNumerator(double We, double CL, double E, double omegaRad, double phiRad,
                            double thetaRad) {
  return checked::Finite(We * std::sin(omegaRad - phiRad + thetaRad) - CL * std::cos(phiRad) +
                         E * std::cos(omegaRad - phiRad));
}

}  // namespace

double WedgeThrust(double We, double CL, double E, double omegaRad, double phiRad, double thetaRad,
                   double deltaRad, double alphaRad) {
  const double numerator = WedgeThrustNumerator(We, CL, E, omegaRad, phiRad, thetaRad);
  const double divisor = std::cos(omegaRad - phiRad - deltaRad - alphaRad);
  // The force polygon does not close when the thrust is perpendicular to the reaction's line.
  if (std::fabs(divisor) < kRightAngleCosTolerance) {
    throw RunTimeError(kErrDivisionByZero, "thrust perpendicular to the slip-plane reaction");
  }
  return checked::Div(numerator, divisor);
}

std::optional<double> PressedWallFriction(double We, double CL, double E, double omegaRad,
                                          double phiRad, double thetaRad, double deltaRad,
                                          double alphaRad) {
  // The lower wedge's force polygon, x into the backfill and y up, the wedge sliding down the plane
  // toward the wall: its weight We turned by θ toward the wall, (−We·sin θ, −We·cos θ); the upper
  // wedge's push (−E, 0); the cohesion CL up the plane, CL·(cos ω, sin ω); the wall's reaction
  // Pa·(cos(δ + α), sin(δ + α)); the base reaction R at φ from the plane's normal against the
  // sliding, R·(−sin(ω − φ), cos(ω − φ)). Projected on (cos(ω − φ), sin(ω − φ)), across R, the
  // sum gives WedgeThrust's Pa = N / cos(ω − φ − δ − α); projected on R's own direction,
  //   R = We·cos(ω − φ + θ) − E·sin(ω − φ) − CL·sin φ − Pa·sin(φ + δ + α − ω) = K − N·tan(φ + δ + α
  //   − ω).
  // R falls as δ grows: the wall friction holds the wedge up, and where it would hold more than
  // the wedge presses down, the base lets go. δ' is the wall friction at which R is 0.
  const double a = omegaRad - phiRad;
  const double N = WedgeThrustNumerator(We, CL, E, omegaRad, phiRad, thetaRad);
  const double K =
      checked::Finite(We * std::cos(a + thetaRad) - E * std::sin(a) - CL * std::sin(phiRad));
  const double pa = WedgeThrust(We, CL, E, omegaRad, phiRad, thetaRad, deltaRad, alphaRad);
  if (K - pa * std::sin(phiRad + deltaRad + alphaRad - omegaRad) >= 0) return deltaRad;
  if (N <= 0) return std::nullopt;
  const double reduced = checked::Atan(K / N) - phiRad - alphaRad + omegaRad;
  if (reduced < 0) return std::nullopt;
  return reduced;
}

double CrackDepth(double C, double Gs, double faiDegrees) {
  const double z =
      RoundHalfUp(checked::Div(2 * C, Gs) * checked::Tan(ToRad(faiDegrees / 2 + 45)), 3);
  return z >= 0 ? z : 0;
}
