// A window's position in the settings file: keys "Top" and "Left" in the window's own section, in
// twips from the screen's top-left corner, read as whole numbers (missing = 0) and written back as
// whole numbers when the window closes.
#pragma once

#include <string>

class QWidget;
class ScreenGeometry;

// One coordinate of a window, twips. The stored value when it is at least 1 and, with
// centreBeyondScreen, below the screen's extent (a position left by a larger screen); otherwise
// centred: (screen − window) rounded to a whole number, halves to even, then halved toward zero,
// and 0 when that is negative (a window larger than the screen).
long PlacedCoordinate(long stored, double screenTwips, double windowTwips, bool centreBeyondScreen);

// Moves window to the position kept under section in iniFile, by PlacedCoordinate.
void RestoreWindowPlacement(QWidget& window, const ScreenGeometry& screen,
                            const std::string& iniFile, const std::string& section,
                            bool centreBeyondScreen);

// Writes the window's position under section in iniFile.
void StoreWindowPlacement(const QWidget& window, const ScreenGeometry& screen,
                          const std::string& iniFile, const std::string& section);
