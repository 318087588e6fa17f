#include "print/figures/earth_pressure_figure.h"

#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "design/calculation_results.h"
#include "design/earth_pressure_step.h"
#include "earth_pressure/sp_distribution.h"
#include "print/figure_entry.h"
#include "print/figures/pressure_diagram.h"

namespace basZuSp {

std::string MakeEarthPressureFigure(basResOutPrn::ReportRun& run, wedge_setup::Frame frame,
                                    long loadState, double width, double height) {
  constexpr char kTitle[] = "土圧分布図";
  return basResOutPrnZ::FigureEntry(run, kTitle, [&] {
    const InputDesign& design = *checked::Present(run.Design());
    const CalculationResults& results = *checked::Present(run.Results());
    const SpDistribution& sp =
        basCalcMain::SelectedEarthPressure(design, results, frame, loadState);
    // A user distribution is entered as rows that may reach past the section (below the stem
    // base, for the stem): the figure shows what the resultant takes, as the table lists it.
    const bool entered = SpMethodDispatch(design.SpMethod) == EarthPressureMethod::UserDistribution;
    const PressureDiagramRules rules{.Mirrored = false, .MaxLayers = 30, .MaxLabels = 50};
    return MakePressureFigure(run, entered ? LayersOf(sp.Pressure.Qdo) : LayersOf(sp.Jiban), rules,
                              kTitle, width, height);
  });
}

}  // namespace basZuSp
