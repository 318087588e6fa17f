// The lines of the report template each chapter writer prints, with the fields it fills: the
// template lint test checks every listed line against the shipped template. Each chapter lists its
// sections in a file of its own (template_lines_<chapter>.cpp) and adds its function to
// kChapterLines in the lint test.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// The width a template line's text may take, in CP932 bytes (the template's own convention), and
// the one exception it makes: a table row of eleven columns.
inline constexpr std::size_t kLineWidth = 86;
inline constexpr std::size_t kElevenColumnLineWidth = 88;

struct PrintedLine {
  long index;
  std::size_t numericFields;  // 0 and 0 for a line printed as it stands
  std::size_t textFields;
  std::size_t width = kLineWidth;
  // The rule line of the table its writer prints it inside, when that is not where the line
  // stands in the section (a row that replaces another); 0 otherwise.
  long insideTableOf = 0;
};

using PrintedSections = std::map<std::string, std::vector<PrintedLine>>;

inline std::vector<PrintedLine> Verbatim(std::initializer_list<long> indexes) {
  std::vector<PrintedLine> lines;
  for (long i : indexes) lines.push_back({i, 0, 0});
  return lines;
}

inline std::vector<PrintedLine> operator+(std::vector<PrintedLine> a,
                                          const std::vector<PrintedLine>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The sections of the chapter 安定計算 (weights, residual water, buoyancy, stability checks).
PrintedSections StabilityChapterLines();
// The earth-pressure sections of the chapters 安定計算 and たて壁の設計 (trial wedge, ten slices,
// user distribution, earth-pressure force).
PrintedSections EarthPressureChapterLines();
// The sections of the chapters 突起の照査, たて壁の設計 (weights and stresses), つま先版の設計 and
// of the summary 結果一覧.
PrintedSections MemberChapterLines();
// The sections of the chapter 設計条件.
PrintedSections DesignConditionLines();
// The passive-resistance sections of the chapter 安定計算.
PrintedSections PassiveResistanceLines();
