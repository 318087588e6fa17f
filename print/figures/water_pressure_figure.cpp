/*
 * Draws the residual water pressure of one load state by handing the stored distribution to the
 * shared pressure-diagram routine. The work runs inside the callback of FigureEntry, under the
 * same title the diagram gets, and the results are looked up there rather than before it.
 */
#include "print/figures/water_pressure_figure.h"

#include <string>

#include "core/checked.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "design/residual_water.h"
#include "print/figure_entry.h"
#include "print/figures/pressure_diagram.h"

namespace basZuWp {

std::string MakeWaterPressureFigure(basResOutPrn::ReportRun& run, wedge_setup::Frame frame,
                                    long loadState, double width, double height) {
  constexpr char kTitle[] = "残留水圧分布図";
  return basResOutPrnZ::FigureEntry(run, kTitle, [&] {
    const CalculationResults& results = *checked::Present(run.Results());
    const long state = LoadStateIndex(loadState);
    // Stability and stem results are kept in separate arrays with the same index; every frame
    // other than Stability reads the stem's.
    const clsRWp& water = *checked::Present(
        frame == wedge_setup::Frame::Stability ? results.gRWp[state] : results.gTateRWp[state]);
    const basZuSp::PressureDiagramRules rules{.Mirrored = false, .MaxLayers = 20, .MaxLabels = 20};
    return basZuSp::MakePressureFigure(run, basZuSp::LayersOf(water.Pressure.Qdo), rules, kTitle,
                                       width, height);
  });
}

}  // namespace basZuWp
