// Where a window opens: its stored Top and Left in twips (1/1440 inch) in its own section of the
// settings file, centred on the screen when a stored value is below 1 or lies off the screen (at
// or beyond its height or width, as a larger screen may have left it).
#pragma once

#include <QRect>
#include <string>

class QWidget;
class SettingsStore;

namespace window_placement {

// A screen as placement sees it: its whole area in pixels and its logical resolution.
struct ScreenMetrics {
  QRect area;
  double dpiX = 96;  // pixels per inch, horizontal
  double dpiY = 96;  // pixels per inch, vertical
};

// The top (or left) at which a window `size` twips tall (wide) opens on a screen `screen` twips
// tall (wide), from the stored value: stored when 1 <= stored < screen, otherwise centred,
//   (screen − size) / 2 with the remainder dropped, 0 when negative.
long PlacedCoordinate(long stored, long screen, long size);

// Pixels of the screen to twips and back, at the screen's logical resolution.
long PixelsToTwips(int pixels, double dotsPerInch);
int TwipsToPixels(long twips, double dotsPerInch);

// The width (or height) in pixels at which a resizable window opens, from the value stored in
// twips: the designed length when the stored one is not above 0; otherwise the stored length kept
// within the screen's `screen` pixels, so that no stored value opens a window whose buttons are out
// of reach, and not below the window's `minimum` (which wins on a screen smaller than it).
int RestoredLength(long storedTwips, int designed, int minimum, int screen, double dotsPerInch);

// Moves the window to the placement stored under "Top" and "Left" of section in iniFile.
void Restore(QWidget& window, const std::string& iniFile, const std::string& section);
// Writes the window's current Top and Left into section as whole numbers of twips.
void Store(const QWidget& window, const std::string& iniFile, const std::string& section);
// A resizable window also keeps its size inside its frame, "Width" and "Height" in twips (a window
// not yet shown has no frame to measure): RestoreSize applies each as RestoredLength gives it on
// the window's screen (a window centred by Restore is centred for its designed size); StoreSize
// writes both as whole numbers.
void RestoreSize(QWidget& window, const std::string& iniFile, const std::string& section);
void StoreSize(const QWidget& window, const std::string& iniFile, const std::string& section);
// Restore and Store on the given screen instead of the window's own (the main window is told its
// screen, so that its tests place it on a screen of known size and resolution).
void Restore(QWidget& window, const ScreenMetrics& screen, const std::string& iniFile,
             const std::string& section);
void Store(const QWidget& window, const ScreenMetrics& screen, const std::string& iniFile,
           const std::string& section);
// Restore from settings already read (the main window reads the file once at start).
void Restore(QWidget& window, const ScreenMetrics& screen, const SettingsStore& settings,
             const std::string& section);
// Store and StoreSize into settings read once, which the window saves once with everything else it
// keeps when it closes (the versions with a file name read, set and save the file each).
void Store(const QWidget& window, const ScreenMetrics& screen, SettingsStore& settings,
           const std::string& section);
void Store(const QWidget& window, SettingsStore& settings, const std::string& section);
void StoreSize(const QWidget& window, SettingsStore& settings, const std::string& section);

}  // namespace window_placement
