// The materials dialog recomputes the six allowable concrete stresses whenever σck changes:
//   σca = f·min(σck/4, 5.5), σcat = f·min(σck/80, 0.3), τca = (σck/100 + 0.15)·f,
// f = 1.0 normal and 1.5 seismic, each rounded half up to 2 decimals once, after the factor.
#include "ui/dialogs/materials_dialog.h"

#include <gtest/gtest.h>

#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"

// The rows run in order on one dialog, each strength typed over the one before, so a stress left
// over from the previous row fails wherever the two rows differ. Rows 24 and 30 share σca and σcat
// because both are at the limits: 24/4 = 6 is cut to 5.5, and 24/80 is exactly 0.3.
TEST(MaterialsDialog, DesignStrengthGivesTheAllowableStresses) {
  // Worked by hand, e.g. σck 21: σca 21/4 = 5.25, ×1.5 = 7.875 → 7.88; σcat 21/80 = 0.2625 → 0.26,
  // ×1.5 = 0.39375 → 0.39; τca 0.21 + 0.15 = 0.36, ×1.5 = 0.54.
  const struct {
    const char* sck;
    // A name ending in e is the seismic value, read with index 2; the others are normal, read with
    // index 1.
    double sca, scae, scat, scate, tca, tcae;
    const char* catches;
  } cases[] = {
      {"0", 0.00, 0.00, 0.00, 0.00, 0.15, 0.23, "τca has its 0.15 without strength; 0.225 → 0.23"},
      {"18", 4.50, 6.75, 0.23, 0.34, 0.33, 0.50, "0.225 → 0.23 and 0.495 (binary 0.4949…) → 0.50"},
      {"21", 5.25, 7.88, 0.26, 0.39, 0.36, 0.54, "7.875 → 7.88, rounded after the factor"},
      {"24", 5.50, 8.25, 0.30, 0.45, 0.39, 0.59, "the limits 5.5 and 0.3 before the factor"},
      {"30", 5.50, 8.25, 0.30, 0.45, 0.45, 0.68, "τca has no limit: 0.675 → 0.68"},
  };
  RecordingMessages messages;
  frmInpZairyo dialog(DialogEnvironment{"", &messages});
  dialog.Open();
  for (const auto& c : cases) {
    Type(*Box(dialog, QStringLiteral("numSck")), QString::fromLatin1(c.sck));
    EXPECT_DOUBLE_EQ(dialog.Sca(1), c.sca) << c.catches;
    EXPECT_DOUBLE_EQ(dialog.Sca(2), c.scae) << c.catches;
    EXPECT_DOUBLE_EQ(dialog.Scat(1), c.scat) << c.catches;
    EXPECT_DOUBLE_EQ(dialog.Scat(2), c.scate) << c.catches;
    EXPECT_DOUBLE_EQ(dialog.Tca(1), c.tca) << c.catches;
    EXPECT_DOUBLE_EQ(dialog.Tca(2), c.tcae) << c.catches;
  }
  // This relies on 30 being the last row: its seismic τca is rounded to 0.68 and then shown with a
  // padded third decimal.
  EXPECT_EQ(Box(dialog, QStringLiteral("numTca(2)"))->Edit()->text(), QStringLiteral("0.680"))
      << "three decimals in the shear boxes";
}

TEST(MaterialsDialog, AnEditedAllowableSurvivesUntilTheStrengthChangesAgain) {
  RecordingMessages messages;
  frmInpZairyo dialog(DialogEnvironment{"", &messages});
  dialog.Open();
  dialog.SetSck(18);  // the program's set raises the change too
  EXPECT_DOUBLE_EQ(dialog.Sca(1), 4.50);
  Type(*Box(dialog, QStringLiteral("numSca(1)")), QStringLiteral("4.20"));
  // 4.20 differs from the computed 4.50, so a recomputation set off by any box other than the
  // strength would show here.
  Type(*Box(dialog, QStringLiteral("numGc")), QStringLiteral("24.0"));
  EXPECT_DOUBLE_EQ(dialog.Sca(1), 4.20);
  // Were the empty box taken as a strength of 0, σca would become 0.00 instead of staying at 4.20.
  Type(*Box(dialog, QStringLiteral("numSck")), QString());
  EXPECT_DOUBLE_EQ(dialog.Sca(1), 4.20) << "an emptied strength leaves the allowables";
  Type(*Box(dialog, QStringLiteral("numSck")), QStringLiteral("24"));
  EXPECT_DOUBLE_EQ(dialog.Sca(1), 5.50) << "replaced by the new strength's value";
}
