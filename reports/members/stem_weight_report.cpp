#include "reports/members/stem_weight_report.h"

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "design/calculation_results.h"
#include "design/wall_weight.h"

namespace basResOutTateWeight {
namespace {

using chapter_frame::Section;

// The normal section: header lines 4 … 8; the seismic one adds the note on x and y: 4 … 9.
constexpr chapter_frame::WeightTableLines kNormalTable{4, 8, false};
constexpr chapter_frame::WeightTableLines kSeismicTable{4, 9, true};

void PrintHead(Section& s, const StemWeightReportData& data, const StemFigureEntry& figure) {
  s.Run().gPageLineCount = 0;  // the first section of the chapter's file: no form feed
  s.Verbatim(1);
  s.Blank();
  s.Verbatim(2);
  s.Blank();
  s.Verbatim(3);
  s.Blank(2);
  s.FigureRefLine(figure(s.Run(), 120, 100), 100);
  if (!data.Seismic) s.Blank();
}

// W = ΣW; x = ΣW·x / W from the stem's front face.
void PrintWeightTable1(chapter_frame::ReportRun& run, const StemWeightReportData& data,
                       const StemFigureEntry& figure) {
  Section s(run, "たて壁_重量(1)");
  PrintHead(s, data, figure);
  chapter_frame::PrintWeightTable(s, data.Blocks, kNormalTable);
  s.Blank();
  s.Filled(15, {data.Blocks.Weight});
  s.Blank();
  s.Filled(16, {data.Blocks.Mx});
  s.Filled(17, {data.Blocks.X});
  s.Filled(18, {data.Blocks.Weight});
  s.Close();
}

// As the normal section, with He = W·kH and y = ΣW·y / W above the stem base.
void PrintWeightTable2(chapter_frame::ReportRun& run, const StemWeightReportData& data,
                       const StemFigureEntry& figure) {
  Section s(run, "たて壁_重量(2)");
  PrintHead(s, data, figure);
  chapter_frame::PrintWeightTable(s, data.Blocks, kSeismicTable);
  s.Blank();
  s.Filled(16, {data.Blocks.Weight});
  s.Blank();
  s.Filled(17, {data.Blocks.Weight, data.KH, data.He});
  s.Blank();
  s.Filled(18, {data.Blocks.Mx});
  s.Filled(19, {data.Blocks.X});
  s.Filled(20, {data.Blocks.Weight});
  s.Blank();
  s.Filled(21, {data.Blocks.My});
  s.Filled(22, {data.Blocks.y});
  s.Filled(23, {data.Blocks.Weight});
  s.Close();
}

}  // namespace

StemWeightReportData GatherStemWeights(const InputDesign& design,
                                       const CalculationResults& results) {
  const clsWc& wc = *checked::Present(results.gTateWc);
  StemWeightReportData data;
  data.KH = design.Jyoken.KH;
  data.Seismic = HasSeismicCases(design.Jyoken);
  data.Blocks = chapter_frame::GatherWeightTable(wc.Weight);
  data.He = wc.He;
  return data;
}

void WriteStemWeights(chapter_frame::ReportRun& run, const StemWeightReportData& data,
                      const StemFigureEntry& figure) {
  if (data.Seismic) {
    PrintWeightTable2(run, data, figure);
  } else {
    PrintWeightTable1(run, data, figure);
  }
}

bool PrintStemWeights(chapter_frame::ReportRun& run, const StemFigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteStemWeights(
        run, GatherStemWeights(*checked::Present(run.Design), *checked::Present(run.Results)),
        figure);
  });
}

}  // namespace basResOutTateWeight
