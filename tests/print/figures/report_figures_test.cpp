// Every figure the report draws, of the realistic wall in each variant of its earth-pressure method
// and of a hundred generated designs (every method, one to four cases, water and buoyancy, kH 0,
// 0.001 and 0.2, cohesive backfill, passive resistance, shear key, toe slab or none) and the one
// whose toe slab carries nothing, is drawn, lies whole inside its page and prints no text over
// another or over a line but its own leader.
#include "report_figures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/design_rules.h"
#include "core/load_distribution.h"
#include "design/calculation_driver.h"
#include "load_figure_support.h"
#include "tests/generated_designs.h"

namespace {

constexpr int kGeneratedDesigns = 100;

class ReportFiguresTest : public LoadFigureTest {
 protected:
  // Calculates d; false, with reason_, when it does not calculate.
  bool Calculate(const InputDesign& d) {
    // A run makes at most 100 figure files: each design takes a run of its own.
    for (const std::string& f : run.FigureFiles()) std::remove(f.c_str());
    run = basResOutPrn::ReportRun();
    run.SetDesign(&design);
    run.SetResults(&results);
    design = d;
    results = CalculationResults{};
    reason_.clear();
    return basCalcMain::RunCalculation(design, results, reason_);
  }
  std::string reason_;

  // Checks every figure the report draws of the calculated design; returns how many.
  int ExpectEveryFigureOnItsPage(const std::string& name) {
    int drawn = 0;
    for (const ReportFigure& figure : ReportFigures(design, results)) {
      const std::string what = name + ": " + figure.Name;
      run.TakeFigureFailures();
      const std::string page = figure.Make(run);
      EXPECT_FALSE(page.empty()) << what << " failed with error "
                                 << (run.FigureFailures().empty() ? 0
                                                                  : run.FigureFailures()[0].Error);
      if (page.empty()) continue;
      ++drawn;
      ExpectInsidePage(page, what);
      ExpectNoTextOverlaps(page, what);
      ExpectTextsClearOfLines(page, what);
    }
    return drawn;
  }
};

}  // namespace

TEST_F(ReportFiguresTest, EveryFigureOfTheRealisticWallLiesInsideItsPageWithNoTextOverAnother) {
  for (const NamedDesign& variant : RealisticWallVariants()) {
    ASSERT_TRUE(Calculate(variant.Design)) << variant.Name;
    ExpectEveryFigureOnItsPage(variant.Name);
  }
}

TEST_F(ReportFiguresTest, EveryFigureOfEveryGeneratedDesignKeepsItsTextsOffOtherTextsAndLines) {
  std::vector<GeneratedDesign> designs = GeneratedDesigns(kGeneratedDesigns);
  designs.push_back(DesignWithNoLoadOnTheToeSlab());
  int calculated = 0;
  int refused = 0;
  int figures = 0;
  for (const GeneratedDesign& g : designs) {
    if (!Calculate(g.Design)) {
      // A design refused for an earth pressure without a finite thrust has no figures.
      EXPECT_TRUE(RefusedForUnboundedThrust(reason_)) << g.Name << ": " << reason_;
      ++refused;
      continue;
    }
    ++calculated;
    figures += ExpectEveryFigureOnItsPage(g.Name);
  }
  RecordProperty("designs", calculated);
  RecordProperty("figures", figures);
  // Every design of the sequence calculates today but those refused for their earth pressure; the
  // count says so should another stop.
  EXPECT_EQ(calculated + refused, kGeneratedDesigns + 1) << figures << " figures";
  EXPECT_GE(calculated, 90);
}

TEST_F(ReportFiguresTest, AToeSlabThatCarriesNothingHasItsFourFigures) {
  // Normal and seismic cases, no buoyancy: two toe-slab figures each, their loads all 0.00 (a
  // figure that scaled by the largest intensity would divide by zero).
  ASSERT_TRUE(Calculate(DesignWithNoLoadOnTheToeSlab().Design));
  ASSERT_EQ(results.gAnteiCount, 2);
  for (long n = 1; n <= results.gAnteiCount; ++n) {
    const CCalcLd& ld = *results.gMaeCalcLd[n];
    for (const auto& q : ld.Qi) {
      for (const auto& s : *q) EXPECT_TRUE(s->QL == 0 && s->QR == 0) << q->Key;
    }
    for (const auto& s : results.gMaePressure[n]->Qdo) EXPECT_TRUE(s->PU == 0 && s->PL == 0);
  }
  run.TakeFigureFailures();
  int drawn = 0;
  for (const ReportFigure& figure : ReportFigures(design, results)) {
    if (figure.Name.rfind("つま先版", 0) != 0) continue;
    const std::string page = figure.Make(run);
    EXPECT_FALSE(page.empty()) << figure.Name;
    drawn += !page.empty();
  }
  EXPECT_EQ(drawn, 4);
  EXPECT_TRUE(run.FigureFailures().empty());
}
