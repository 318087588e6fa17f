#include "ui/shell/screen_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

// The offscreen platform may have no screen at all; 96 DPI is the toolkit's own fallback.
constexpr double kFallbackDpi = 96;

}  // namespace

QRect QtScreenGeometry::Geometry() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

double QtScreenGeometry::LogicalDpiX() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : kFallbackDpi;
}

double QtScreenGeometry::LogicalDpiY() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : kFallbackDpi;
}

double PixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

int TwipsToPixels(double twips, double dpi) {
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}
