// The physics of every trial wedge a calculation keeps, over the generated designs and the designs
// generated for the earth pressure: no wedge holds less than nothing, and every state either has a
// thrust that is a maximum between two neighbouring planes, or the calculation refuses the design
// with the reason that says why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/collection.h"
#include "core/design_rules.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "earth_pressure/ten_slice.h"
#include "earth_pressure/trial_wedge.h"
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
};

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
    // heel level (ω 0), or at the plane to the cut face above the wall top, which lies above φ − θ.
    // At φ − θ itself the upper wedge would still push harder on a flatter plane.
    const double first = S.Omega.Item(1)->Omega;
    const double phiMinusTheta = S.Fai - std::atan(S.KH) * 180 / M_PI;
    EXPECT_TRUE(first == 0 || first > std::ceil(phiMinusTheta))
        << where << ": two wedges govern at φ − θ = " << phiMinusTheta;
    ++tally.twoWedgeAtABound;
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
  for (const Tally* t : {&generated, &drawn}) {
    std::printf(
        "%d designs: %d calculated (%d searches, %d trial records; governing thrust between two "
        "wedges %d, no thrust %d, along a cut face at the heel %d, two wedges on the flattest "
        "plane "
        "the geometry allows %d), %d refused for a thrust without a maximum\n",
        t->designs, t->calculated, t->searches, t->records, t->interior, t->noThrust,
        t->cutFaceAtHeel, t->twoWedgeAtABound, t->refused);
  }
  // The sequence for the earth pressure reaches both outcomes in numbers.
  EXPECT_GE(drawn.refused, 60);
  EXPECT_GE(drawn.calculated, 60);
  EXPECT_GE(drawn.noThrust, 20);
}
