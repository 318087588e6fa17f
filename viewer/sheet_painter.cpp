#include "viewer/sheet_painter.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "core/win32_api.h"
#include "print/figure_buffer.h"
#include "print/print_file_reader.h"
#include "viewer/report_document.h"
#include "viewer/sheet_layout.h"

namespace {

constexpr double kStandardPenMm = 0.13;
constexpr long kStandardTextTwips = 200;
constexpr double kMaxPenMm = 5;
constexpr double kHeadingRuleMm = 0.25;
constexpr double kPlaceholderFrameMm = 0.25;
constexpr double kPlaceholderClearMm = 1;
// Coordinates beyond this many mm from the sheet are a damaged file, not a drawing: skipped.
constexpr double kFarMm = 10000;
// A text style larger than this, mm, is a damaged table: its texts are not drawn.
constexpr double kMaxTextMm = 100;
constexpr char kFigureMissing[] = "図を作成できませんでした";

// A font whose em, the width of a double-byte character, is sizeMm on the painter's device.
QFont FontOfSize(const QPainter& painter, const QString& family, double sizeMm, double pxPerMm) {
  QFont font(family);
  font.setHintingPreference(QFont::PreferNoHinting);  // glyphs at their exact size, not the grid's
  font.setPointSizeF(sizeMm * pxPerMm * 72.0 / painter.device()->logicalDpiY());
  return font;
}

// Arms of a box-drawing character from its centre: up, right, down, left; 0 none, 1 light, 2 heavy.
// The ruled characters of CP932, light, heavy and mixed.
struct BoxArms {
  char32_t Code;
  unsigned char Up, Right, Down, Left;
};
constexpr BoxArms kBoxArms[] = {
    {U'─', 0, 1, 0, 1}, {U'━', 0, 2, 0, 2}, {U'│', 1, 0, 1, 0}, {U'┃', 2, 0, 2, 0},
    {U'┌', 0, 1, 1, 0}, {U'┏', 0, 2, 2, 0}, {U'┐', 0, 0, 1, 1}, {U'┓', 0, 0, 2, 2},
    {U'└', 1, 1, 0, 0}, {U'┗', 2, 2, 0, 0}, {U'┘', 1, 0, 0, 1}, {U'┛', 2, 0, 0, 2},
    {U'├', 1, 1, 1, 0}, {U'┝', 1, 2, 1, 0}, {U'┠', 2, 1, 2, 0}, {U'┣', 2, 2, 2, 0},
    {U'┤', 1, 0, 1, 1}, {U'┥', 1, 0, 1, 2}, {U'┨', 2, 0, 2, 1}, {U'┫', 2, 0, 2, 2},
    {U'┬', 0, 1, 1, 1}, {U'┯', 0, 2, 1, 2}, {U'┰', 0, 1, 2, 1}, {U'┳', 0, 2, 2, 2},
    {U'┴', 1, 1, 0, 1}, {U'┷', 1, 2, 0, 2}, {U'┸', 2, 1, 0, 1}, {U'┻', 2, 2, 0, 2},
    {U'┼', 1, 1, 1, 1}, {U'┿', 1, 2, 1, 2}, {U'╂', 2, 1, 2, 1}, {U'╋', 2, 2, 2, 2},
};
constexpr double kLightRuleMm = 0.2;
constexpr double kHeavyRuleMm = 0.45;

const BoxArms* BoxArmsOf(std::string_view utf8Char) {
  if (utf8Char.size() != 3) return nullptr;
  const auto b = [&](int i) {
    return static_cast<char32_t>(static_cast<unsigned char>(utf8Char[i]));
  };
  const char32_t code = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  for (const BoxArms& arms : kBoxArms) {
    if (arms.Code == code) return &arms;
  }
  return nullptr;
}

// A ruled character drawn as rules across its whole cell, so that the rules of a table join from
// line to line through the line spacing that the font's glyphs leave open.
void DrawBoxArms(QPainter& painter, const BoxArms& arms, const QRectF& cell, double pxPerMm) {
  const auto widthPx = [&](unsigned char weight) {
    return (weight == 2 ? kHeavyRuleMm : weight == 1 ? kLightRuleMm : 0) * pxPerMm;
  };
  const auto rule = [&](unsigned char weight, QPointF from, QPointF to) {
    QPen pen(Qt::black, widthPx(weight));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(from, to);
  };
  // One straight rule where both arms of a direction have the same weight (no overlap to darken its
  // edges); otherwise each arm from the centre, reaching back over the crossing rule to close the
  // corner.
  const QPointF c = cell.center();
  const double crossV = std::max(widthPx(arms.Up), widthPx(arms.Down)) / 2;
  const double crossH = std::max(widthPx(arms.Left), widthPx(arms.Right)) / 2;
  if (arms.Left != 0 && arms.Left == arms.Right) {
    rule(arms.Left, {cell.left(), c.y()}, {cell.right(), c.y()});
  } else {
    if (arms.Left) rule(arms.Left, {c.x() + crossV, c.y()}, {cell.left(), c.y()});
    if (arms.Right) rule(arms.Right, {c.x() - crossV, c.y()}, {cell.right(), c.y()});
  }
  if (arms.Up != 0 && arms.Up == arms.Down) {
    rule(arms.Up, {c.x(), cell.top()}, {c.x(), cell.bottom()});
  } else {
    if (arms.Up) rule(arms.Up, {c.x(), c.y() + crossH}, {c.x(), cell.top()});
    if (arms.Down) rule(arms.Down, {c.x(), c.y() - crossH}, {c.x(), cell.bottom()});
  }
  painter.setPen(Qt::black);
}

// Draws utf8 from the baseline point start, each character at its report column: it advances by
// its columns times columnPx whatever the font's own advance. With a line band (top and height,
// device units), ruled characters are drawn as rules across the band.
void DrawInColumns(QPainter& painter, std::string_view utf8,
                   const std::vector<unsigned char>& columns, QPointF start, double columnPx,
                   const QRectF* lineBand = nullptr, double pxPerMm = 0,
                   double stopX = std::numeric_limits<double>::infinity()) {
  double x = start.x();
  std::size_t c = 0;
  for (std::size_t i = 0; i < utf8.size() && x < stopX; ++c) {
    const std::size_t n = basResOutPrn::Utf8CharBytes(utf8, i);
    const double advance = (c < columns.size() ? columns[c] : 2) * columnPx;
    const BoxArms* arms = lineBand ? BoxArmsOf(utf8.substr(i, n)) : nullptr;
    if (arms) {
      DrawBoxArms(painter, *arms, QRectF(x, lineBand->top(), advance, lineBand->height()), pxPerMm);
    } else if (utf8[i] != ' ') {
      painter.drawText(QPointF(x, start.y()), QString::fromUtf8(utf8.data() + i, n));
    }
    x += advance;
    i += n;
  }
}

long SumColumns(const std::vector<unsigned char>& columns) {
  return std::accumulate(columns.begin(), columns.end(), 0L);
}

void PaintTextLine(QPainter& painter, const SheetItem& item, const QFont& body,
                   const QFont& heading, double pxPerMm) {
  const basResOutPrn::PrintFileLine& line = *item.Line;
  const bool isHeading = line.Kind == basResOutPrn::PrintLineKind::Heading;
  painter.setFont(isHeading ? heading : body);
  // The character box is centred in the line; the baseline sits its descent above the box's foot.
  const double footMm = item.Y + (item.Height + kCharMm) / 2;
  const double descentPx = QFontMetricsF(painter.font(), painter.device()).descent();
  const QPointF start(item.X * pxPerMm, footMm * pxPerMm - descentPx);
  const QRectF band(0, item.Y * pxPerMm, 0, item.Height * pxPerMm);
  DrawInColumns(painter, line.Text, line.CharColumns, start, kColumnMm * pxPerMm, &band, pxPerMm,
                kSheetWidthMm * pxPerMm);  // what lies beyond the sheet's edge is not drawn
  if (isHeading && line.HeadingLevel == 1) {
    // The first level is ruled under its text, from its first character to its last.
    const std::size_t indent = line.Text.find_first_not_of(' ');
    const double fromMm = item.X + static_cast<double>(indent) * kColumnMm;
    const double ruleMm = footMm + kHeadingRuleMm;
    painter.setPen(QPen(Qt::black, kHeadingRuleMm * pxPerMm));
    painter.drawLine(QPointF(fromMm * pxPerMm, ruleMm * pxPerMm),
                     QPointF((item.X + item.Width) * pxPerMm, ruleMm * pxPerMm));
    painter.setPen(Qt::black);
  }
}

void PaintPlaceholder(QPainter& painter, const SheetItem& item, const QFont& body, double pxPerMm) {
  // The frame keeps clear of the lines above and below it.
  const QRectF frame(item.X * pxPerMm, (item.Y + kPlaceholderClearMm) * pxPerMm,
                     item.Width * pxPerMm, (item.Height - 2 * kPlaceholderClearMm) * pxPerMm);
  const double framePx = kPlaceholderFrameMm * pxPerMm;
  painter.setPen(QPen(Qt::black, framePx));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame.adjusted(framePx / 2, framePx / 2, -framePx / 2, -framePx / 2));
  const std::vector<unsigned char> columns = basResOutPrn::ReportColumns(kFigureMissing);
  const double textMm = SumColumns(columns) * kColumnMm;
  painter.setFont(body);
  const double descentPx = QFontMetricsF(body, painter.device()).descent();
  const QPointF start((item.X + (item.Width - textMm) / 2) * pxPerMm,
                      (item.Y + (item.Height + kCharMm) / 2) * pxPerMm - descentPx);
  DrawInColumns(painter, kFigureMissing, columns, start, kColumnMm * pxPerMm);
}

// The pen of a line style, its width and dashes in mm on paper.
QPen PenOf(const basResOutPrnZ::LineStyleTable& styles, long style, double pxPerMm) {
  basResOutPrnZ::LineStyle row{static_cast<long>(kStandardPenMm * 100), 0};
  if (style >= 1 && style <= static_cast<long>(styles.Rows.size())) row = styles.Rows[style - 1];
  const double widthMm = row.A > 0 ? std::min(row.A / 100.0, kMaxPenMm) : kStandardPenMm;
  QPen pen(Qt::black, widthMm * pxPerMm);
  pen.setCapStyle(Qt::FlatCap);
  QVector<qreal> dashesMm;
  switch (row.B) {
    case 1:
      dashesMm = {3.0, 1.5};
      break;
    case 2:
      dashesMm = {0.5, 1.0};
      break;
    case 3:
      dashesMm = {3.0, 1.0, 0.5, 1.0};
      break;
    default:
      break;
  }
  if (!dashesMm.isEmpty()) {
    for (qreal& d : dashesMm) d /= widthMm;  // Qt counts dashes in pen widths
    pen.setDashPattern(dashesMm);
  }
  return pen;
}

// Family and character size (mm) of a text style.
std::pair<QString, double> TextStyleOf(const basResOutPrnZ::TextStyleTable& styles, long style) {
  QString family = kReportFontFamily;
  long twips = kStandardTextTwips;
  if (style >= 1 && style <= static_cast<long>(styles.Rows.size())) {
    const basResOutPrnZ::TextStyle& row = styles.Rows[style - 1];
    twips = row.Size;
    const QString font = QString::fromStdString(row.Font);
    if (!font.isEmpty() && QFontDatabase::hasFamily(font)) family = font;
  }
  return {family, Win32API::TwipsToMm(twips)};
}

// Paints one drawing with its origin at originMm (sheet mm, y down; figure y runs up).
void PaintDrawing(QPainter& painter, const basResOutPrnZ::FigureBuffer& drawing, QPointF originMm,
                  const ReportDocument& document, double pxPerMm) {
  const auto& points = drawing.Points();
  const auto near = [](double xMm, double yMm) {
    return std::abs(xMm) < kFarMm && std::abs(yMm) < kFarMm;
  };
  // Sheet position in device units of point n; false for a number that names no point, or a point
  // too far off to be drawn.
  const auto at = [&](long n, QPointF& px) {
    if (n < 1 || n > static_cast<long>(points.size())) return false;
    const basResOutPrnZ::FigPoint& p = points[n - 1];
    if (!near(p.X, p.Y)) return false;
    px = QPointF((originMm.x() + p.X) * pxPerMm, (originMm.y() - p.Y) * pxPerMm);
    return true;
  };

  painter.setBrush(Qt::NoBrush);
  for (const basResOutPrnZ::FigLine& line : drawing.Lines()) {
    QPointF from, to;
    if (!at(line.From, from) || !at(line.To, to)) continue;
    painter.setPen(PenOf(document.LineStyles, line.Style, pxPerMm));
    painter.drawLine(from, to);
  }
  for (const basResOutPrnZ::FigCircle& circle : drawing.Circles()) {
    QPointF centre;
    if (!at(circle.Centre, centre) || !(circle.Radius > 0 && circle.Radius < kFarMm)) continue;
    painter.setPen(PenOf(document.LineStyles, circle.Style, pxPerMm));
    painter.drawEllipse(centre, circle.Radius * pxPerMm, circle.Radius * pxPerMm);
  }
  for (const basResOutPrnZ::FigArrow& arrow : drawing.Arrows()) {
    QPointF tip;
    if (!at(arrow.Point, tip)) continue;
    // Unit vector of the arrow's direction in device coordinates (y down).
    QPointF d;
    switch (arrow.Direction) {
      case basResOutPrnZ::kArrowUp:
        d = {0, -1};
        break;
      case basResOutPrnZ::kArrowRight:
        d = {1, 0};
        break;
      case basResOutPrnZ::kArrowDown:
        d = {0, 1};
        break;
      case basResOutPrnZ::kArrowLeft:
        d = {-1, 0};
        break;
      default:
        continue;
    }
    const QPointF back = tip - d * (basResOutPrnZ::kArrowHeadLengthMm * pxPerMm);
    const QPointF side(-d.y() * basResOutPrnZ::kArrowHeadHalfWidthMm * pxPerMm,
                       d.x() * basResOutPrnZ::kArrowHeadHalfWidthMm * pxPerMm);
    QPen pen = PenOf(document.LineStyles, arrow.Style, pxPerMm);
    pen.setStyle(Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({tip, back + side, back - side}));
    painter.setBrush(Qt::NoBrush);
  }
  painter.setPen(Qt::black);
  for (const basResOutPrnZ::FigText& text : drawing.Texts()) {
    const auto [family, sizeMm] = TextStyleOf(document.TextStyles, text.Style);
    // A style of size 0 draws nothing.
    if (!(sizeMm > 0 && sizeMm <= kMaxTextMm) || !near(text.X, text.Y)) continue;
    const QFont font = FontOfSize(painter, family, sizeMm, pxPerMm);
    painter.setFont(font);
    const double descentPx = QFontMetricsF(font, painter.device()).descent();
    // The reference point is the foot of the text's box: its lower-left corner for a horizontal
    // text; a vertical text reads upward, turned a quarter left about it.
    painter.save();
    painter.translate((originMm.x() + text.X) * pxPerMm, (originMm.y() - text.Y) * pxPerMm);
    if (text.Anchor == basResOutPrnZ::kTextVertical) painter.rotate(-90);
    DrawInColumns(painter, text.Text, basResOutPrn::ReportColumns(text.Text),
                  QPointF(0, -descentPx), sizeMm / 2 * pxPerMm);
    painter.restore();
  }
}

void PaintFigurePage(QPainter& painter, const SheetItem& item, const ReportDocument& document,
                     double pxPerMm) {
  // Page coordinates run from the page's lower-left corner, y upward.
  const double pageLeftMm = item.X;
  const double pageFootMm = item.Y + item.Height;
  for (const LoadedDrawing& drawing : item.Figure->Drawings) {
    if (!drawing.Readable) continue;
    const QPointF originMm(pageLeftMm + drawing.Place.X, pageFootMm - drawing.Place.Y);
    if (!(std::abs(originMm.x()) < kFarMm && std::abs(originMm.y()) < kFarMm)) continue;
    PaintDrawing(painter, drawing.Figure.Drawing, originMm, document, pxPerMm);
  }
}

// The page number, centred on the sheet in the bottom margin.
void PaintPageNumber(QPainter& painter, long number, const QFont& body, double pxPerMm) {
  const std::string text = PageNumberText(number);
  const std::vector<unsigned char> columns = basResOutPrn::ReportColumns(text);
  const double textMm = SumColumns(columns) * kColumnMm;
  painter.setFont(body);
  const double descentPx = QFontMetricsF(body, painter.device()).descent();
  const QPointF start((kSheetWidthMm - textMm) / 2 * pxPerMm,
                      kPageNumberFootMm * pxPerMm - descentPx);
  DrawInColumns(painter, text, columns, start, kColumnMm * pxPerMm);
}

}  // namespace

void PaintSheet(QPainter& painter, const Sheet& sheet, const ReportDocument& document,
                double pxPerMm) {
  painter.save();
  const QRectF paper(0, 0, kSheetWidthMm * pxPerMm, kSheetHeightMm * pxPerMm);
  painter.fillRect(paper, Qt::white);
  painter.setClipRect(paper, Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  const QFont body = FontOfSize(painter, kReportFontFamily, kCharMm, pxPerMm);
  QFont heading = body;
  heading.setBold(true);
  for (const SheetItem& item : sheet.Items) {
    switch (item.Kind) {
      case SheetItemKind::Text:
        PaintTextLine(painter, item, body, heading, pxPerMm);
        break;
      case SheetItemKind::Figure:
        PaintFigurePage(painter, item, document, pxPerMm);
        break;
      case SheetItemKind::Placeholder:
        PaintPlaceholder(painter, item, body, pxPerMm);
        break;
    }
  }
  if (sheet.Number > 0) PaintPageNumber(painter, sheet.Number, body, pxPerMm);
  painter.restore();
}
