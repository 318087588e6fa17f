// The explanatory pictures of the dialogs, drawn by the program: a framed white area and the
// drawing aids they share (dimension lines, surcharge arrows, ground hatching, water marks). A
// picture draws on a canvas of its own fixed size in pixels, y downward.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

class Sketch : public QWidget {
 public:
  QSize sizeHint() const override { return canvas_; }

 protected:
  // name is the picture's objectName ("Image1", …).
  Sketch(QSize canvas, const char* name, QWidget* parent);
  virtual void Draw(QPainter& painter) const = 0;
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize canvas_;
};

namespace sketch {

// A dimension between a and b (on one horizontal or vertical line) with arrowheads at both ends
// and the label centred beside it: above a horizontal one, left of a vertical one, or on the other
// side when otherSide.
void Dimension(QPainter& painter, QPointF a, QPointF b, const QString& label,
               bool otherSide = false);
// A force arrow from tail to tip, the head at tip.
void Arrow(QPainter& painter, QPointF tail, QPointF tip);
// A thin extension line from a to b.
void Extension(QPainter& painter, QPointF a, QPointF b);
// Downward arrows of a uniform surcharge over the line from a to b, the arrows `length` long.
void Surcharge(QPainter& painter, QPointF a, QPointF b, double length, const QString& label);
// Hatching of a ground line: short strokes along the polyline, each from the line by stroke
// (down and to the left by default, for ground below a surface).
void GroundHatch(QPainter& painter, const QPolygonF& surface, QPointF stroke = QPointF(-4, 5));
// A water level at y from x1 to x2: a line and the inverted triangle mark with the label.
void WaterLevel(QPainter& painter, double x1, double x2, double y, const QString& label);
// A leaning wall of the given height in pixels standing with its toe at toe, drawn in outline over
// a light fill; returns the top of its back face, where the backfill surface begins.
QPointF LeaningWall(QPainter& painter, QPointF toe, double height);
// Text centred on at.
void Text(QPainter& painter, QPointF at, const QString& text);

}  // namespace sketch
