// What the figures of the wall itself share (wall shape, embankment, block division, stem blocks;
// the toe-slab design-load figure shares the start): the figure state with the structure
// dimension settings, the one scale of the drawing, the wall outline's points, the block labels,
// the text of a dimension and the one-sub-figure page that ends them.
//
// Frame: mm on paper, origin at the bottom corner of the toe, x towards the backfill, y upward; a
// model point (x, y) in m is drawn at (x·s, y·s) with one scale s in mm per m.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/figure_state.h"
#include "print/report_run.h"

class CInpKeijyo;
struct InputDesign;

namespace basResOutPrnZ {

// Line styles of the structure figures: thin (dimensions, load symbols, front water), the outline
// of the wall and the ground, and the dashed block division.
inline constexpr long kThinLineStyle = 1;
inline constexpr long kOutlineLineStyle = 2;
inline constexpr long kDivisionLineStyle = 4;
// Text style of the block labels (the dimension texts take f.Dim.gDimTextStyle).
inline constexpr long kLabelTextStyle = 2;
// Every dimension of the structure figures: both extension lines, the line, both arrows, the
// text above (left of) the line.
inline constexpr char kFullDimension[] = "11111U";

// An empty drawing with the style tables of run.StyleFolder() and the dimension settings of the
// structure figures (kStructureFigureDimensions). RunTimeError when a style table cannot be read.
FigureState StructureFigureStart(const basResOutPrn::ReportRun& run);

// The extents a drawing allots, m, and the margins it keeps for its dimension chains, mm; the
// scale rule of StructureScale.
struct StructureExtents {
  double Ex = 0;
  double Ey = 0;
  double mx = 0;
  double my = 0;
};

// A block of a drawing: its label and its outline (point numbers, in order around it); a deducted
// block is subtracted from those it lies over (see MovableText).
struct Block {
  std::string Label;
  std::vector<long> Points;
  bool Deducted = false;
};

// A row of a table of blocks: whether the block is there (its weight table lists it) and its
// outline.
struct BlockRow {
  bool Present = false;
  std::vector<long> Points;
  bool Deducted = false;
};

// The blocks of `rows` that are present, in order, labelled label(1), label(2), …
std::vector<Block> PresentBlocks(const std::vector<BlockRow>& rows, std::string (*label)(long n));

// Draws the drawing at scale s (mm per m) and returns the blocks to label.
using StructureDrawing = std::function<std::vector<Block>(FigureState& f, double s)>;

// Draws a structure figure on a fresh state (StructureFigureStart) with `draw(f, s)` at the scale
// s of `extents` on a page of width × height mm, labels its blocks and settles its texts
// (SettleTexts): the texts of a dimension row that overlap spread apart along it; each block's
// label centred on its centroid, or where it does not fit inside its block, beside the drawing
// with a leader to it. When the drawing with its dimensions and texts is then larger than the
// page, it is drawn again from the start with the margins widened by the excess, until it fits
// (a few times at most): the margins of the scale rule are what the chains usually take, not a
// bound. Error 5 when no positive scale is left (a page too small for the margins), and the
// errors of draw.
FigureState DrawStructureFigure(const basResOutPrn::ReportRun& run, double width, double height,
                                StructureExtents extents, const StructureDrawing& draw);

// Writes f.Fig as the page's one figure file (producer run.FigureProducer(), the given title),
// centres it on a page of width × height mm and writes that page file; both names are taken
// through the run. Returns the page file's path; RunTimeError when a file cannot be named or
// written.
std::string StructureFigureFinish(basResOutPrn::ReportRun& run, FigureState& f,
                                  std::string_view title, double width, double height);

// The text of a dimension: the length in m as whole millimetres, rounded half away from zero, no
// grouping ("2350" for 2.35; "0" below half a millimetre).
std::string DimensionText(double lengthM);

// The drawing's one scale, mm per m: the smaller of (width − mx) / Ex and (height − my) / Ey,
// for extents Ex, Ey in m that the drawing allots and margins mx, my in mm kept for its dimension
// chains. Error 11 for an extent of 0, error 5 when the scale is not positive (a negative
// extent, or margins that leave no room on the page): such a drawing would be mirrored.
double StructureScale(double width, double height, double Ex, double Ey, double mx, double my);

// The design a figure draws: *run.Design(); error 91 when the run refers to none.
const InputDesign& DesignOf(const basResOutPrn::ReportRun& run);

// Point numbers of the wall outline's corners (AddWallPoints).
inline constexpr long kToeBottom = 1;
inline constexpr long kToeTop = 2;
inline constexpr long kFrontFoot = 3;  // foot of the front face
inline constexpr long kFrontTop = 4;   // front top corner
inline constexpr long kBackTop = 5;    // back top corner
inline constexpr long kBackFoot = 6;   // foot of the back face
inline constexpr long kHeelBottom = 7;

// Appends the wall outline's points 1–7 at scale s (they must be the drawing's first points):
// 1 toe bottom (0, 0), 2 toe top (0, H1), 3 foot of the front face (B1, H1), 4 front top corner
// (B1 + B2, H), 5 back top corner (B1 + B2 + B3, H), 6 foot of the back face (B, H1), 7 heel
// bottom (B, 0); H = H1 + H2, B = B1 + B2 + B3 − B4.
void AddWallPoints(FigureBuffer& fig, const CInpKeijyo& keijyo, double s);

// The wall outline closed on its points 1–7 (AddWallPoints), in `style`: 1–2, 2–3, …, 6–7, 7–1.
void AddWallOutline(FigureBuffer& fig, long style);

// The chains the wall figures share, every dimension kFullDimension on row 1 and present beyond
// 0.001 m: the heights on the left at x = offset (H1 from 1 to 2, H2 from 2 to 4); the top
// widths gDimOffset above the top (B1 from b1From to b1To, B2 from b2From to 4, B3 from 4 to 5;
// the points of a width that is not present are not read).
void AddHeightChain(FigureState& f, const CInpKeijyo& keijyo, double offset);
void AddTopChain(FigureState& f, const CInpKeijyo& keijyo, long b1From, long b1To, long b2From);

}  // namespace basResOutPrnZ
