// The bar charts of the results window as plain values: one chart per tab (stability, shear key,
// stem, toe slab), one group per case labelled with its title, one bar per check, each bar the
// check's safety margin (1 = exactly at its limit) capped at 5. A check that has no margin (its
// case has no ground reaction, clsAntei::Support, or its state no allowable bearing capacity) has
// no bar and is marked as such. Computed from the calculation's results alone, so that the drawing
// only draws; a missing result gives no group or no bar, never a failure.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CalculationResults;

// Bars above this margin are drawn at it (the footnote says so).
inline constexpr double kMarginCap = 5.0;
// The margin at which a check is exactly at its limit: a line across the chart.
inline constexpr double kMarginLimit = 1.0;
// The mark of a check without a margin, where its bar would stand.
inline constexpr const char* kNotComputedMark = "算定不可";

struct ChartColour {
  int Red = 0, Green = 0, Blue = 0;
  bool operator==(const ChartColour&) const = default;
};

struct MarginSeries {
  std::string Legend;  // e.g. "転倒に対する裕度"
  ChartColour Colour;
  // One value per case, in case order; no value: the check has no margin, no bar (a hole).
  std::vector<std::optional<double>> Values;
  bool operator==(const MarginSeries&) const = default;
};

struct MarginChartData {
  std::string Title;                    // e.g. "安定計算　裕度表"
  std::vector<std::string> Categories;  // the case titles, in case order
  std::vector<MarginSeries> Series;     // 3, or 4 for the shear key
  std::string ValueAxisTitle = "裕度";
  std::string Footnote = "※ 裕度５以上は５とした";
  bool operator==(const MarginChartData&) const = default;
};

// Stability cases 1..gAnteiCount: overturning, sliding and bearing margins, each taken as its
// absolute value; the bearing margin is the one of the edge with the larger reaction (the heel's
// when both are equal), and a case whose allowable bearing capacity is below 0.001 has no bearing
// bar. A case whose resultant is off its base has no bearing margin (its eccentricity fails with
// margin 0); one that bears nothing on the ground has no margin at all.
MarginChartData AnteiChart(const CalculationResults& results);
// The shear key of each stability case: sliding, σc, σct and τc margins as stored; none for a case
// without a ground reaction.
MarginChartData TokkiChart(const CalculationResults& results);
// Stem cases 1..gTateCount: σc, σct and τc margins as stored.
MarginChartData TateChart(const CalculationResults& results);
// The toe slab of each stability case: σc, σct and τc margins as stored; none for a case without a
// ground reaction.
MarginChartData MaeChart(const CalculationResults& results);
