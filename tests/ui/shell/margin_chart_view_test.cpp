// A margin chart as drawn, offscreen, for one case and for four: the red line at margin 1.0 across
// every group, each bar's value over the bar itself (read back from the pixels: the bar's colour
// under it), "算定不可" written downward where a check without a margin has no bar, and no text
// over another. The charts are saved as PNG files (brenholt_charts in the temporary folder) for a
// person to look at.
#include "ui/shell/margin_chart_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLineSeries>
#include <QtCharts/QChart>
#include <string>
#include <vector>

namespace {

// A chart of `cases` groups of the three stress series with the values given series by series.
MarginChartData Chart(const std::vector<std::string>& cases,
                      const std::vector<std::vector<std::optional<double>>>& values) {
  MarginChartData d;
  d.Title = "つま先版の設計　裕度表";
  d.Categories = cases;
  const char* const legends[] = {"σcに対する裕度", "σctに対する裕度", "τcに対する裕度",
                                 "滑動に対する裕度"};
  const ChartColour colours[] = {{0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 0, 255}};
  for (std::size_t s = 0; s < values.size(); ++s) {
    d.Series.push_back({legends[s], colours[s], values[s]});
  }
  return d;
}

// The view drawn offscreen at a window's size, saved for a person to look at.
struct Drawn {
  explicit Drawn(const MarginChartData& data, const QString& name) : view(data) {
    view.resize(900, 560);
    view.show();
    QApplication::processEvents();
    image = view.grab().toImage();
    const QString folder = QDir::temp().filePath(QStringLiteral("brenholt_charts"));
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
  }
  // A point of the chart's scene in the image of the whole view.
  QPoint InImage(const QPointF& scene) const {
    const auto* chartView = view.findChild<QChartView*>("chartView");
    return chartView->mapTo(&view, chartView->mapFromScene(scene));
  }
  QRectF SceneRect(const QGraphicsSimpleTextItem* item) const {
    return item->mapToScene(item->boundingRect()).boundingRect();
  }
  MarginChartView view;
  QImage image;
};

void ExpectDrawnAsItsData(const Drawn& d) {
  const MarginChartData& data = d.view.Data();
  const QRectF plot = d.view.Chart()->plotArea();

  // The limit line: margin 1.0 from the left edge of the plot to its right edge.
  const QLineSeries* line = d.view.LimitLine();
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->count(), 2);
  EXPECT_EQ(line->at(0).y(), 1.0);
  EXPECT_EQ(line->at(1).y(), 1.0);
  const QPointF left = d.view.Chart()->mapToPosition(line->at(0), const_cast<QLineSeries*>(line));
  const QPointF right = d.view.Chart()->mapToPosition(line->at(1), const_cast<QLineSeries*>(line));
  EXPECT_NEAR(left.x(), plot.left(), 1);
  EXPECT_NEAR(right.x(), plot.right(), 1);
  const QPoint onLine = d.InImage((left + right) / 2);
  EXPECT_GT(QColor(d.image.pixel(onLine)).red(), 200) << "a red line at margin 1.0";

  std::size_t holes = 0;
  for (const MarginSeries& s : data.Series) {
    holes += static_cast<std::size_t>(std::count(s.Values.begin(), s.Values.end(), std::nullopt));
  }
  std::size_t marks = 0;
  const auto& labels = d.view.BarLabels();
  ASSERT_EQ(labels.size(), data.Series.size() * data.Categories.size()) << "one text per bar";
  for (const auto& label : labels) {
    const std::optional<double>& v = data.Series[label.Series].Values[label.Case];
    const QRectF text = d.SceneRect(label.Item);
    const std::string where =
        data.Categories[label.Case] + " / " + data.Series[label.Series].Legend;
    EXPECT_TRUE(plot.contains(text)) << where << ": inside the plot";
    const QPointF zero = d.view.BarPoint(label.Series, label.Case, 0);
    if (!v) {
      ++marks;
      EXPECT_EQ(label.Item->text().remove(QLatin1Char('\n')).toStdString(), kNotComputedMark)
          << where;
      EXPECT_GT(text.height(), 2 * text.width()) << where << ": written downward";
      EXPECT_NEAR(text.bottom(), zero.y(), 4) << where << ": standing on the zero line";
      continue;
    }
    char want[16];
    std::snprintf(want, sizeof want, "%.2f", *v);
    EXPECT_EQ(label.Item->text().toStdString(), want) << where;
    // The value over its own bar: the pixels half-way up the bar are the series' colour.
    const QPointF end = d.view.BarPoint(label.Series, label.Case, *v);
    const ChartColour c = data.Series[label.Series].Colour;
    if (std::abs(*v) > 0.2) {
      const QColor middle(d.image.pixel(d.InImage((end + zero) / 2)));
      EXPECT_EQ(middle, QColor(c.Red, c.Green, c.Blue)) << where << ": the bar under its value";
    }
    EXPECT_LE(text.left(), end.x()) << where;
    EXPECT_GE(text.right(), end.x()) << where;
    if (*v >= 0) {
      EXPECT_NEAR(text.bottom(), end.y(), 4) << where << ": just over the bar";
    } else {
      EXPECT_NEAR(text.top(), end.y(), 4) << where << ": just under a negative bar";
    }
  }
  EXPECT_EQ(marks, holes);
  // No text over another.
  for (std::size_t a = 0; a < labels.size(); ++a) {
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      EXPECT_FALSE(d.SceneRect(labels[a].Item).intersects(d.SceneRect(labels[b].Item)))
          << labels[a].Item->text().toStdString() << " over "
          << labels[b].Item->text().toStdString();
    }
  }
}

}  // namespace

TEST(MarginChartView, OneCaseDrawsTheLimitLineTheValuesAndTheMarkOfACheckWithoutAMargin) {
  const Drawn d(Chart({"常時"}, {{0.75}, {5.0}, {std::nullopt}}), "one_case");
  ExpectDrawnAsItsData(d);
}

TEST(MarginChartView, FourCasesOfFourSeriesKeepEveryTextOverItsOwnBar) {
  // The widest chart (the shear key's four series): capped, negative, at the limit, and holes.
  const Drawn d(Chart({"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視", "地震時･浮力考慮"},
                      {{1.24, 5.0, std::nullopt, 0.93},
                       {-1.5, 0.65, std::nullopt, 1.0},
                       {5.0, 2.34, std::nullopt, 0.08},
                       {4.99, 1.1, std::nullopt, 3.2}}),
                "four_cases");
  ExpectDrawnAsItsData(d);
}
