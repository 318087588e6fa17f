/*
 * Runs one drawing callback once for each pixmap size and gathers the results in one icon.
 */
#include "ui/dialogs/line_icon.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A double: 16 / kUnits is 0.5, where integer division would give 0.
constexpr double kUnits = 32;

}  // namespace

QIcon LineIcon(const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  for (const int size : {16, 24, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.5));
    draw(p);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
