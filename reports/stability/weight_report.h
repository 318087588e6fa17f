// The weight tables that open the stability chapter: per load state the block-division figure,
// the table of the wall-body blocks and, when there is soil over the toe, the table of its blocks
// on a page of its own, with the total weight, the lever arm of the centroid from the toe and, in
// the seismic state, the inertia force and the height of the centroid. Lengths m, volumes m³,
// unit weights kN/m³, weights kN, moments kN·m, per metre of wall, as the calculation stored them.
#pragma once

#include <functional>
#include <string>

#include "print/figures/block_figure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/frame/weight_block_table.h"

class colWeightItem;
struct InputDesign;
struct CalculationResults;

namespace basResOutAntWeight {

// The block-division figure of a state: the page file's path, "" when it could not be drawn.
using BlockFigureEntry = std::function<std::string(chapter_frame::ReportRun&, long loadState,
                                                   double widthMm, double heightMm)>;

using chapter_frame::WeightTable;

struct WeightReportData {
  double KH = 0;
  WeightTable Wc;   // wall body; its centroid from the toe and above the base
  double WcHe = 0;  // inertia force of the wall body, kN
  WeightTable Wsf;  // soil over the toe; no rows when there is none
};

// One state's tables, the volumes of each with the decimals its body keeps them with. Error 9 for
// more than 20 block rows, 91 for a wall-body list without its row "単位幅当り" (or a front-soil
// list with blocks but without it).
WeightReportData GatherWeights(double kh, const colWeightItem& wc, double he,
                               const colWeightItem& wsf);

// Which tables print: with front ground (HasFrontGround) the normal one, and the seismic one when
// the design is seismic (HasSeismicCases); without, exactly one: the seismic one when the design
// is seismic, else the normal one.
struct WeightTablesPrinted {
  bool Normal = false;
  bool Seismic = false;
};
WeightTablesPrinted DecideWeightTables(const InputDesign& design);

// The normal-state section (opening the chapter) and the seismic-state section.
void WriteNormalWeights(chapter_frame::ReportRun& run, const WeightReportData& data,
                        bool seismicFollows, const BlockFigureEntry& figure);
void WriteSeismicWeights(chapter_frame::ReportRun& run, const WeightReportData& data,
                         bool normalWritten, const BlockFigureEntry& figure);

// One state's tables from the calculation: error 91 when its weights are missing.
WeightReportData GatherWeightState(const InputDesign& design, const CalculationResults& results,
                                   long loadState);

// The entry: the tables DecideWeightTables chooses, each state gathered just before its section
// is written (a state that is not printed is never read). True when they were written, false
// after a run-time error, the print file keeping what was written before it. `figure` draws the
// block-division figure of each state.
bool PrintStabilityWeights(chapter_frame::ReportRun& run,
                           const BlockFigureEntry& figure = basZuBlock::MakeBlockFigure);

}  // namespace basResOutAntWeight
