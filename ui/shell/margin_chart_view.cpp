#include "ui/shell/margin_chart_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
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
#include <numeric>
#include <optional>
#include <vector>

#include "ui/toolkit/program_font.h"
#include "ui/toolkit/qt_text.h"

namespace {

// The share of a case's width its bars take together: wide enough for a value over each bar.
constexpr double kBarWidth = 0.8;
// Room above the cap for the value over a bar drawn at it.
constexpr double kRoomAboveCap = 0.6;
// The highest the value axis reaches for values standing a line higher: short of the next whole
// margin, so that no tick stands above the cap.
constexpr double kHighestAxisTop = kMarginCap + 1 - 0.01;
// Blank pixels between a bar's end and its value, and between two lines of values.
constexpr double kLabelGap = 2;
// A value spread sideways keeps this many pixels of its text on either side of its bar's middle:
// it still stands over its own bar.
constexpr double kOverOwnBar = 3;
// Pixels a box may lie off where it was set by floating point.
constexpr double kPixelHair = 1e-6;

// Whether two texts stand too close: within a line's gap of the same height, and less than
// `blank` apart side by side.
bool TooClose(const QRectF& a, const QRectF& b, double blank) {
  const double apartUp = std::max(b.top() - a.bottom(), a.top() - b.bottom());
  const double apartSideways = std::max(b.left() - a.right(), a.left() - b.right());
  return apartUp < kLabelGap - kPixelHair && apartSideways < blank - kPixelHair;
}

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
  // The least room in which the values of four cases of four series, capped bar after bar, stand
  // apart in two lines under an axis that stops short of 6.
  setMinimumSize(40 * font.pixelSize(), 30 * font.pixelSize());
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
  auto* margins = marginAxis_ = new QValueAxis;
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
  blankWidth_ = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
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

std::vector<QRectF> MarginChartView::LabelBoxes() const {
  // The band the line at 1.0 takes with a gap either side: no text stands in it, or the line
  // would run behind a text's white backing and read as broken.
  const double lineY = chart_->mapToPosition(QPointF(0, kMarginLimit), chart_->series().at(0)).y();
  const double clearance = limitLine_->pen().widthF() / 2 + kLabelGap;
  const auto offTheLine = [&](QRectF& box) {
    if (box.top() < lineY + clearance && box.bottom() > lineY - clearance) {
      box.moveBottom(lineY - clearance);
    }
  };
  const std::size_t n = labels_.size();
  std::vector<QRectF> boxes(n);
  std::vector<double> middles(n);  // of each label's bar
  std::vector<bool> under(n);      // under a negative bar
  for (std::size_t i = 0; i < n; ++i) {
    const BarLabel& label = labels_[i];
    const std::optional<double>& v = data_.Series[label.Series].Values[label.Case];
    const QRectF box = label.Item->boundingRect();
    // The mark stands on the zero line where its bar would be; a value just over its bar (under
    // a negative one).
    const QPointF at = BarPoint(label.Series, label.Case, v.value_or(0.0));
    under[i] = v && *v < 0;
    const double top = under[i] ? at.y() + kLabelGap : at.y() - kLabelGap - box.height();
    boxes[i] = QRectF(at.x() - box.width() / 2, top, box.width(), box.height());
    middles[i] = at.x();
    // A text that would reach into the band stands just over the line instead.
    offTheLine(boxes[i]);
  }
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return middles[a] < middles[b]; });
  // Neighbours along the chart too close side by side (values at one height over bars next to
  // each other, bar after bar at the cap) are laid end to end a blank apart about their common
  // middle, where each still stands over its own bar.
  for (std::size_t first = 0; first < n;) {
    std::size_t last = first;
    while (last + 1 < n && TooClose(boxes[order[last]], boxes[order[last + 1]], blankWidth_)) {
      ++last;
    }
    double width = 0;
    double middle = 0;
    for (std::size_t k = first; k <= last; ++k) {
      width += boxes[order[k]].width();
      middle += boxes[order[k]].center().x();
    }
    const std::size_t count = last - first + 1;
    width += blankWidth_ * static_cast<double>(count - 1);
    middle /= static_cast<double>(count);
    std::vector<double> lefts;
    double left = middle - width / 2;
    bool overOwnBars = true;
    for (std::size_t k = first; k <= last; ++k) {
      const QRectF& b = boxes[order[k]];
      const double m = middles[order[k]];
      overOwnBars = overOwnBars && left <= m - kOverOwnBar && left + b.width() >= m + kOverOwnBar;
      lefts.push_back(left);
      left += b.width() + blankWidth_;
    }
    if (count > 1 && overOwnBars) {
      for (std::size_t k = first; k <= last; ++k) boxes[order[k]].moveLeft(lefts[k - first]);
    }
    first = last + 1;
  }
  // Where that leaves a text too close to one before it along the chart, it stands a line higher
  // than that one (a line lower under a negative bar), and again, until it is apart from all.
  for (std::size_t k = 0; k < n; ++k) {
    QRectF& box = boxes[order[k]];
    for (bool moved = true; moved;) {
      moved = false;
      for (std::size_t j = 0; j < k; ++j) {
        const QRectF& other = boxes[order[j]];
        if (!TooClose(box, other, blankWidth_)) continue;
        if (under[order[k]]) {
          box.moveTop(other.bottom() + kLabelGap);
        } else {
          box.moveBottom(other.top() - kLabelGap);
          offTheLine(box);
        }
        moved = true;
      }
    }
  }
  return boxes;
}

void MarginChartView::PlaceLabels() {
  if (placing_) return;
  placing_ = true;
  // The axis reaches as far above the cap as the highest text needs, within kHighestAxisTop: from
  // the plot's height H, the cap's pixels above the plot's top for a top margin M of the axis
  // from lowest L are H (M − cap) / (M − L), which must hold the R pixels the text reaches above
  // the cap: M = (cap − L R / H) / (1 − R / H). A text over a bar below the cap moves with the
  // scale: a few looks.
  const QRectF plot = chart_->plotArea();
  const double lowest = marginAxis_->min();
  marginAxis_->setMax(kMarginCap + kRoomAboveCap);
  std::vector<QRectF> boxes = LabelBoxes();
  for (int look = 0; look < 4 && plot.height() > 0; ++look) {
    double highest = plot.top();
    for (const QRectF& b : boxes) highest = std::min(highest, b.top());
    if (highest >= plot.top() - kPixelHair) break;
    const double capY = chart_->mapToPosition(QPointF(0, kMarginCap), chart_->series().at(0)).y();
    const double r = std::min(capY - highest, plot.height() - 1) / plot.height();
    const double top = std::min(kHighestAxisTop, (kMarginCap - lowest * r) / (1 - r));
    if (top <= marginAxis_->max()) break;
    marginAxis_->setMax(top);
    boxes = LabelBoxes();
  }
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    labels_[i].Item->parentItem()->setPos(boxes[i].topLeft());
  }
  placing_ = false;
}
