// Every figure the report draws, of the realistic wall in each variant of its earth-pressure method
// and of a few dozen generated designs (every method, one to four cases, water and buoyancy, kH 0,
// 0.001 and 0.2, cohesive backfill, passive resistance, shear key, toe slab or none), is drawn,
// lies whole inside its page and prints no text over another.
#include "report_figures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "design/calculation_driver.h"
#include "load_figure_support.h"
#include "tests/generated_designs.h"

namespace {

class ReportFiguresTest : public LoadFigureTest {
 protected:
  // Calculates d and checks every figure the report draws of it.
  void ExpectEveryFigureOnItsPage(const InputDesign& d, const std::string& name) {
    // A run names at most 100 figure files: each design starts with none.
    for (const std::string& f : run.gFigFiles) std::remove(f.c_str());
    run.gFigFiles.clear();
    design = d;
    results = CalculationResults{};
    std::string reason;
    ASSERT_TRUE(basCalcMain::RunCalculation(design, results, reason)) << name << reason;
    for (const ReportFigure& figure : ReportFigures(design, results)) {
      const std::string what = name + ": " + figure.Name;
      run.FigureFailures.clear();
      const std::string page = figure.Make(run);
      ASSERT_FALSE(page.empty()) << what << " failed with error "
                                 << (run.FigureFailures.empty() ? 0 : run.FigureFailures[0].Error);
      ExpectInsidePage(page, what);
      ExpectNoTextOverlaps(page, what);
      ExpectNoLineThroughText(page, what);
    }
  }
};

}  // namespace

TEST_F(ReportFiguresTest, EveryFigureOfTheRealisticWallLiesInsideItsPageWithNoTextOverAnother) {
  for (const NamedDesign& variant : RealisticWallVariants()) {
    ExpectEveryFigureOnItsPage(variant.Design, variant.Name);
  }
}

TEST_F(ReportFiguresTest, EveryFigureOfEveryGeneratedDesignLiesInsideItsPageWithNoTextOverAnother) {
  for (const GeneratedDesign& g : GeneratedDesigns(100))
    ExpectEveryFigureOnItsPage(g.Design, g.Name);
}
