// The session: the current design and the results of its last calculation, which never outlive
// the design they came from.
#include "design/design_session.h"

#include <gtest/gtest.h>

#include <string>

#include "design/stability_case.h"
#include "fixtures/realistic_wall.h"

// One session is carried through replace, calculate, edit and recalculate, so each step's
// expectations rest on the state the step before it left. The second test follows the file name
// and the changed flag through edit, save and replace.
TEST(DesignSession, HoldsTheResultsOfItsOwnDesignOnly) {
  DesignSession session;
  EXPECT_TRUE(session.Design() == InputDesign{}) << "a new session holds the design of File New";
  EXPECT_TRUE(session.Results() == CalculationResults{});

  session.Replace(RealisticLeaningWall(), "/walls/a.kvx");
  EXPECT_FALSE(session.Changed()) << "a design just read is unchanged";
  std::string reason;
  ASSERT_TRUE(session.Calculate(reason)) << reason;
  // ASSERT, not EXPECT: a wrong count must end the test before gAntei[1] is dereferenced.
  ASSERT_EQ(session.Results().gAnteiCount, 4);
  EXPECT_EQ(session.Results().gAntei[1]->Title, "常時･浮力無視");

  // A copy: changes to it reach the session only through Edit.
  InputDesign edited = session.Design();
  edited.Jyoken.KH = 0;  // a dialog's OK: the whole design replaced
  session.Edit(edited);
  EXPECT_TRUE(session.Changed());
  EXPECT_EQ(session.InputFile(), "/walls/a.kvx") << "an edit keeps the file it belongs to";
  EXPECT_TRUE(session.Results() == CalculationResults{})
      << "the results of the replaced design must not be shown beside the new one";
  ASSERT_TRUE(session.Calculate(reason)) << reason;
  EXPECT_EQ(session.Results().gAnteiCount, 2) << "kH 0: the normal pair only";

  // KH is still 0 here, a value that just calculated, so N alone makes this run fail.
  edited.Jyoken.N = 0;
  session.Edit(edited);
  EXPECT_FALSE(session.Calculate(reason));
  // Only the label is matched, so the rest of the message may be reworded.
  EXPECT_NE(reason.find("ｎ（常時）"), std::string::npos) << reason;
  EXPECT_TRUE(session.Results() == CalculationResults{}) << "a failed run leaves nothing";
  EXPECT_EQ(session.Design().Jyoken.N, 0) << "the design stays as the engineer entered it";
}

TEST(DesignSession, ASaveNamesTheDesignAndClearsTheChangedFlag) {
  DesignSession session;
  EXPECT_EQ(session.InputFile(), "") << "a new design is untitled";
  EXPECT_FALSE(session.Changed());
  InputDesign edited;
  edited.Jyoken.KH = 0.2;
  session.Edit(edited);
  session.Saved("/walls/b.kvx");
  EXPECT_EQ(session.InputFile(), "/walls/b.kvx");
  EXPECT_FALSE(session.Changed());
  EXPECT_EQ(session.Design().Jyoken.KH, 0.2) << "a save keeps the design";
  // Unlike Edit, Replace takes a path, and an empty one must displace "/walls/b.kvx".
  session.Replace(InputDesign{}, "");
  EXPECT_EQ(session.InputFile(), "") << "File New leaves the design untitled";
}
