/*
 * Keeps a window's position across runs as twips relative to the screen's top-left corner. Storing
 * subtracts the screen's origin and converts pixels to twips; restoring reverses both steps, after
 * PlacedCoordinate has replaced unusable values by a centred position. Each axis is converted at
 * its own resolution.
 */
#include "ui/shell/window_placement.h"

#include <QWidget>
#include <cmath>

#include "core/number_text.h"
#include "core/settings_file.h"
#include "ui/shell/screen_geometry.h"

namespace {

double RoundHalfToEven(double x) {
  // std::round alone would send halves away from zero. Halving first gives the even neighbour: 2.5
  // becomes 2 * round(1.25) = 2, and 3.5 becomes 2 * round(1.75) = 4.
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2 * std::round(x / 2);
  return std::round(x);
}

}  // namespace

long PlacedCoordinate(long stored, double screenTwips, double windowTwips,
                      bool centreBeyondScreen) {
  if (stored >= 1 && !(centreBeyondScreen && stored >= screenTwips)) return stored;
  // The division is on whole numbers, after the rounding: 6358.5 twips of free space become 6358,
  // then 3179.
  const long centred = static_cast<long>(RoundHalfToEven(screenTwips - windowTwips)) / 2;
  return centred < 0 ? 0 : centred;
}

void RestoreWindowPlacement(QWidget& window, const ScreenGeometry& screen,
                            const std::string& iniFile, const std::string& section,
                            bool centreBeyondScreen) {
  const QRect area = screen.Geometry();
  // The frame's size, title bar and borders included, because move() places the frame too.
  const QSize size = window.frameGeometry().size();
  const double dpiX = screen.LogicalDpiX();
  const double dpiY = screen.LogicalDpiY();
  const long top = PlacedCoordinate(CPrivateProfile::GetValueLong(iniFile, section, "Top"),
                                    PixelsToTwips(area.height(), dpiY),
                                    PixelsToTwips(size.height(), dpiY), centreBeyondScreen);
  const long left = PlacedCoordinate(CPrivateProfile::GetValueLong(iniFile, section, "Left"),
                                     PixelsToTwips(area.width(), dpiX),
                                     PixelsToTwips(size.width(), dpiX), centreBeyondScreen);
  window.move(area.left() + TwipsToPixels(left, dpiX), area.top() + TwipsToPixels(top, dpiY));
}

void StoreWindowPlacement(const QWidget& window, const ScreenGeometry& screen,
                          const std::string& iniFile, const std::string& section) {
  const QRect area = screen.Geometry();
  // A window exactly at the screen's edge gives 0 here, which the next restore treats as missing
  // and centres.
  const QPoint at = window.pos() - area.topLeft();
  const long top = std::lround(PixelsToTwips(at.y(), screen.LogicalDpiY()));
  const long left = std::lround(PixelsToTwips(at.x(), screen.LogicalDpiX()));
  CPrivateProfile::SetValueString(iniFile, section, "Top",
                                  number_text::General(static_cast<double>(top)));
  CPrivateProfile::SetValueString(iniFile, section, "Left",
                                  number_text::General(static_cast<double>(left)));
}
