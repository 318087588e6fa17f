#include "ui/dialogs/number_format.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/rounding.h"

namespace number_format {

int Decimals(std::string_view pattern) {
  const size_t point = pattern.find('.');
  if (point == std::string_view::npos) return 0;
  int decimals = 0;
  for (size_t i = point + 1; i < pattern.size() && pattern[i] == '0'; ++i) ++decimals;
  return decimals;
}

namespace {

// From this magnitude on a value has more whole digits than the 15 significant ones the input data
// file keeps: written out, its digits would say no more than its exponent form, and fill no box.
constexpr double kExponentFrom = 1e15;
// Below this magnitude a value set by the program is shown in exponent form too: written out, it
// would be all zeros in a box ("0.0000000…").
constexpr double kPlainDownTo = 1e-6;

// x rounded to the decimals, unless scaling it by 10^decimals would leave the doubles: such a
// magnitude (near 1e308) has no decimal left to round.
double Rounded(double x, int decimals) {
  if (!std::isfinite(std::fabs(x) * std::pow(10.0, decimals))) return x;
  return basToolsStd::RoundHalfUp(x, decimals);
}

// The exponent form of x: the shortest text that reads back as x ("1E-320" for the subnormal
// double a file's 1e-320 is, whose 15 digits are 9.99988867182683E-321), or the 15 digits the input
// data file keeps when they are shorter.
std::string ExponentForm(double x) {
  const std::string general = number_text::General(x);
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
  std::string shortest(buffer, end.ptr);
  for (char& c : shortest) {
    if (c == 'e') c = 'E';
  }
  return shortest.size() < general.size() ? shortest : general;
}

}  // namespace

std::string Format(double x, std::string_view pattern) {
  if (!std::isfinite(x)) return "";
  const int decimals = Decimals(pattern);
  double shown = Rounded(x, decimals);
  if (shown == 0) shown = 0;  // no "-0.00" for a small negative value
  std::string text(number_text::FixedChars(decimals), '\0');
  const auto r = std::to_chars(text.data(), text.data() + text.size(), shown,
                               std::chars_format::fixed, decimals);
  text.resize(static_cast<size_t>(r.ptr - text.data()));
  return text;
}

std::string Whole(double x, std::string_view pattern) {
  if (!std::isfinite(x)) return "";
  if (std::fabs(x) >= kExponentFrom) return ExponentForm(x);
  const std::string formatted = Format(x, pattern);
  double shown = 0;
  double kept = 0;
  if (!number_text::Parse(number_text::General(x), kept)) return formatted;
  if (number_text::Parse(formatted, shown) && shown == kept) return formatted;
  if (std::fabs(kept) < kPlainDownTo) return ExponentForm(x);
  return number_text::Plain(x);  // 5E-05 as 0.00005
}

std::string RangeMessage(double minimum, double maximum, std::string_view pattern) {
  return "入力範囲：" + Format(minimum, pattern) + " ～ " + Format(maximum, pattern);
}

std::string TypingPattern(std::string_view pattern) {
  const int decimals = Decimals(pattern);
  if (decimals == 0) return "-?[0-9]*";
  return "-?[0-9]*(\\.[0-9]{0," + std::to_string(decimals) + "})?";
}

}  // namespace number_format
