// Geometry of one trial of the wedge search, shared by the trial-wedge solver and its upper wedge:
// the ground and water lines, where a slip ray or a vertical meets them, the wedge and submerged
// areas, the surcharge on the wedge top, the surface angle of a trial, the wall friction on a
// virtual back face and the description of an upper wedge relative to its cut point.
// Frame: origin at the heel (or, for an upper wedge, at the cut point), x horizontal into the
// backfill, y upward, metres. All angles here are radians. Only the crack depth, the slip lengths
// and the upper-wedge dimensions are rounded (3 decimals).
#pragma once

#include <optional>
#include <vector>

#include "core/polygon.h"

// The solver's surface codes (Morido of the solvers and of the shapes here): the embankment's
// shapes, the trapezoid told apart by what starts at the wall top (or at an upper wedge's cut
// point). A solver keeps the level surface for any other code.
inline constexpr long kSurfaceLevel = 1;
inline constexpr long kSurfaceConstantSlope = 2;  // at Beta, to no end
inline constexpr long kSurfaceSlopeFirst = 3;     // trapezoid: slope Ho over B2, then level
inline constexpr long kSurfaceBermFirst = 4;      // trapezoid: berm B1, slope Ho over B2, level

// The backfill surface and its surcharges as the solver holds them.
struct WedgeSurfaceShape {
  // One of the surface codes above, which the shape numbers below name.
  long Morido = kSurfaceLevel;
  double Beta = 0;  // slope angle of shape 2, degrees
  double Ho = 0;    // rise of the slope of shapes 3, 4, m
  double B1 = 0;    // berm width at the wall top, shapes 3, 4, m
  double B2 = 0;    // horizontal width of the slope, shapes 3, 4, m
  double Xq = 0;    // shapes 1, 2: distance from the wall top to the start of Q1, m
  double Q1 = 0;    // surcharge beyond Xq (shapes 1, 2) or on the berm (3, 4), kN/m2
  double Q2 = 0;    // surcharge on the slope (3, 4), kN/m2
  double Q3 = 0;    // surcharge beyond the slope (3, 4), kN/m2
};

// The surface shape a wedge solver (CSpTry, CSpTryW2) was given, from its members of these names.
template <class Wedge>
WedgeSurfaceShape SurfaceShapeOf(const Wedge& w) {
  return {w.Morido(), w.Beta, w.Ho, w.B1, w.B2, w.Xq, w.Q1, w.Q2, w.Q3};
}

// Where a line from a given point met a polyline. P is the point on the line searched; T the point
// on the unlowered line above it (the wedge top). n names the segment from point n to n + 1 of the
// unlowered line (GroundLine, WaterLine) under which P lies.
struct WedgeLineHit {
  double px = 0;
  double py = 0;
  double tx = 0;
  double ty = 0;
  long n = 0;
  bool hit = false;
  // A slip ray that passes the vertical through the lowered line's first point above that point
  // has already reached the crack zone (or the wall) before the wall top: it has no wedge.
  bool blocked = false;
};

// The upper wedge of a two-wedge trial described in its own frame (origin at the cut point C,
// vertical back face through C): heights above C, the part of the surface beyond C and its loads.
struct UpperWedgeInput {
  double H = 0;   // surface above C, m, 3 decimals
  double Hw = 0;  // water level above C, m, 3 decimals; negative when the water lies below C
  long Morido = kSurfaceLevel;
  double Beta = 0;  // degrees
  double Ho = 0;
  double B1 = 0;
  double B2 = 0;
  double Xq = 0;
  double Q1 = 0;
  double Q2 = 0;
  double Q3 = 0;
};

// A slip plane's direction at Angle (radians) from the horizontal, with its cosine, sine and slope
// worked out once for every line it meets. HasTan is false where the slope cannot be formed.
struct SlipDirection {
  explicit SlipDirection(double angleRad);
  double Angle = 0;
  double Cos = 0;
  double Sin = 0;
  double Tan = 0;
  bool HasTan = false;
};

// The four polylines of one wedge search and the operations on them.
class WedgeGround {
 public:
  WedgeSurfaceShape Shape;
  colPolygonalLine GroundLine;  // backfill surface from the wall top
  // The surface lowered by the crack depth, not below y = 0: lowered as a line, so a segment that
  // passes the heel level is cut there and runs on at y = 0 (one point more than GroundLine).
  colPolygonalLine LoweredGroundLine;
  colPolygonalLine WaterLine;         // water level from the back face
  colPolygonalLine LoweredWaterLine;  // water level lowered by the crack reaching below it

  // Far end of every line: the surface and water level are taken as level beyond it.
  static constexpr double kFarDistance = 9999;

  // Rebuilds the four lines for a back face rising at x = tanMinusAlpha·y, a surface starting at
  // the wall top at height h, a water level at height hw and a crack depth zc.
  void Build(const WedgeSurfaceShape& shape, double tanMinusAlpha, double h, double hw, double zc);

  // The slip ray from the origin at omegaRad on LoweredGroundLine, met only at or beyond the wall
  // top (no segment reaches back past the line's first point) and only ahead of the origin: a ray
  // that meets it nowhere there is a miss, and one that is blocked (WedgeLineHit::blocked) too. T
  // is the point of GroundLine above P, or the wall top when P lies at or in front of the origin
  // (x below 0.001).
  WedgeLineHit IntersectGroundRay(double omegaRad) const;
  WedgeLineHit IntersectGroundRay(const SlipDirection& d) const;
  // The same on LoweredWaterLine, T on WaterLine.
  WedgeLineHit IntersectWaterRay(double omegaRad) const;
  WedgeLineHit IntersectWaterRay(const SlipDirection& d) const;
  // The line from (x0, y0) at angleRad on WaterLine: P and T are the point met, or the first
  // point of WaterLine when that lies at x below 0.001.
  WedgeLineHit IntersectWaterLine(double x0, double y0, double angleRad) const;
  // The line from (x0, y0) at angleRad on GroundLine: P = (x0, y0), T the point met (or the wall
  // top when at x below 0.001).
  WedgeLineHit IntersectGroundLine(double x0, double y0, double angleRad) const;

  // Signed area of origin, GroundLine(1) … GroundLine(n), T, P: the whole soil above the slip
  // plane behind the back face, crack zone included. For a hit of IntersectGroundRay (or the
  // vertical of IntersectGroundLine through a point below the surface) the outline is simple and
  // clockwise, so the area is not negative but for the rounding of a wedge of no size.
  double WedgeArea(const WedgeLineHit& ray) const;
  // Area of the wedge below the water level for the slip ray at omegaRad whose wedge ends at the
  // ground hit P; a plane that meets the water nowhere (a level plane under level water) has its
  // water part end at the vertical through P; 0 without water above it.
  double SubmergedArea(double omegaRad, const WedgeLineHit& ground) const;
  double SubmergedArea(const SlipDirection& d, const WedgeLineHit& ground) const;
  // The same for the lower wedge of a two-wedge trial, cut at the vertical through C = (xc, yc).
  double SubmergedAreaTwoWedge(double omegaRad, double xc, double yc) const;
  // Surcharge weight on the wedge top up to x, kN/m (surcharges act per horizontal length).
  double SurchargeLoad(double x) const;
  // Ground-surface angle β of a trial whose wedge top is (x, y), radians.
  double SurfaceSlopeAngle(double x, double y) const;

 private:
  // For each segment of a lowered line: the segment of the line it was lowered from, and whether
  // it lies at y = 0 because the crack reaches below the heel level there.
  struct LoweredSegments {
    std::vector<long> Source;
    std::vector<bool> AtHeelLevel;
    double Drop = 0;  // how far the line was lowered where it lies above the heel level
  };
  static void Lower(const colPolygonalLine& line, double depth, colPolygonalLine& lowered,
                    LoweredSegments& segments);
  static WedgeLineHit RayOnLoweredLine(const colPolygonalLine& lowered,
                                       const LoweredSegments& segments,
                                       const colPolygonalLine& line, const SlipDirection& d);
  double SubmergedUnder(double x, double y) const;
  double PolygonArea(const colPolygonalLine& line, long n, double tx, double ty, double px,
                     double py) const;

  LoweredSegments loweredGround_;
  LoweredSegments loweredWater_;
};

// Wall friction angle on a virtual back face for the friction angle phiRad, the seismic angle
// thetaRad and the surface angle betaRad: φ itself once θ + β reaches φ.
double WallFrictionAngle(double phiRad, double thetaRad, double betaRad);

// asin(x) as atan(x / √(1 − x²)): |x| = 1 and |x| > 1 fail.
double ArcSin(double x);

// The upper wedge for the cut point (xc, yc) of the solver's ground, the solver's water height hcw.
UpperWedgeInput UpperWedgeGeometry(const WedgeGround& ground, double hcw, double xc, double yc);

// Unit weights and cohesion of the soil of a wedge.
struct WedgeSoil {
  double Gs = 0;    // above water, kN/m3
  double Gsat = 0;  // below water, kN/m3
  double Gw = 0;    // water, kN/m3
  double C = 0;     // cohesion, kN/m2
};

// Weights of one wedge, kN/m.
struct WedgeWeights {
  double Wq = 0;   // surcharge on the top
  double Wsa = 0;  // soil above water
  double Wsw = 0;  // soil below water
  double U = 0;    // uplift of the submerged part
  double W = 0;    // Wsa + Wsw + Wq
  double We = 0;  // (W − U)/cos θ: with the horizontal inertia kh·W turned into the seismic angle
};

// Weights of a wedge of area A (crack zone included), Aw of it submerged, carrying the surcharge
// Wq. A wedge of no size may come out a rounding below 0, and its submerged part a rounding above
// it: the soil is taken as 0 ≤ Aw ≤ A.
WedgeWeights WeighWedge(double Wq, double A, double Aw, const WedgeSoil& soil, double thetaRad);

// Length of the slip plane from the origin to (px, py), rounded to 3 decimals; 0 when the plane
// has no length (it ends at the origin, below the crack).
double SlipLength(double px, double py);

// Thrust on the back face from the force polygon of a wedge on the plane at omegaRad with the
// friction angle phiRad, the cohesion force CL along the plane, a horizontal push E from an upper
// wedge (0 for a single wedge), the wall friction deltaRad and the back-face angle alphaRad:
//   Pa = (We·sin(ω − φ + θ) − CL·cos φ + E·cos(ω − φ)) / cos(ω − φ − δ − α)
double WedgeThrust(double We, double CL, double E, double omegaRad, double phiRad, double thetaRad,
                   double deltaRad, double alphaRad);

// The wall friction under which the lower wedge of a two-wedge trial stays pressed on its base: the
// wall friction deltaRad itself where its base reaction R (at φ from the plane's normal) is not
// negative, else the smaller δ' at which R is 0, none where even δ' = 0 lifts the wedge. Its
// forces as in WedgeThrust; with N the numerator of Pa = N / cos(ω − φ − δ − α),
//   R = K − Pa·sin(φ + δ + α − ω),  K = We·cos(ω − φ + θ) − E·sin(ω − φ) − CL·sin φ,
//   tan(φ + δ' + α − ω) = K / N.
std::optional<double> PressedWallFriction(double We, double CL, double E, double omegaRad,
                                          double phiRad, double thetaRad, double deltaRad,
                                          double alphaRad);

// Depth of the tension crack, 2·c/γ·tan(45° + φ/2) with φ in degrees, rounded to 3 decimals and
// not below 0. γ = 0 fails (division by zero).
double CrackDepth(double C, double Gs, double faiDegrees);
