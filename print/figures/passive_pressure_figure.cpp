/*
 * Picks the stored passive-pressure result of one load state and passes its layers to the shared
 * pressure diagram, which does all scaling, drawing and page writing.
 */
#include "print/figures/passive_pressure_figure.h"

#include <string>

#include "core/checked.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "earth_pressure/coulomb.h"
#include "print/figure_entry.h"
#include "print/figures/pressure_diagram.h"

namespace basZuSpp {

std::string MakePassivePressureFigure(basResOutPrn::ReportRun& run, long loadState, double width,
                                      double height) {
  constexpr char kTitle[] = "受働土圧分布図";
  return basResOutPrnZ::FigureEntry(run, kTitle, [&] {
    // The look-ups stay inside the function given to FigureEntry, so that a missing result ends as
    // a recorded failure and an empty path, like an error while drawing.
    const CalculationResults& results = *checked::Present(run.Results());
    const CSpCoulomb& passive = *checked::Present(results.gSpCoulomb[LoadStateIndex(loadState)]);
    const basZuSp::PressureDiagramRules rules{
        .Mirrored = true, .MaxLayers = 20, .MaxLabels = 20, .GuardZeroScale = true};
    return basZuSp::MakePressureFigure(run, basZuSp::LayersOf(passive.Jiban), rules, kTitle, width,
                                       height);
  });
}

}  // namespace basZuSpp
