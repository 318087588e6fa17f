// The physics of every trial wedge a calculation keeps, over the generated designs, the designs
// generated for the earth pressure and the design files of cut faces: no wedge holds less than
// nothing, every two-wedge trial's lower wedge is the soil between the back face, the surface, the
// cut face and its plane, is pushed (never pulled) by its upper wedge and presses on its base,
// every two-wedge plane from the cut face's bound up is tried (flatter than φ − θ too, where no
// single wedge is), and every state either has a thrust that is a maximum between two
// neighbouring planes, or the calculation refuses the design with the reason that says why. The
// default distribution's searches (the stability trial wedge, whatever the method) too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/collection.h"
#include "core/design_rules.h"
#include "core/input_file.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice.h"
#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/trial_wedge_driver.h"
#include "tests/earth_pressure_designs.h"
#include "tests/generated_designs.h"

namespace {

// How the searches of the designs came out.
struct Tally {
  int designs = 0;
  int calculated = 0;
  int refused = 0;
  int searches = 0;
  int records = 0;
  int interior = 0;          // the governing plane between two planes that cut wedges
  int noThrust = 0;          // every wedge stands by its cohesion (or there is no height)
  int cutFaceAtHeel = 0;     // the plane along a cut face at the heel (or the first beyond it)
  int twoWedgeAtABound = 0;  // two wedges on the flattest plane the geometry allows
  int twoWedgeTrials = 0;    // two-wedge trials whose lower wedge was measured
  // Searches behind a cut face whose own bound lies between the heel level and φ − θ, and of them
  // those whose two wedges govern on the bound.
  int cutFaceBoundBelowPhi = 0;
  int twoWedgeAtCutFaceBoundBelowPhi = 0;
  int twoWedgePlanesChecked = 0;   // two-wedge planes from the bound up found tried
  int twoWedgeTrialsBelowPhi = 0;  // two-wedge trials flatter than φ − θ
  int governingBelowPhi = 0;       // searches governed by one of them
  int reducedWallFriction = 0;     // two-wedge trials whose lower wedge took δ' < δ
  int upperWedgesStanding = 0;     // two-wedge trials whose upper wedge pushes nothing
};

constexpr double kDegrees = 180 / M_PI;

struct Point {
  double x = 0;
  double y = 0;
};

// The wedges' frame of a search behind a cut face (heel at the origin, x into the backfill), from
// the solver's inputs: the back face up to the wall top, the backfill surface from there, and the
// cut face from the heel level up.
struct CutFaceFrame {
  double hc = 0;               // height of the wall top above the heel
  double x1 = 0;               // x of the wall top
  double offset = 0;           // where the cut face meets the heel level
  double kappa = 0;            // its angle, radians
  double boundDeg = 0;         // the plane to the face's point above the wall top, 0 behind the top
  std::vector<Point> surface;  // from the wall top, far on

  explicit CutFaceFrame(const CSpTry& S) {
    const double alpha = S.Jei / kDegrees;
    hc = std::max(S.H - S.YP, 0.0);
    x1 = std::tan(-alpha) * hc;
    kappa = S.KTheta / kDegrees;
    // The face is given at the base level by KX and rises at κ: at the heel level it lies YP/tan κ
    // farther back, measured from the heel, which lies YP·tan(−α) behind the back face's foot.
    offset = S.YP * std::cos(kappa) / std::sin(kappa) + S.KX - S.YP * std::tan(-alpha);
    if (offset < x1) {
      // The face at x1 stands (x1 − offset)·tan κ above the heel.
      boundDeg = std::atan2((x1 - offset) * std::sin(kappa), x1 * std::cos(kappa)) * kDegrees;
    }
    constexpr double kFar = 1e4;
    Point p{x1, hc};
    surface.push_back(p);
    switch (S.Morido()) {
      case 2:
        surface.push_back({p.x + kFar, p.y + kFar * std::tan(S.Beta / kDegrees)});
        break;
      case 3:
      case 4:
        if (S.B1 > 0.001) surface.push_back(p = {p.x + S.B1, p.y});
        if (S.B2 > 0.001) surface.push_back(p = {p.x + S.B2, p.y + S.Ho});
        surface.push_back({p.x + kFar, p.y});
        break;
      default:
        surface.push_back({p.x + kFar, p.y});
        break;
    }
  }

  // The surface's height at x (at or beyond the wall top), lowered by the tension crack `zc` and
  // not below the heel level.
  double LoweredSurfaceAt(double x, double zc) const {
    for (std::size_t i = 0; i + 1 < surface.size(); ++i) {
      const Point& a = surface[i];
      const Point& b = surface[i + 1];
      if (x <= b.x) return std::max(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) - zc, 0.0);
    }
    return std::max(surface.back().y - zc, 0.0);
  }

  // How far the plane from the heel at omega (radians) stays below the lowered surface from the
  // wall top's vertical to where it meets the cut face, at the least (negative where it reaches
  // the surface or the crack zone first): the plane is a two-wedge plane where this is positive.
  // The difference of two broken lines is least at a corner of either: the surface's corners, and
  // where the lowered surface reaches the heel level.
  double TwoWedgeClearance(double omega, double zc) const {
    const double tanOmega = std::tan(omega);
    const double tanKappa = std::tan(kappa);
    const double xc = offset * tanKappa / (tanKappa - tanOmega);
    std::vector<double> xs = {x1, xc};
    for (std::size_t i = 0; i + 1 < surface.size(); ++i) {
      const Point& a = surface[i];
      const Point& b = surface[i + 1];
      xs.push_back(b.x);
      if ((a.y - zc) * (b.y - zc) < 0) xs.push_back(a.x + (zc - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    double least = 1e300;
    for (double x : xs) {
      if (x < x1 || x > xc) continue;
      least = std::min(least, LoweredSurfaceAt(x, zc) - x * tanOmega);
    }
    return least;
  }

  // The soil between the back face, the surface, the vertical through C and the plane from the
  // heel to C: heel, wall top, the surface's corners up to C's vertical, the surface above C, C.
  double LowerWedgeArea(Point c) const {
    std::vector<Point> outline = {{0, 0}};
    for (std::size_t i = 0; i < surface.size(); ++i) {
      const Point& a = surface[i];
      if (a.x >= c.x) break;
      outline.push_back(a);
      const Point& b = surface[i + 1];
      if (b.x >= c.x) outline.push_back({c.x, a.y + (b.y - a.y) * (c.x - a.x) / (b.x - a.x)});
    }
    outline.push_back(c);
    // Clockwise with y up: the shoelace sum is the negative area.
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Point& a = outline[i];
      const Point& b = outline[(i + 1) % outline.size()];
      twice += a.x * b.y - b.x * a.y;
    }
    return -twice / 2;
  }
};

// Whether trial i of a search behind a cut face is a two-wedge trial: it keeps its upper wedge,
// which slides on the cut face, beside it.
bool IsTwoWedgeTrial(const CSpTry& S, long i) {
  return std::fabs(S.Omega2.Item(i)->Omega - S.KTheta) < 1e-6 &&
         S.Omega.Item(i)->Omega < S.KTheta - 1e-6;
}

// Every whole degree from the cut face's bound up to the back face whose plane clearly reaches the
// cut face before the lowered surface (passing it by more than a centimetre: the program takes a
// point within a millimetre of a segment's box as on the segment) was tried as two wedges, or left
// out as a lower wedge that no wall friction keeps on its base; and no plane flatter than φ − θ
// was tried as a single wedge.
void CheckEveryTwoWedgePlaneTried(const CSpTry& S, const CutFaceFrame& f, const std::string& where,
                                  Tally& tally) {
  const double upper = S.Jei < 0 ? 90 + S.Jei : 90;
  const auto tried = [&](long degrees) {
    for (long i = 1; i <= S.Omega.Count(); ++i) {
      if (std::fabs(S.Omega.Item(i)->Omega - degrees) < 1e-6) return IsTwoWedgeTrial(S, i);
    }
    for (double lifted : S.LiftedPlanes) {
      if (std::fabs(lifted - degrees) < 1e-6) return true;
    }
    return false;
  };
  for (long degrees = 0; degrees <= 89; ++degrees) {
    if (degrees < f.boundDeg + 1e-6 && degrees > f.boundDeg - 1e-6) continue;  // on the bound
    if (degrees < f.boundDeg || degrees > upper - 1e-6 || degrees > S.KTheta - 1e-6) continue;
    if (f.TwoWedgeClearance(ToRad(degrees), S.Zc) <= 0.01) continue;
    EXPECT_TRUE(tried(degrees)) << where << ": the two-wedge plane at " << degrees
                                << "° was not tried (the cut face's bound " << f.boundDeg << "°)";
    ++tally.twoWedgePlanesChecked;
  }
  const double phiMinusTheta = S.Fai - ToDeg(std::atan(S.KH));
  for (long i = 1; i <= S.Omega.Count(); ++i) {
    if (S.Omega.Item(i)->Omega >= phiMinusTheta - 1e-9) continue;
    EXPECT_TRUE(IsTwoWedgeTrial(S, i))
        << where << ", ω " << S.Omega.Item(i)->Omega << ": a single wedge below φ − θ";
  }
}

// The lower wedge of a two-wedge trial: the push E its thrust holds (from its own record: the
// thrust's formula solved for E) is the upper wedge's thrust where that is positive and 0 where
// the upper wedge stands by itself, and its base reaction R along its direction (φ from the
// plane's normal) presses: R = We·cos(ω − φ + θ) − E·sin(ω − φ) − C·L·sin φ −
// Pa·sin(φ + δ + α − ω) ≥ 0, within 1e-9 of its forces; its δ at most the one given.
void CheckLowerWedgePressed(const CSpTry& S, long i, const std::string& at, Tally& tally) {
  const clsSpTryOmega& t = *S.Omega.Item(i);
  const double w = ToRad(t.Omega), phi = ToRad(t.Fai), delta = ToRad(t.Delta);
  const double theta = std::atan(S.KH), alpha = ToRad(S.Jei);
  const double E = (t.Pa * std::cos(w - phi - delta - alpha) - t.We * std::sin(w - phi + theta) +
                    t.CL * std::cos(phi)) /
                   std::cos(w - phi);
  const double upper = S.Omega2.Item(i)->Pa;
  const double tolerance = 1e-9 * std::max({1.0, t.We, std::fabs(upper), std::fabs(t.Pa), t.CL});
  EXPECT_GE(E, -tolerance) << at << ": the upper wedge pulls";
  EXPECT_NEAR(E, std::max(upper, 0.0), tolerance) << at << ": the push is not the upper wedge's";
  const double R = t.We * std::cos(w - phi + theta) - E * std::sin(w - phi) - t.CL * std::sin(phi) -
                   t.Pa * std::sin(phi + delta + alpha - w);
  EXPECT_GE(R, -tolerance) << at << ": the lower wedge leaves its base (δ " << t.Delta << ")";
  EXPECT_GE(t.Delta, -1e-9) << at;
  EXPECT_LE(t.Delta, S.Delta + 1e-9) << at << ": more wall friction than given";
  if (t.Delta < S.Delta - 1e-9) ++tally.reducedWallFriction;
  if (upper < 0) ++tally.upperWedgesStanding;
}

// A search behind a cut face: no plane flatter than the face's own bound, every two-wedge plane
// from it up tried, and every two-wedge trial's lower wedge the soil the cut point leaves between
// the back face and the face (C not under the back face, the weighed area that of the soil outline
// up to the surface above C), pushed by its upper wedge and pressed on its base.
void CheckCutFaceBehind(const CSpTry& S, const std::string& where, Tally& tally) {
  const CutFaceFrame f(S);
  ASSERT_NEAR(S.CutOffset, f.offset, 1e-6) << where;
  CheckEveryTwoWedgePlaneTried(S, f, where, tally);
  const double phiMinusTheta = S.Fai - ToDeg(std::atan(S.KH));
  for (long i = 1; i <= S.Omega.Count(); ++i) {
    const clsSpTryOmega& t = *S.Omega.Item(i);
    const std::string at = where + ", ω " + std::to_string(t.Omega);
    // Angles go through π = 3.141592654 in the program: 1e-6° apart at most.
    EXPECT_GE(t.Omega, f.boundDeg - 1e-6)
        << at << ": flatter than the cut face's bound " << f.boundDeg;
    if (!IsTwoWedgeTrial(S, i)) continue;
    ++tally.twoWedgeTrials;
    if (t.Omega < phiMinusTheta - 1e-9) {
      ++tally.twoWedgeTrialsBelowPhi;
      if (i == S.Pmax) ++tally.governingBelowPhi;
    }
    CheckLowerWedgePressed(S, i, at, tally);
    const double tanOmega = std::tan(t.Omega / kDegrees);
    const double tanKappa = std::tan(f.kappa);
    const double xc = f.offset * tanKappa / (tanKappa - tanOmega);
    EXPECT_GE(xc, f.x1 - 1e-6) << at << ": the cut point lies under the back face";
    const double soil = f.LowerWedgeArea({xc, xc * tanOmega});
    const double weighed = t.Wsa / S.Gs + (t.Wsw > 0 ? t.Wsw / S.Gsat : 0);
    // The program meets the surface above C on the line at π/2 with π = 3.141592654: a slope of
    // some 5e9, whose meeting point comes out micrometres off the surface; 2e-5 of the area
    // holds that and nothing coarser (a triangle through the wall was off by a tenth).
    EXPECT_NEAR(weighed, soil, 2e-5 * std::max(1.0, soil)) << at << ": the lower wedge";
  }
  if (f.boundDeg > 0 && f.boundDeg < phiMinusTheta) ++tally.cutFaceBoundBelowPhi;
}

void ExpectNoNegativeForce(const clsSpTryOmega& t, const std::string& where) {
  const struct {
    const char* name;
    double value;
  } forces[] = {{"Wsa", t.Wsa}, {"Wsw", t.Wsw}, {"Wq", t.Wq}, {"W", t.W}, {"U", t.U}, {"CL", t.CL}};
  for (const auto& f : forces) {
    EXPECT_GE(f.value, 0) << where << ", ω " << t.Omega << ": " << f.name;
  }
}

// One search: every record of both lists, and its governing trial. A governing thrust is a maximum
// of the search when it lies between two trials that cut a wedge and neither carries more; the
// first plane that meets the surface after planes that met it nowhere would be the edge of a thrust
// that still grows toward the surface.
void CheckSearch(const CSpTry& S, const std::string& where, Tally& tally) {
  ++tally.searches;
  ASSERT_EQ(S.Error, 0) << where;
  ASSERT_EQ(S.Omega.Count(), S.Omega2.Count()) << where;
  for (long i = 1; i <= S.Omega.Count(); ++i) {
    ++tally.records;
    ExpectNoNegativeForce(*S.Omega.Item(i), where);
    ExpectNoNegativeForce(*S.Omega2.Item(i), where + " (upper wedge)");
  }
  const long g = S.Pmax;
  ASSERT_GE(g, 1) << where;
  ASSERT_LE(g, S.Omega.Count()) << where;
  if (S.KiridoType == 3) CheckCutFaceBehind(S, where, tally);
  const double Pa = S.Omega.Item(g)->Pa;
  if (Pa <= 0) {
    ++tally.noThrust;
    return;
  }
  if (S.KiridoType == 2 && g <= 2) {
    ++tally.cutFaceAtHeel;
    return;
  }
  if (S.KiridoType == 3 && g == 1 && S.Omega2.Item(1)->W > 0) {
    // Two wedges govern on their flattest plane only where the geometry ends the planes: at the
    // heel level (ω 0), or at the first whole degree from the plane to the cut face above the
    // wall top, below φ − θ or above it. At φ − θ itself the upper wedge would still push harder
    // on a flatter plane.
    const double first = S.Omega.Item(1)->Omega;
    const double bound = CutFaceFrame(S).boundDeg;
    const double phiMinusTheta = S.Fai - ToDeg(std::atan(S.KH));
    EXPECT_TRUE(first == 0 || (first >= bound - 1e-6 && first < bound + 1))
        << where << ": two wedges govern at " << first << "°, φ − θ = " << phiMinusTheta
        << ", the cut face's bound " << bound;
    ++tally.twoWedgeAtABound;
    if (bound > 0 && bound < phiMinusTheta) ++tally.twoWedgeAtCutFaceBoundBelowPhi;
    return;
  }
  ASSERT_GT(g, 1) << where << ": the governing plane is the first of the search";
  ASSERT_LT(g, S.Omega.Count()) << where << ": the governing plane is the last of the search";
  const auto before = S.Omega.Item(g - 1);
  const auto after = S.Omega.Item(g + 1);
  EXPECT_GT(before->W, 0) << where << ": the plane before the governing one cuts no wedge";
  EXPECT_GT(after->W, 0) << where << ": the plane after the governing one cuts no wedge";
  EXPECT_LE(before->Pa, Pa) << where;
  EXPECT_LE(after->Pa, Pa) << where;
  ++tally.interior;
}

// The searches a calculated design keeps: both states of the wall and of the stem; by ten slices,
// the search of every level (the solver keeps only its last, so the others are run again at their
// levels) and every slice record.
void CheckDesign(const GeneratedDesign& g, Tally& tally) {
  ++tally.designs;
  CalculationResults r;
  std::string reason;
  // The default distribution searches by the stability trial wedge, whatever the method: a design
  // it refuses has no proposal, which is no failure of the physics.
  ByLoadState<CSpTry> proposal;
  ByLoadState<clsSpAnt> proposalLayers;
  if (basCalcSpTry::CalcSpTry(g.Design, proposal, proposalLayers, reason)) {
    for (int state : {kNormalState, kSeismicState}) {
      CheckSearch(*proposal[state],
                  g.Name + ", default distribution, state " + std::to_string(state), tally);
    }
  }
  if (!basCalcMain::RunCalculation(g.Design, r, reason)) {
    EXPECT_TRUE(RefusedForUnboundedThrust(reason)) << g.Name << ": " << reason;
    ++tally.refused;
    return;
  }
  ++tally.calculated;
  const EarthPressureMethod method = SpMethodDispatch(g.Design.SpMethod);
  if (method == EarthPressureMethod::UserDistribution) return;
  const struct {
    const ByLoadState<CSpTry>& solvers;
    const ByLoadState<Collection<clsSpTryXPhi>>& slices;
    const char* what;
  } frames[] = {{r.gSpTry, r.gSpTryXPhi, "wall"}, {r.gTateSpTry, r.gTateSpTryXPhi, "stem"}};
  for (const auto& f : frames) {
    for (int state : {kNormalState, kSeismicState}) {
      const std::string where = g.Name + ", " + f.what + ", state " + std::to_string(state);
      ASSERT_TRUE(f.solvers[state]) << where;
      if (method == EarthPressureMethod::TrialWedge) {
        CheckSearch(*f.solvers[state], where, tally);
        continue;
      }
      ASSERT_TRUE(f.slices[state]) << where;
      const Collection<clsSpTryXPhi>& levels = *f.slices[state];
      ASSERT_EQ(levels.Count(), ten_slice::kSlices + 1) << where;
      for (long k = 2; k <= levels.Count(); ++k) {
        const clsSpTryXPhi& level = *levels.Item(k);
        const std::string at = where + ", level " + std::to_string(k - 1);
        EXPECT_GE(level.W, 0) << at;
        EXPECT_GE(level.U, 0) << at;
        EXPECT_GE(level.CL, 0) << at;
        CSpTry S = *f.solvers[state];
        S.YP = level.y;
        S.Calc();
        EXPECT_DOUBLE_EQ(S.Omega.Item(S.Pmax)->Pa, level.Pa) << at << ": the level as calculated";
        CheckSearch(S, at, tally);
      }
    }
  }
}

}  // namespace

TEST(EarthPressurePhysics, EveryWedgeIsSoilAndEveryThrustAMaximumOrTheDesignIsRefused) {
  Tally generated;
  for (const GeneratedDesign& g : GeneratedDesigns(60)) CheckDesign(g, generated);
  Tally drawn;
  for (int i = 0; i < 240; ++i) CheckDesign(EarthPressureDesignAt(i), drawn);
  Tally cutFaces;
  for (int i = 0; i < 60; ++i) CheckDesign(CutFaceUnderTheBackFaceDesignAt(i), cutFaces);
  Tally behind;
  for (int i = 0; i < 60; ++i) CheckDesign(CutFaceBehindTheHeelDesignAt(i), behind);
  Tally files;
  for (const char* file :
       {"cut-face-flatter-planes-through-the-wall.kvx", "cut-face-trial-wedge-both-states.kvx",
        "cut-face-ten-slices-level-7.kvx", "cut-face-smooth-face-flat-planes.kvx",
        "cut-face-edge-not-governing.kvx", "cut-face-ten-slices-rise-below-edge.kvx",
        "cut-face-lower-wedge-lifted.kvx"}) {
    GeneratedDesign g{file, {}};
    long err = 0;
    ASSERT_TRUE(basIO::ReadInputFile(std::string(EARTH_PRESSURE_CASES) + "/" + file, g.Design, err))
        << file << ": " << err;
    CheckDesign(g, files);
  }
  // The other case files, without a cut face: three refuse a thrust that grows without end.
  Tally others;
  for (const char* file : {"cohesive-ten-slices-negative-slice.kvx", "seismic-slope-1-to-2.kvx",
                           "slope-steeper-than-phi.kvx", "steep-slope-negative-wedge.kvx"}) {
    GeneratedDesign g{file, {}};
    long err = 0;
    ASSERT_TRUE(basIO::ReadInputFile(std::string(EARTH_PRESSURE_CASES) + "/" + file, g.Design, err))
        << file << ": " << err;
    CheckDesign(g, others);
  }
  for (const Tally* t : {&generated, &drawn, &cutFaces, &behind, &files, &others}) {
    std::printf(
        "%d designs: %d calculated (%d searches, %d trial records; governing thrust between two "
        "wedges %d, no thrust %d, along a cut face at the heel %d, two wedges on the flattest "
        "plane the geometry allows %d; %d two-wedge trials, %d searches behind a cut face whose "
        "bound lies below phi - theta, %d of them governed on it; %d two-wedge planes found "
        "tried, %d two-wedge trials below phi - theta, governing in %d searches; %d lower wedges "
        "kept on their base by a reduced wall friction, %d upper wedges standing by themselves), "
        "%d refused for a thrust without a maximum\n",
        t->designs, t->calculated, t->searches, t->records, t->interior, t->noThrust,
        t->cutFaceAtHeel, t->twoWedgeAtABound, t->twoWedgeTrials, t->cutFaceBoundBelowPhi,
        t->twoWedgeAtCutFaceBoundBelowPhi, t->twoWedgePlanesChecked, t->twoWedgeTrialsBelowPhi,
        t->governingBelowPhi, t->reducedWallFriction, t->upperWedgesStanding, t->refused);
  }
  // The sequence for the earth pressure reaches both outcomes in numbers; that of the cut faces
  // under the back face bounds below φ − θ, two wedges governing on them; that of the cut faces
  // behind the heel two wedges governing below φ − θ and lower wedges that took a reduced δ.
  EXPECT_GE(drawn.refused, 60);
  EXPECT_GE(drawn.calculated, 60);
  EXPECT_GE(drawn.noThrust, 20);
  EXPECT_GE(drawn.upperWedgesStanding, 500);
  EXPECT_GE(cutFaces.cutFaceBoundBelowPhi, 40);
  EXPECT_GE(cutFaces.twoWedgeAtCutFaceBoundBelowPhi, 10);
  EXPECT_GE(behind.calculated, 50);
  EXPECT_GE(behind.twoWedgePlanesChecked, 20000);
  EXPECT_GE(behind.governingBelowPhi, 300);
  EXPECT_GE(behind.reducedWallFriction, 1000);
  EXPECT_EQ(files.calculated, 7);
  EXPECT_GE(files.twoWedgeAtCutFaceBoundBelowPhi, 4);
  EXPECT_GE(files.reducedWallFriction, 100);
  EXPECT_EQ(others.designs, 4);
}
