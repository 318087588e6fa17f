// The first section of the chapter たて壁の設計: the weight of the stem (the body above the
// footing) block by block with its block figure, the total weight and the lever arm of its
// centroid from the stem's front face, and in a seismic design the inertia force and the height
// of the centroid above the stem base. Lengths m, volumes m³, unit weights kN/m³, weights kN,
// moments kN·m, per metre of wall, as the calculation stored them.
#pragma once

#include <functional>
#include <string>

#include "print/figures/stem_block_figure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/frame/weight_block_table.h"

struct InputDesign;
struct CalculationResults;

namespace basResOutTateWeight {

// The stem block figure: the page file's path, "" when it could not be drawn.
using StemFigureEntry =
    std::function<std::string(chapter_frame::ReportRun&, double widthMm, double heightMm)>;

struct StemWeightReportData {
  double KH = 0;
  bool Seismic = false;  // the design has a seismic stem case: print the inertia force
  chapter_frame::WeightTable Blocks;
  double He = 0;  // inertia force of the stem, kN
};

// The stem weights of the calculation. Error 91 when the results lack them or their row
// "単位幅当り", 9 for more than 20 block rows.
StemWeightReportData GatherStemWeights(const InputDesign& design,
                                       const CalculationResults& results);

void WriteStemWeights(chapter_frame::ReportRun& run, const StemWeightReportData& data,
                      const StemFigureEntry& figure);

// The entry: the section that opens the stem chapter's print file. True when it was written,
// false after a run-time error, the print file keeping what was written before it.
bool PrintStemWeights(chapter_frame::ReportRun& run,
                      const StemFigureEntry& figure = basZuBlockTate::MakeStemBlockFigure);

}  // namespace basResOutTateWeight
