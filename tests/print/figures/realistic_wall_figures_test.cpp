// Every pressure and load figure of the realistic wall, in each variant of its earth-pressure
// method, is drawn, lies whole inside its page and prints no text over another.
#include "realistic_wall_figures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "design/calculation_driver.h"
#include "load_figure_support.h"

TEST_F(LoadFigureTest, EveryFigureOfTheRealisticWallLiesInsideItsPageWithNoTextOverAnother) {
  for (const NamedDesign& variant : RealisticWallVariants()) {
    // A run names at most 100 figure files: each variant starts with none.
    for (const std::string& f : run.gFigFiles) std::remove(f.c_str());
    run.gFigFiles.clear();
    design = variant.Design;
    results = CalculationResults{};
    std::string reason;
    ASSERT_TRUE(basCalcMain::RunCalculation(design, results, reason)) << variant.Name << reason;
    for (const ReportFigure& figure : PressureAndLoadFigures(design, results)) {
      const std::string what = std::string(variant.Name) + ": " + figure.Name;
      run.FigureFailures.clear();
      const std::string page = figure.Make(run);
      ASSERT_FALSE(page.empty()) << what << " failed with error "
                                 << (run.FigureFailures.empty() ? 0 : run.FigureFailures[0].Error);
      ExpectInsidePage(page, what);
      ExpectNoTextOverlaps(page, what);
    }
  }
}
