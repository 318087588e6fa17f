// A margin chart as drawn, offscreen, for one case and for four: the red line at margin 1.0 across
// every group and never under a text (its pixels red at every text's place), each bar's value over
// the bar itself (read back from the pixels: the bar's colour under it) or, where that would put it
// on the line, just over the line, "算定不可" in two short lines where a check without a margin has
// no bar, and no text over another. The charts are saved as PNG files (brenholt_charts in the
// temporary folder) for a person to look at.
#include "ui/shell/margin_chart_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLineSeries>
#include <QValueAxis>
#include <QtCharts/QChart>
#include <algorithm>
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
  explicit Drawn(const MarginChartData& data, const QString& name, QSize size = {900, 560})
      : name(name.toStdString()), view(data) {
    view.resize(size);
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
  std::string name;
  MarginChartView view;
  QImage image;
};

// Whether a text at `box` stands apart from the text `other`: side by side at least a blank's width
// apart, or one above the other.
bool Apart(const Drawn& d, const QRectF& box, const QGraphicsSimpleTextItem* other) {
  const QRectF o = d.SceneRect(other);
  const double blank = QFontMetricsF(other->font()).horizontalAdvance(QLatin1Char(' '));
  const double sideways = std::max(o.left() - box.right(), box.left() - o.right());
  const double upright = std::max(o.top() - box.bottom(), box.top() - o.bottom());
  return sideways >= blank - 0.01 || upright >= 1;
}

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
  // The band a text keeps clear of: the line's half width and the gap to a bar.
  const double lineY = left.y();
  const double clearance = line->pen().widthF() / 2 + 2;
  // The line's red at x: the reddest pixel of a dash period (12 pixels) there, on the rows the
  // line is drawn on (smoothed where 1.0 falls between two).
  const auto lineRedAt = [&](double x) {
    int reddest = 0;
    for (int dx = -6; dx <= 6; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const QColor c(d.image.pixel(d.InImage({x, lineY}) + QPoint(dx, dy)));
        if (c.green() < 100 && c.blue() < 100) reddest = std::max(reddest, c.red());
      }
    }
    return reddest;
  };
  EXPECT_GT(lineRedAt((left.x() + right.x()) / 2), 200) << "a red line at margin 1.0";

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
        d.name + ": " + data.Categories[label.Case] + " / " + data.Series[label.Series].Legend;
    EXPECT_TRUE(plot.contains(text)) << where << ": inside the plot";
    // Off the line: no text over its pixels, and the dashed line shows past every text (a dash
    // within the 12 pixels of its period).
    EXPECT_FALSE(text.bottom() > lineY - clearance + 0.5 && text.top() < lineY + clearance - 0.5)
        << where << ": a text on the line at 1.0";
    EXPECT_GT(lineRedAt(text.center().x()), 200) << where << ": the line runs whole past the text";
    // Where a text stands: 2 pixels over its bar, or just over the line where it would have been
    // on it.
    const auto standsAt = [&](double bottom) {
      const bool onLine = bottom > lineY - clearance && bottom - text.height() < lineY + clearance;
      return onLine ? lineY - clearance : bottom;
    };
    const QPointF zero = d.view.BarPoint(label.Series, label.Case, 0);
    if (!v) {
      ++marks;
      EXPECT_EQ(label.Item->text().remove(QLatin1Char('\n')).toStdString(), kNotComputedMark)
          << where;
      EXPECT_EQ(label.Item->text().count(QLatin1Char('\n')), 1) << where << ": two short lines";
      EXPECT_NEAR(text.bottom(), standsAt(zero.y() - 2), 1) << where << ": on the zero line";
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
      // Raised a line or more only where it would have stood too close to another text.
      const double over = standsAt(end.y() - 2);
      if (text.bottom() < over - 1) {
        const QRectF there = text.translated(0, over - text.bottom());
        bool crowded = false;
        for (const auto& other : labels) {
          crowded = crowded || (other.Item != label.Item && !Apart(d, there, other.Item));
        }
        EXPECT_TRUE(crowded) << where << ": raised with room just over its bar";
      } else {
        EXPECT_NEAR(text.bottom(), over, 1) << where << ": just over the bar";
      }
    } else {
      EXPECT_NEAR(text.top(), end.y(), 4) << where << ": just under a negative bar";
    }
  }
  EXPECT_EQ(marks, holes);
  // No text over another or touching it.
  for (std::size_t a = 0; a < labels.size(); ++a) {
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      EXPECT_TRUE(Apart(d, d.SceneRect(labels[a].Item), labels[b].Item))
          << labels[a].Item->text().toStdString() << " touches "
          << labels[b].Item->text().toStdString() << " in " << d.name;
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

TEST(MarginChartView, ValuesSideBySideSpreadApartOrStandALineHigher) {
  // Four cases of four series with bar after bar at the cap: at a wide size each value stands
  // over its bar; at the results window's designed tab size (about 650 × 470) the values of a group
  // at the cap spread a blank apart; at the least size the chart takes (asked for less), every
  // other one stands a line higher, the axis reaching above the cap for it, still short of 6.
  const MarginChartData data = Chart(
      {"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視", "地震時･浮力考慮"},
      {{1.32, 1.07, 0.81, 0.65}, {5.0, 5.0, 5.0, 5.0}, {5.0, 5.0, 2.6, 2.4}, {5.0, 5.0, 5.0, 5.0}});
  for (const QSize size : {QSize(1200, 700), QSize(650, 470), QSize(300, 200)}) {
    const QString name = QStringLiteral("crowded_%1x%2").arg(size.width()).arg(size.height());
    const Drawn d(data, name, size);
    EXPECT_GE(d.view.width(), std::min(size.width(), 520)) << name.toStdString();
    ExpectDrawnAsItsData(d);
    const auto* axis = qobject_cast<QValueAxis*>(d.view.Chart()->axes(Qt::Vertical).at(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_LT(axis->max(), 6) << name.toStdString() << ": no tick above the cap";
  }
}

TEST(MarginChartView, NoTextStandsOnTheLineAtOneNearItOrAtTheWindowsDesignedSize) {
  // Values just under, at and just over the line, and checks without a margin, in the chart of
  // the results window at its designed size (its tab about 760 × 450 pixels) and in a smaller
  // one, where the mark does not fit under the line and stands over it.
  const MarginChartData data =
      Chart({"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視"},
            {{1.02, std::nullopt, 0.65}, {0.98, 1.0, std::nullopt}, {std::nullopt, 0.93, 1.07}});
  ExpectDrawnAsItsData(Drawn(data, "near_the_line", {760, 450}));
  ExpectDrawnAsItsData(Drawn(data, "near_the_line_small", {600, 300}));
}
