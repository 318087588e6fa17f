/*
 * Builds one font in two forms, sized in pixels or in points, from the same pixel height.
 */
#include "ui/toolkit/program_font.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kProgramFontPixels = 13;

}  // namespace

QFont ProgramFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(kProgramFontPixels);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont ApplicationFont() {
  QFont font = ProgramFont();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi =
      screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96;
  // At 96 dots per inch this gives 13 * 72 / 96 = 9.75 points.
  font.setPointSizeF(kProgramFontPixels * 72.0 / dpi);  // 1 point is 1/72 inch
  return font;
}
