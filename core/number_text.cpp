#include "core/number_text.h"

#include <charconv>
#include <system_error>

namespace number_text {

std::string General(double x, int digits) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
  std::string s(buf, r.ptr);
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  return s;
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
