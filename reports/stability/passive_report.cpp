/*
 * Turns the stored Coulomb results of the front soil into printed sections, in two steps that stay
 * apart. Gathering first copies the flags, depths, layers, parts and resultants into a plain
 * PassiveReportData; the writers then print from that copy and never go back to the results. The
 * call order fixes the layout: the head opens a page, the normal explanation and layer table
 * continue below it, and the force section takes a page of its own before the seismic state starts
 * another.
 */
#include "reports/stability/passive_report.h"

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "design/calculation_results.h"
#include "earth_pressure/coulomb.h"
#include "print/heading_numbering.h"
#include "print/report_writer.h"
#include "print/template_lines/passive.h"
#include "reports/frame/paged_row_table.h"

namespace basResOutAntSpp {
namespace {

using chapter_frame::Section;

// The passive figure's line ends in two blanks before the marker, not six.
constexpr long kFigureTailIndent = 2;

// The state named in the heading of its horizontal-force page.
const char* StateName(long state) { return state == kNormalState ? "（常時）" : "（地震時）"; }

// The head of the passive-resistance sections, and the one line that stands for them when no
// front soil lies below the ignored depth.
void PrintHead(chapter_frame::ReportRun& run, const PassiveReportData& data) {
  namespace tl = template_lines::passive_head;
  Section s(run, tl::kSection);
  s.NewPage();
  s.Verbatim(tl::kTitle);
  s.Blank();
  // Both ways out close the section themselves. This one ends the chapter's passive part, because
  // WritePassiveResistance tests the same flag and returns straight after the head.
  if (!data.HasZone) {
    s.Filled(tl::kNoZone, {data.Hs, data.D});
    s.Close();
    return;
  }
  s.Filled(tl::kIgnoredDepth, {data.D});
  s.Blank();
  s.Verbatim(tl::kMethodNote);
  s.Blank();
  s.Close();
}

// The explanation of a state: the coefficient and intensity formulas.
void PrintExplanation(chapter_frame::ReportRun& run, const PassiveReportData& data, long state) {
  namespace tl = template_lines::passive_normal_explanation;
  namespace seismic = template_lines::passive_seismic_explanation;
  // The code below takes these line numbers from the normal section's names for both states, so a
  // template change that moved them in one section would print wrong lines in the other. The last
  // note line is left out because it is chosen by state in the loop.
  static_assert(tl::kStateTitle == seismic::kStateTitle &&
                tl::kIntensityTitle == seismic::kIntensityTitle &&
                tl::kFormulaFirst == seismic::kFormulaFirst &&
                tl::kFormulaLast == seismic::kFormulaLast && tl::kNoteFirst == seismic::kNoteFirst);
  const bool normal = state == kNormalState;
  Section s(run, normal ? tl::kSection : seismic::kSection);
  // The normal state has no page break here, since PrintHead has already opened the page it
  // continues on.
  if (!normal) {
    s.NewPage();
    s.Verbatim(tl::kStateTitle);
  } else if (data.Seismic) {
    s.Verbatim(tl::kStateTitle);  // the state is named only when a second one follows
  }
  s.Blank();
  s.Verbatim(tl::kIntensityTitle);
  s.Blank();
  for (long line = tl::kFormulaFirst; line <= tl::kFormulaLast; ++line) s.Verbatim(line);
  for (long line = tl::kNoteFirst; line <= (normal ? tl::kNoteLast : seismic::kNoteLast); ++line) {
    s.Blank();
    s.Verbatim(line);
  }
  s.Close();
}

}  // namespace

PassiveStateData GatherPassiveState(const CSpCoulomb& passive) {
  // Checked before any row is copied: 10 layers pass, an 11th raises the error.
  if (passive.Jiban.Count() > kMaxPassiveLayers) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more passive layers than a table holds");
  }
  PassiveStateData data;
  for (const auto& j : passive.Jiban) {
    // Filled by position, and all fifteen fields are doubles, so the order must follow the
    // declaration of PassiveLayerRow. Two swapped values would still compile and print in each
    // other's columns.
    data.Layers.push_back({j->H, j->Gs, j->GH, j->GHU, j->GHL, j->KhU, j->KhL, j->TU, j->TL, j->Fai,
                           j->CU, j->KaU, j->KaL, j->PaU, j->PaL});
  }
  data.Parts = chapter_frame::GatherPressureParts(passive.Pressure);
  // The stored resultant is copied, not summed from the parts, so the total row shows the
  // calculation's own figure.
  data.Ph = passive.Ph;
  return data;
}

PassiveReportData GatherPassive(const InputDesign& design, const CalculationResults& results) {
  PassiveReportData data;
  data.Considered = ConsidersPassiveResistance(design.Jyoken);
  // Returns before the results are touched, so they need not hold either state in this case.
  if (!data.Considered) return data;
  data.HasZone = PassiveZoneHasDepth(design.Jyoken, design.Keijyo);
  data.Seismic = HasSeismicCases(design.Jyoken);
  data.D = design.Jyoken.D;
  data.Hs = design.Keijyo.Hs;
  // Runs whatever HasZone and Seismic say. Without seismic cases State[2] is filled all the same,
  // and the writer stops before printing it.
  for (long state : {kNormalState, kSeismicState}) {
    data.State[state] = GatherPassiveState(*checked::Present(results.gSpCoulomb[state]));
  }
  return data;
}

void WriteLayerTable(chapter_frame::ReportRun& run, const PassiveReportData& data, long state) {
  const bool normal = state == kNormalState;
  const std::vector<PassiveLayerRow>& layers = data.State[state].Layers;
  namespace tl = template_lines::passive_normal_layers;
  namespace seismic = template_lines::passive_seismic_layers;
  // Title and first head line are shared by both layouts; the last head line may differ and is
  // picked by state below.
  static_assert(tl::kTitle == seismic::kTitle && tl::kTableHeadFirst == seismic::kTableHeadFirst);
  Section s(run, normal ? tl::kSection : seismic::kSection);
  const long headerLast = normal ? tl::kTableHeadLast : seismic::kTableHeadLast;
  chapter_frame::PagedRowTableLines table;
  table.BlanksBefore = 1;
  table.Lead = [&] { s.Verbatim(tl::kTitle); };
  table.Header = [&] {
    for (long line = tl::kTableHeadFirst; line <= headerLast; ++line) s.Verbatim(line);
  };
  table.Row = [&](long row) {
    // Rows count from 1 and the vector from 0: row 1 reads layers[0].
    const PassiveLayerRow& j = layers[row - 1];
    const double number = static_cast<double>(row);  // the position in the table, on any page
    // A layer takes three printed lines: its top values, its own properties, its bottom values.
    // The normal layout shows one coefficient, KaU, on the middle line, while the seismic one
    // shows KaU and KaL at the two edges.
    if (normal) {
      s.Filled(tl::kTopRow, {j.GHU, j.PaU});
      s.Filled(tl::kLayerRow, {number, j.H, j.Gs, j.GH, j.Fai, j.CU, j.KaU});
      s.Filled(tl::kBottomRow, {j.GHL, j.PaL});
    } else {
      s.Filled(seismic::kTopRow, {j.GHU, j.KhU, j.TU, j.KaU, j.PaU});
      s.Filled(seismic::kLayerRow, {number, j.H, j.Gs, j.GH, j.Fai, j.CU});
      s.Filled(seismic::kBottomRow, {j.GHL, j.KhL, j.TL, j.KaL, j.PaL});
    }
  };
  table.Separator = [&] { s.Verbatim(normal ? tl::kRowSeparator : seismic::kRowSeparator); };
  table.Closing = [&] { s.Verbatim(normal ? tl::kClosingRule : seismic::kClosingRule); };
  chapter_frame::PagedRowTable(s, static_cast<long>(layers.size()), table);
  s.Close();
}

void WriteHorizontalForce(chapter_frame::ReportRun& run, const PassiveReportData& data, long state,
                          const PassiveFigureEntry& figure) {
  const chapter_frame::PressurePartsData& parts = data.State[state].Parts;
  namespace tl = template_lines::passive_force;
  Section s(run, tl::kSection);
  s.NewPage();
  s.Filled(tl::kTitle, {}, {StateName(state)});
  s.Blank(2);
  // The height is given twice, to the drawing and to the line that places it, and the two must
  // stay equal. The figure is made first, as its path goes into that line.
  s.FigureRefLine(figure(run, state, 100, 50), 50, kFigureTailIndent);
  chapter_frame::PagedRowTableLines table;
  table.Header = [&] {
    for (long line = tl::kTable.HeadFirst; line <= tl::kTable.HeadLast; ++line) s.Verbatim(line);
  };
  table.Row = [&](long row) {
    const chapter_frame::PressurePartRow& p = parts.Parts[row - 1];
    // A part of another kind has no row line; its label is used up all the same.
    const long line = chapter_frame::PartRowLine(tl::kTable, p.Section);
    if (line == 0) return;
    s.Filled(line, {p.H, p.p, p.Pi}, {basResOutPrn::CircledLabel(row)});
  };
  table.Separator = [&] { s.Verbatim(tl::kTable.RowSeparator); };
  table.Totals = [&] {
    s.Verbatim(tl::kTable.TotalsRule);
    s.Filled(tl::kTable.TotalsRow, {data.State[state].Ph});
  };
  table.Closing = [&] { s.Verbatim(tl::kTable.ClosingRule); };
  chapter_frame::PagedRowTable(s, static_cast<long>(parts.Parts.size()), table);
  s.Close();
}

void WritePassiveResistance(chapter_frame::ReportRun& run, const PassiveReportData& data,
                            const PassiveFigureEntry& figure) {
  if (!data.Considered) return;
  PrintHead(run, data);
  if (!data.HasZone) return;  // no figure of a zone without depth
  for (long state : {kNormalState, kSeismicState}) {
    // Leaving the loop is enough because the seismic state comes last.
    if (state == kSeismicState && !data.Seismic) break;
    PrintExplanation(run, data, state);
    WriteLayerTable(run, data, state);
    WriteHorizontalForce(run, data, state, figure);
  }
}

bool PrintPassiveResistance(chapter_frame::ReportRun& run, const PassiveFigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    // Gathering finishes before the first section opens, so a missing state or too many layers
    // stops the run with none of these sections begun.
    const PassiveReportData data =
        GatherPassive(*checked::Present(run.Design()), *checked::Present(run.Results()));
    WritePassiveResistance(run, data, figure);
  });
}

}  // namespace basResOutAntSpp
