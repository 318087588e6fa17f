// The protocol every dialog shares with the main window: placement from the settings file, the
// caption, the opening sequence, OK and Cancel, and OK with a box that holds no number.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <limits>

#include "core/settings_file.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/bearing_capacity_dialog.h"
#include "ui/dialogs/window_placement.h"

// PlacedCoordinate takes the stored coordinate, the screen's extent and the window's extent, all
// in twips. A stored value counts only from 1 up to one below the screen's extent; the rows 0, 1,
// 9999 and 10000 pin both ends of that range. Otherwise the result is the centred one: (10000 −
// 4001) / 2 = 2999.5 is cut to 2999, and (10000 − 12000) / 2 = −1000 is raised to 0.
TEST(WindowPlacement, CentresAWindowWithoutAStoredPlaceOrOffTheScreen) {
  // Screen 10000 twips, window 4000: centred at (10000 − 4000) / 2 = 3000.
  const struct {
    long stored, screen, size, want;
    const char* catches;
  } cases[] = {
      {0, 10000, 4000, 3000, "0 (or a missing key) centres"},
      {-5, 10000, 4000, 3000, "a negative stored value centres"},
      {1, 10000, 4000, 1, "1 is a position: one twip from the edge"},
      {9999, 10000, 4000, 9999, "on the screen, even if the window runs off it"},
      {10000, 10000, 4000, 3000, "at the screen's edge it would be invisible: centred"},
      {25000, 10000, 4000, 3000, "left by a larger screen: centred"},
      {0, 10000, 4001, 2999, "the odd twip is dropped"},
      {0, 10000, 12000, 0, "a window larger than the screen is placed at 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window_placement::PlacedCoordinate(c.stored, c.screen, c.size), c.want) << c.catches;
  }
  // At 96 DPI a pixel is 1440 / 96 = 15 twips, so 162 pixels are 2430 twips.
  EXPECT_EQ(window_placement::PixelsToTwips(162, 96), 2430);
  EXPECT_EQ(window_placement::TwipsToPixels(2430, 96), 162);
}

// A positive stored length is converted to pixels, cut to the screen and then raised to the
// minimum. The minimum has the last word: on the 200-pixel screen 600 is cut to 200 and ends at
// 300.
TEST(WindowPlacement, KeepsARestoredSizeWithinTheScreenAndAboveTheMinimum) {
  // A 1280-pixel screen at 96 DPI is 19200 twips (15 twips a pixel); designed 500, minimum 300.
  const struct {
    // Where long has 64 bits, the largest value lies far beyond the 2147483647 row, so the
    // screen's limit has to take effect before anything is narrowed to an int.
    long stored;
    int screen, want;
    const char* catches;
  } cases[] = {
      {0, 1280, 500, "0 (or a missing key) keeps the designed size"},
      {-9000, 1280, 500, "a negative size keeps the designed size"},
      {9000, 1280, 600, "a size on the screen is used: 9000 / 15"},
      {100000, 1280, 1280, "6667 pixels: buttons beyond the screen's edge"},
      {2147483647, 1280, 1280, "the integer limit: a 32767-pixel window and gigabytes"},
      {std::numeric_limits<long>::max(), 1280, 1280, "no pixel count fits: converted unbounded"},
      {3000, 1280, 300, "200 pixels is below what the dialog needs"},
      {9000, 200, 300, "a screen smaller than the minimum: the minimum wins"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window_placement::RestoredLength(c.stored, 500, 300, c.screen, 96), c.want)
        << c.catches;
  }
}

// Googletest builds a new fixture for each test, so no placement and no recorded message carries
// over from one to the next.
class DialogProtocolTest : public ::testing::Test {
 protected:
  TempIni ini_;
  RecordingMessages messages_;
  // Declared last because it takes the path of ini_ and the address of messages_, which must exist
  // before it and outlive it.
  DialogEnvironment env_{ini_.path(), &messages_};
};

TEST_F(DialogProtocolTest, OpensAtItsStoredPlaceAndWritesItBackHoweverItCloses) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen->logicalDotsPerInchY();
  // The file holds twips, so pixels are converted with the vertical DPI for Top and the horizontal
  // DPI for Left; at 96 DPI the 40 pixels are stored as 600.
  CPrivateProfile::SetValueString(ini_.path(), "InpQa", "Top",
                                  std::to_string(window_placement::PixelsToTwips(40, dpi)));
  CPrivateProfile::SetValueString(
      ini_.path(), "InpQa", "Left",
      std::to_string(window_placement::PixelsToTwips(30, screen->logicalDotsPerInchX())));
  frmInpQa dialog(env_);
  dialog.Open();
  EXPECT_EQ(dialog.pos() - screen->geometry().topLeft(), QPoint(30, 40));
  // Moved off the restored place: at 40 pixels a file that was never written again would look the
  // same as one that was.
  dialog.move(screen->geometry().topLeft() + QPoint(50, 60));
  Press(dialog, "cmdCancel");
  EXPECT_EQ(CPrivateProfile::GetValueLong(ini_.path(), "InpQa", "Top"),
            window_placement::PixelsToTwips(60, dpi))
      << "Cancel writes the placement too";
}

TEST_F(DialogProtocolTest, AStoredPlaceOffTheScreenCentresTheDialog) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const long screenTwips =
      window_placement::PixelsToTwips(screen->geometry().height(), screen->logicalDotsPerInchY());
  // The two axes centre for different reasons: Top lies 100 twips below the screen, Left is the 0
  // that counts as no place.
  CPrivateProfile::SetValueString(ini_.path(), "InpQa", "Top", std::to_string(screenTwips + 100));
  CPrivateProfile::SetValueString(ini_.path(), "InpQa", "Left", "0");
  frmInpQa dialog(env_);
  dialog.Open();
  const QRect area = screen->geometry();
  // The tolerance of one pixel absorbs rounding between twips and pixels and the halving of an odd
  // remainder.
  EXPECT_NEAR(dialog.pos().y() - area.top(), std::max(0, (area.height() - dialog.height()) / 2), 1);
  EXPECT_NEAR(dialog.pos().x() - area.left(), std::max(0, (area.width() - dialog.width()) / 2), 1);
}

TEST_F(DialogProtocolTest, OpeningAppliesTheCaptionDisablesHelpAndLoadsOnce) {
  frmInpQa own(env_);
  own.Open();
  EXPECT_EQ(own.windowTitle(), QStringLiteral("地盤の許容支持力度の入力"));
  EXPECT_FALSE(Find<QPushButton>(own, QStringLiteral("cmdHelp"))->isEnabled());

  frmInpQa renamed(env_);
  renamed.UsrCaption = "地震時土圧分布の入力";
  int loads = 0;
  renamed.LoadData = [&] { ++loads; };
  renamed.Open();
  // A second Open must not raise LoadData again, or the handler would run over whatever the boxes
  // hold by then.
  renamed.Open();
  EXPECT_EQ(renamed.windowTitle(), QStringLiteral("地震時土圧分布の入力"));
  EXPECT_EQ(loads, 1);
}

// SaveData refuses the closing by setting its reference parameter. UsrTag already reads "OK" after
// a refused attempt, so it alone does not prove that the dialog was accepted; result() does.
TEST_F(DialogProtocolTest, OkRaisesSaveDataAndClosesUnlessCancelled) {
  frmInpQa dialog(env_);
  int saves = 0;
  bool cancel = true;
  dialog.SaveData = [&](bool& Cancel) {
    ++saves;
    Cancel = cancel;
  };
  dialog.Open();
  dialog.show();
  Press(dialog, "cmdOK");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(dialog.UsrTag, "OK") << "set even when the handler cancels";
  EXPECT_TRUE(dialog.isVisible()) << "cancelled: the dialog stays open";
  // The handler captured this variable by reference, so the change reaches it without installing a
  // new one.
  cancel = false;
  Press(dialog, "cmdOK");
  EXPECT_EQ(saves, 2);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogProtocolTest, CancelRaisesNothing) {
  frmInpQa dialog(env_);
  int saves = 0;
  dialog.SaveData = [&](bool&) { ++saves; };
  dialog.Open();
  dialog.show();
  Press(dialog, "cmdCancel");
  EXPECT_EQ(saves, 0);
  // The tag is spelled in half-width katakana; the full-width spelling would be a different
  // string.
  EXPECT_EQ(dialog.UsrTag, "ｷｬﾝｾﾙ");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The boxes are checked before SaveData is raised and before UsrTag is set, so the tag stays empty
// here, unlike when the handler cancels.
TEST_F(DialogProtocolTest, OkWithABoxHoldingNoNumberNamesItStaysOpenAndStoresNothing) {
  frmInpQa dialog(env_);
  int saves = 0;
  dialog.SaveData = [&](bool&) { ++saves; };
  dialog.Open();
  dialog.show();
  // Erased, not set to 0, which would lie within the range 0 to 9999 and be a valid number.
  Type(*Box(dialog, QStringLiteral("numQa(2)")), QString());
  Press(dialog, "cmdOK");
  EXPECT_EQ(saves, 0) << "nothing is stored while a box holds no number";
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.UsrTag.empty());
  // Asserted, because the next checks index the first message.
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("地震時 "));
  EXPECT_EQ(messages_.shown[0].text,
            QStringLiteral("「許容支持力度 ｑa(kN/m2)」の「地震時」に値が入力されていません。\n"
                           "入力範囲：0 ～ 9999"))
      << "an empty box says it is empty, not only its range";
  // The focus sits on the line edit inside the NumberBox, so that is the widget to compare with.
  EXPECT_EQ(dialog.focusWidget(), Box(dialog, QStringLiteral("numQa(2)"))->Edit())
      << "the focus goes to the box";
  Type(*Box(dialog, QStringLiteral("numQa(2)")), QStringLiteral("250"));
  Press(dialog, "cmdOK");
  EXPECT_EQ(saves, 1);
}
