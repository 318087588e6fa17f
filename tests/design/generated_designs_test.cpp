// The generated designs the report and figure tests draw on: each one calculates, or is refused
// for an earth pressure without a finite thrust (a constant slope steeper than the soil stands in
// a state), and together they hold every feature those tests count on meeting.
#include "tests/generated_designs.h"

#include <gtest/gtest.h>

#include <string>

#include "core/design_rules.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "earth_pressure/trial_wedge.h"

TEST(GeneratedDesigns, EachCalculatesAndTogetherTheyCoverEveryFeature) {
  int methods[3] = {}, cutTypes[4] = {}, seismic = 0, water = 0, buoyancy = 0, cohesive = 0,
      passive = 0, key = 0, toe = 0, loads = 0, refused = 0;
  for (const GeneratedDesign& g : GeneratedDesigns(40)) {
    CalculationResults results;
    std::string reason;
    if (!basCalcMain::RunCalculation(g.Design, results, reason)) {
      EXPECT_TRUE(RefusedForUnboundedThrust(reason)) << g.Name << ": " << reason;
      ++refused;
      continue;
    }
    ++methods[static_cast<int>(SpMethodDispatch(g.Design.SpMethod))];
    if (g.Design.SpMethod.KiridoSW != 0 && results.gSpTry[1])
      ++cutTypes[results.gSpTry[1]->KiridoType];
    seismic += HasSeismicCases(g.Design.Jyoken);
    water += g.Design.Keijyo.Hwb > 0;
    buoyancy += g.Design.Keijyo.Hwf > 0;
    cohesive += g.Design.Zairyo.C > 0;
    passive += g.Design.Jyoken.IsPp == 2;
    key += g.Design.Tokki.IsTokki == 1;
    toe += HasToeSlab(g.Design.Keijyo);
    loads += g.Design.Sonota.Gairyoku.Count() > 0;
  }
  // Designs 1, 16, 25 and 37 lie under slopes of 24° to 34° that the soil cannot stand in their
  // normal or seismic state; the others calculate.
  EXPECT_EQ(refused, 4);
  for (int count : methods) EXPECT_GE(count, 5) << "each earth-pressure method";
  EXPECT_GE(cutTypes[2], 2) << "a cut face at the heel";
  EXPECT_GE(cutTypes[3], 2) << "a cut face behind the heel";
  for (int count : {seismic, water, buoyancy, cohesive, passive, key, toe, loads}) {
    EXPECT_GE(count, 3);
  }
}
