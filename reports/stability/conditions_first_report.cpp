#include "reports/stability/conditions_first_report.h"

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"

namespace basResOutJyoken1 {
namespace {

using chapter_frame::Section;

void WriteShape(chapter_frame::ReportRun& run, const DesignConditions1ReportData& data,
                const StructureFigureEntry& shape) {
  Section s(run, "設計条件_条件");
  s.Verbatim(1);
  s.Blank(2);
  s.Filled(2, {}, {data.DesignTitle});
  s.Blank(2);
  for (long line = 3; line <= 7; ++line) {
    s.Verbatim(line);
    s.Blank();
  }
  s.Verbatim(9);
  s.Blank(2);
  s.FigureRefLine(shape(run, 120, 100), 100);
  s.Blank(2);
  s.Filled(10, {data.H1, data.H2});
  s.Filled(11, {data.B1, data.B2});
  s.Filled(12, {data.B3, data.B4});
  s.Filled(13, {data.B1, data.B2, data.B3, data.B4, data.B});
  if (data.ShearKey) s.Filled(14, {data.KeyX, data.KeyB, data.KeyH});
  s.Blank();
  for (long line = 21; line <= 24; ++line) s.Verbatim(line);
  s.Filled(25, {data.WaterLevel[kNormalState][1], data.WaterLevel[kNormalState][2]});
  s.Verbatim(26);
  s.Filled(27, {data.WaterLevel[kSeismicState][1], data.WaterLevel[kSeismicState][2]});
  s.Verbatim(28);
  s.Blank();
  s.Filled(29, {data.FrontGroundHeight});
  s.Close();
}

void WriteEmbankment(chapter_frame::ReportRun& run, const DesignConditions1ReportData& data,
                     const StructureFigureEntry& embankment) {
  Section s(run, "設計条件_盛土");
  s.NewPage();
  s.Verbatim(1);
  s.Blank(2);
  s.FigureRefLine(embankment(run, 120, 100), 100);
  s.Blank(2);
  if (data.EmbankmentShape >= kEmbankmentTrapezoid) {
    s.Filled(13, {data.BermWidth});
    s.Blank();
    s.Filled(14, {data.SlopeWidth});
    s.Blank();
    s.Filled(15, {data.SlopeHeight});
    s.Blank();
    for (long line = 16; line <= 19; ++line) s.Verbatim(line);
    const double(&q)[3][4] = data.TrapezoidSurcharge;
    s.Filled(20, {q[kNormalState][1], q[kNormalState][2], q[kNormalState][3]});
    s.Verbatim(21);
    if (data.SeismicSurchargeUnused) {
      s.Verbatim(29);
    } else {
      s.Filled(22, {q[kSeismicState][1], q[kSeismicState][2], q[kSeismicState][3]});
    }
    s.Verbatim(23);
    if (data.SeismicSurchargeUnused) s.Verbatim(31);  // why, below the table
    s.Blank();                                        // the notes stand apart from the table
    for (long line = 24; line <= 27; ++line) s.Verbatim(line);
  } else {
    if (data.EmbankmentShape == kEmbankmentLevel) {
      s.Verbatim(3);
    } else {
      s.Filled(4, {data.SlopeN});
    }
    s.Blank();
    for (long line = 5; line <= 8; ++line) s.Verbatim(line);
    s.Filled(9, {data.Surcharge[kNormalState][1], data.Surcharge[kNormalState][2]});
    s.Verbatim(10);
    if (data.SeismicSurchargeUnused) {
      s.Verbatim(28);
    } else {
      s.Filled(11, {data.Surcharge[kSeismicState][1], data.Surcharge[kSeismicState][2]});
    }
    s.Verbatim(12);
    if (data.SeismicSurchargeUnused) s.Verbatim(31);  // why, below the table
  }
  if (data.EmbankmentUnused) {
    s.Blank();
    s.Verbatim(30);
  }
  s.Close();
}

void WriteCriteria(chapter_frame::ReportRun& run, const DesignConditions1ReportData& data) {
  Section s(run, "設計条件_設計水平震度");
  s.NewPage();
  s.Verbatim(1);
  s.Blank();
  s.Filled(2, {data.SeismicCoefficient});
  s.Blank();
  s.Verbatim(11);
  s.Blank();
  for (long line = 12; line <= 15; ++line) s.Verbatim(line);
  s.Filled(16, {data.SlidingSafetyFactor[kNormalState]});
  s.Verbatim(17);
  s.Filled(18, {data.SlidingSafetyFactor[kSeismicState]});
  s.Verbatim(19);
  s.Blank();
  s.Filled(20, {data.BaseFriction});
  s.Blank();
  s.Filled(21, {data.BaseAdhesion});
  s.Blank();
  if (data.ShearKey) {
    s.Verbatim(22);
    s.Blank();
    s.Filled(24, {data.KeyFai});
    s.Blank();
    s.Filled(25, {data.KeyC});
    s.Blank();
    s.Filled(27, {data.KeyMyu});
    s.Blank();
  }
  for (long line = 3; line <= 6; ++line) s.Verbatim(line);
  const double(&e)[3][3] = data.EccentricityLimit;
  s.Filled(7, {e[kNormalState][1], e[kNormalState][2]});
  s.Verbatim(8);
  s.Filled(9, {e[kSeismicState][1], e[kSeismicState][2]});
  s.Verbatim(10);
  s.Blank();
  s.Filled(28, {data.B});
  s.Close();
}

}  // namespace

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
  for (int state : {kNormalState, kSeismicState}) {
    d.WaterLevel[state][1] = FrontWaterLevel(k, state);
    d.WaterLevel[state][2] = BackWaterLevel(k, state);
  }
  d.FrontGroundHeight = k.Hs;
  d.EmbankmentShape = m.Morido;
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
  WriteShape(run, data, shape);
  WriteEmbankment(run, data, embankment);
  WriteCriteria(run, data);
}

bool PrintDesignConditions1(chapter_frame::ReportRun& run, const StructureFigureEntry& shape,
                            const StructureFigureEntry& embankment) {
  return chapter_frame::RunWriter(run, chapter_frame::kConditionLinesPerPage, [&] {
    const DesignConditions1ReportData data =
        GatherDesignConditions1(*checked::Present(run.Design()));
    WriteDesignConditions1(run, data, shape, embankment);
  });
}

}  // namespace basResOutJyoken1
