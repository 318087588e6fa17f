// The lines of a message shown in a box, by the program and by its viewer alike. The toolkit would
// wrap a long line wherever its own rules allow, which for Japanese is between almost any two
// characters, so a box could read "印刷ファイ" / "ル". Here a line is broken only at a phrase
// boundary: after a blank outside brackets ("[--pdf 出力.pdf | --dump]" stays whole), after a
// phrase-ending mark (、。，．： and closing brackets, never before a closing mark), or before an
// opening bracket. A katakana word, an ASCII word or a path is never cut. Widths are counted in
// columns: 1 for ASCII and half-width katakana, 2 for any other character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The columns a line of the viewer's message box holds before it is broken.
inline constexpr std::size_t kMessageColumns = 72;

// utf8 split at its line feeds, each line longer than maxColumns broken at the last phrase
// boundary that keeps it within them (or, with none, at the first one after them; a line without
// any stays whole). Blanks at a break are dropped.
std::vector<std::string> MessageLines(std::string_view utf8,
                                      std::size_t maxColumns = kMessageColumns);
