/*
 * Prints the rest of the design conditions: bearing capacity, passive resistance, materials, earth
 * pressure method, other loads and the stress check. One gathering step reads the input, takes δ
 * from the set-up of the wedge calculation and limits the number of loads; the writers then print
 * from that record, except the last, which is fixed text. Their order matters, because some
 * sections start a page and others continue below the one before.
 */
#include "reports/stability/conditions_second_report.h"

#include "core/checked.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "core/tools_std.h"
#include "earth_pressure/wedge_setup.h"
#include "print/template_lines/conditions.h"

namespace basResOutJyoken2 {
namespace {

using chapter_frame::Section;

// The other-load name is centred as in the load rows of the stability chapter (12 columns); the
// table's field is as wide as a name may be (24 bytes), so a long name is printed whole.
constexpr const char* kNameCentring = "&          &";

// Turns the load's state code into words while gathering, so the record and the table hold the
// text alone: 0 is normal, 1 seismic, 2 both.
std::string AppliesText(long tekiyou) {
  switch (tekiyou) {
    case 0:
      return "  常    時";
    case 1:
      return "  地 震 時";
    case 2:
      return "常時･地震時";
    default:
      return "";  // a code the input offers no way to enter
  }
}

// Asks for no page and starts with a blank line, so it continues under whatever the run printed
// last.
void WriteBearingCapacity(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  namespace tl = template_lines::conditions_bearing_capacity;
  Section s(run, tl::kSection);
  s.Blank();
  for (long line : {tl::kHeading, tl::kTopRule, tl::kHeader, tl::kHeaderRule}) s.Verbatim(line);
  s.Filled(tl::kNormal, {d.Qa});
  s.Verbatim(tl::kSeparator);
  s.Filled(tl::kSeismic, {d.Qae});
  s.Verbatim(tl::kClosingRule);
  s.Close();
}

// Has three outcomes: not considered; considered with the depth D; and considered although the
// zone has no depth, where a further line gives the ground height Hs as the reason.
void WritePassive(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  namespace tl = template_lines::conditions_passive_resistance;
  Section s(run, tl::kSection);
  s.NewPage();
  s.Verbatim(tl::kHeading);
  s.Blank();
  if (!d.PassiveConsidered) {
    s.Verbatim(tl::kNotConsidered);
  } else {
    s.Filled(tl::kConsidered, {d.D});
    s.Blank();
    s.Verbatim(tl::kHalfInSliding);
    if (!d.PassiveZone) {
      s.Blank();
      s.Filled(tl::kNoSoilBelowDepth, {d.Hs});
    }
  }
  s.Close();
}

void WriteMaterials(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  namespace tl = template_lines::conditions_materials;
  Section s(run, tl::kSection);
  s.Blank();
  for (long line : {tl::kHeading, tl::kSoilTopRule, tl::kSoilHeader, tl::kSoilHeaderRule}) {
    s.Verbatim(line);
  }
  // Each row of a table, with the rule under it.
  struct RowLines {
    // Row is the template of the values, Below the rule printed after it; the last entry of a
    // table carries the closing rule there, so the loops need no special case at the end.
    long Row, Below;
  };
  // The order must match the rows of soil in GatherDesignConditions2, since row and values are
  // paired by position alone; moving one without the other prints a value under the wrong label.
  constexpr RowLines kSoilRows[] = {{tl::kMoistUnitWeight, tl::kBelowMoistUnitWeight},
                                    {tl::kSaturatedUnitWeight, tl::kBelowSaturatedUnitWeight},
                                    {tl::kSubmergedUnitWeight, tl::kBelowSubmergedUnitWeight},
                                    {tl::kFrictionAngle, tl::kBelowFrictionAngle},
                                    {tl::kCohesion, tl::kSoilClosingRule}};
  // The values count from 1 and the templates from 0: r = 1 pairs kSoilRows[0] with d.Soil[1], r =
  // 5 the closing row with d.Soil[5].
  for (long r = 1; r <= 5; ++r) {
    s.Filled(kSoilRows[r - 1].Row, {d.Soil[r][1], d.Soil[r][2]});
    s.Verbatim(kSoilRows[r - 1].Below);
  }
  s.Blank();
  s.Verbatim(tl::kConcreteTitle);
  s.Blank();
  s.Filled(tl::kConcreteUnitWeight, {d.Gc});
  s.Blank();
  s.Filled(tl::kConcreteStrength, {d.Sck});
  s.Blank();
  for (long line : {tl::kAllowableTopRule, tl::kAllowableHeader, tl::kAllowableHeaderRule}) {
    s.Verbatim(line);
  }
  // Compression, tension, shear: the same order as the rows of allowable in the gathering.
  constexpr RowLines kAllowableRows[] = {
      {tl::kAllowableCompression, tl::kBelowAllowableCompression},
      {tl::kAllowableTension, tl::kBelowAllowableTension},
      {tl::kAllowableShear, tl::kAllowableClosingRule}};
  for (long r = 1; r <= 3; ++r) {
    s.Filled(kAllowableRows[r - 1].Row,
             {d.Allowable[r][kNormalState], d.Allowable[r][kSeismicState]});
    s.Verbatim(kAllowableRows[r - 1].Below);
  }
  s.Blank();
  s.Verbatim(tl::kWaterTitle);
  s.Blank();
  s.Filled(tl::kWaterUnitWeight, {d.Gw});
  s.Close();
}

// The trial-wedge method: its distribution, and δ of each state as the earth pressure uses it.
void WriteWedgeMethod(Section& s, const DesignConditions2ReportData& d) {
  namespace tl = template_lines::conditions_earth_pressure_method;
  // Ten slices is tested first, so the surcharge flag matters for the other wedge methods alone.
  const long distribution = d.Method == EarthPressureMethod::TenSlices ? tl::kTenSliceDistribution
                            : d.CoefficientWithSurcharge ? tl::kTrapezoidalDistribution
                                                         : tl::kTriangularDistribution;
  // The standard table shows the friction angle beside δ, the other one δ alone. Top rule, rows
  // and closing rule must come from the same set, so StandardDelta is tested again at the end.
  if (d.StandardDelta) {
    s.Verbatim(tl::kStandardDeltaMethod);
    s.Verbatim(distribution);
    s.Blank();
    for (long line :
         {tl::kStandardDeltaTopRule, tl::kStandardDeltaHeader, tl::kStandardDeltaHeaderRule}) {
      s.Verbatim(line);
    }
    s.Filled(tl::kStandardDeltaNormal, {d.Fai, d.Delta[kNormalState]});
    s.Verbatim(tl::kStandardDeltaSeparator);
  } else {
    s.Verbatim(tl::kInputDeltaMethod);
    s.Verbatim(distribution);
    s.Blank();
    s.Verbatim(tl::kDeltaNote);
    s.Blank();
    for (long line : {tl::kInputDeltaTopRule, tl::kInputDeltaHeader, tl::kInputDeltaHeaderRule}) {
      s.Verbatim(line);
    }
    s.Filled(tl::kInputDeltaNormal, {d.Delta[kNormalState]});
    s.Verbatim(tl::kInputDeltaSeparator);
  }
  // Tested before the kind of table, because this row replaces the seismic row of either one; the
  // note after the closing rule then explains it.
  if (d.SeismicAsNormal) {
    s.Filled(tl::kSeismicDeltaAsNormal, {d.Delta[kSeismicState]});
  } else if (d.StandardDelta) {
    s.Filled(tl::kStandardDeltaSeismic, {d.Fai, d.Delta[kSeismicState]});
  } else {
    s.Filled(tl::kInputDeltaSeismic, {d.Delta[kSeismicState]});
  }
  s.Verbatim(d.StandardDelta ? tl::kStandardDeltaClosingRule : tl::kInputDeltaClosingRule);
  if (d.SeismicAsNormal) {
    s.Blank();
    s.Verbatim(tl::kSeismicAsNormalNote);
  }
}

void WriteEarthPressureMethod(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  namespace tl = template_lines::conditions_earth_pressure_method;
  Section s(run, tl::kSection);
  s.Blank();
  s.Verbatim(tl::kHeading);
  s.Blank();
  // The wedge lines must not be reached for an entered distribution, since no δ was derived for
  // it.
  if (d.Method == EarthPressureMethod::UserDistribution) {
    s.Verbatim(tl::kUserDistribution);
  } else {
    WriteWedgeMethod(s, d);
  }
  // Independent of the method above: the cut slope is added after either text.
  if (d.CutSlope) {
    s.Blank();
    s.Verbatim(tl::kCutSlope);
    s.Blank();
    s.Filled(tl::kCutBoundary, {d.KiridoX});
    s.Blank();
    s.Filled(tl::kCutSlopeAngle, {d.KiridoTHT});
    s.Blank();
    s.Filled(tl::kCutFrictionAngle, {d.KiridoFai});
  }
  s.Close();
}

void WriteOtherLoads(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  // Leaves before the section exists, so a design without other loads gets neither the heading nor
  // an empty page.
  if (d.OtherLoads.empty()) return;
  namespace tl = template_lines::conditions_other_loads;
  Section s(run, tl::kSection);
  s.NewPage();
  s.Verbatim(tl::kHeading);
  s.Blank();
  for (long line : {tl::kSignNote, tl::kTopRule, tl::kHeader, tl::kHeaderUnits, tl::kHeaderRule}) {
    s.Verbatim(line);
  }
  const long count = static_cast<long>(d.OtherLoads.size());
  for (long i = 1; i <= count; ++i) {
    const OtherLoadRow& r = d.OtherLoads[i - 1];
    s.Filled(tl::kRow, {static_cast<double>(i), r.Pv, r.Ph, r.X, r.y}, {r.Name, r.Applies});
    // Rules stand between rows: three loads give two separators, and the closing rule follows the
    // third.
    if (i < count) s.Verbatim(tl::kSeparator);
  }
  s.Verbatim(tl::kClosingRule);
  s.Close();
}

// Takes no data: it states the formulas and symbols, and the results stand elsewhere in the
// report.
void WriteStressCheck(chapter_frame::ReportRun& run) {
  namespace tl = template_lines::conditions_stress_check;
  Section s(run, tl::kSection);
  s.NewPage();
  s.Verbatim(tl::kHeading);
  s.Blank();
  s.Verbatim(tl::kSectionNote);
  s.Blank();
  for (long line : {tl::kBendingNumerator, tl::kBendingFormula, tl::kBendingDenominator}) {
    s.Verbatim(line);
  }
  s.Blank();
  for (long line : {tl::kShearNumerator, tl::kShearFormula, tl::kShearDenominator}) {
    s.Verbatim(line);
  }
  for (long line : {tl::kAxialForceSymbol, tl::kMomentSymbol, tl::kShearForceSymbol,
                    tl::kAreaAndModulusSymbols, tl::kWidthAndDepthSymbols, tl::kStemSection,
                    tl::kToeSlabSection, tl::kShearKeySection, tl::kAllowables}) {
    s.Blank();
    s.Verbatim(line);
  }
  s.Close();
}

}  // namespace

DesignConditions2ReportData GatherDesignConditions2(const InputDesign& design) {
  const CInpZairyo& z = design.Zairyo;
  const CInpSpMethod& m = design.SpMethod;
  DesignConditions2ReportData d;
  d.Qa = design.Qa.Qa;
  d.Qae = design.Qa.Qae;
  d.PassiveConsidered = ConsidersPassiveResistance(design.Jyoken);
  d.PassiveZone = PassiveZoneHasDepth(design.Jyoken, design.Keijyo);
  d.D = design.Jyoken.D;
  d.Hs = design.Keijyo.Hs;
  // Row 0 and column 0 are fillers, so the indices agree with those the writer uses.
  const double soil[6][3] = {{},
                             {0, z.Gs, z.Gsf},
                             {0, z.Gsat, z.Gsatf},
                             {0, z.Gsd, z.Gsdf},
                             {0, z.Fai, z.Faif},
                             {0, z.C, z.Cf}};
  for (long r = 1; r <= 5; ++r) {
    for (long c = 1; c <= 2; ++c) d.Soil[r][c] = soil[r][c];
  }
  d.Gc = z.Gc;
  d.Sck = z.Sck;
  const double allowable[4][3] = {{}, {0, z.Sca, z.Scae}, {0, z.Scat, z.Scate}, {0, z.Tca, z.Tcae}};
  for (long r = 1; r <= 3; ++r) {
    // Columns 1 and 2 are read back as kNormalState and kSeismicState, so each row lists the
    // normal value before the seismic one.
    for (long s = 1; s <= 2; ++s) d.Allowable[r][s] = allowable[r][s];
  }
  d.Gw = z.Gw;
  d.Method = SpMethodDispatch(m);
  // Any code other than 1 counts as an entered δ and selects the other table.
  d.StandardDelta = m.DeltaSW == 1;
  d.SeismicAsNormal = SeismicEarthPressureAsNormal(m);
  d.CoefficientWithSurcharge = CoefficientIncludesSurcharge(m);
  d.Fai = z.Fai;
  // An entered distribution has no wedge to set up; Delta is then left as it was initialised, and
  // WriteEarthPressureMethod does not read it.
  if (d.Method != EarthPressureMethod::UserDistribution) {
    // δ is taken from the derived solver inputs, not from the entered fields, so the table shows
    // the angle the stability calculation works with.
    const wedge_setup::SolverInputs wedge =
        wedge_setup::Derive(design, wedge_setup::Frame::Stability);
    d.Delta[kNormalState] = wedge.State[kNormalState].Delta;
    d.Delta[kSeismicState] = wedge.State[kSeismicState].Delta;
  }
  d.CutSlope = CutSlopeConsidered(m);
  d.KiridoX = m.X;
  d.KiridoTHT = m.THT;
  d.KiridoFai = m.Fai;
  const colInpSonota& loads = design.Sonota.Gairyoku;
  // Exactly kMaxOtherLoads is still accepted. One more stops the gathering before any load is
  // copied, so the table is never printed cut short.
  if (loads.Count() > kMaxOtherLoads) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more other loads than the table holds");
  }
  for (const auto& load : loads) {
    // The braces fill OtherLoadRow by position: name, vertical and horizontal force, X, y, then
    // the state text. The name is padded here, so the writer prints it unchanged.
    d.OtherLoads.push_back({basToolsStd::PadByWidth(load->Name, kNameCentring), load->Pv, load->Ph,
                            load->X, load->y, AppliesText(load->Tekiyou)});
  }
  return d;
}

void WriteDesignConditions2(chapter_frame::ReportRun& run,
                            const DesignConditions2ReportData& data) {
  // Materials and the earth pressure method open with a blank line and no page break, so they rely
  // on WritePassive having started the page they share.
  WriteBearingCapacity(run, data);
  WritePassive(run, data);
  WriteMaterials(run, data);
  WriteEarthPressureMethod(run, data);
  WriteOtherLoads(run, data);
  WriteStressCheck(run);
}

bool PrintDesignConditions2(chapter_frame::ReportRun& run) {
  return chapter_frame::RunWriter(run, chapter_frame::kConditionLinesPerPage, [&] {
    // The gathering is an argument of the call, so it finishes before the first section is
    // written; an error in it leaves nothing of this part in the print file.
    WriteDesignConditions2(run, GatherDesignConditions2(*checked::Present(run.Design())));
  });
}

}  // namespace basResOutJyoken2
