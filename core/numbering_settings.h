// The report numbering settings (section "Chapter" of the settings file): how the headings are
// numbered, the number style and the left margin of heading levels 1 to 4, and the number of the
// first chapter of a report (0, the value of a settings file without it, numbers from 1 as 1
// does: no number style shows a chapter 0). The settings file may have
// been edited by hand: a box value outside its range is refused at read and the default 0 taken, so
// that no stored margin can indent a report line by thousands of blanks. Every level has a number
// style: a level without one (a missing key, "0", a code no style has) takes its default style, so
// that a numbering method never prints a level without its number ("1." then "1." for the chapter
// and its first section under "．").
#pragma once

#include <array>
#include <string>

// Ranges of the values the numbering dialog edits in its boxes.
inline constexpr long kMaxNumberingInit = 99;  // first chapter number, 0 to 99
inline constexpr long kMaxHeadingMargin = 10;  // left margin in half-width characters, 0 to 10
// HeadingStyle codes 1 ("1") to 9 ("･").
inline constexpr long kHeadingStyleCount = 9;
// The style of levels 1 to 4 where none is stored: "1", "1" (joined "1.1"), "(1)", "1)".
inline constexpr std::array<long, 4> kDefaultHeadingStyles = {1, 1, 2, 3};

struct NumberingSettings {
  long Method = 0;  // NumberingMethod as stored; 0 none, 1 "／", 2 "－", 3 "．"
  long Init = 0;    // first chapter number, 0 to kMaxNumberingInit; 0 numbers from 1
  std::array<long, 4> Style = kDefaultHeadingStyles;  // HeadingStyle of levels 1 to 4, 1 to 9
  std::array<long, 4> Margin{};  // margins of levels 1 to 4, 0 to kMaxHeadingMargin
};

// Reads the ten keys as whole numbers (missing or not a number: 0); "Init" and the margins outside
// their ranges read as 0, a style outside 1 to 9 as its level's default style. The method comes as
// stored: a code without a meaning selects nothing in the dialog and numbers nothing in a report.
NumberingSettings ReadNumberingSettings(const std::string& iniFile);
