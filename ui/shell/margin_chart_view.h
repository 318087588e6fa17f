// One margin chart drawn: the bars of a MarginChartData grouped by case, with its title, the case
// titles along the bottom, the value axis "裕度" from 0 (or the lowest negative margin) to the cap,
// a line across at margin 1.0 (a bar below it fails), the value of every bar above it (below a
// negative one), the legend of the series below, and the footnote under the chart. A check without
// a margin draws no bar; "算定不可", in two short lines, stands where its bar would be, so that it
// never reads as a margin of zero. No text stands on the line at 1.0: one that would is set just
// over it. No text touches another: texts side by side that would come closer than a blank's width
// spread apart, each still over its own bar; where there is no room for that (a narrow window, bar
// after bar at the cap) every other one stands a line higher, and the value axis reaches as far
// above the cap as those lines need, short of the next whole margin.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "ui/shell/margin_chart_data.h"

class QAbstractAxis;
class QBarSeries;
class QChart;
class QFont;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

class MarginChartView : public QWidget {
  Q_OBJECT

 public:
  explicit MarginChartView(const MarginChartData& data, QWidget* parent = nullptr);

  // What the chart was built from: the tests compare it with the bars drawn.
  const MarginChartData& Data() const { return data_; }
  QChart* Chart() const { return chart_; }
  // The line at margin 1.0.
  QLineSeries* LimitLine() const { return limitLine_; }

  // The text over one bar: its value, or the mark of a check without a margin.
  struct BarLabel {
    std::size_t Series = 0;                   // index in Data().Series
    std::size_t Case = 0;                     // index in Data().Categories
    QGraphicsSimpleTextItem* Item = nullptr;  // on a white backing, its parent
  };
  const std::vector<BarLabel>& BarLabels() const { return labels_; }
  // The middle of bar (series, case) on the chart's scene, at `value`.
  QPointF BarPoint(std::size_t series, std::size_t caseIndex, double value) const;

 private:
  // The bars, a set per series in its colour, and the two axes they stand on.
  QBarSeries* AddBars();
  QAbstractAxis* AddCaseAxis(QBarSeries* bars, const QFont& font);
  QAbstractAxis* AddMarginAxis(QBarSeries* bars, const QFont& font);
  // The red line at margin 1.0 over the whole plot.
  void AddLimitLine(QAbstractAxis* cases, QAbstractAxis* margins);
  // A text for every bar, placed by PlaceLabels.
  void AddBarLabels(const QFont& font);
  // Puts every label over its bar, apart from the others, the axis reaching high enough for them;
  // the bars move whenever the plot area does.
  void PlaceLabels();
  // The labels' boxes on the chart's scene at the axis's present range, each apart from the others
  // (PlaceLabels).
  std::vector<QRectF> LabelBoxes() const;

  MarginChartData data_;
  QChart* chart_ = nullptr;
  QValueAxis* marginAxis_ = nullptr;
  QLineSeries* limitLine_ = nullptr;
  std::vector<BarLabel> labels_;
  double blankWidth_ = 0;  // the least room between two texts side by side, pixels
  bool placing_ = false;   // PlaceLabels is at work: the range it sets moves nothing else
};
