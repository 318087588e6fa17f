// Everything one figure entry works on while it draws a page: the drawing, the style tables, the
// drawings already written for the page and the dimension settings. Each entry starts its own
// (StartFigure), so nothing carries over from one figure to the next but the copy of a drawing
// made from the very same inputs (DrawnFigure). Lengths in mm on paper.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "print/figure_buffer.h"
#include "print/page_file.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {

struct TextPlacementScratch;  // print/figures/text_placement_scratch.h

// Room the figures of a run reuse from one drawing to the next, so that settling their texts
// neither makes anew nor allocates again what an earlier drawing made. The run owns it
// (RunCaches::FigureRoom); each figure's state refers to it (StartFigure). Text placement
// makes its part at its first settling.
struct FigureScratch {
  std::shared_ptr<TextPlacementScratch> TextPlacement;
};

// How dimension lines are laid out; read by the dimension routines and the figures.
struct DimensionSettings {
  double gDimOffset = 0;       // from the drawing to the first dimension row (figures read it)
  double gDimRowPitch = 0;     // between successive rows
  double gDimOffsetBelow = 0;  // first row below or right of the drawing (figures read it)
  double gExtLineGap = 0;      // measured point to extension line; overshoot past the dim line
  double gDimTextGap = 0;      // dimension line to its text
  long gDimLineStyle = 0;      // line style of extension and dimension lines and their arrows
  long gDimTextStyle = 0;      // text style of dimension texts
};

// The pressure, uplift and toe-slab load-distribution figures. Their rows stand 6 mm apart: a
// row's text (1 mm off its line, 3.53 mm high) keeps its clearance (a quarter of its height,
// text_placement.h) from the next row's line, and the next row's extension lines still show
// between the two.
inline constexpr DimensionSettings kPressureFigureDimensions{10, 6, 15, 1, 1, 1, 2};
// The structure figures (wall shape, embankment, blocks, stem blocks) and the toe-slab
// design-load figure.
inline constexpr DimensionSettings kStructureFigureDimensions{10, 7.5, 10, 1, 1, 1, 2};

// A dimension of the drawing as the dimension routines appended it: its text and its lines, so
// that the drawing can settle the text clear of other lines, and break an extension line where
// another dimension's text stands across it (text_placement.h).
struct DimensionRecord {
  long Text = 0;  // the text's number in the drawing
  FigPoint From;  // the dimension line's ends, drawn or not
  FigPoint To;
  std::vector<long> ExtensionLines;  // numbers of the extension lines it drew
};

struct FigureState {
  FigureBuffer Fig;                   // the drawing being built
  LineStyleTable LineStyles;          // LINE_PRN.DEF
  TextStyleTable TextStyles;          // STR_PRN.DEF
  std::vector<SubFigure> SubFigures;  // drawings written for this page, at most 10
  DimensionSettings Dim;
  std::vector<DimensionRecord> Dimensions;  // of the drawing in Fig, in the order drawn
  // The run's scratch (StartFigure); null for a drawing made without a run, which then settles
  // its texts in room of its own. Copies of a state share it.
  std::shared_ptr<FigureScratch> Scratch;

  // Empties the drawing and its dimensions, for the next drawing of a page.
  void NewDrawing() {
    Fig.Clear();
    Dimensions.clear();
  }
};

// A drawing as a figure left it before writing it out, with what it was drawn from: a run keeps
// the last one (ReportRun::Caches), so that a figure drawn again from the same inputs in the
// same run takes a copy instead of drawing and settling its texts anew.
struct DrawnFigure {
  std::string Key;   // the figure and its inputs besides the shape, as the figure spells them
  CInpKeijyo Shape;  // the wall it was drawn from
  std::shared_ptr<const StyleTables> Styles;  // the run's style tables it was drawn with
  std::string StyleFolder;                    // and where they were read from
  FigureState State;
};

}  // namespace basResOutPrnZ
