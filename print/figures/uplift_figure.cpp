/*
 * Selects one load state's uplift from the run's results and passes it to the shared base-load
 * drawing, with lookup and drawing both inside FigureEntry's callable.
 */
#include "print/figures/uplift_figure.h"

#include <string>

#include "core/checked.h"
#include "core/pressure.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "print/figure_entry.h"
#include "print/figures/base_load_diagram.h"

namespace basZuUp {

std::string MakeUpliftFigure(basResOutPrn::ReportRun& run, long loadState, double width,
                             double height) {
  constexpr char kTitle[] = "浮力分布図";
  return basResOutPrnZ::FigureEntry(run, kTitle, [&] {
    const CalculationResults& results = *checked::Present(run.Results());
    // LoadStateIndex converts the load state to the array's subscript; Present then guards the
    // entry before it is dereferenced.
    const clsPressure& uplift = *checked::Present(results.gUpPressure[LoadStateIndex(loadState)]);
    return MakeBaseLoadFigure(run, uplift, BaseLayout::ByCoordinate, kTitle, width, height);
  });
}

}  // namespace basZuUp
