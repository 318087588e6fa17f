// The design-condition chapter's template sections and the passive-resistance sections of the
// stability chapter: every line their writers print, with the fields each fills.
#include "tests/reports/frame/template_lint.h"

// Gives the template lint test its expected values for two groups of sections, each as a map from
// section key to printed lines. The test loads each key from the shipped template, finds the
// numeric and text fields in each listed line and requires both counts to match exactly, so one
// field too many fails just as one too few does. Each call builds a new map and the two functions
// share no state. Entries may stand in any order, because each is looked up by its own index.
PrintedSections DesignConditionLines() {
  return {
      {"設計条件_条件", Verbatim({1, 3, 4, 5, 6, 7, 9, 21, 22, 23, 24, 26, 28}) +
                            std::vector<PrintedLine>{{2, 0, 1},
                                                     {10, 2, 0},
                                                     {11, 2, 0},
                                                     {12, 2, 0},
                                                     {13, 5, 0},
                                                     {14, 3, 0},
                                                     {25, 2, 0},
                                                     {27, 2, 0},
                                                     {29, 1, 0}}},
      {"設計条件_盛土",
       Verbatim({1, 3, 5, 6, 7, 8, 10, 12, 16, 17, 18, 19, 21, 23, 24, 25, 26, 27, 30, 31}) +
           std::vector<PrintedLine>{{28, 0, 0, kLineWidth, 12},  // the seismic row of either table
                                    {29, 0, 0, kLineWidth, 23},
                                    {4, 1, 0},
                                    {9, 2, 0},
                                    {11, 2, 0},
                                    {13, 1, 0},
                                    {14, 1, 0},
                                    {15, 1, 0},
                                    {20, 3, 0},
                                    {22, 3, 0}}},
      {"設計条件_設計水平震度", Verbatim({1, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 17, 19, 22}) +
                                    std::vector<PrintedLine>{{2, 1, 0},
                                                             {7, 2, 0},
                                                             {9, 2, 0},
                                                             {16, 1, 0},
                                                             {18, 1, 0},
                                                             {20, 1, 0},
                                                             {21, 1, 0},
                                                             {24, 1, 0},
                                                             {25, 1, 0},
                                                             {27, 1, 0},
                                                             {28, 1, 0}}},
      {"設計条件_許容支持力度(1)",
       Verbatim({1, 2, 3, 4, 6, 8}) + std::vector<PrintedLine>{{5, 1, 0}, {7, 1, 0}}},
      {"設計条件_受働抵抗", Verbatim({1, 2, 4}) + std::vector<PrintedLine>{{3, 1, 0}, {5, 1, 0}}},
      {"設計条件_材料", Verbatim({1, 2, 3, 4, 6, 8, 10, 12, 14, 15, 18, 19, 20, 22, 24, 26, 27}) +
                            std::vector<PrintedLine>{{5, 2, 0},
                                                     {7, 2, 0},
                                                     {9, 2, 0},
                                                     {11, 2, 0},
                                                     {13, 2, 0},
                                                     {16, 1, 0},
                                                     {17, 1, 0},
                                                     {21, 2, 0},
                                                     {23, 2, 0},
                                                     {25, 2, 0},
                                                     {28, 1, 0}}},
      {"設計条件_適用土圧公式",
       Verbatim({1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 16, 18, 19, 21, 22, 31, 32, 33}) +
           std::vector<PrintedLine>{{6, 2, 0},
                                    {8, 2, 0},
                                    {15, 1, 0},
                                    {17, 1, 0},
                                    {23, 1, 0},
                                    {24, 1, 0},
                                    {25, 1, 0},
                                    {26, 1, 0}}},
      {"設計条件_その他外力",
       Verbatim({1, 3, 4, 5, 6, 7, 9, 10}) + std::vector<PrintedLine>{{8, 5, 2}}},
      {"設計条件_応力度照査",
       Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})},
  };
}

// Keys must match the section's opening line in the template in full. 受働抵抗 here and 設計条件_受働抵抗 in
// the function above are therefore separate entries, and neither covers the other. Within one map
// a key may stand only once: std::map keeps the first of two equal keys from its initializer list
// and silently drops the second, lines included.
PrintedSections PassiveResistanceLines() {
  // The two sections ending in (1) take no values, while those ending in (2) carry the numbers: 2
  // + 7 + 2 = 11 fields for 常時 and 5 + 6 + 5 = 16 for 地震時. The two states differ in both line
  // indexes and counts, so neither list can be copied from the other.
  return {
      {"受働抵抗", Verbatim({1, 3}) + std::vector<PrintedLine>{{2, 1, 0}, {4, 2, 0}}},
      {"受働抵抗_常時(1)", Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
      {"受働抵抗_常時(2)", Verbatim({1, 2, 3, 4, 5, 6, 10, 11}) +
                               std::vector<PrintedLine>{{7, 2, 0}, {8, 7, 0}, {9, 2, 0}}},
      {"受働抵抗_地震時(1)", Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})},
      {"受働抵抗_地震時(2)", Verbatim({1, 2, 3, 4, 5, 6, 7, 11, 12}) +
                                 std::vector<PrintedLine>{{8, 5, 0}, {9, 6, 0}, {10, 5, 0}}},
      // The rows of the parts have no fourth field: the value the table would pass is always 0.
      {"受働抵抗_水平力",
       Verbatim({3, 4, 5, 6, 7, 11, 12, 14}) +
           std::vector<PrintedLine>{{1, 0, 1}, {8, 3, 1}, {9, 3, 1}, {10, 3, 1}, {13, 1, 0}}},
  };
}
