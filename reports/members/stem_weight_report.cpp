#include "reports/members/stem_weight_report.h"

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "design/calculation_results.h"
#include "design/wall_weight.h"
#include "print/template_lines/members.h"

namespace basResOutTateWeight {
namespace {

using chapter_frame::Section;

// The section a table is written in: without seismic cases, or with them (the centroid heights,
// He, and a header that adds the note on x and y).
struct StemWeightSection {
  const char* Key;
  long ChapterTitle, Heading, Method;
  template_lines::WeightTableLines Table;
};
namespace normal = template_lines::stem_weights_normal;
namespace seismic = template_lines::stem_weights_seismic;
constexpr StemWeightSection kNormalSection{normal::kSection, normal::kChapterTitle,
                                           normal::kHeading, normal::kMethod, normal::kTable};
constexpr StemWeightSection kSeismicSection{seismic::kSection, seismic::kChapterTitle,
                                            seismic::kHeading, seismic::kMethod, seismic::kTable};

void PrintHead(Section& s, const StemWeightSection& lines, const StemWeightReportData& data,
               const StemFigureEntry& figure) {
  s.Verbatim(lines.ChapterTitle);
  s.Blank();
  s.Verbatim(lines.Heading);
  s.Blank();
  s.Verbatim(lines.Method);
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
  data.Blocks = chapter_frame::GatherWeightTable(wc.Weight, kWallVolumeDigits);
  data.He = wc.He;
  return data;
}

void WriteStemWeights(chapter_frame::ReportRun& run, const StemWeightReportData& data,
                      const StemFigureEntry& figure) {
  // W = ΣW; x = ΣW·x / W from the stem's front face; seismic: He = W·kH, y = ΣW·y / W above the
  // stem base.
  const StemWeightSection& lines = data.Seismic ? kSeismicSection : kNormalSection;
  const template_lines::WeightTableLines& layout = lines.Table;
  Section s(run, lines.Key);
  PrintHead(s, lines, data, figure);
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
