/*
 * Turns the stored ten-slice wedge searches into printable rows and writes them for the stability
 * or the stem chapter. The entry picks the chapter's result set, copies the printed load states
 * into one TenSliceReportData and only then starts writing, so the writers work from that copy and
 * not from the calculation objects. For each printed state the slice table and thrust formula come
 * first, then the crack depth, then the force section. Normal has to precede seismic, because the
 * chapter title and method lines are written in the normal pass alone.
 */
#include "reports/stability/ten_slice_report.h"

#include <vector>

#include "core/angles.h"
#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice.h"
#include "earth_pressure/trial_wedge.h"
#include "print/template_lines/earth_pressure.h"

namespace basResOutAntSpTryX {

using wedge_setup::Frame;

namespace {

using chapter_frame::Section;

// Whether the governing trial at slice record r used less than the wall friction given: the lower
// wedge of two kept on its base.
bool ReducedAt(const TenSliceCase& c, std::size_t r) {
  return earth_pressure_sections::WallFrictionReduced(c.Slices[r].Delta, c.GivenDelta);
}

void PrintSlices(chapter_frame::ReportRun& run, const TenSliceReportData& data, long state) {
  namespace tl = template_lines::ten_slices;
  const TenSliceCase& c = data.Case[state];
  Section s(run, tl::kSection);
  s.NewPage();
  if (state == kNormalState) {
    s.Verbatim(tl::kTitle);
    s.Blank();
    s.Verbatim(tl::kMethodFirst);
    s.Verbatim(tl::kMethodSecond);
    // The normal state gets a heading of its own only when a seismic one follows; printed alone,
    // it stands directly under the section title.
    if (data.Printed[kSeismicState]) {
      s.Blank();
      s.Verbatim(tl::kNormalTitle);
    }
  } else {
    s.Verbatim(tl::kSeismicTitle);
  }
  s.Blank();
  for (long line = tl::kTableTitle; line <= tl::kTableHeadLast; ++line) s.Verbatim(line);
  for (std::size_t r = 0; r < c.Slices.size(); ++r) {
    const SliceRow& x = c.Slices[r];
    // The row number is the record's index, so the top level prints as 0 and the last of eleven
    // records as 10.
    s.Filled(tl::kSliceRow, {static_cast<double>(r), x.y, x.H, x.Omega, x.W, x.U, x.CL, x.Pa, x.Pah,
                             x.DeltaPah, x.phi});
    // Separators go between rows only. Writing r + 1 < size avoids size() - 1, which wraps around
    // for an empty unsigned count.
    if (r + 1 < c.Slices.size()) s.Verbatim(tl::kRowSeparator);
  }
  s.Verbatim(tl::kClosingRule);
  for (long line = tl::kSymbolsFirst; line <= tl::kSymbolsLast; ++line) s.Verbatim(line);
  // Pa = ((W − U)·sin(ω − φ) − C·L·cos φ) / cos(ω − φ − δ − α), or with We·sin(ω − φ + θ).
  s.KeptTogether([&] {
    s.Blank();
    // The formula follows the form the searches worked with, not the load state, so the printed
    // terms match the way Pa was computed.
    if (!c.SeismicForm) {
      for (long line = tl::kFormulaFirst; line <= tl::kFormulaLast; ++line) s.Verbatim(line);
    } else {
      for (long line = tl::kSeismicFormulaFirst; line <= tl::kSeismicFormulaLast; ++line) {
        s.Verbatim(line);
      }
      s.Filled(tl::kSeismicAngle, {c.KH, c.Theta});
    }
    s.Filled(tl::kAngles, {c.Fai, c.GivenDelta, c.Force.Jei});
    s.Verbatim(tl::kAngleNote);
    if (c.CutSlope) {
      s.Verbatim(tl::kCutSlopeNoteFirst);
      s.Verbatim(tl::kCutSlopeNoteSecond);
    }
    // The levels whose lower wedge kept its base under a smaller wall friction, in Pa and Pah.
    for (std::size_t r = 1; r < c.Slices.size(); ++r) {
      // Starts at 1 because the top record has no wedge and its Delta says nothing about friction.
      // The number printed is the table's row number.
      if (!ReducedAt(c, r)) continue;
      s.Filled(tl::kReducedWallFriction, {static_cast<double>(r), c.GivenDelta, c.Slices[r].Delta});
    }
  });
  s.Close();
}

TenSliceReportData Collect(const InputDesign& design, const ByLoadState<CSpTry>& searches,
                           const ByLoadState<Collection<clsSpTryXPhi>>& slices,
                           const ByLoadState<clsSpInp>& distributions, Frame frame) {
  TenSliceReportData data;
  data.Frame = frame;
  // Only the seismic flag is decided here; the normal one keeps its default of true.
  data.Printed[kSeismicState] = TenSliceReportShowsSeismic(design.Jyoken);
  std::vector<chapter_frame::PressurePartsData*> forces;
  for (long state : {kNormalState, kSeismicState}) {
    if (!data.Printed[state]) continue;
    data.Case[state] =
        GatherCase(*checked::Present(searches[state]), *checked::Present(slices[state]),
                   *checked::Present(distributions[state]));
    // Points into data's own fixed array, so the pointers hold until the function returns; they
    // must not be kept beyond it.
    forces.push_back(&data.Case[state].Force.Parts);
  }
  // Takes the parts of all printed states together, so it has to wait until the loop has gathered
  // them.
  chapter_frame::ShareColumnDecimals(forces);
  return data;
}

}  // namespace

TenSliceCase GatherCase(const CSpTry& search, const Collection<clsSpTryXPhi>& slices,
                        const clsSpInp& distribution) {
  TenSliceCase c;
  c.KH = search.KH;
  // For example kh = 0.2 gives atan(0.2) = 0.1974 rad, stored as 11.31 degrees.
  c.Theta = ToDeg(checked::Atan(search.KH));
  c.SeismicForm = WedgeSearchIsSeismic(search.KH);
  c.Gs = search.Gs;
  c.C = search.C;
  c.Fai = search.Fai;
  c.Zc = search.Zc;
  c.CutSlope = search.IsKirido;
  // The drivers give every search one wall friction (DeltaSW 1).
  c.GivenDelta = search.Delta;
  // Checked before any row is copied: 30 records pass, 31 raise the error.
  if (slices.Count() > kMaxSlices) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more slice records than the slice table holds");
  }
  for (const auto& x : slices) {
    // The values are matched to SliceRow by position. All are doubles, so a changed field order
    // would still compile and put numbers in the wrong columns.
    c.Slices.push_back(
        {x->y, x->H, x->Omega, x->W, x->U, x->CL, x->Pa, x->Pah, x->DeltaPah, x->phi, x->Delta});
  }
  c.Force = earth_pressure_sections::GatherForce(distribution,
                                                 earth_pressure_sections::kTenSliceCopy.MaxParts);
  // The distribution's δ is its last level's.
  if (!c.Slices.empty() && ReducedAt(c, c.Slices.size() - 1)) {
    c.Force.ReducedDeltaDecimals = 2;
  }
  return c;
}

TenSliceReportData CollectStabilityWedges(const InputDesign& design,
                                          const CalculationResults& results) {
  return Collect(design, results.gSpTry, results.gSpTryXPhi, results.gSpTryXInp, Frame::Stability);
}

TenSliceReportData CollectStemWedges(const InputDesign& design, const CalculationResults& results) {
  return Collect(design, results.gTateSpTry, results.gTateSpTryXPhi, results.gTateSpTryXInp,
                 Frame::Stem);
}

void WriteNonlinear(chapter_frame::ReportRun& run, const TenSliceReportData& data,
                    const earth_pressure_sections::FigureEntry& figure) {
  for (long state : {kNormalState, kSeismicState}) {
    if (!data.Printed[state]) continue;
    PrintSlices(run, data, state);
    const TenSliceCase& c = data.Case[state];
    earth_pressure_sections::PrintCrackDepth(run, c.C, c.Fai, c.Gs, c.Zc);
    earth_pressure_sections::PrintForceSection(run, earth_pressure_sections::kTenSliceCopy,
                                               data.Frame, state, c.Force, figure);
  }
}

bool PrintNonlinear(chapter_frame::ReportRun& run, Frame frame,
                    const earth_pressure_sections::FigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    // Fetched inside the callback so that an error raised here is handled by RunWriter like one
    // raised while writing.
    const InputDesign& design = *checked::Present(run.Design());
    const CalculationResults& results = *checked::Present(run.Results());
    const TenSliceReportData data = frame == Frame::Stability
                                        ? CollectStabilityWedges(design, results)
                                        : CollectStemWedges(design, results);
    WriteNonlinear(run, data, figure);
  });
}

}  // namespace basResOutAntSpTryX
