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
  s.Verbatim(1);
  s.Blank();
  s.Verbatim(2);
  s.Blank();
  s.Verbatim(3);
  s.Blank(2);
  s.FigureRefLine(figure(s.Run(), 120, 100), 100);
  if (!data.Seismic) s.Blank();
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
  // W = ΣW; x = ΣW·x / W from the stem's front face; seismic: He = W·kH, y = ΣW·y / W above the
  // stem base.
  const chapter_frame::WeightTableLines& layout = data.Seismic ? kSeismicTable : kNormalTable;
  Section s(run, data.Seismic ? "たて壁_重量(2)" : "たて壁_重量(1)");
  PrintHead(s, data, figure);
  chapter_frame::PrintWeightTable(s, data.Blocks, layout);
  chapter_frame::PrintTotalWeight(s, data.Blocks, layout);
  chapter_frame::PrintCentroid(s, data.Blocks, layout, data.KH, data.He);
  s.Close();
}

bool PrintStemWeights(chapter_frame::ReportRun& run, const StemFigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteStemWeights(
        run, GatherStemWeights(*checked::Present(run.Design()), *checked::Present(run.Results())),
        figure);
  });
}

}  // namespace basResOutTateWeight
