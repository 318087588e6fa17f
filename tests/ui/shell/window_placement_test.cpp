// Window placement: the stored position or the centre of the screen, in twips at the screen's
// logical DPI, read from and written to the window's settings section.
#include "ui/shell/window_placement.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "core/settings_file.h"
#include "tests/ui/shell/shell_fakes.h"

namespace {

TEST(PlacedCoordinate, KeepsAStoredPositionOnTheScreenAndCentresOtherwise) {
  // Screen 15360 twips (1024 px at 96 DPI), window 6000: centred at (15360 − 6000) / 2 = 4680.
  const struct {
    long stored;
    // The extents are doubles because the last two rows pass half twips; whole-number fields would
    // drop the .5 and leave the half-to-even rounding untested.
    double screen, window;
    // Decides the case of a stored position at or past the screen's extent: with 15360 stored on a
    // 15360 screen, true gives 4680 and false keeps 15360.
    bool beyond;
    long want;
    const char* catches;
  } cases[] = {
      {1, 15360, 6000, true, 1, "1 is a stored position, not 'none'"},
      {2000, 15360, 6000, true, 2000, "a stored position is used as it stands"},
      {0, 15360, 6000, true, 4680, "missing key (0) centres"},
      {-300, 15360, 6000, true, 4680, "a negative position centres"},
      {15359, 15360, 6000, true, 15359, "just inside the screen stays"},
      {15360, 15360, 6000, true, 4680, "equal to the screen's extent centres (main window)"},
      {15360, 15360, 6000, false, 15360, "other windows keep any position of 1 or more"},
      {0, 15360, 20000, true, 0, "a window larger than the screen goes to 0, not negative"},
      {0, 15360, 6001, true, 4679, "4679.5 → 4679: halved toward zero"},
      {0, 6000.5, 0, true, 3000, "6000.5 rounds to 6000 (half to even) before halving"},
      {0, 6001.5, 0, true, 3001, "6001.5 rounds to 6002 (half to even) before halving"},
  };
  for (const auto& c : cases) {
    // A failed EXPECT lets the loop go on, so one run reports every wrong row, each named by its
    // text.
    EXPECT_EQ(PlacedCoordinate(c.stored, c.screen, c.window, c.beyond), c.want) << c.catches;
  }
}

// The steps share one settings file and build on each other: the last restore reads the Left that
// the store wrote.
TEST(WindowPlacement, RestoresAndStoresTwipsAtTheScreensLogicalDpi) {
  ScratchFolder scratch;
  const std::string ini = scratch.In("Kelvadoran.INI");
  FixedScreen screen;
  screen.area = QRect(0, 0, 1600, 1200);
  screen.dpiX = screen.dpiY = 144;  // 10 twips a pixel: a screen with larger text
  // Top and Left differ so that swapped axes would show: 1500 / 10 is 150 pixels down, 3000 / 10
  // is 300 across.
  CPrivateProfile::SetValueString(ini, "MenuMain", "Top", "1500");
  CPrivateProfile::SetValueString(ini, "MenuMain", "Left", "3000");

  QWidget window;
  window.resize(400, 300);
  RestoreWindowPlacement(window, screen, ini, "MenuMain", true);
  EXPECT_EQ(window.pos(), QPoint(300, 150)) << "twips at 144 DPI, not at 96 (which gives 200, 100)";

  // Moves away from the restored position, so the old values left in the file would fail: 220 × 10
  // is 2200, 410 × 10 is 4100.
  window.move(410, 220);
  StoreWindowPlacement(window, screen, ini, "MenuMain");
  EXPECT_EQ(CPrivateProfile::GetValueString(ini, "MenuMain", "Top"), "2200");
  EXPECT_EQ(CPrivateProfile::GetValueString(ini, "MenuMain", "Left"), "4100");

  // Only Top is replaced. Left stays 4100, so x remains 410 while y is centred: each axis is
  // placed by itself.
  CPrivateProfile::SetValueString(ini, "MenuMain", "Top", "12000");  // the screen's height
  RestoreWindowPlacement(window, screen, ini, "MenuMain", true);
  EXPECT_EQ(window.pos(), QPoint(410, 450)) << "(1200 − 300) / 2 pixels down: centred";
}

}  // namespace
