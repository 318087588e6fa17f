/*
 * Turns heading levels into printed labels by counting per level. Reset loads the settings and
 * must come before the first NextLabel, which advances one counter, clears the deeper ones,
 * formats every level and joins the parts by the numbering method. Formatting can change a
 * counter: one past its style's limit goes back to 1, and the stored value follows the printed
 * one. The getters then show the state the last heading left.
 */
#include "print/heading_numbering.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "core/number_text.h"
#include "core/run_time_error.h"

namespace basResOutPrn {
namespace {

// Ten entries, matching the limit of styles 6 and 7 in StyleLimit; a higher limit there would
// index past the end.
const char* const kRoman[] = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"};
const char* const kCircled[kCircledLabels] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                              "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};

void RequireLevel(long level) {
  if (level < 1 || level > kHeadingLevels) {
    throw RunTimeError(kErrSubscriptOutOfRange, "heading level outside 1-5");
  }
}

// Largest number a style shows before it starts again at 1; 0 = no limit.
long StyleLimit(long style) {
  switch (style) {
    case 1:
    case 2:
    case 3:
      return 99;
    case 4:
    case 5:
      return 26;
    case 6:
    case 7:
      return 10;
    case 8:
      return 20;
    default:
      return 0;
  }
}

}  // namespace

std::string FormatHeadingNumber(long style, long& n) {
  if (n < 1) return "";
  const long limit = StyleLimit(style);
  // Written back through the reference, so counting goes on from the wrapped number: in style 4,
  // 27 prints "(a)" and the next heading "(b)".
  if (limit > 0 && n > limit) n = 1;
  // Below 10^15 General's form of a whole number is its digits: written straight from n.
  constexpr long kAllDigits = 1000000000000000;
  char buffer[24];
  const std::string digits =
      n < kAllDigits ? std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr)
                     : number_text::General(static_cast<double>(n));
  // Built for every style, also those without a limit, so the remainder keeps it within a to z; 3
  // gives "c".
  const std::string letter(1, static_cast<char>('a' + (n - 1) % 26));
  switch (style) {
    case 1:
      return digits;
    case 2:
      return "(" + digits + ")";
    case 3:
      return digits + ")";
    case 4:
      return "(" + letter + ")";
    case 5:
      return letter + ")";
    case 6:
      return std::string("(") + kRoman[n - 1] + ")";
    case 7:
      return std::string(kRoman[n - 1]) + ")";
    case 8:
      return kCircled[n - 1];
    case 9:
      return "･";
    default:
      return "";
  }
}

std::string CircledLabel(long n) {
  if (n < 1 || n > kCircledLabels) {
    throw RunTimeError(kErrSubscriptOutOfRange, "no circled label for this number");
  }
  return kCircled[n - 1];
}

void HeadingNumbers::Reset(long method, const std::array<long, 4>& styles,
                           const std::array<long, 4>& margins, long firstChapter) {
  method_ = method;
  level_ = 1;
  // The settings count levels from element 0, the members from 1. Level 5 is not set here, so its
  // style and margin stay 0.
  for (long k = 1; k <= 4; ++k) {
    style_[k] = styles[k - 1];
    margin_[k] = margins[k - 1];
    counter_[k] = 0;
  }
  // The next level-1 heading counts on from here.
  counter_[1] = std::max(firstChapter, 1L) - 1;
}

std::string HeadingNumbers::NextLabel(long level) {
  RequireLevel(level);
  // The counters are 32-bit numbers in the settings and the dialog; styles 9 and 0 have no limit.
  if (counter_[level] >= std::numeric_limits<std::int32_t>::max()) {
    throw RunTimeError(kErrOverflow, "heading counter overflow");
  }
  // State changes only from here on, after both checks, so a refused heading leaves the counters
  // and the level as they were.
  level_ = level;
  ++counter_[level];
  // Deeper levels start afresh under a new heading: with counters 2, 3, 1, a level-2 heading gives
  // 2, 4, 0.
  for (long k = level + 1; k <= kHeadingLevels; ++k) counter_[k] = 0;

  // Every level's counter is brought within its style's limit, also the levels not printed.
  std::array<std::string, kHeadingLevels + 1> part;
  for (long k = 1; k <= kHeadingLevels; ++k) part[k] = FormatHeadingNumber(style_[k], counter_[k]);

  std::string label;
  if (method_ == 1) {
    label = part[level];
  } else {
    // With style 1 on both levels and counters 2 and 3, method 2 gives "2-3" and method 3 "2.3". A
    // level-1 heading gives "2." under either, and levels below 2 show their own number alone.
    const char* joiner = method_ == 2 ? "-" : ".";
    if (level == 1) {
      label = part[1] + ".";
    } else if (level == 2) {
      label = part[1] + joiner + part[2];
    } else {
      label = part[level];
    }
  }
  // The blank is added even to an empty part, so a level-5 heading under method 1 yields a single
  // blank.
  return label + " ";
}

long HeadingNumbers::Counter(long level) const {
  RequireLevel(level);
  return counter_[level];
}

long HeadingNumbers::Style(long level) const {
  RequireLevel(level);
  return style_[level];
}

long HeadingNumbers::Margin(long level) const {
  RequireLevel(level);
  return margin_[level];
}

}  // namespace basResOutPrn
