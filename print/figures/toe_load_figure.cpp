/*
 * Fetches the toe-slab pressure of one stability case from the run's results and hands it to the
 * shared base-load drawing. Checks, lookup and drawing run inside FigureEntry's callable, so their
 * errors arise there.
 */
#include "print/figures/toe_load_figure.h"

#include <string>

#include "core/checked.h"
#include "core/pressure.h"
#include "core/run_time_error.h"
#include "design/calculation_results.h"
#include "print/figure_entry.h"
#include "print/figures/base_load_diagram.h"

namespace basZuMaeMd {

std::string MakeToeLoadFigure(basResOutPrn::ReportRun& run, long stabilityCase, double width,
                              double height) {
  constexpr char kTitle[] = "つま先版荷重分布図";
  return basResOutPrnZ::FigureEntry(run, kTitle, [&] {
    const CalculationResults& results = *checked::Present(run.Results());
    // Index 0 is refused: an array of size 5 admits cases 1 to 4. The test must precede the
    // subscript below.
    if (stabilityCase < 1 || stabilityCase >= static_cast<long>(results.gMaePressure.size())) {
      throw RunTimeError(kErrSubscriptOutOfRange, "stability case outside 1..4");
    }
    const clsPressure& load = *checked::Present(results.gMaePressure[stabilityCase]);
    return basZuUp::MakeBaseLoadFigure(run, load, basZuUp::BaseLayout::SideBySide, kTitle, width,
                                       height);
  });
}

}  // namespace basZuMaeMd
