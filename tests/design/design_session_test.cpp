// The session: the current design and the results of its last calculation, which never outlive
// the design they came from.
#include "design/design_session.h"

#include <gtest/gtest.h>

#include <string>

#include "design/stability_case.h"
#include "tests/design/realistic_wall.h"

TEST(DesignSession, HoldsTheResultsOfItsOwnDesignOnly) {
  DesignSession session;
  EXPECT_TRUE(session.Design() == InputDesign{}) << "a new session holds the design of File New";
  EXPECT_TRUE(session.Results() == CalculationResults{});

  session.SetDesign(RealisticLeaningWall());
  std::string reason;
  ASSERT_TRUE(session.Calculate(reason)) << reason;
  ASSERT_EQ(session.Results().gAnteiCount, 4);
  EXPECT_EQ(session.Results().gAntei[1]->Title, "常時･浮力無視");

  InputDesign edited = session.Design();
  edited.Jyoken.KH = 0;  // a dialog's OK: the whole design replaced
  session.SetDesign(edited);
  EXPECT_TRUE(session.Results() == CalculationResults{})
      << "the results of the replaced design must not be shown beside the new one";
  ASSERT_TRUE(session.Calculate(reason)) << reason;
  EXPECT_EQ(session.Results().gAnteiCount, 2) << "kH 0: the normal pair only";

  edited.Jyoken.N = 0;
  session.SetDesign(edited);
  EXPECT_FALSE(session.Calculate(reason));
  EXPECT_NE(reason.find("ｎ（常時）"), std::string::npos) << reason;
  EXPECT_TRUE(session.Results() == CalculationResults{}) << "a failed run leaves nothing";
  EXPECT_EQ(session.Design().Jyoken.N, 0) << "the design stays as the engineer entered it";
}
