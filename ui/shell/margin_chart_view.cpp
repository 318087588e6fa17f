#include "ui/shell/margin_chart_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "ui/toolkit/program_font.h"
#include "ui/toolkit/qt_text.h"

namespace {

// The share of a case's width its bars take together: wide enough for a value over each bar.
constexpr double kBarWidth = 0.8;
// Room above the cap for the value over a bar drawn at it.
constexpr double kRoomAboveCap = 0.6;
// Blank pixels between a bar's end and its value.
constexpr double kLabelGap = 2;

// A margin as the summary prints it: 2 decimals.
QString MarginText(double v) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return QString::fromLatin1(buf, static_cast<int>(end.ptr - buf));
}

// The mark of a check without a margin in two lines of two characters ("算定" over "不可"): as
// narrow as a bar, and short enough to stand under the line at 1.0 at the window's designed size
// (a character a line would reach past it).
QString MarkText(const char* utf8) {
  const QString text = QString::fromUtf8(utf8);
  return text.left(text.size() / 2) + QLatin1Char('\n') + text.mid(text.size() / 2);
}

}  // namespace

MarginChartView::MarginChartView(const MarginChartData& data, QWidget* parent)
    : QWidget(parent), data_(data), chart_(new QChart) {
  const QFont font = ProgramFont();
  QFont titleFont = font;
  titleFont.setPixelSize(font.pixelSize() * 4 / 3);
  titleFont.setBold(true);
  chart_->setTitle(Text(data.Title));
  chart_->setTitleFont(titleFont);
  chart_->setAnimationOptions(QChart::NoAnimation);

  auto* bars = AddBars();
  QAbstractAxis* cases = AddCaseAxis(bars, font);
  QAbstractAxis* margins = AddMarginAxis(bars, font);
  AddLimitLine(cases, margins);
  chart_->legend()->setVisible(true);
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chart_->legend()->setFont(font);
  AddBarLabels(font);
  connect(chart_, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });

  auto* view = new QChartView(chart_);
  view->setObjectName("chartView");
  view->setRenderHint(QPainter::Antialiasing);
  auto* footnote = new QLabel(Text(data.Footnote));
  footnote->setObjectName("lblFootnote");
  footnote->setFont(font);
  footnote->setContentsMargins(font.pixelSize(), 0, 0, 0);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, font.pixelSize() / 2);
  column->addWidget(view, 1);
  column->addWidget(footnote);
}

QBarSeries* MarginChartView::AddBars() {
  auto* bars = new QBarSeries;
  bars->setBarWidth(kBarWidth);
  for (const MarginSeries& s : data_.Series) {
    auto* set = new QBarSet(Text(s.Legend));
    const QColor colour(s.Colour.Red, s.Colour.Green, s.Colour.Blue);
    set->setColor(colour);
    set->setBorderColor(colour.darker(150));
    // A hole is a bar of no height: its group keeps its place, its mark stands there.
    for (const std::optional<double>& v : s.Values) set->append(v.value_or(0.0));
    bars->append(set);
  }
  chart_->addSeries(bars);
  return bars;
}

QAbstractAxis* MarginChartView::AddCaseAxis(QBarSeries* bars, const QFont& font) {
  auto* cases = new QBarCategoryAxis;
  for (const std::string& c : data_.Categories) cases->append(Text(c));
  cases->setLabelsFont(font);
  cases->setTruncateLabels(false);  // a case title is read whole, never "地震時･浮力..."
  chart_->addAxis(cases, Qt::AlignBottom);
  bars->attachAxis(cases);
  return cases;
}

QAbstractAxis* MarginChartView::AddMarginAxis(QBarSeries* bars, const QFont& font) {
  double lowest = 0;
  for (const MarginSeries& s : data_.Series) {
    for (const std::optional<double>& v : s.Values) lowest = std::min(lowest, v.value_or(0.0));
  }
  auto* margins = new QValueAxis;
  margins->setTitleText(Text(data_.ValueAxisTitle));
  margins->setTitleFont(font);
  margins->setLabelsFont(font);
  margins->setLabelFormat("%.1f");
  // Whole margins on the grid, from the lowest negative margin (if any) up to the cap, with room
  // above it for the value over a capped bar.
  margins->setRange(std::floor(lowest), kMarginCap + kRoomAboveCap);
  margins->setTickType(QValueAxis::TicksDynamic);
  margins->setTickAnchor(0);
  margins->setTickInterval(1);
  chart_->addAxis(margins, Qt::AlignLeft);
  bars->attachAxis(margins);
  return margins;
}

void MarginChartView::AddLimitLine(QAbstractAxis* cases, QAbstractAxis* margins) {
  // Across every group, from the left edge of the first to the right edge of the last.
  limitLine_ = new QLineSeries;
  limitLine_->setName(QStringLiteral("裕度 1.0"));
  const double groups = static_cast<double>(data_.Categories.size());
  limitLine_->append(-0.5, kMarginLimit);
  limitLine_->append(std::max(groups, 1.0) - 0.5, kMarginLimit);
  QPen limitPen(Qt::red);
  limitPen.setWidthF(2);
  limitPen.setStyle(Qt::DashLine);
  limitLine_->setPen(limitPen);
  chart_->addSeries(limitLine_);
  limitLine_->attachAxis(cases);
  limitLine_->attachAxis(margins);
}

void MarginChartView::AddBarLabels(const QFont& font) {
  for (std::size_t s = 0; s < data_.Series.size(); ++s) {
    for (std::size_t i = 0; i < data_.Series[s].Values.size(); ++i) {
      const std::optional<double>& v = data_.Series[s].Values[i];
      // On a backing of the plot's white, so that the line at 1.0 or a grid line never runs
      // through a text.
      auto* backing = new QGraphicsRectItem(chart_);
      backing->setBrush(Qt::white);
      backing->setPen(Qt::NoPen);
      backing->setZValue(chart_->zValue() + 10);  // over the bars and the line
      auto* item =
          new QGraphicsSimpleTextItem(v ? MarginText(*v) : MarkText(kNotComputedMark), backing);
      item->setFont(font);
      backing->setRect(item->boundingRect());
      labels_.push_back({s, i, item});
    }
  }
}

QPointF MarginChartView::BarPoint(std::size_t series, std::size_t caseIndex, double value) const {
  // The bars of a group stand side by side over kBarWidth of its width, centred on its index.
  const double count = static_cast<double>(std::max<std::size_t>(data_.Series.size(), 1));
  const double x = static_cast<double>(caseIndex) - kBarWidth / 2 +
                   (static_cast<double>(series) + 0.5) * kBarWidth / count;
  return chart_->mapToPosition(QPointF(x, value), chart_->series().at(0));
}

void MarginChartView::PlaceLabels() {
  // The band the line at 1.0 takes with a gap either side: no text stands in it, or the line
  // would run behind a text's white backing and read as broken.
  const double lineY = chart_->mapToPosition(QPointF(0, kMarginLimit), chart_->series().at(0)).y();
  const double clearance = limitLine_->pen().widthF() / 2 + kLabelGap;
  for (const BarLabel& label : labels_) {
    const std::optional<double>& v = data_.Series[label.Series].Values[label.Case];
    const QRectF box = label.Item->boundingRect();
    // The mark stands on the zero line where its bar would be; a value just over its bar (under
    // a negative one).
    const QPointF at = BarPoint(label.Series, label.Case, v.value_or(0.0));
    double top = !v || *v >= 0 ? at.y() - kLabelGap - box.height() : at.y() + kLabelGap;
    // A text that would reach into the band stands just over the line instead.
    if (top < lineY + clearance && top + box.height() > lineY - clearance) {
      top = lineY - clearance - box.height();
    }
    label.Item->parentItem()->setPos(at.x() - box.width() / 2, top);
  }
}
