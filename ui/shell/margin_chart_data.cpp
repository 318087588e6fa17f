#include "ui/shell/margin_chart_data.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/design_rules.h"
#include "design/calculation_results.h"
#include "design/section_stress.h"
#include "design/shear_key.h"
#include "design/stability_case.h"
#include "design/stem.h"

namespace {

// Series colours by position, the same in every chart.
constexpr ChartColour kSeriesColours[] = {{0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 0, 255}};

double Capped(double margin) { return std::min(margin, kMarginCap); }

// A chart of `count` cases titled by `caseTitle`, with one series per legend whose value of case i
// is value(series, i) (no value: a hole).
MarginChartData Chart(const std::string& title, long count,
                      const std::function<std::string(long)>& caseTitle,
                      const std::vector<std::string>& legends,
                      const std::function<std::optional<double>(std::size_t, long)>& value) {
  MarginChartData chart;
  chart.Title = title;
  for (long i = 1; i <= count; ++i) chart.Categories.push_back(caseTitle(i));
  for (std::size_t s = 0; s < legends.size(); ++s) {
    MarginSeries series{legends[s], kSeriesColours[s], {}};
    for (long i = 1; i <= count; ++i) series.Values.push_back(value(s, i));
    chart.Series.push_back(std::move(series));
  }
  return chart;
}

// The three stress margins of a section, as stored and capped; no section: no bars.
std::optional<double> StressMargin(const CStress* stress, std::size_t which) {
  if (stress == nullptr) return std::nullopt;
  const double margins[] = {stress->Fsc, stress->Fsct, stress->Ftc};
  return Capped(margins[which]);
}

const std::vector<std::string> kStressLegends = {"σcに対する裕度", "σctに対する裕度",
                                                 "τcに対する裕度"};

long CaseCount(const CalculationResults& results) {
  return std::clamp(results.gAnteiCount, 0L, static_cast<long>(results.gAntei.size()) - 1);
}

std::string CaseTitle(const CalculationResults& results, long i) {
  return results.gAntei[i] ? results.gAntei[i]->Title : std::string();
}

// Whether the members of stability case i (shear key, toe slab) have margins: only with a ground
// reaction.
bool MembersChecked(const CalculationResults& results, long i) {
  const clsAntei* c = results.gAntei[i].get();
  return c != nullptr && c->Support() == CaseSupport::OnBase;
}

}  // namespace

MarginChartData AnteiChart(const CalculationResults& results) {
  return Chart(
      "安定計算　裕度表", CaseCount(results), [&](long i) { return CaseTitle(results, i); },
      {"転倒に対する裕度", "滑動に対する裕度", "許容支持力に対する裕度"},
      [&](std::size_t s, long i) -> std::optional<double> {
        const clsAntei* c = results.gAntei[i].get();
        if (c == nullptr || c->Support() == CaseSupport::NoLoad) return std::nullopt;
        if (s == 0) return Capped(std::fabs(c->YudoFt));
        if (s == 1) return Capped(std::fabs(c->YudoFk));
        // No ground reaction, or no allowable bearing capacity in this state: no margin to show.
        if (c->Support() != CaseSupport::OnBase || !HasAllowableBearingCapacity(c->Pa)) {
          return std::nullopt;
        }
        return Capped(std::fabs(c->p1 > c->p2 ? c->YudoP1 : c->YudoP2));
      });
}

MarginChartData TokkiChart(const CalculationResults& results) {
  std::vector<std::string> legends = {"滑動に対する裕度"};
  legends.insert(legends.end(), kStressLegends.begin(), kStressLegends.end());
  return Chart(
      "突起の照査　裕度表", CaseCount(results), [&](long i) { return CaseTitle(results, i); },
      legends,
      [&](std::size_t s, long i) -> std::optional<double> {
        const CTokki* key = results.gTokki[i].get();
        if (key == nullptr || !MembersChecked(results, i)) return std::nullopt;
        return s == 0 ? Capped(key->YudoFk) : StressMargin(&key->Stress, s - 1);
      });
}

MarginChartData TateChart(const CalculationResults& results) {
  const long count =
      std::clamp(results.gTateCount, 0L, static_cast<long>(results.gTate.size()) - 1);
  return Chart(
      "たて壁の設計　裕度表", count,
      [&](long i) { return results.gTate[i] ? results.gTate[i]->Title : std::string(); },
      kStressLegends,
      [&](std::size_t s, long i) {
        return StressMargin(results.gTate[i] ? &results.gTate[i]->Stress : nullptr, s);
      });
}

MarginChartData MaeChart(const CalculationResults& results) {
  return Chart(
      "つま先版の設計　裕度表", CaseCount(results), [&](long i) { return CaseTitle(results, i); },
      kStressLegends,
      [&](std::size_t s, long i) {
        return MembersChecked(results, i) ? StressMargin(results.gMaeStress[i].get(), s)
                                          : std::nullopt;
      });
}
