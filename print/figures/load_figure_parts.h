// What the load figures share (the pressure diagrams on the wall, the diagrams along the base and
// the toe-slab design loads): the texts of their values, the circled labels of their block parts,
// the centroid a label is centred on, and the page that holds the drawing in its top-left corner.
// Lengths in mm on paper, y upward; values in the units of the load (kN/m², m).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/figure_buffer.h"
#include "print/figures/text_placement.h"
#include "print/page_file.h"
#include "print/style_tables.h"

namespace basResOutPrn {
class ReportRun;
}

namespace basResOutPrnZ {

// Styles of the load figures: every text in text style 2; the loads in line style 1, the line
// they act on (the wall, the base) in 3, the diagonal that splits a block into its two parts in 4.
inline constexpr long kLoadTextStyle = 2;
inline constexpr long kLoadLineStyle = 1;
inline constexpr long kReferenceLineStyle = 3;
inline constexpr long kDiagonalLineStyle = 4;

// A block shows its diagonal only from this difference of its end intensities (kN/m²), and the
// value at the start of a block only where it differs from the value at the end of the block
// before by more than kValueChange: the same value is not written twice.
inline constexpr double kDiagonalDifference = 0.1;
inline constexpr double kValueChange = 0.009;

// x with `decimals` decimals, rounded half away from zero, at least one integer digit, no
// grouping, a leading "-" when negative: 1.5 → "1.50" (intensities, 2), 2 → "2.000" (lengths, 3).
std::string ValueText(double x, int decimals);

// An elevation with three decimals and its sign always shown: "+0.000", "+1.250", "-0.300".
std::string ElevationText(double elevation);

// The label of the k-th labelled block part: "①" … "⑳" for k = 1 … 20, "" for 21 … maxLabels
// (a figure that numbers more parts than its table can head leaves them unnamed), error 9 past
// maxLabels.
std::string PartLabel(long k, long maxLabels);

// The centroid of a block part given by its vertices in order (figure mm). A part too thin to have
// an area (below the polygon's tolerance) is centred on the mean of its vertices, so its label
// stays on the part rather than at the origin of the figure.
FigPoint PartCentroid(const std::vector<FigPoint>& vertices);

// The rows of a chain of dimensions, one after the other along a line: a text longer than what
// it measures would run into its neighbour's, so it goes on row 2, where its extension lines pass
// clear of the texts of row 1; a dimension whose text fits keeps row 1. Either steps on to the
// other row, then to rows 3, 4, … up to maxRows, when its text would run into the last text
// there (none clear: the last row, where the texts are spread apart along it as the drawing
// settles its texts). Positions along the line in mm.
class DimensionRows {
 public:
  static constexpr long kMaxDimensionRows = 3;
  explicit DimensionRows(long maxRows = kMaxDimensionRows) : maxRows_(maxRows) {}

  // The row of a dimension measuring `measured` mm whose text spans from … to along the line, and
  // records it there.
  long RowFor(double from, double to, double measured);

 private:
  struct Span {
    double From = 0;
    double To = 0;
  };
  long maxRows_;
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

// Reads the extents of every sub-figure back from its file and places sub-figure 1 against the
// left and top edges of a page height mm high (X = -Xmin, Y = height - H - Ymin); the others stay
// where they are.
void PlaceTopLeft(std::vector<SubFigure>& subFigures, double height);

// PlaceTopLeft, then writes the page file of width × height mm as a new file of the run; its path.
std::string WriteNewTopLeftPageFile(basResOutPrn::ReportRun& run,
                                    std::vector<SubFigure>& subFigures, std::string_view title,
                                    double width, double height);

}  // namespace basResOutPrnZ
