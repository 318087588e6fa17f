/*
 * Prints the first three sections of the design conditions from the input alone. Gathering copies
 * every input value into one plain record, together with the derived base width, B/n and the flags
 * that choose between layouts; the three writers then read that record and calculate nothing. They
 * run in a fixed order, since the first begins the chapter without asking for a new page, while
 * the other two each start one.
 */
#include "reports/stability/conditions_first_report.h"

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "print/template_lines/conditions.h"

namespace basResOutJyoken1 {
namespace {

using chapter_frame::Section;

// Begins the chapter, so it has to be the first writer called. The figure is drawn at the moment
// its line is reached, after the title block has been written; an error in drawing therefore
// leaves those lines in the print file.
void WriteShape(chapter_frame::ReportRun& run, const DesignConditions1ReportData& data,
                const StructureFigureEntry& shape) {
  namespace tl = template_lines::conditions_general;
  Section s(run, tl::kSection);
  s.Verbatim(tl::kChapterTitle);
  s.Blank(2);
  s.Filled(tl::kDesignTitle, {}, {data.DesignTitle});
  s.Blank(2);
  for (long line :
       {tl::kStructureType, tl::kDesignStandard, tl::kCheckedItems, tl::kUnits, tl::kCoordinates}) {
    s.Verbatim(line);
    s.Blank();
  }
  s.Verbatim(tl::kShapeHeading);
  s.Blank(2);
  // The 100 passed to FigureRefLine repeats the height asked of the figure; the two change
  // together, or the space on the page no longer matches the drawing.
  s.FigureRefLine(shape(run, 120, 100), 100);
  s.Blank(2);
  s.Filled(tl::kHeights, {data.H1, data.H2});
  s.Filled(tl::kToeAndFrontWidths, {data.B1, data.B2});
  s.Filled(tl::kCrestAndBackWidths, {data.B3, data.B4});
  // The four widths come first and their result last, as the line shows the sum: B1 = 1.0, B2 =
  // 0.5, B3 = 3.0 and B4 = 0.2 give B = 4.3.
  s.Filled(tl::kBaseWidth, {data.B1, data.B2, data.B3, data.B4, data.B});
  if (data.ShearKey) s.Filled(tl::kShearKey, {data.KeyX, data.KeyB, data.KeyH});
  s.Blank();
  for (long line : {tl::kWaterLevelTitle, tl::kWaterLevelTopRule, tl::kWaterLevelHeader,
                    tl::kWaterLevelHeaderRule}) {
    s.Verbatim(line);
  }
  s.Filled(tl::kWaterLevelNormal,
           {data.WaterLevel[kNormalState][1], data.WaterLevel[kNormalState][2]});
  s.Verbatim(tl::kWaterLevelSeparator);
  s.Filled(tl::kWaterLevelSeismic,
           {data.WaterLevel[kSeismicState][1], data.WaterLevel[kSeismicState][2]});
  s.Verbatim(tl::kWaterLevelClosingRule);
  s.Blank();
  s.Filled(tl::kFrontGroundHeight, {data.FrontGroundHeight});
  s.Close();
}

// Two layouts share this section. A trapezoid has three dimensions and a surcharge table of three
// columns; the other shapes have one line for the shape and a table of start and intensity. The
// figure before them and the note on an unused embankment after them are common to both.
void WriteEmbankment(chapter_frame::ReportRun& run, const DesignConditions1ReportData& data,
                     const StructureFigureEntry& embankment) {
  namespace tl = template_lines::conditions_embankment;
  Section s(run, tl::kSection);
  s.NewPage();
  s.Verbatim(tl::kHeading);
  s.Blank(2);
  s.FigureRefLine(embankment(run, 120, 100), 100);
  s.Blank(2);
  if (data.Embankment == EmbankmentShape::Trapezoid) {
    s.Filled(tl::kBermWidth, {data.BermWidth});
    s.Blank();
    s.Filled(tl::kSlopeWidth, {data.SlopeWidth});
    s.Blank();
    s.Filled(tl::kSlopeHeight, {data.SlopeHeight});
    s.Blank();
    for (long line : {tl::kTrapezoidSurchargeTitle, tl::kTrapezoidTopRule, tl::kTrapezoidHeader,
                      tl::kTrapezoidHeaderRule}) {
      s.Verbatim(line);
    }
    // A reference to the whole array, so its bounds must repeat those of the field; index 0 is
    // unused in both directions.
    const double(&q)[3][4] = data.TrapezoidSurcharge;
    s.Filled(tl::kTrapezoidNormal, {q[kNormalState][1], q[kNormalState][2], q[kNormalState][3]});
    s.Verbatim(tl::kTrapezoidSeparator);
    // A fixed row takes the place of the seismic values, so the table keeps its two rows and its
    // rules while the entered figures stay out of the report.
    if (data.SeismicSurchargeUnused) {
      s.Verbatim(tl::kTrapezoidNoSeismicSurcharge);
    } else {
      s.Filled(tl::kTrapezoidSeismic,
               {q[kSeismicState][1], q[kSeismicState][2], q[kSeismicState][3]});
    }
    s.Verbatim(tl::kTrapezoidClosingRule);
    if (data.SeismicSurchargeUnused) s.Verbatim(tl::kSeismicWithoutSurcharge);  // why, below
    s.Blank();  // the notes stand apart from the table
    for (long line : {tl::kShapeNote, tl::kShapeNoteContinued, tl::kSurchargeSymbols,
                      tl::kSurchargeSymbolsContinued}) {
      s.Verbatim(line);
    }
  } else {
    // An empty Embankment equals neither shape it is compared with, so it falls through both tests
    // to the slope line and prints SlopeN.
    if (data.Embankment == EmbankmentShape::Level) {
      s.Verbatim(tl::kLevelShape);
    } else {
      s.Filled(tl::kSlopeShape, {data.SlopeN});
    }
    s.Blank();
    for (long line : {tl::kSurchargeTitle, tl::kSurchargeTopRule, tl::kSurchargeHeader,
                      tl::kSurchargeHeaderRule}) {
      s.Verbatim(line);
    }
    s.Filled(tl::kSurchargeNormal,
             {data.Surcharge[kNormalState][1], data.Surcharge[kNormalState][2]});
    s.Verbatim(tl::kSurchargeSeparator);
    if (data.SeismicSurchargeUnused) {
      s.Verbatim(tl::kNoSeismicSurcharge);
    } else {
      s.Filled(tl::kSurchargeSeismic,
               {data.Surcharge[kSeismicState][1], data.Surcharge[kSeismicState][2]});
    }
    s.Verbatim(tl::kSurchargeClosingRule);
    if (data.SeismicSurchargeUnused) s.Verbatim(tl::kSeismicWithoutSurcharge);  // why, below
  }
  if (data.EmbankmentUnused) {
    s.Blank();
    s.Verbatim(tl::kEmbankmentUnused);
  }
  s.Close();
}

// The soil values of the shear key stand between the sliding and the eccentricity tables, and are
// left out together with their title when there is no key.
void WriteCriteria(chapter_frame::ReportRun& run, const DesignConditions1ReportData& data) {
  namespace tl = template_lines::conditions_seismic_criteria;
  Section s(run, tl::kSection);
  s.NewPage();
  s.Verbatim(tl::kHeading);
  s.Blank();
  s.Filled(tl::kSeismicCoefficient, {data.SeismicCoefficient});
  s.Blank();
  s.Verbatim(tl::kStabilityHeading);
  s.Blank();
  for (long line :
       {tl::kSlidingTitle, tl::kSlidingTopRule, tl::kSlidingHeader, tl::kSlidingHeaderRule}) {
    s.Verbatim(line);
  }
  s.Filled(tl::kSlidingNormal, {data.SlidingSafetyFactor[kNormalState]});
  s.Verbatim(tl::kSlidingSeparator);
  s.Filled(tl::kSlidingSeismic, {data.SlidingSafetyFactor[kSeismicState]});
  s.Verbatim(tl::kSlidingClosingRule);
  s.Blank();
  s.Filled(tl::kBaseFriction, {data.BaseFriction});
  s.Blank();
  s.Filled(tl::kBaseAdhesion, {data.BaseAdhesion});
  s.Blank();
  if (data.ShearKey) {
    s.Verbatim(tl::kShearKeyTitle);
    s.Blank();
    s.Filled(tl::kKeyFrictionAngle, {data.KeyFai});
    s.Blank();
    s.Filled(tl::kKeyCohesion, {data.KeyC});
    s.Blank();
    s.Filled(tl::kKeyBaseFriction, {data.KeyMyu});
    s.Blank();
  }
  for (long line : {tl::kEccentricityTitle, tl::kEccentricityTopRule, tl::kEccentricityHeader,
                    tl::kEccentricityHeaderRule}) {
    s.Verbatim(line);
  }
  // Column 1 is the divisor n, column 2 the limit B/n already divided when the data was gathered.
  const double(&e)[3][3] = data.EccentricityLimit;
  s.Filled(tl::kEccentricityNormal, {e[kNormalState][1], e[kNormalState][2]});
  s.Verbatim(tl::kEccentricitySeparator);
  s.Filled(tl::kEccentricitySeismic, {e[kSeismicState][1], e[kSeismicState][2]});
  s.Verbatim(tl::kEccentricityClosingRule);
  s.Blank();
  // B is printed again under the table so that the reader can follow B/n there.
  s.Filled(tl::kBaseWidthNote, {data.B});
  s.Close();
}

}  // namespace

// Copies without regard to what will be printed: the key's values are taken even without a key,
// and the surcharges of both layouts whatever the shape is. The writers choose by ShearKey,
// Embankment and the two unused flags, so a new reader of this record has to test them as well.
DesignConditions1ReportData GatherDesignConditions1(const InputDesign& design) {
  const CInpJyoken& j = design.Jyoken;
  const CInpKeijyo& k = design.Keijyo;
  const CInpMorido& m = design.Morido;
  const CInpTokki& t = design.Tokki;
  DesignConditions1ReportData d;
  d.DesignTitle = j.Title;
  d.H1 = k.H1;
  d.H2 = k.H2;
  d.B1 = k.B1;
  d.B2 = k.B2;
  d.B3 = k.B3;
  d.B4 = k.B4;
  d.B = BaseWidth(k);
  d.ShearKey = HasShearKey(t);
  d.KeyX = t.X;
  d.KeyB = t.B;
  d.KeyH = t.H;
  d.KeyFai = t.Fai;
  d.KeyC = t.C;
  d.KeyMyu = t.Myu;
  // The levels come from the helpers and not from the raw input fields, front in column 1 and back
  // in column 2, the order in which WriteShape prints them.
  for (int state : {kNormalState, kSeismicState}) {
    d.WaterLevel[state][1] = FrontWaterLevel(k, state);
    d.WaterLevel[state][2] = BackWaterLevel(k, state);
  }
  d.FrontGroundHeight = k.Hs;
  d.Embankment = EmbankmentShapeOf(m);
  d.SlopeN = m.N;
  d.Surcharge[kNormalState][1] = m.X;
  d.Surcharge[kNormalState][2] = m.Q;
  d.Surcharge[kSeismicState][1] = m.xe;
  d.Surcharge[kSeismicState][2] = m.Qe;
  d.BermWidth = m.X1;
  d.SlopeWidth = m.X2;
  d.SlopeHeight = m.Ho;
  d.TrapezoidSurcharge[kNormalState][1] = m.Q1;
  d.TrapezoidSurcharge[kNormalState][2] = m.Q2;
  d.TrapezoidSurcharge[kNormalState][3] = m.Q3;
  d.TrapezoidSurcharge[kSeismicState][1] = m.Q1e;
  d.TrapezoidSurcharge[kSeismicState][2] = m.Q2e;
  d.TrapezoidSurcharge[kSeismicState][3] = m.Q3e;
  d.SeismicSurchargeUnused = SeismicEarthPressureAsNormal(design.SpMethod);
  d.EmbankmentUnused = SpMethodDispatch(design.SpMethod) == EarthPressureMethod::UserDistribution;
  d.SeismicCoefficient = j.KH;
  d.EccentricityLimit[kNormalState][1] = j.N;
  // Uses the base width stored above, so d.B must be set first. For B = 4.2 and n = 6 the limit is
  // 0.7; an n of 0 raises the error here, before a line is printed.
  d.EccentricityLimit[kNormalState][2] = checked::Div(d.B, j.N);
  d.EccentricityLimit[kSeismicState][1] = j.Ne;
  d.EccentricityLimit[kSeismicState][2] = checked::Div(d.B, j.Ne);
  d.SlidingSafetyFactor[kNormalState] = j.Fa;
  d.SlidingSafetyFactor[kSeismicState] = j.Fae;
  d.BaseFriction = j.Myu;
  d.BaseAdhesion = j.CB;
  return d;
}

void WriteDesignConditions1(chapter_frame::ReportRun& run, const DesignConditions1ReportData& data,
                            const StructureFigureEntry& shape,
                            const StructureFigureEntry& embankment) {
  // The order is that of the pages; WriteShape has no page break of its own and would run on from
  // the text above if it came later.
  WriteShape(run, data, shape);
  WriteEmbankment(run, data, embankment);
  WriteCriteria(run, data);
}

bool PrintDesignConditions1(chapter_frame::ReportRun& run, const StructureFigureEntry& shape,
                            const StructureFigureEntry& embankment) {
  return chapter_frame::RunWriter(run, chapter_frame::kConditionLinesPerPage, [&] {
    // The record is complete before the first line is written, so an error in the input values
    // leaves the print file without a partial section.
    const DesignConditions1ReportData data =
        GatherDesignConditions1(*checked::Present(run.Design()));
    WriteDesignConditions1(run, data, shape, embankment);
  });
}

}  // namespace basResOutJyoken1
