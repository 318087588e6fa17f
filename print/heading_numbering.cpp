#include "print/heading_numbering.h"

#include <charconv>
#include <iterator>
#include <string>

#include "core/number_text.h"
#include "core/run_time_error.h"

namespace basResOutPrn {
namespace {

const char* const kRoman[] = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"};
const char* const kCircled[kCircledLabels] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                              "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};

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
  if (limit > 0 && n > limit) n = 1;
  // Below 10^15 General's form of a whole number is its digits: written straight from n.
  constexpr long kAllDigits = 1000000000000000;
  char buffer[24];
  const std::string digits =
      n < kAllDigits ? std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr)
                     : number_text::General(static_cast<double>(n));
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

}  // namespace basResOutPrn
