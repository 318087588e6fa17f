#include "ui/dialogs/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "core/settings_file.h"

namespace window_placement {

namespace {

constexpr double kTwipsPerInch = 1440;

QScreen* ScreenOf(const QWidget& window) {
  if (const QWidget* parent = window.parentWidget()) return parent->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

long PlacedCoordinate(long stored, long screen, long size) {
  if (stored >= 1 && stored < screen) return stored;
  const long centred = (screen - size) / 2;
  return centred < 0 ? 0 : centred;
}

long PixelsToTwips(int pixels, double dotsPerInch) {
  return std::lround(pixels * kTwipsPerInch / dotsPerInch);
}

int TwipsToPixels(long twips, double dotsPerInch) {
  return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

void Restore(QWidget& window, const std::string& iniFile, const std::string& section) {
  const QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const double dpiX = screen->logicalDotsPerInchX();
  const double dpiY = screen->logicalDotsPerInchY();
  const QSize size = window.frameGeometry().size();
  const long top =
      PlacedCoordinate(CPrivateProfile::GetValueLong(iniFile, section, "Top"),
                       PixelsToTwips(area.height(), dpiY), PixelsToTwips(size.height(), dpiY));
  const long left =
      PlacedCoordinate(CPrivateProfile::GetValueLong(iniFile, section, "Left"),
                       PixelsToTwips(area.width(), dpiX), PixelsToTwips(size.width(), dpiX));
  window.move(area.left() + TwipsToPixels(left, dpiX), area.top() + TwipsToPixels(top, dpiY));
}

void Store(const QWidget& window, const std::string& iniFile, const std::string& section) {
  const QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return;
  const QPoint at = window.pos() - screen->geometry().topLeft();
  CPrivateProfile::SetValueString(
      iniFile, section, "Top",
      std::to_string(PixelsToTwips(at.y(), screen->logicalDotsPerInchY())));
  CPrivateProfile::SetValueString(
      iniFile, section, "Left",
      std::to_string(PixelsToTwips(at.x(), screen->logicalDotsPerInchX())));
}

}  // namespace window_placement
