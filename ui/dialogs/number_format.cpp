#include "ui/dialogs/number_format.h"

#include <charconv>
#include <cmath>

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

std::string Format(double x, std::string_view pattern) {
  if (!std::isfinite(x)) return "";
  const int decimals = Decimals(pattern);
  double shown = basToolsStd::RoundHalfUp(x, decimals);
  if (shown == 0) shown = 0;  // no "-0.00" for a small negative value
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, shown, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

std::string Whole(double x, std::string_view pattern) {
  const std::string formatted = Format(x, pattern);
  std::string whole = number_text::General(x);
  double shown = 0;
  double kept = 0;
  if (!number_text::Parse(whole, kept)) return formatted;
  if (number_text::Parse(formatted, shown) && shown == kept) return formatted;
  if (whole.find('E') != std::string::npos) {  // 5E-05 as 0.00005
    char buf[400];  // the longest fixed text of a double is some 330 characters
    const auto r = std::to_chars(buf, buf + sizeof buf, kept, std::chars_format::fixed);
    whole.assign(buf, r.ptr);
  }
  return whole;
}

std::string RangeMessage(double minimum, double maximum, std::string_view pattern) {
  return "入力範囲：" + Format(minimum, pattern) + " ～ " + Format(maximum, pattern);
}

std::string EmptyMessage(const std::string& rangeMessage) {
  return "値が入力されていません。\n" + rangeMessage;
}

std::string TypingPattern(std::string_view pattern) {
  const int decimals = Decimals(pattern);
  if (decimals == 0) return "-?[0-9]*";
  return "-?[0-9]*(\\.[0-9]{0," + std::to_string(decimals) + "})?";
}

}  // namespace number_format
