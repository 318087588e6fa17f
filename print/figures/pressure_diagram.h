// The layered pressure diagram on a face of the wall, shared by the earth-pressure, residual
// water-pressure and passive-pressure figures: one block per layer between the wall line (x = 0)
// and its intensities, drawn by the load diagrams' engine (load_diagram.h) with the intensity at
// the top and bottom of every block, arrows where the pressure meets the wall, a circled label in
// every part the report's table lists; beside it a chain of thickness dimensions and the
// elevation of every layer boundary. Drawn on paper in mm, y upward: an elevation e (m above the
// base) at y = D·e, an intensity q (kN/m²) at x = K·q, or at −K·q for a diagram mirrored onto the
// front face. The figures differ only in their data and in the rules below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pressure.h"
#include "earth_pressure/sp_distribution.h"
#include "print/figures/load_diagram.h"
#include "print/report_run.h"

namespace basZuSp {

// What differs between the three pressure figures.
struct PressureDiagramRules {
  bool Mirrored = false;  // blocks on the −x side pushing toward +x (the front soil)
  long MaxLayers = 30;    // a layer beyond fails the figure (error 9)
  long MaxLabels = 50;    // labels 21 … MaxLabels are empty texts; one beyond fails the figure
  // A depth range below the presence tolerance is taken as 1 m instead of failing the figure on a
  // zero scale.
  bool GuardZeroScale = false;
};

// The layers of an earth-pressure layer list (colSpJiban) as blocks, top layer first: from the
// upper elevation EU to the lower EL, H thick, each labelled when the resultant takes it (thicker
// than the presence tolerance: its parts are rows of the report's table).
std::vector<basResOutPrnZ::LoadBlock> LayersOf(const colSpJiban& jiban);
// The segments a resultant used (clsPressure::Qdo) as blocks, each labelled.
std::vector<basResOutPrnZ::LoadBlock> LayersOf(const colPressureLoad& segments);

// The figure of `layers` on a page of width × height mm, titled "荷重分布図", its drawing `title`
// (what it shows: "土圧分布図", "残留水圧分布図", "受働土圧分布図"): scales from the
// layers (the largest intensity, either sign, 50 mm wide; the depth range height − 5 mm), the
// drawing as one sub-figure in the page's top-left corner. A drawing that would not fit the page
// (the mirrored diagram on a narrow page, a thin layer's dimension text past the base) is drawn
// narrower or shorter until it does. Returns the page file's path; run-time errors as they come
// (the caller's FigureEntry turns them into ""): no layers, more layers or labelled parts than
// the rules allow.
std::string MakePressureFigure(basResOutPrn::ReportRun& run,
                               const std::vector<basResOutPrnZ::LoadBlock>& layers,
                               const PressureDiagramRules& rules, std::string_view title,
                               double width, double height);

}  // namespace basZuSp
