/*
 * Saves and restores where windows stand and how large they are, converting between pixels and the
 * twips kept in the settings. The overloads form layers: those given a file name open the settings
 * themselves, and their storing forms also save them, while those given a SettingsStore leave
 * saving to the caller. Without ScreenMetrics the screen is found through ScreenOf, and nothing is
 * moved, resized or set if there is none. Positions are relative to the screen's top left corner.
 */
#include "ui/dialogs/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/settings_file.h"

namespace window_placement {

namespace {

constexpr double kTwipsPerInch = 1440;

// A child window uses its parent's screen, so it opens on the monitor the parent is on. The result
// can be null when there is no primary screen, so callers test it.
const QScreen* ScreenOf(const QWidget& window) {
  if (const QWidget* parent = window.parentWidget()) return parent->screen();
  return QGuiApplication::primaryScreen();
}

ScreenMetrics MetricsOf(const QScreen& screen) {
  return {screen.geometry(), screen.logicalDotsPerInchX(), screen.logicalDotsPerInchY()};
}

}  // namespace

// For a screen of 16200 twips and a window of 6000, a stored 3000 is kept, while 0 or 16200 gives
// (16200 − 6000) / 2 = 5100.
long PlacedCoordinate(long stored, long screen, long size) {
  if (stored >= 1 && stored < screen) return stored;
  const long centred = (screen - size) / 2;
  return centred < 0 ? 0 : centred;
}

// At 96 dots per inch a pixel is 15 twips, so 100 pixels become 1500. Rounding to the nearest twip
// loses less than half a pixel at usual resolutions, so converting back gives the same pixel.
long PixelsToTwips(int pixels, double dotsPerInch) {
  return std::lround(pixels * kTwipsPerInch / dotsPerInch);
}

int TwipsToPixels(long twips, double dotsPerInch) {
  return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

// With a screen of 1920 pixels at 96 dots per inch, a stored 30000 is cut to 28800 twips, which is
// 1920 pixels; a stored 1500 gives 100 pixels and is raised to a minimum of 200. The minimum is
// applied last, which is why it wins over the screen.
int RestoredLength(long storedTwips, int designed, int minimum, int screen, double dotsPerInch) {
  if (storedTwips <= 0) return designed;
  // Bounded in twips before the conversion: a stored length near the limit of long has no pixels.
  const long twips = std::min(storedTwips, PixelsToTwips(std::max(screen, 0), dotsPerInch));
  return std::max(TwipsToPixels(twips, dotsPerInch), minimum);
}

void Restore(QWidget& window, const std::string& iniFile, const std::string& section) {
  if (const QScreen* screen = ScreenOf(window))
    Restore(window, MetricsOf(*screen), iniFile, section);
}

void Store(const QWidget& window, const std::string& iniFile, const std::string& section) {
  SettingsStore settings(iniFile);
  Store(window, settings, section);
  settings.Save();
}

void Store(const QWidget& window, SettingsStore& settings, const std::string& section) {
  if (const QScreen* screen = ScreenOf(window))
    Store(window, MetricsOf(*screen), settings, section);
}

void RestoreSize(QWidget& window, const std::string& iniFile, const std::string& section) {
  const QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return;
  // The size inside the frame: a window not yet shown has no frame to measure.
  const SettingsStore settings(iniFile);
  // The available area leaves out task bars and the like, unlike the whole area Restore places
  // windows on.
  const QSize room = screen->availableGeometry().size();
  const QSize minimum = window.minimumSize();
  // The window's current width and height serve as the designed size, so call this before anything
  // else resizes the window.
  window.resize(RestoredLength(settings.GetValueLong(section, "Width"), window.width(),
                               minimum.width(), room.width(), screen->logicalDotsPerInchX()),
                RestoredLength(settings.GetValueLong(section, "Height"), window.height(),
                               minimum.height(), room.height(), screen->logicalDotsPerInchY()));
}

void StoreSize(const QWidget& window, const std::string& iniFile, const std::string& section) {
  SettingsStore settings(iniFile);
  StoreSize(window, settings, section);
  settings.Save();
}

void StoreSize(const QWidget& window, SettingsStore& settings, const std::string& section) {
  const QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return;
  const QSize size = window.size();
  settings.SetValueString(
      section, "Width", std::to_string(PixelsToTwips(size.width(), screen->logicalDotsPerInchX())));
  settings.SetValueString(
      section, "Height",
      std::to_string(PixelsToTwips(size.height(), screen->logicalDotsPerInchY())));
}

void Restore(QWidget& window, const ScreenMetrics& screen, const std::string& iniFile,
             const std::string& section) {
  Restore(window, screen, SettingsStore(iniFile), section);
}

void Restore(QWidget& window, const ScreenMetrics& screen, const SettingsStore& settings,
             const std::string& section) {
  const QRect& area = screen.area;
  const QSize size = window.frameGeometry().size();
  const long top = PlacedCoordinate(settings.GetValueLong(section, "Top"),
                                    PixelsToTwips(area.height(), screen.dpiY),
                                    PixelsToTwips(size.height(), screen.dpiY));
  const long left = PlacedCoordinate(settings.GetValueLong(section, "Left"),
                                     PixelsToTwips(area.width(), screen.dpiX),
                                     PixelsToTwips(size.width(), screen.dpiX));
  // The screen's corner is added back because positions are stored relative to it: on a screen
  // starting at x = 1920, a Left of 1500 twips at 96 dots per inch gives 2020.
  window.move(area.left() + TwipsToPixels(left, screen.dpiX),
              area.top() + TwipsToPixels(top, screen.dpiY));
}

void Store(const QWidget& window, const ScreenMetrics& screen, const std::string& iniFile,
           const std::string& section) {
  SettingsStore settings(iniFile);
  Store(window, screen, settings, section);
  settings.Save();
}

void Store(const QWidget& window, const ScreenMetrics& screen, SettingsStore& settings,
           const std::string& section) {
  // pos() is the corner of the frame, the same point move() sets in Restore. A window at the
  // screen's very edge stores 0, which Restore then answers by centring.
  const QPoint at = window.pos() - screen.area.topLeft();
  settings.SetValueString(section, "Top", std::to_string(PixelsToTwips(at.y(), screen.dpiY)));
  settings.SetValueString(section, "Left", std::to_string(PixelsToTwips(at.x(), screen.dpiX)));
}

}  // namespace window_placement
