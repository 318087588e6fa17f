/*
 * Splits a message into lines that fit a box, working on code points so that no character is cut.
 * MessageLines decodes the text and passes the part between line feeds to BreakLine, which asks
 * PhraseBoundaries where breaks are allowed and Width how much fits, then encodes each piece back
 * to UTF-8.
 */
#include "ui/toolkit/message_lines.h"

#include <algorithm>
#include <optional>

namespace {

// Marks that end a phrase: a line may end after one, and never begins with one.
constexpr std::u32string_view kClosingMarks = U"、。，．：）」』】！？";
// Brackets that open a phrase: a line may begin with one, and never ends with one.
constexpr std::u32string_view kOpeningMarks = U"（「『【";

// The code points of UTF-8 text; a stray byte stands for itself, so nothing is lost.
std::u32string Decode(std::string_view utf8) {
  std::u32string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text is taken byte by byte, so the loop below never
    // reads past the end.
    if (n == 1 || i + n > utf8.size()) {
      text += static_cast<char32_t>(lead);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: for n = 3 it is 0x0F, so E3 81 82 starts
    // as 3 and ends as 0x3042.
    char32_t c = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    text += c;
    i += n;
  }
  return text;
}

std::string Encode(std::u32string_view text) {
  std::string utf8;
  for (const char32_t c : text) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (c >> 18));
      utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

std::size_t Columns(char32_t c) {
  const bool halfWidthKatakana = c >= 0xFF61 && c <= 0xFF9F;
  return c < 0x80 || halfWidthKatakana ? 1 : 2;
}

bool IsClosing(char32_t c) { return kClosingMarks.find(c) != std::u32string_view::npos; }
bool IsOpening(char32_t c) { return kOpeningMarks.find(c) != std::u32string_view::npos; }

// breaks[i]: the line may be broken before line[i].
std::vector<bool> PhraseBoundaries(std::u32string_view line) {
  // The first and last entries stay false, so a break never produces an empty piece.
  std::vector<bool> breaks(line.size() + 1, false);
  int depth = 0;  // ASCII brackets: "[--pdf 出力.pdf | --dump]" is one phrase
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char32_t c = line[i];
    if (i > 0) {
      const char32_t before = line[i - 1];
      // In a run of blanks the boundary falls after the last one. Only this rule looks at the
      // depth; the marks below allow a break inside ASCII brackets too.
      const bool afterBlank = before == U' ' && c != U' ' && depth == 0;
      const bool afterClosing = IsClosing(before) && !IsClosing(c) && c != U' ';
      const bool beforeOpening = IsOpening(c) && !IsOpening(before) && before != U' ';
      breaks[i] = afterBlank || afterClosing || beforeOpening;
    }
    // Counted after the test above, so a blank before "[" still allows a break. An unmatched
    // closer is ignored, while an unclosed opener rules out breaks at blanks for the rest of the
    // line.
    if (c == U'[' || c == U'(') ++depth;
    if ((c == U']' || c == U')') && depth > 0) --depth;
  }
  return breaks;
}

// Columns of line[from, to) without its trailing blanks.
std::size_t Width(std::u32string_view line, std::size_t from, std::size_t to) {
  while (to > from && line[to - 1] == U' ') --to;
  std::size_t width = 0;
  for (std::size_t i = from; i < to; ++i) width += Columns(line[i]);
  return width;
}

// With 10 columns, "aaa bbb ccc ddd" has boundaries at 4, 8 and 12, where the widths are 3, 7 and
// 11. The last that fits is 8, giving "aaa bbb" and "ccc ddd".
void BreakLine(std::u32string_view line, std::size_t maxColumns, std::vector<std::string>& out) {
  const std::vector<bool> breaks = PhraseBoundaries(line);
  std::size_t start = 0;
  while (Width(line, start, line.size()) > maxColumns) {
    std::optional<std::size_t> at;
    for (std::size_t i = start + 1; i < line.size(); ++i) {
      if (!breaks[i]) continue;
      // A later boundary replaces the earlier one while it fits; the first is taken even when too
      // wide, so an overlong phrase still ends at its own boundary.
      if (Width(line, start, i) <= maxColumns || !at) at = i;
      if (Width(line, start, i) > maxColumns) break;
    }
    if (!at) break;
    std::size_t end = *at;
    while (end > start && line[end - 1] == U' ') --end;
    out.push_back(Encode(line.substr(start, end - start)));
    // A boundary is never at a blank and always lies beyond start, so the next piece begins with
    // text and the loop advances.
    start = *at;
  }
  out.push_back(Encode(line.substr(start)));
}

}  // namespace

std::vector<std::string> MessageLines(std::string_view utf8, std::size_t maxColumns) {
  std::vector<std::string> lines;
  const std::u32string text = Decode(utf8);
  std::size_t from = 0;
  while (true) {
    const std::size_t feed = text.find(U'\n', from);
    // Without a further feed the length is larger than what remains, and substr cuts it to the
    // end. Empty text, or a feed at the very end, gives an empty line.
    BreakLine(std::u32string_view(text).substr(from, feed - from), maxColumns, lines);
    if (feed == std::u32string::npos) break;
    from = feed + 1;
  }
  return lines;
}
