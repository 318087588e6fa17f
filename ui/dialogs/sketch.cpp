/*
 * Paints the dialogs' pictures: a fixed-size widget prepares the painter and hands it to the
 * subclass's Draw, which builds its picture with the helpers in namespace sketch. paintEvent sets
 * the font and a black pen first, and the helpers start from that state. Those that change the pen
 * or brush restore the painter afterwards, while Arrow and Text use the caller's pen. Labels are
 * placed by the metrics of the painter's current font.
 */
#include "ui/dialogs/sketch.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

Sketch::Sketch(QSize canvas, const char* name, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setObjectName(QLatin1String(name));
  setFixedSize(canvas);
}

void Sketch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QPen(palette().color(QPalette::Mid), 1));
  // A 1-pixel outline reaches one pixel past the rectangle's width and height, so without the
  // reduction the right and bottom edges would fall outside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont font = this->font();
  // pixelSize() is -1 for a font set in points, and the text is then 10 pixels high; a 13-pixel
  // font gives 12.
  font.setPixelSize(std::max(10, font.pixelSize() - 1));
  painter.setFont(font);
  painter.setPen(QPen(Qt::black, 1.2));
  Draw(painter);
}

namespace sketch {

namespace {

constexpr double kArrowLength = 6;
constexpr double kArrowHalfWidth = 2.5;

// Only the direction of from matters, not its distance. With tip (70, 40) and from (330, 40) the
// back corners are (76, 42.5) and (76, 37.5). Equal points have no direction and would divide by
// zero, so nothing is drawn.
void Arrowhead(QPainter& painter, QPointF tip, QPointF from) {
  const QLineF line(tip, from);
  const double length = line.length();
  if (length <= 0) return;
  const QPointF along = (from - tip) / length;
  const QPointF across(-along.y(), along.x());
  const QPointF base = tip + along * kArrowLength;
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(base + across * kArrowHalfWidth);
  head.lineTo(base - across * kArrowHalfWidth);
  head.closeSubpath();
  painter.fillPath(head, painter.pen().color());
}

}  // namespace

void Dimension(QPainter& painter, QPointF a, QPointF b, const QString& label, bool otherSide) {
  painter.save();
  painter.setPen(QPen(Qt::black, 0.8));
  painter.drawLine(a, b);
  Arrowhead(painter, a, b);
  Arrowhead(painter, b, a);
  const QFontMetricsF metrics(painter.font());
  const QPointF mid = (a + b) / 2;
  // The longer extent decides, so a slightly skewed line still gets a sensible label side; a tie
  // counts as horizontal.
  const bool horizontal = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
  QPointF at;
  if (horizontal) {
    // Text centres on its point, so half the label's height, or half its width below, is what
    // keeps it off the line.
    const double dy = metrics.height() / 2 + 1;
    at = mid + QPointF(0, otherSide ? dy : -dy);
  } else {
    const double dx = metrics.horizontalAdvance(label) / 2 + 3;
    at = mid + QPointF(otherSide ? dx : -dx, 0);
  }
  Text(painter, at, label);
  painter.restore();
}

void Arrow(QPainter& painter, QPointF tail, QPointF tip) {
  painter.drawLine(tail, tip);
  Arrowhead(painter, tip, tail);
}

void Extension(QPainter& painter, QPointF a, QPointF b) {
  painter.save();
  painter.setPen(QPen(Qt::gray, 0.7));
  painter.drawLine(a, b);
  painter.restore();
}

void Surcharge(QPainter& painter, QPointF a, QPointF b, double length, const QString& label) {
  painter.save();
  painter.setPen(QPen(Qt::black, 0.8));
  const QPointF up(0, -length);
  painter.drawLine(a + up, b + up);
  // About one arrow every 9 pixels, both ends included: a 100-pixel line gets 12, spaced 100 / 11.
  // The minimum of 2 also keeps the division by arrows - 1 from being by zero.
  const int arrows = std::max(2, static_cast<int>(QLineF(a, b).length() / 9) + 1);
  for (int i = 0; i < arrows; ++i) {
    const QPointF foot = a + (b - a) * (static_cast<double>(i) / (arrows - 1));
    // The shaft stops where the head begins, so that its blunt end does not show at the tip.
    painter.drawLine(foot + up, foot + QPointF(0, -kArrowLength));
    Arrowhead(painter, foot, foot + up);
  }
  const QFontMetricsF metrics(painter.font());
  Text(painter, (a + b) / 2 + up - QPointF(0, metrics.height() / 2 + 1), label);
  painter.restore();
}

void GroundHatch(QPainter& painter, const QPolygonF& surface, QPointF stroke) {
  painter.save();
  painter.setPen(QPen(Qt::black, 0.6));
  for (int i = 0; i + 1 < surface.size(); ++i) {
    const QLineF edge(surface[i], surface[i + 1]);
    // An edge of 70 pixels gets 10 strokes, at elevenths of its length, so none falls on a corner
    // where two edges meet; an edge under 7 pixels gets none.
    const int strokes = static_cast<int>(edge.length() / 7);
    for (int k = 1; k <= strokes; ++k) {
      const QPointF p = edge.pointAt(static_cast<double>(k) / (strokes + 1));
      painter.drawLine(p, p + stroke);
    }
  }
  painter.restore();
}

void WaterLevel(QPainter& painter, double x1, double x2, double y, const QString& label) {
  painter.save();
  painter.setPen(QPen(QColor(0, 90, 200), 0.9, Qt::DashLine));
  painter.drawLine(QPointF(x1, y), QPointF(x2, y));
  const double xm = (x1 + x2) / 2;
  QPolygonF mark({QPointF(xm - 4, y - 7), QPointF(xm + 4, y - 7), QPointF(xm, y - 1)});
  // Solid again, as dashes would break up the small triangle, whose point ends 1 pixel above the
  // line.
  painter.setPen(QPen(QColor(0, 90, 200), 0.9));
  painter.drawPolygon(mark);
  painter.setPen(QColor(0, 90, 200));
  // Drawn from a point, the text starts there with its baseline at y - 3, to the right of the
  // mark, and is not centred as Text would do.
  painter.drawText(QPointF(xm + 6, y - 3), label);
  painter.restore();
}

QPointF LeaningWall(QPainter& painter, QPointF toe, double height) {
  // Proportions of a typical leaning wall, as fractions of its height.
  const double footing = 0.16 * height, b1 = 0.18 * height, b2 = 0.34 * height, b3 = 0.16 * height,
               b4 = 0.22 * height;
  // For a height of 100 the heel is at 46 and the top runs from 52 to 68, so the back face leans
  // 22 beyond the heel.
  const double heel = b1 + b2 + b3 - b4;
  // Measures from the toe with y upward, the reverse of the canvas.
  const auto at = [&](double x, double y) { return toe + QPointF(x, -y); };
  painter.save();
  painter.setBrush(QColor(225, 225, 225));
  painter.drawPolygon(QPolygonF({at(0, 0), at(heel, 0), at(heel, footing), at(b1 + b2 + b3, height),
                                 at(b1 + b2, height), at(b1, footing), at(0, footing)}));
  painter.restore();
  return at(b1 + b2 + b3, height);
}

void Text(QPainter& painter, QPointF at, const QString& text) {
  const QFontMetricsF metrics(painter.font());
  const QRectF box(at.x() - metrics.horizontalAdvance(text) / 2 - 1, at.y() - metrics.height() / 2,
                   metrics.horizontalAdvance(text) + 2, metrics.height());
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace sketch
