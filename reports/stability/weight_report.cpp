/*
 * Prints the block weights of the wall body and of the soil over the toe, for one or both load
 * states. The entry decides which states print, then gathers and writes them one after the other,
 * normal first, so an error in the seismic data can come after the normal section is out.
 * Whichever section comes first must carry the chapter heading, so each writer is told whether the
 * other one prints. The table helpers are shared by both, with the line layout of the section
 * passed in.
 */
#include "reports/stability/weight_report.h"

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "design/toe_soil_weight.h"
#include "design/wall_weight.h"
#include "design/weight_item.h"
#include "print/template_lines/stability.h"

namespace basResOutAntWeight {
namespace {

using chapter_frame::Section;

// The wall body's table, named when the soil over the toe has a table too, with its weight and
// centroid.
// The two sections number these lines alike.
void PrintBodyTable(Section& s, const WeightReportData& data,
                    const template_lines::WeightTableLines& layout) {
  namespace tl = template_lines::normal_weights;
  // Stops the build when the two numberings drift apart. Without it a seismic section would print
  // whatever line has the normal section's number.
  static_assert(tl::kBodyTitle == template_lines::seismic_weights::kBodyTitle);
  if (data.Wsf.Rows.empty()) {
    chapter_frame::PrintWeightTable(s, data.Wc, layout);
  } else {
    chapter_frame::PrintWeightTable(s, data.Wc, layout, tl::kBodyTitle, 1);
  }
  chapter_frame::PrintTotalWeight(s, data.Wc, layout);
  chapter_frame::PrintCentroid(s, data.Wc, layout, data.KH, data.WcHe);
}

// The soil over the toe, when there is any: its table and its weight, after the wall body's on
// the same page when they fit there.
void PrintSoilTable(Section& s, const WeightReportData& data,
                    const template_lines::WeightTableLines& layout) {
  namespace tl = template_lines::normal_weights;
  static_assert(tl::kFrontSoilTitle == template_lines::seismic_weights::kFrontSoilTitle);
  if (data.Wsf.Rows.empty()) return;
  chapter_frame::PrintWeightTable(s, data.Wsf, layout, tl::kFrontSoilTitle, 2);
  chapter_frame::PrintTotalWeight(s, data.Wsf, layout);
}

// The chapter's and the section's headings: the weight tables open the stability chapter. The
// two sections number these lines alike.
void PrintChapterHead(Section& s) {
  namespace tl = template_lines::normal_weights;
  // Guards both headings, since WriteSeismicWeights also opens the chapter through this function
  // when no normal section precedes it.
  static_assert(tl::kChapterTitle == template_lines::seismic_weights::kChapterTitle &&
                tl::kSectionTitle == template_lines::seismic_weights::kSectionTitle);
  s.Verbatim(tl::kChapterTitle);
  s.Blank();
  s.Verbatim(tl::kSectionTitle);
}

}  // namespace

WeightReportData GatherWeights(double kh, const colWeightItem& wc, double he,
                               const colWeightItem& wsf) {
  WeightReportData data;
  data.KH = kh;
  data.Wc = chapter_frame::GatherWeightTable(wc, kWallVolumeDigits);
  data.WcHe = he;
  // With a count of 2 or less the soil table keeps no rows, and that emptiness is what
  // PrintBodyTable and PrintSoilTable test: the soil table is left out and the body table loses
  // its title. A count of 3 is the first that is gathered.
  if (wsf.Count() > 2) data.Wsf = chapter_frame::GatherWeightTable(wsf, kFrontSoilVolumeDigits);
  return data;
}

// At least one flag is true in each of the four combinations, so the chapter heading is printed in
// any case. With front ground and seismic cases both are true; a seismic design without front
// ground gives {false, true}.
WeightTablesPrinted DecideWeightTables(const InputDesign& design) {
  const bool seismic = HasSeismicCases(design.Jyoken);
  if (HasFrontGround(design.Keijyo)) return {true, seismic};
  return {!seismic, seismic};
}

void WriteNormalWeights(chapter_frame::ReportRun& run, const WeightReportData& data,
                        bool seismicFollows, const BlockFigureEntry& figure) {
  namespace tl = template_lines::normal_weights;
  Section s(run, tl::kSection);
  PrintChapterHead(s);
  // The state is named only when there is a second one to tell it from.
  if (seismicFollows) {
    s.Blank();
    s.Verbatim(tl::kStateTitle);
  }
  s.Blank();
  s.Verbatim(tl::kMethodNote);
  s.Blank(2);
  // The figure is drawn while the argument is evaluated, so its page file is known before the line
  // that refers to it is written. The height stands twice and must stay equal.
  s.FigureRefLine(figure(run, 1, 120, 100), 100);
  s.Blank();
  PrintBodyTable(s, data, tl::kTable);
  PrintSoilTable(s, data, tl::kTable);
  s.Close();
}

void WriteSeismicWeights(chapter_frame::ReportRun& run, const WeightReportData& data,
                         bool normalWritten, const BlockFigureEntry& figure) {
  namespace tl = template_lines::seismic_weights;
  Section s(run, tl::kSection);
  // After a normal section the chapter is already open, so a new page and the state's title are
  // enough. Otherwise this section opens the chapter itself and goes without a state title.
  if (normalWritten) {
    s.NewPage();
    s.Verbatim(tl::kStateTitle);
  } else {
    PrintChapterHead(s);
  }
  s.Blank();
  s.Verbatim(tl::kMethodNote);
  s.Blank(2);
  s.FigureRefLine(figure(run, 2, 120, 100), 100);
  PrintBodyTable(s, data, tl::kTable);
  PrintSoilTable(s, data, tl::kTable);
  s.Close();
}

WeightReportData GatherWeightState(const InputDesign& design, const CalculationResults& results,
                                   long loadState) {
  const long s = LoadStateIndex(loadState);
  const clsWc& wc = *checked::Present(results.gWc[s]);
  // The soil object must exist even when there is no soil over the toe; that case shows in its
  // short list, not in a missing object.
  const clsWsf& wsf = *checked::Present(results.gWsf[s]);
  return GatherWeights(design.Jyoken.KH, wc.Weight, wc.He, wsf.Weight);
}

bool PrintStabilityWeights(chapter_frame::ReportRun& run, const BlockFigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    const InputDesign& design = *checked::Present(run.Design());
    const CalculationResults& results = *checked::Present(run.Results());
    const WeightTablesPrinted printed = DecideWeightTables(design);
    // Each writer gets the other state's flag. An error in the normal part leaves the callback, so
    // the seismic part never runs on a false claim that the normal one was written.
    if (printed.Normal) {
      WriteNormalWeights(run, GatherWeightState(design, results, kNormalState), printed.Seismic,
                         figure);
    }
    if (printed.Seismic) {
      WriteSeismicWeights(run, GatherWeightState(design, results, kSeismicState), printed.Normal,
                          figure);
    }
  });
}

}  // namespace basResOutAntWeight
