#include "ui/shell/margin_chart_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/dialogs/program_font.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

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

  auto* bars = new QBarSeries;
  double lowest = 0;
  for (const MarginSeries& s : data.Series) {
    auto* set = new QBarSet(Text(s.Legend));
    const QColor colour(s.Colour.Red, s.Colour.Green, s.Colour.Blue);
    set->setColor(colour);
    set->setBorderColor(colour.darker(150));
    for (const std::optional<double>& v : s.Values) {
      // A hole is a bar of no height: its group keeps its place, no bar shows.
      set->append(v.value_or(0.0));
      if (v) lowest = std::min(lowest, *v);
    }
    bars->append(set);
  }
  chart_->addSeries(bars);

  auto* cases = new QBarCategoryAxis;
  for (const std::string& c : data.Categories) cases->append(Text(c));
  cases->setLabelsFont(font);
  cases->setTruncateLabels(false);  // a case title is read whole, never "地震時･浮力..."
  chart_->addAxis(cases, Qt::AlignBottom);
  bars->attachAxis(cases);

  auto* margins = new QValueAxis;
  margins->setTitleText(Text(data.ValueAxisTitle));
  margins->setTitleFont(font);
  margins->setLabelsFont(font);
  margins->setLabelFormat("%.1f");
  // Whole margins on the grid, from the lowest negative margin (if any) up to the cap.
  const double bottom = std::floor(lowest);
  margins->setRange(bottom, kMarginCap);
  margins->setTickCount(static_cast<int>(kMarginCap - bottom) + 1);
  chart_->addAxis(margins, Qt::AlignLeft);
  bars->attachAxis(margins);

  chart_->legend()->setVisible(true);
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chart_->legend()->setFont(font);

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
