// The first part of the design-condition chapter: the design title, the wall shape with its figure
// and dimensions, the water levels and the front ground; the embankment with its figure and
// surcharges; the design seismic coefficient and the criteria of the stability checks. Read from
// the input only, normal and seismic values side by side whatever kH is. Lengths m above the base
// or from the toe, surcharges and adhesion kN/m², angles degrees, as entered; B/n not rounded.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/design_rules.h"
#include "print/figures/embankment_figure.h"
#include "print/figures/shape_figure.h"
#include "reports/frame/chapter_frame.h"

struct InputDesign;

namespace basResOutJyoken1 {

// A structure figure of the chapter: the page file's path, "" when it could not be drawn.
using StructureFigureEntry =
    std::function<std::string(chapter_frame::ReportRun&, double widthMm, double heightMm)>;

// Arrays by LoadState: [1] normal, [2] seismic; [0] unused.
struct DesignConditions1ReportData {
  std::string DesignTitle;
  double H1 = 0, H2 = 0, B1 = 0, B2 = 0, B3 = 0, B4 = 0;
  double B = 0;                             // base width B1 + B2 + B3 − B4
  bool ShearKey = false;                    // a shear key is provided, drawn and checked
  double KeyX = 0, KeyB = 0, KeyH = 0;      // its front face from the toe, width and height
  double KeyFai = 0, KeyC = 0, KeyMyu = 0;  // the ground under the base in the key check
  double WaterLevel[3][3] = {};             // [state][1 front, 2 back]
  double FrontGroundHeight = 0;
  // The embankment's shape; none for a code of no shape, printed as the constant slope.
  std::optional<EmbankmentShape> Embankment = EmbankmentShape::Level;
  double SlopeN = 0;            // gradient 1 : N
  double Surcharge[3][3] = {};  // [state][1 start X from the top of the back face, 2 intensity q]
  double BermWidth = 0, SlopeWidth = 0, SlopeHeight = 0;
  double TrapezoidSurcharge[3][4] = {};  // [state][1 berm, 2 slope, 3 upper level]
  // The seismic earth pressure takes no surcharge (it is the normal one without it): the seismic
  // surcharges entered enter no calculation and are not printed.
  bool SeismicSurchargeUnused = false;
  // The earth pressure is the distribution entered: the embankment enters no earth pressure.
  bool EmbankmentUnused = false;
  double SeismicCoefficient = 0;
  double EccentricityLimit[3][3] = {};  // [state][1 n, 2 B/n]
  double SlidingSafetyFactor[3] = {};
  double BaseFriction = 0;  // μ
  double BaseAdhesion = 0;  // c, kN/m²
};

// Every value printed; error 11 for n or n_e of 0 (B/n has no value).
DesignConditions1ReportData GatherDesignConditions1(const InputDesign& design);

// The three sections; the first starts the chapter's page count without a form feed.
void WriteDesignConditions1(chapter_frame::ReportRun& run, const DesignConditions1ReportData& data,
                            const StructureFigureEntry& shape,
                            const StructureFigureEntry& embankment);

// The entry, the first writer of the chapter. True when the three sections were written, false
// after a run-time error (nothing is written when the gathering fails), the print file keeping
// what was written before it.
bool PrintDesignConditions1(
    chapter_frame::ReportRun& run, const StructureFigureEntry& shape = basZuKeijyo::MakeShapeFigure,
    const StructureFigureEntry& embankment = basZuMorido::MakeEmbankmentFigure);

}  // namespace basResOutJyoken1
