#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace number_text {
namespace {

// The text of x by to_chars in `format`, `precision` digits.
std::string ToChars(double x, std::chars_format format, int precision) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, format, precision);
  return std::string(buf, r.ptr);
}

// Mantissa digits past the point, without the zeros that end them ("1.500" → "1.5", "2.0" → "2").
std::string WithoutTrailingZeros(std::string mantissa) {
  if (mantissa.find('.') == std::string::npos) return mantissa;
  mantissa.erase(mantissa.find_last_not_of('0') + 1);
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa;
}

// 10^n for the decimals a rounded value has (n = 0 … 22), exact.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::string_view FixedRounded(double rounded, int decimals, char* buffer, std::size_t size) {
  if (decimals < 0 || decimals > 22 || size < FixedChars(decimals)) return {};
  std::size_t out = 0;
  if (rounded < 0) buffer[out++] = '-';
  const double magnitude = std::fabs(rounded);
  // RoundHalfUp divides a whole number k (below 10^14) by 10^decimals, so that the value is the
  // double nearest k / 10^decimals: multiplied back it gives k to far better than half a unit, and
  // to_chars would print exactly k's digits.
  const double units = magnitude * kPowersOfTen[decimals];
  constexpr double kExactUnits = 1e13;
  if (units >= kExactUnits) {
    const auto r =
        std::to_chars(buffer + out, buffer + size, magnitude, std::chars_format::fixed, decimals);
    return std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer));
  }
  char digits[24];
  const auto k = static_cast<unsigned long long>(std::llround(units));
  const std::size_t n =
      static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, k).ptr - digits);
  const std::size_t d = static_cast<std::size_t>(decimals);
  // k with zeros before it up to d + 1 digits ("0.05", not ".05"), the point before its last d.
  const std::size_t zeros = n < d + 1 ? d + 1 - n : 0;
  const std::size_t whole = zeros + n - d;
  for (std::size_t i = 0; i < zeros + n; ++i) {
    if (i == whole) buffer[out++] = '.';
    buffer[out++] = i < zeros ? '0' : digits[i - zeros];
  }
  return std::string_view(buffer, out);
}

std::string General(double x, int digits) {
  std::string s = ToChars(x, std::chars_format::general, digits);
  double back = 0;
  if (std::isfinite(x) &&
      std::from_chars(s.data(), s.data() + s.size(), back).ec == std::errc::result_out_of_range) {
    // Rounded up past the largest double: the exact digits cut to `digits` instead. Only the
    // largest magnitudes get here, and they are written with an exponent anyway.
    const std::string exact =
        ToChars(x, std::chars_format::scientific, std::numeric_limits<double>::max_digits10 - 1);
    const std::size_t e = exact.find('e');
    const std::size_t kept = (exact[0] == '-' ? 1 : 0) + 1 + (digits > 1 ? digits : 0);
    s = WithoutTrailingZeros(exact.substr(0, std::min(kept, e))) + exact.substr(e);
  }
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  return s;
}

std::string Plain(double x, int digits) {
  const std::string general = General(x, digits);
  const std::size_t e = general.find('E');
  if (e == std::string::npos) return general;
  const bool negative = general[0] == '-';
  std::string figures;  // the significant digits, without sign and point
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (general[i] != '.') figures += general[i];
  }
  int exponent = 0;  // the power of ten of the first figure
  std::from_chars(general.data() + e + (general[e + 1] == '+' ? 2 : 1),
                  general.data() + general.size(), exponent);
  std::string text;
  if (exponent < 0) {
    text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + figures;
  } else {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (figures.size() <= whole) {
      text = figures + std::string(whole - figures.size(), '0');
    } else {
      text = figures.substr(0, whole) + "." + figures.substr(whole);
    }
  }
  return (negative ? "-" : "") + text;
}

bool Parse(std::string_view text, double& value) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // One sign at most: from_chars would take the "-" of "+-9" as the number's own.
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty() || text.front() == '+' || text.front() == ' ') return false;
  // from_chars reads no "inf"/"nan" we would accept, but it does: refuse them explicitly.
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
      return false;
    }
  }
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
  value = v;
  return true;
}

}  // namespace number_text
