// What the load figures share (the pressure diagrams on the wall, the diagrams along the base and
// the toe-slab design loads): the texts of their values, the circled labels of their block parts,
// the centroid a label is centred on, and the page that holds the drawing in its top-left corner.
// Lengths in mm on paper, y upward; values in the units of the load (kN/m², m).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "print/figure_buffer.h"
#include "print/page_file.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {

// x with `decimals` decimals, rounded half away from zero, at least one integer digit, no
// grouping, a leading "-" when negative: 1.5 → "1.50" (intensities, 2), 2 → "2.000" (lengths, 3).
std::string ValueText(double x, int decimals);

// An elevation with three decimals and its sign always shown: "+0.000", "+1.250", "-0.300".
std::string ElevationText(double elevation);

// The label of the k-th labelled block part: "①" … "⑳" for k = 1 … 20, "" for 21 … maxLabels
// (a figure that numbers more parts than its table can head leaves them unnamed), error 9 past
// maxLabels.
std::string PartLabel(long k, long maxLabels);

// A vertex of a block part, in whatever units the figure computes its centroid in.
struct PartVertex {
  double X = 0;
  double Y = 0;
};

// The centroid of a block part given by its vertices in order. A part too thin to have an area
// (below the polygon's tolerance) is centred on the mean of its vertices, so its label stays on
// the part rather than at the origin of the figure.
PartVertex PartCentroid(std::initializer_list<PartVertex> vertices);

// The rows of a chain of dimensions, one after the other along a line: a dimension whose text is
// longer than what it measures would run into its neighbour's text, so it steps out to the next
// row where its text keeps clear of the last text there (at most kMaxDimensionRows rows; when none
// is clear, row 1). Positions along the line in mm.
class DimensionRows {
 public:
  static constexpr long kMaxDimensionRows = 3;

  // The row (1 …) of a dimension whose text spans from … to along the line, and records it there.
  long RowFor(double from, double to);

 private:
  struct Span {
    double From = 0;
    double To = 0;
  };
  std::vector<Span> last_;  // the last text of each row in use
};

// A drawing that does not fit its page is drawn smaller at most kFitPasses times, each time by
// what it reaches past the page and kFitSlack more (mm), so that the extents' rounding to 0.01 mm
// does not leave it on the edge.
inline constexpr int kFitPasses = 8;
inline constexpr double kFitSlack = 0.01;

// How far a drawing placed in the top-left corner of a page of width × height mm reaches past
// the page's right and bottom edges, by its extents (0 where it fits). Error 9 for a text style
// outside 1–2.
struct PageOverflow {
  double X = 0;  // mm past the right edge
  double Y = 0;  // mm past the bottom edge
};
PageOverflow OverflowOf(const FigureBuffer& drawing, const TextStyleTable& textStyles, double width,
                        double height);

// Places sub-figure 1 with its extents (read back from its file) against the left and top edges
// of a page of width × height mm (X = -Xmin, Y = height - H - Ymin), leaves the others where the
// caller put them, and writes the page file.
void WriteTopLeftPageFile(const std::string& path, std::vector<SubFigure>& subFigures,
                          std::string_view title, double width, double height);

}  // namespace basResOutPrnZ
