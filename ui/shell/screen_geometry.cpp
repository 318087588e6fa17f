/*
 * Reads the primary screen anew on each call and returns default metrics when there is none.
 */
#include "ui/shell/screen_geometry.h"

#include <QGuiApplication>
#include <QScreen>

window_placement::ScreenMetrics QtScreenGeometry::Metrics() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->geometry(), screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}
