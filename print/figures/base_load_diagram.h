// The diagram of a load along the base, shared by the uplift figure and the toe-slab load figure:
// a row of trapezoidal blocks hanging from a base line (y = 0) between x = 5 mm and x = width − 5
// mm, drawn by the load diagrams' engine (load_diagram.h): an intensity q (kN/m², positive upward)
// at y = −q·Ps, so upward loads hang below the line and downward ones stand above it; the end
// intensities as texts, arrows at the block ends, every block's length as a dimension on one row
// above the diagram and a circled label in every part the report's table lists. The diagram is
// width − 10 mm long and 50 mm from its lowest to its highest point, whatever the load.
#pragma once

#include <string>
#include <string_view>

#include "print/report_run.h"

class clsPressure;

namespace basZuUp {

// Where the blocks stand along the base line.
enum class BaseLayout {
  // At their coordinates: x = 5 + Ls·c for a distance c from the toe, the end at EU to the right
  // (the uplift along the whole base, the toe at the left).
  ByCoordinate,
  // Side by side from the left in list order, each as long as its own length, the end at EU at
  // its left (the toe slab, its segments listed from the tip of the toe to the stem).
  SideBySide,
};

// The figure of the segments a resultant used (pressure.Qdo) on a page of width × height mm,
// titled "荷重分布図", the drawing, titled `title` (what it shows), in the page's top-left corner.
// Returns the page file's path; run-time errors as they come (the caller's FigureEntry turns them
// into ""): no segments, more than 20 or more than 20 labelled parts, a zero length (the first
// segment's EU), a file that cannot be written. A load whose intensities are all zero is drawn
// flat on the base line with its values, as any other.
std::string MakeBaseLoadFigure(basResOutPrn::ReportRun& run, const clsPressure& pressure,
                               BaseLayout layout, std::string_view title, double width,
                               double height);

}  // namespace basZuUp
