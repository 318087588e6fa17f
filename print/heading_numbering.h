// Numbers of the report headings in their styles, the heading numbers a report run counts over
// its five levels, and the circled labels of blocks. Labels are UTF-8 text; the print file holds
// them in CP932. Margins are in half-width blanks.
#pragma once

#include <array>
#include <string>

namespace basResOutPrn {

// Heading levels 1–5; levels 1–4 take their style and margin from the numbering settings.
inline constexpr long kHeadingLevels = 5;

// The number n in a heading style: 1 "1", 2 "(1)", 3 "1)", 4 "(a)", 5 "a)", 6 "(i)", 7 "i)",
// 8 "①"…"⑳", 9 "･" for every number, any other style "". n < 1 gives "". A number past its
// style's limit (99, 26, 10 or 20) starts again at 1, and n is set to 1.
std::string FormatHeadingNumber(long style, long& n);

// The heading numbers of a report run: the numbering method, each level's style and margin, each
// level's counter, and the level of the last numbered heading. Only a heading's label moves them
// (NextLabel); a run starts them from the numbering settings (Reset).
class HeadingNumbers {
 public:
  // Sets the heading state at the start of a report run from the numbering settings: method, and
  // the style and margin of levels 1–4 (element 0 is level 1). The first heading of level 1 gets
  // the number firstChapter (below 1: 1); counters 2–4 become 0 and the level 1; counter 5 keeps
  // its value until a heading of level 1–4 clears it.
  void Reset(long method, const std::array<long, 4>& styles, const std::array<long, 4>& margins,
             long firstChapter = 1);
  // Advances the counters for a heading of level 1–5 and returns its label followed by one
  // blank; the level becomes Level(). A level outside 1–5 raises error 9 and changes nothing.
  std::string NextLabel(long level);
  // Heading numbering: 0 no labels, 1 each level its own number, 2 level 2 joined to level 1 with
  // "-", any other value joined with ".".
  long Method() const { return method_; }
  // Level of the last numbered heading; body lines are indented by its margin + 2.
  long Level() const { return level_; }
  // Of a level 1–5: its current number (0 = not started), its number style (level 5: 0, no
  // number) and its indentation in blanks (level 5: 0). Error 9 for another level.
  long Counter(long level) const;
  long Style(long level) const;
  long Margin(long level) const;

 private:
  // Indexed by heading level 1–5; element 0 is unused so that the level is the index.
  using ByLevel = std::array<long, kHeadingLevels + 1>;

  long method_ = 0;
  long level_ = 1;
  ByLevel counter_{};
  ByLevel style_{};
  ByLevel margin_{};
};

// The label of a pressure or load block in a table and in its figure: "①" for 1 … "⑳" for 20;
// error 9 for any other n.
inline constexpr long kCircledLabels = 20;
std::string CircledLabel(long n);

}  // namespace basResOutPrn
