// The member chapters' and the summary's template sections: every line their writers print, with
// the fields each fills.
#include "tests/reports/frame/template_lint.h"

namespace {

// Lines filled with one value each.
std::vector<PrintedLine> OneValue(std::initializer_list<long> indexes) {
  std::vector<PrintedLine> lines;
  for (long i : indexes) lines.push_back({i, 1, 0});
  // The entries keep the default width of 86 and name no table, so a line that needs either
  // setting cannot go through this helper.
  return lines;
}

}  // namespace

// Each section joins up to three groups with operator+: lines without fields, lines with one
// number, and lines whose counts are spelled out. An index belongs in exactly one group. If it
// stood in two with different counts, both entries would be checked against the same template line
// and at least one would fail. When a writer gains or loses a field, its line has to move to the
// group that fits the new count.
PrintedSections MemberChapterLines() {
  return {
      {"突起_突起諸元",
       Verbatim({1, 2, 9, 10, 11, 12, 13, 14, 15, 16}) + OneValue({3, 4, 5, 6, 7, 8})},
      {"突起_照査結果", Verbatim({10, 14, 18, 26, 27}) +
                            OneValue({2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 16, 17, 19, 22, 24}) +
                            std::vector<PrintedLine>{{1, 0, 1},
                                                     {12, 2, 2},
                                                     {25, 2, 2},
                                                     {20, 2, 2},
                                                     {21, 2, 2},
                                                     {23, 2, 2},
                                                     {28, 0, 1},
                                                     {29, 0, 1},
                                                     {30, 0, 1},
                                                     {31, 0, 1}}},
      {"たて壁_重量(1)", Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 14}) +
                             OneValue({15, 16, 17, 18}) +
                             std::vector<PrintedLine>{{9, 7, 1}, {10, 7, 1}, {13, 3, 0}}},
      {"たて壁_重量(2)",
       Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 15}) + OneValue({16, 18, 19, 20, 21, 22, 23}) +
           std::vector<PrintedLine>{{10, 9, 1}, {11, 9, 1}, {14, 4, 0}, {17, 3, 0}}},
      {"たて壁_応力度(1)", Verbatim({1, 3, 4, 5, 6, 7, 9, 10, 12}) +
                               std::vector<PrintedLine>{{2, 0, 1}, {8, 4, 1}, {11, 4, 0}}},
      {"たて壁_応力度(2)", Verbatim({1, 5, 8}) + OneValue({2, 3, 6, 10, 11}) +
                               std::vector<PrintedLine>{{4, 3, 0}, {7, 2, 0}, {9, 2, 0}}},
      {"たて壁_応力度(3)",
       Verbatim({1, 3, 7}) + OneValue({8, 10}) +
           std::vector<PrintedLine>{{2, 2, 0}, {4, 2, 0}, {5, 2, 2}, {6, 2, 2}, {9, 2, 2}}},
      {"つま先版_設計断面力",
       Verbatim({1, 3, 4, 6, 7, 8, 9, 10, 14, 15, 17, 18, 19}) +
           std::vector<PrintedLine>{{2, 0, 1}, {11, 7, 1}, {12, 7, 1}, {13, 7, 1}, {16, 2, 0}}},
      {"つま先版_応力度",
       Verbatim({1, 2, 4, 8}) + OneValue({3, 5, 9, 11}) +
           std::vector<PrintedLine>{
               {6, 2, 2}, {7, 2, 2}, {10, 2, 2}, {12, 0, 1}, {13, 0, 1}, {14, 0, 1}}},
      {"結果一覧_安定計算",
       Verbatim({2, 3, 4, 5, 6, 7, 10, 11, 20}) + std::vector<PrintedLine>{{1, 0, 1},
                                                                           {9, 3, 3},
                                                                           {12, 3, 3},
                                                                           {13, 3, 3},
                                                                           {14, 3, 3},
                                                                           {15, 0, 2},
                                                                           {16, 0, 2},
                                                                           {17, 0, 2},
                                                                           {18, 0, 2},
                                                                           {19, 3, 2}}},
      {"結果一覧_突起", Verbatim({1, 2, 3, 4, 9, 10}) + std::vector<PrintedLine>{{8, 3, 3},
                                                                                 {11, 3, 3},
                                                                                 {12, 3, 3},
                                                                                 {13, 3, 3},
                                                                                 {14, 0, 2},
                                                                                 {15, 0, 2},
                                                                                 {16, 0, 2},
                                                                                 {17, 0, 2}}},
      {"結果一覧_たて壁",
       Verbatim({1, 2, 3, 4, 8, 9}) + std::vector<PrintedLine>{{7, 3, 3}, {10, 3, 3}, {11, 3, 3}}},
      {"結果一覧_つま先版",
       Verbatim({1, 2, 3, 4, 8, 9}) +
           std::vector<PrintedLine>{
               {7, 3, 3}, {10, 3, 3}, {11, 3, 3}, {12, 0, 2}, {13, 0, 2}, {14, 0, 2}}},
  };
}
