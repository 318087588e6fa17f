// One margin chart drawn: the bars of a MarginChartData grouped by case, with its title, the case
// titles along the bottom, the value axis "裕度" from 0 (or the lowest negative margin) to the cap,
// the legend of the series below, and the footnote under the chart. A hole draws no bar.
#pragma once

#include <QWidget>

#include "ui/shell/margin_chart_data.h"

class QChart;

class MarginChartView : public QWidget {
  Q_OBJECT

 public:
  explicit MarginChartView(const MarginChartData& data, QWidget* parent = nullptr);

  // What the chart was built from: the tests compare it with the bars drawn.
  const MarginChartData& Data() const { return data_; }
  QChart* Chart() const { return chart_; }

 private:
  MarginChartData data_;
  QChart* chart_ = nullptr;
};
