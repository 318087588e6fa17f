// The results window's chart data: one group per case, the margins as the calculation stored them
// (the stability chart's as absolute values), capped at 5, holes where a case has no bearing
// margin, the legends and colours of each series.
#include "ui/shell/margin_chart_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "design/shear_key.h"
#include "design/stability_case.h"
#include "design/stem.h"
#include "fixtures/realistic_wall.h"

namespace {

// A case with its resultant on the base (ΣV 300 kN in the middle of a 3.0 m base) and the margins
// given.
std::shared_ptr<clsAntei> Case(const std::string& title, double yudoFt, double yudoFk, double p1,
                               double p2, double yudoP1, double yudoP2, double pa = 200) {
  auto c = std::make_shared<clsAntei>();
  c->Title = title;
  c->B = 3.0;
  c->V = 300;
  c->YudoFt = yudoFt;
  c->YudoFk = yudoFk;
  c->p1 = p1;
  c->p2 = p2;
  c->YudoP1 = yudoP1;
  c->YudoP2 = yudoP2;
  c->Pa = pa;
  return c;
}

std::shared_ptr<const CStress> Stress(double fsc, double fsct, double ftc) {
  auto s = std::make_shared<CStress>();
  s->Fsc = fsc;
  s->Fsct = fsct;
  s->Ftc = ftc;
  return s;
}

std::vector<std::optional<double>> Bars(const MarginChartData& chart, std::size_t series) {
  return chart.Series.at(series).Values;
}

}  // namespace

TEST(MarginChartData, StabilityMarginsAreAbsoluteCappedAndTheBearingBarFollowsTheLargerReaction) {
  CalculationResults r;
  r.gAnteiCount = 4;
  // Overturning margins around the cap; sliding −1.5 (a negative margin shows its size);
  // bearing from the toe (p1 > p2), from the heel (equal reactions take the heel's), and none
  // where the state has no allowable bearing capacity.
  r.gAntei[1] = Case("常時･浮力無視", 5.0, -1.5, 120, 80, 1.67, 2.5);
  r.gAntei[2] = Case("常時･浮力考慮", 5.01, 1.2, 100, 100, 2.0, 2.1);
  r.gAntei[3] = Case("地震時･浮力無視", 99.99, 0.97, 50, 150, 6.0, 2.0, 0.0009);
  r.gAntei[4] = Case("地震時･浮力考慮", 0.8, 1.1, 50, 150, 6.0, 2.0, 0.001);
  const MarginChartData chart = AnteiChart(r);
  EXPECT_EQ(chart.Title, "安定計算　裕度表");
  EXPECT_EQ(chart.Categories, (std::vector<std::string>{"常時･浮力無視", "常時･浮力考慮",
                                                        "地震時･浮力無視", "地震時･浮力考慮"}));
  ASSERT_EQ(chart.Series.size(), 3u);
  EXPECT_EQ(Bars(chart, 0), (std::vector<std::optional<double>>{5.0, 5.0, 5.0, 0.8}))
      << "5.0 stays, 5.01 and 99.99 are drawn at the cap";
  EXPECT_EQ(Bars(chart, 1), (std::vector<std::optional<double>>{1.5, 1.2, 0.97, 1.1}));
  EXPECT_EQ(Bars(chart, 2), (std::vector<std::optional<double>>{1.67, 2.1, std::nullopt, 2.0}))
      << "toe margin where p1 > p2, heel margin at equal reactions, a hole below 0.001, a bar at "
         "exactly 0.001";
  EXPECT_EQ(chart.ValueAxisTitle, "裕度");
  EXPECT_EQ(chart.Footnote, "※ 裕度５以上は５とした");
}

TEST(MarginChartData, TheOtherChartsKeepTheSignAndTakeTheirOwnCases) {
  CalculationResults r;
  r.gAnteiCount = 1;
  r.gAntei[1] = Case("常時", 2, 2, 100, 50, 2, 4);
  auto key = std::make_shared<CTokki>();
  key->YudoFk = 1.24;
  key->Stress.Fsc = 23.04;
  key->Stress.Fsct = -1.5;
  key->Stress.Ftc = 999.99;
  r.gTokki[1] = key;
  r.gMaeStress[1] = Stress(-1.5, 0.65, 5.01);
  r.gTateCount = 2;
  for (long i : {1L, 2L}) {
    auto stem = std::make_shared<CTate>();
    stem->Title = i == 1 ? "常時" : "地震時";
    stem->Stress.Fsc = 3.0 * i;
    stem->Stress.Fsct = 1.1;
    stem->Stress.Ftc = -0.5;
    r.gTate[i] = stem;
  }

  const MarginChartData tokki = TokkiChart(r);
  EXPECT_EQ(tokki.Title, "突起の照査　裕度表");
  EXPECT_EQ(tokki.Categories, std::vector<std::string>{"常時"});
  ASSERT_EQ(tokki.Series.size(), 4u);
  EXPECT_EQ(tokki.Series[0].Legend, "滑動に対する裕度");
  EXPECT_EQ(tokki.Series[0].Colour, (ChartColour{0, 0, 255})) << "light blue, as overturning";
  EXPECT_EQ(tokki.Series[3].Colour, (ChartColour{255, 0, 255}));
  EXPECT_EQ(Bars(tokki, 0)[0], 1.24);
  EXPECT_EQ(Bars(tokki, 1)[0], 5.0);
  EXPECT_EQ(Bars(tokki, 2)[0], -1.5) << "a negative stress margin stays negative";
  EXPECT_EQ(Bars(tokki, 3)[0], 5.0) << "999.99 (no shear) is drawn at the cap";

  const MarginChartData mae = MaeChart(r);
  EXPECT_EQ(mae.Title, "つま先版の設計　裕度表");
  EXPECT_EQ(mae.Categories, std::vector<std::string>{"常時"});
  EXPECT_EQ(Bars(mae, 0)[0], -1.5);
  EXPECT_EQ(Bars(mae, 1)[0], 0.65);
  EXPECT_EQ(Bars(mae, 2)[0], 5.0);
  EXPECT_EQ(mae.Series[2].Legend, "τcに対する裕度");

  const MarginChartData tate = TateChart(r);
  EXPECT_EQ(tate.Categories, (std::vector<std::string>{"常時", "地震時"}))
      << "the stem has its own cases, whatever the number of stability cases";
  EXPECT_EQ(Bars(tate, 0), (std::vector<std::optional<double>>{3.0, 5.0}));
  EXPECT_EQ(Bars(tate, 2), (std::vector<std::optional<double>>{-0.5, -0.5}));
}

TEST(MarginChartData, ACheckWithoutAGroundReactionHasNoBar) {
  // Case 1 on its base; case 2 off it (e 1.6 on a 3.0 m base): its eccentricity fails with margin
  // 0, its sliding stands, its bearing, key and toe slab have no margin; case 3 bears nothing on
  // the ground: no margin at all.
  CalculationResults r;
  r.gAnteiCount = 3;
  r.gAntei[1] = Case("常時･浮力無視", 2.0, 1.5, 100, 50, 2.0, 4.0);
  auto off = Case("常時･浮力考慮", 0, 0.9, 0, 0, 0, 0);
  off->E = 1.6;
  r.gAntei[2] = off;
  auto floating = Case("地震時", 0, 0, 0, 0, 0, 0);
  floating->V = -3;
  r.gAntei[3] = floating;
  for (long i = 1; i <= 3; ++i) {
    auto key = std::make_shared<CTokki>();
    key->YudoFk = 1.1;  // what a key checked with no reaction would show
    key->Stress.Fsc = key->Stress.Fsct = key->Stress.Ftc = 99.99;
    r.gTokki[i] = key;
    r.gMaeStress[i] = Stress(99.99, 99.99, 99.99);
  }
  using Bars_ = std::vector<std::optional<double>>;
  const MarginChartData antei = AnteiChart(r);
  EXPECT_EQ(Bars(antei, 0), (Bars_{2.0, 0.0, std::nullopt})) << "off its base: margin 0";
  EXPECT_EQ(Bars(antei, 1), (Bars_{1.5, 0.9, std::nullopt}));
  EXPECT_EQ(Bars(antei, 2), (Bars_{2.0, std::nullopt, std::nullopt}));
  for (const MarginChartData& chart : {TokkiChart(r), MaeChart(r)}) {
    for (std::size_t s = 0; s < chart.Series.size(); ++s) {
      EXPECT_TRUE(Bars(chart, s)[0].has_value()) << chart.Title;
      EXPECT_EQ(Bars(chart, s)[1], std::nullopt) << chart.Title << ": never a bar at the cap";
      EXPECT_EQ(Bars(chart, s)[2], std::nullopt) << chart.Title;
    }
  }
}

TEST(MarginChartData, TheRealisticWallChartsEveryCheckItCalculated) {
  CalculationResults r;
  std::string reason;
  ASSERT_TRUE(basCalcMain::RunCalculation(RealisticLeaningWall(), r, reason)) << reason;
  const MarginChartData antei = AnteiChart(r);
  ASSERT_EQ(antei.Categories.size(), 4u);
  for (long i = 1; i <= 4; ++i) {
    EXPECT_EQ(antei.Categories[i - 1], r.gAntei[i]->Title);
    EXPECT_EQ(antei.Series[1].Values[i - 1], std::min(std::fabs(r.gAntei[i]->YudoFk), 5.0));
  }
  EXPECT_EQ(TokkiChart(r).Categories.size(), 4u);
  EXPECT_EQ(MaeChart(r).Series[1].Values.size(), 4u);
  EXPECT_EQ(TateChart(r).Categories.size(), 2u) << "kH 0.2: normal and seismic stem cases";

  EXPECT_EQ(AnteiChart(CalculationResults{}).Categories.size(), 0u)
      << "no calculation: empty charts, no failure";
}
