/*
 * Draws each picture of the main window with plain painter shapes, on coordinates that stay
 * between 0 and 32. ShellIcon passes LineIcon a function that selects the drawing; the helpers set
 * only the brush, so the outlines use whatever pen the painter arrives with. Shapes are painted
 * back to front, so the order of calls within a helper decides what stays visible.
 */
#include "ui/shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/dialogs/line_icon.h"

namespace {

void DrawPage(QPainter& p) {
  QPainterPath page;
  page.moveTo(7, 3);
  page.lineTo(20, 3);
  page.lineTo(26, 9);
  page.lineTo(26, 29);
  page.lineTo(7, 29);
  page.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(page);
  // An open polyline takes no fill, so this adds just the fold inside the corner cut from (20, 3)
  // to (26, 9).
  p.drawPolyline(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
}

void DrawFolder(QPainter& p) {
  p.setBrush(QColor(0xf2, 0xc7, 0x5c));
  p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(12, 8), QPointF(15, 11), QPointF(27, 11),
                           QPointF(27, 26), QPointF(3, 26)}));
  p.setBrush(QColor(0xf8, 0xdc, 0x8a));
  // Painted second, over the lower part of the back, with which it shares the bottom edge.
  p.drawPolygon(QPolygonF({QPointF(6, 15), QPointF(30, 15), QPointF(27, 26), QPointF(3, 26)}));
}

void DrawDisk(QPainter& p) {
  p.setBrush(QColor(0x3d, 0x6f, 0xb6));
  p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9, 4, 14, 9));
  p.setBrush(QColor(0xd9, 0xe2, 0xef));
  p.drawRect(QRectF(8, 18, 16, 10));
}

void DrawPencil(QPainter& p) {
  p.setBrush(QColor(0xe8, 0x9a, 0x2c));
  p.drawPolygon(QPolygonF(
      {QPointF(18, 28), QPointF(29, 17), QPointF(31, 19), QPointF(20, 30), QPointF(17, 31)}));
}

void DrawPrinter(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9, 3, 14, 10));
  p.setBrush(QColor(0x9a, 0xa3, 0xad));
  // The body covers the last unit of the upper sheet (y 12 to 13), so that sheet seems to stand
  // behind it; the lower sheet comes afterwards and lies in front.
  p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9, 20, 14, 9));
  p.drawLine(QPointF(12, 23.5), QPointF(20, 23.5));
  p.drawLine(QPointF(12, 26.5), QPointF(18, 26.5));
}

void DrawExit(QPainter& p) {
  p.setBrush(QColor(0x8c, 0x5a, 0x3c));
  p.drawRect(QRectF(5, 3, 13, 26));
  p.setBrush(QColor(0xc0, 0x39, 0x2b));
  p.drawPolygon(QPolygonF({QPointF(14, 13), QPointF(22, 13), QPointF(22, 9), QPointF(30, 16),
                           QPointF(22, 23), QPointF(22, 19), QPointF(14, 19)}));
}

}  // namespace

QIcon ShellIcon(ShellPicture picture) {
  return LineIcon([picture](QPainter& p) {
    switch (picture) {
      case ShellPicture::New:
        DrawPage(p);
        break;
      case ShellPicture::Open:
        DrawFolder(p);
        break;
      case ShellPicture::SaveAs:
        // The pencil overlaps the disk's lower right corner, so it has to follow the disk.
        DrawDisk(p);
        DrawPencil(p);
        break;
      case ShellPicture::Save:
        DrawDisk(p);
        break;
      case ShellPicture::Printer:
        DrawPrinter(p);
        break;
      case ShellPicture::Exit:
        DrawExit(p);
        break;
    }
  });
}
