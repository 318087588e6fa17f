// The earth-pressure sections of the stability and stem chapters: every line their writers print,
// with the fields each fills.
#include "tests/reports/frame/template_lint.h"

namespace {

// Lines of the ten-slice table, which has eleven columns.
std::vector<PrintedLine> ElevenColumnLines(std::initializer_list<long> indexes) {
  std::vector<PrintedLine> lines;
  // These lines take no fields; what sets them apart from Verbatim is the width, 88 bytes instead
  // of 86. The width has to be stated here because the lint test falls back to 86 for an index
  // that no chapter lists, and an 87-byte line would then fail.
  for (long i : indexes) lines.push_back({i, 0, 0, kElevenColumnLineWidth});
  // Indexes come back in the order given, repeats included, and an empty list gives an empty
  // vector, which operator+ appends without effect.
  return lines;
}

}  // namespace

// The lint test reaches this map through a function pointer in kChapterLines and calls it anew for
// each check, so nothing here depends on the order in which static objects of different source
// files are initialized. A key that is in the template but in no chapter's map fails the listing
// test. A key whose section cannot be loaded stops the field-count test at that point, so the keys
// after it go unchecked until it is put right.
PrintedSections EarthPressureChapterLines() {
  return {
      {"安定計算_試行くさび_土圧", Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15}) +
                                       std::vector<PrintedLine>{{11, 8, 0}, {12, 8, 0}}},
      {"安定計算_試行くさび_土圧(切土部／Ｘ＝０)",
       Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18, 19, 20}) +
           std::vector<PrintedLine>{{13, 8, 1}, {17, 8, 1}}},
      {"安定計算_試行くさび_土圧(切土部／Ｘ＞０)",
       Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 19}) +
           std::vector<PrintedLine>{
               {11, 7, 0}, {12, 1, 0}, {13, 7, 0}, {14, 7, 0}, {15, 1, 0}, {16, 7, 0}}},
      {"安定計算_試行くさび_Zc",
       Verbatim({1}) + std::vector<PrintedLine>{{2, 2, 0}, {3, 4, 0}, {4, 1, 0}}},
      {"安定計算_試行くさび_Pa",
       Verbatim({1, 2, 3, 4, 8, 9, 10, 16}) + std::vector<PrintedLine>{{5, 6, 0},
                                                                       {6, 1, 0},
                                                                       {7, 4, 0},
                                                                       {11, 6, 0},
                                                                       {12, 1, 0},
                                                                       {13, 4, 0},
                                                                       {14, 4, 0},
                                                                       {15, 2, 0}}},
      {"安定計算_試行くさび_Pa(X>0)",
       Verbatim({1, 2, 3, 4, 9, 10, 11, 15, 16, 17, 22, 23, 24, 31, 32, 33}) +
           std::vector<PrintedLine>{{5, 4, 0},
                                    {6, 5, 0},
                                    {7, 1, 0},
                                    {8, 4, 0},
                                    {12, 6, 0},
                                    {13, 1, 0},
                                    {14, 2, 0},
                                    {18, 4, 0},
                                    {19, 5, 0},
                                    {20, 1, 0},
                                    {21, 4, 0},
                                    {25, 6, 0},
                                    {26, 1, 0},
                                    {27, 2, 0},
                                    {28, 4, 0},
                                    {29, 4, 0},
                                    {30, 2, 0},
                                    {34, 1, 0}}},
      {"安定計算_試行くさび_Ka",
       Verbatim({1, 2, 3, 4, 6, 9, 10, 11, 13, 17, 18, 19}) +
           std::vector<PrintedLine>{
               {5, 1, 0}, {7, 7, 0}, {8, 1, 0}, {12, 1, 0}, {14, 4, 0}, {15, 6, 0}, {16, 1, 0}}},
      {"安定計算_試行くさび_土圧分布",
       Verbatim({1, 2, 3, 4, 5, 6, 10, 11, 13}) +
           std::vector<PrintedLine>{{7, 2, 0}, {8, 5, 0}, {9, 2, 0}, {12, 4, 0}}},
      {"安定計算_土圧力",
       Verbatim({1, 3, 4, 5, 6, 7, 11, 12, 14, 15, 19}) + std::vector<PrintedLine>{{8, 7, 1},
                                                                                   {9, 7, 1},
                                                                                   {10, 7, 1},
                                                                                   {13, 2, 0},
                                                                                   {16, 1, 0},
                                                                                   {17, 1, 0},
                                                                                   {18, 1, 0},
                                                                                   {20, 4, 0},
                                                                                   {21, 3, 0},
                                                                                   {22, 1, 0}}},
      {"安定計算_試行くさび_非線形分布",
       Verbatim({1, 2, 3, 4, 5, 6, 7, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29}) +
           ElevenColumnLines({8, 9, 10, 11, 14}) +
           std::vector<PrintedLine>{{12, 11, 0, kElevenColumnLineWidth}, {25, 2, 0}, {26, 3, 0}}},
      {"安定計算_直接入力", Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 16, 17, 21, 25}) +
                                std::vector<PrintedLine>{{10, 7, 1},
                                                         {11, 7, 1},
                                                         {12, 7, 1},
                                                         {15, 2, 0},
                                                         {18, 1, 0},
                                                         {19, 1, 0},
                                                         {20, 1, 0},
                                                         {22, 4, 0},
                                                         {23, 3, 0},
                                                         {24, 1, 0}}},
  };
}
