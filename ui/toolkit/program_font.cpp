#include "ui/toolkit/program_font.h"

QFont ProgramFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(13);
  font.setStyleHint(QFont::SansSerif);
  return font;
}
