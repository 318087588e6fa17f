// The layered pressure diagram on a face of the wall, shared by the earth-pressure, residual
// water-pressure and passive-pressure figures: one block per layer between the wall line (x = 0)
// and its intensities, the intensity at the top and bottom of every block, arrows where the
// pressure meets the wall, a circled label in every part the report's table lists, a chain of
// thickness dimensions and the elevation of every layer boundary. Drawn on paper in mm, y upward:
// an elevation e (m above the base) at y = D·e, an intensity q (kN/m²) at x = K·q, or at −K·q for
// a diagram mirrored onto the front face. The figures differ only in their data and in the rules
// below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pressure.h"
#include "earth_pressure/sp_distribution.h"
#include "print/figure_state.h"
#include "print/report_run.h"

namespace basZuSp {

// One block: a layer of the distribution, top layer first.
struct PressureLayer {
  double EU = 0;   // upper elevation, m
  double EL = 0;   // lower elevation, m
  double H = 0;    // thickness, m
  double PaU = 0;  // intensity at EU, kN/m²
  double PaL = 0;  // intensity at EL, kN/m²
  // The layer is a segment of the resultant, so its parts are rows of the report's table and
  // carry labels; a layer too thin for the resultant has none.
  bool Labelled = true;
};

// What differs between the three pressure figures.
struct PressureDiagramRules {
  bool Mirrored = false;  // blocks on the −x side pushing toward +x (the front soil)
  long MaxLayers = 30;    // a layer beyond fails the figure (error 9)
  long MaxLabels = 50;    // labels 21 … MaxLabels are empty texts; one beyond fails the figure
  // A depth range below the presence tolerance is taken as 1 m instead of failing the figure on a
  // zero scale.
  bool GuardZeroScale = false;
};

// The layers of an earth-pressure layer list (colSpJiban) as drawn, each labelled when the
// resultant takes it (thicker than the presence tolerance).
std::vector<PressureLayer> LayersOf(const colSpJiban& jiban);
// The segments a resultant used (clsPressure::Qdo), each labelled.
std::vector<PressureLayer> LayersOf(const colPressureLoad& segments);

// Draws the diagram of `layers` into f.Fig (which it empties first) with the field width x0 (mm),
// the pressure scale K (mm per kN/m²) and the depth scale D (mm per m), its texts settled clear of
// one another on a page of width × height mm (text_placement.h). Error 9 for no layers, more
// layers or labelled parts than the rules allow.
void DrawDistribution(basResOutPrnZ::FigureState& f, const std::vector<PressureLayer>& layers,
                      double x0, double K, double D, const PressureDiagramRules& rules,
                      double width, double height);

// The figure of `layers` on a page of width × height mm, titled "荷重分布図", its drawing `title`
// (what it shows: "土圧分布図", "残留水圧分布図", "受働土圧分布図"): scales from the
// layers (the largest intensity, either sign, 50 mm wide; the depth range height − 5 mm), the
// drawing as one sub-figure in the page's top-left corner. A drawing that would not fit the page
// (the mirrored diagram on a narrow page, a thin layer's dimension text past the base) is drawn
// narrower or shorter until it does. Returns the page file's path; run-time errors as they come
// (the caller's FigureEntry turns them into "").
std::string MakePressureFigure(basResOutPrn::ReportRun& run,
                               const std::vector<PressureLayer>& layers,
                               const PressureDiagramRules& rules, std::string_view title,
                               double width, double height);

}  // namespace basZuSp
