#include "print/report_template.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "core/checked.h"
#include "core/cp932.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "print/report_writer.h"

namespace basResOutPrn {
namespace {

// Whether byte at starts a character, given that byte from (at most at) does. Only a lead byte
// right before it can make it the second byte of a character; then the characters are walked.
bool StartsCharacter(std::string_view bytes, std::size_t from, std::size_t at) {
  if (at == from || !cp932::IsLeadByte(static_cast<unsigned char>(bytes[at - 1]))) return true;
  while (from < at) from += cp932::CharBytes(bytes, from);
  return from == at;
}

// Position of the next single-byte character c at or after pos, a character's start: the bytes
// are searched, and a byte found inside a double-byte character is passed over.
std::size_t FindChar(std::string_view bytes, std::size_t pos, char c) {
  while (pos < bytes.size()) {
    const std::size_t at = bytes.find(c, pos);
    if (at == std::string_view::npos || StartsCharacter(bytes, pos, at)) return at;
    pos = at + 1;  // the second byte of a character: the next one starts after it
  }
  return std::string_view::npos;
}

bool IsPictureByte(char c) { return c == '#' || c == ',' || c == '.' || c == '0'; }

// The characters that make a numeric field right after them an operand of a printed formula.
bool IsOperator(std::string_view character) {
  static const std::array<std::string, 11> kOperators = [] {
    std::array<std::string, 11> bytes;
    const char* const utf8[] = {"＋", "－", "×", "÷", "±", "・", "･", "+", "-", "*", "/"};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = cp932::Encode(utf8[i]);
    return bytes;
  }();
  return std::find(kOperators.begin(), kOperators.end(), character) != kOperators.end();
}

// For each field (left to right), the blanks right before it when the character before them is an
// operator; -1 when the field is no operand (a table column, a value after "=" or at the line's
// start). One walk over the line's characters serves every field.
template <class Fields, class Blanks>
void OperandBlanks(std::string_view bytes, const Fields& fields, Blanks& blanks) {
  std::size_t last = std::string_view::npos, lastWidth = 0;
  std::size_t pos = 0;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::size_t start = fields[k].Start;
    for (; pos < start; pos += cp932::CharBytes(bytes, pos)) {
      if (bytes[pos] != ' ') {
        last = pos;
        lastWidth = cp932::CharBytes(bytes, pos);
      }
    }
    blanks[k] = last == std::string_view::npos || !IsOperator(bytes.substr(last, lastWidth))
                    ? -1
                    : static_cast<long>(start - last - lastWidth);
  }
}

// Where a filled field goes: bytes [Start, Start + Width) of the template line (0-based) become
// Text, which may be longer than Width.
struct Placement {
  std::size_t Start = 0, Width = 0;
  std::string Text;
};

// The text of a value in a numeric picture without its leading blanks: with the picture's
// decimals, fewer when those do not fit the field; a whole part too wide for the field gives the
// text without decimals, wider than the field (FormatNumericField and NumericPlacement decide
// what becomes of it). Defined below.
std::string FieldDigits(double value, std::string_view picture);

// A field of a template line: its bytes [Start, End), 0-based.
struct FieldSpan {
  std::size_t Start = 0, End = 0;
  std::size_t Width() const { return End - Start; }
};

// The fields of one kind of a line, as many as a line may hold; Count goes on past them, so
// that a line with more is known.
struct LineFields {
  std::array<FieldSpan, kMaxFieldsPerLine> At{};
  std::size_t Count = 0;
  void Add(std::size_t start, std::size_t end) {
    if (Count < At.size()) At[Count] = {start, end};
    ++Count;
  }
  std::size_t size() const { return Count; }
  const FieldSpan& operator[](std::size_t k) const { return At[k]; }
};

// The blanks right before byte `start` of a line.
std::size_t BlanksBefore(std::string_view bytes, std::size_t start) {
  std::size_t n = 0;
  while (n < start && bytes[start - n - 1] == ' ') ++n;
  return n;
}

// The placement of a numeric field: its formatted value in place; a negative value that is an
// operand of a formula in parentheses, so that no two signs stand in a row ("－ (-0.096)"). A
// text too wide for the field (the parentheses, or a whole part of more digits than the picture
// has) takes the blanks before the field but one, then, for an operand, that one too; only what
// still lacks room widens the line. The number itself is never cut: a whole part more than
// twice the field's width (no result of a design within its input ranges) prints as "*".
Placement NumericPlacement(std::string_view bytes, const FieldSpan& f, double value,
                           long operandBlanks) {
  const std::size_t start = f.Start;
  const std::size_t width = f.Width();
  const std::string digits = FieldDigits(value, bytes.substr(f.Start, width));
  if (digits.size() > 2 * width) return {start, width, std::string(width, '*')};
  const bool parenthesised = operandBlanks >= 0 && digits.find('-') != std::string::npos;
  const std::string text = parenthesised ? "(" + digits + ")" : digits;
  if (text.size() <= width) return {start, width, std::string(width - text.size(), ' ') + text};
  const std::size_t blanks =
      operandBlanks >= 0 ? static_cast<std::size_t>(operandBlanks) : BlanksBefore(bytes, start);
  // One blank stays before the text when there is room for it (always outside a formula).
  const std::size_t keep =
      blanks > 0 && (operandBlanks < 0 || text.size() <= width + blanks - 1) ? 1 : 0;
  const std::size_t taken = blanks - keep;
  const std::size_t room = width + taken;
  return {start - taken, room,
          std::string(room > text.size() ? room - text.size() : 0, ' ') + text};
}

// Room for the fields most lines hold, taken at a line's first field.
constexpr std::size_t kFieldsReserved = 8;

TemplateField MakeField(std::string_view bytes, std::size_t start, std::size_t end) {
  return {static_cast<long>(start + 1), static_cast<long>(end - start),
          std::string(bytes.substr(start, end - start))};
}

// "1234567" → "1,234,567".
std::string Grouped(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

namespace {

// Calls add(start, end) for each numeric field of a line, left to right.
template <class Add>
void ScanNumericFields(std::string_view bytes, Add add) {
  std::size_t pos = 0;  // a character's start
  while (pos < bytes.size()) {
    const std::size_t hash = FindChar(bytes, pos, '#');
    if (hash == std::string_view::npos) break;
    // A "+" or "\\" character right before the "#" belongs to the field.
    const char before = hash > pos ? bytes[hash - 1] : ' ';
    const bool marked = (before == '+' || before == '\\') && StartsCharacter(bytes, pos, hash - 1);
    pos = marked ? hash - 1 : hash;
    std::size_t end = pos + 1;
    while (end < bytes.size() && IsPictureByte(bytes[end])) ++end;
    add(pos, end);
    pos = end;
  }
}

// Calls add(start, end) for each text field of a line, left to right.
template <class Add>
void ScanTextFields(std::string_view bytes, Add add) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t open = FindChar(bytes, pos, '&');
    if (open != std::string_view::npos) {
      const std::size_t close = FindChar(bytes, open + 1, '&');
      const std::size_t end = close == std::string_view::npos ? bytes.size() : close + 1;
      add(open, end);
      pos = end;
      continue;
    }
    const std::size_t bang = FindChar(bytes, pos, '!');
    if (bang == std::string_view::npos) break;
    add(bang, bang + 1);
    pos = bang + 1;
  }
}

// The fields of a line as the scan finds them, each with its picture.
template <class Scan>
std::vector<TemplateField> FieldsOf(std::string_view bytes, Scan scan) {
  std::vector<TemplateField> fields;
  scan(bytes, [&](std::size_t start, std::size_t end) {
    if (fields.empty()) fields.reserve(kFieldsReserved);
    fields.push_back(MakeField(bytes, start, end));
  });
  return fields;
}

}  // namespace

std::vector<TemplateField> FindNumericFields(std::string_view bytes) {
  return FieldsOf(bytes, [](std::string_view b, auto add) { ScanNumericFields(b, add); });
}

std::vector<TemplateField> FindTextFields(std::string_view bytes) {
  return FieldsOf(bytes, [](std::string_view b, auto add) { ScanTextFields(b, add); });
}

namespace {

// 10^n, exact for the decimals a picture has (n ≤ 22); pow beyond.
double PowerOfTen(int n) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return n >= 0 && n <= 22 ? kPowers[n] : std::pow(10.0, n);
}

// The fixed-point text of a magnitude with `decimals` decimals, written into buffer: rounded
// (RoundHalfUp) when `rounded`, by to_chars' own rounding otherwise.
std::string_view FixedText(double magnitude, int decimals, bool rounded, char* buffer,
                           std::size_t size) {
  if (rounded) {
    const std::string_view text = number_text::FixedRounded(magnitude, decimals, buffer, size);
    if (!text.empty()) return text;
  }
  const auto result =
      std::to_chars(buffer, buffer + size, magnitude, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) throw RunTimeError(kErrOverflow, "number too large to print");
  return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

// The text of value in a numeric picture's form with `decimals` decimals, before it is fitted
// into the field: sign, digits (grouped when the picture groups), the point when `point`, and
// the decimals.
std::string NumericText(double value, int decimals, bool point, std::size_t minIntDigits,
                        bool grouping, bool signAlways, bool backslash) {
  // A value whose scaled magnitude leaves the range of a double has no decimal left to round (it
  // is whole at 15 significant digits long before): it prints as it is, or as "*".
  const double scale = PowerOfTen(decimals);
  const bool roundable = std::isfinite(std::fabs(value) * scale + 1);
  const double rounded = roundable ? basToolsStd::RoundHalfUp(value, decimals) : value;
  // The sign is taken from the rounded value: a value that rounds to zero has none.
  const bool negative = rounded < 0;
  // Room for the 309 integer digits of the largest double, the point and every decimal: on the
  // stack for the decimals a report prints.
  constexpr int kStackDecimals = 64;
  char stack[kStackDecimals + 320];
  std::string heap(decimals > kStackDecimals ? decimals + 320 : 0, '\0');
  char* const buffer = decimals > kStackDecimals ? heap.data() : stack;
  const std::size_t size = decimals > kStackDecimals ? heap.size() : sizeof stack;
  const std::string_view fixed = FixedText(std::fabs(rounded), decimals, roundable, buffer, size);
  const std::size_t dot = fixed.find('.');
  std::string intDigits(fixed.substr(0, dot));
  const std::string_view fracDigits =
      dot == std::string_view::npos ? std::string_view() : fixed.substr(dot + 1);

  if (intDigits == "0" && minIntDigits == 0) intDigits.clear();  // "#" shows no leading zero
  if (intDigits.size() < minIntDigits) intDigits.insert(0, minIntDigits - intDigits.size(), '0');
  if (grouping) intDigits = Grouped(intDigits);

  std::string text;
  text.reserve(intDigits.size() + fracDigits.size() + 4);
  if (negative) {
    text += '-';
  } else if (signAlways) {
    text += '+';
  }
  if (backslash) text += '\\';
  text += intDigits;
  if (point) {
    text += '.';
    text += fracDigits;
  }
  return text;
}

std::string FieldDigits(double value, std::string_view picture) {
  const std::size_t width = picture.size();
  const char lead = picture.empty() ? ' ' : picture[0];
  const bool signAlways = lead == '+';
  const bool backslash = lead == '\\';
  const std::string_view body = signAlways || backslash ? picture.substr(1) : picture;

  const std::size_t point = body.find('.');
  const std::string_view intPicture = body.substr(0, point);
  const std::string_view fracPicture =
      point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  int decimals = 0;
  for (char c : fracPicture) decimals += c == '#' || c == '0';
  std::size_t minIntDigits = 0;
  for (char c : intPicture) minIntDigits += c == '0';
  const bool grouping = intPicture.find(',') != std::string_view::npos;

  checked::Finite(value);  // inf or NaN is a failed calculation, not a number too wide
  // A value too wide for its picture gives up decimals, one at a time, rounded anew: 12345.6 in
  // "##0.0" is "12346", the value to the digits there is room for, never the cut "12345".
  std::string text;
  for (int shown = decimals; shown >= 0; --shown) {
    // The picture's point stays with its own decimals ("##0." prints "12."), goes with the last.
    const bool withPoint = shown > 0 || (shown == decimals && point != std::string_view::npos);
    text = NumericText(value, shown, withPoint, minIntDigits, grouping, signAlways, backslash);
    if (text.size() <= width) break;
  }
  return text;
}

}  // namespace

std::string FormatNumericField(double value, std::string_view picture) {
  const std::string text = FieldDigits(value, picture);
  // A whole part too wide for the field fills it with "*", never a cut number.
  if (text.size() > picture.size()) return std::string(picture.size(), '*');
  return std::string(picture.size() - text.size(), ' ') + text;
}

std::optional<double> NumberAsPrinted(double value, std::string_view picture) {
  const std::string text = FieldDigits(value, picture);
  // As NumericPlacement: a number more than twice the field's width is the one shown as "*".
  if (text.size() > 2 * picture.size()) return std::nullopt;
  std::string digits;
  for (char c : text) {
    if (c != ',' && c != '\\' && c != '+') digits += c;
  }
  double number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
  return number;
}

std::string FormatTextField(const std::string& utf8, std::string_view picture) {
  const std::size_t width = picture.size();
  std::string bytes = cp932::Encode(utf8);
  // A control character of a text (a form feed or a tab in a title from a file) would break the
  // page or the columns: it prints as a blank. No CP932 trail byte is below 0x40.
  for (char& c : bytes) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  std::size_t keep = 0;  // whole characters only: a split one would garble the rest of the line
  while (keep < bytes.size()) {
    const std::size_t w = cp932::CharBytes(bytes, keep);
    if (keep + w > width) break;
    keep += w;
  }
  const std::string blanks(width - keep, ' ');
  const bool rightAligned =
      picture.size() == 1 ? picture[0] == '!' : picture.size() >= 2 && picture[1] == '>';
  return rightAligned ? blanks + bytes.substr(0, keep) : bytes.substr(0, keep) + blanks;
}

std::string FillTemplateLineCp932(std::string_view lineCp932, std::span<const double> values,
                                  std::span<const std::string> strs) {
  std::string line(lineCp932);
  // The fields as spans of the line: a line is filled without a list of its own.
  LineFields numeric, textual;
  ScanNumericFields(line, [&](std::size_t start, std::size_t end) { numeric.Add(start, end); });
  ScanTextFields(line, [&](std::size_t start, std::size_t end) { textual.Add(start, end); });
  const auto slots = [](std::size_t size) { return size > 0 ? size - 1 : 0; };
  if (numeric.size() > kMaxFieldsPerLine || textual.size() > kMaxFieldsPerLine ||
      numeric.size() > slots(values.size()) || textual.size() > slots(strs.size())) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more fields in a template line than slots");
  }
  // The whole line is filled before anything is written: a failure leaves no half line. A text
  // field overwrites a numeric field inside it; the fields are placed from the right, so that a
  // widened field moves only what follows it.
  std::array<long, kMaxFieldsPerLine> operandBlanks{};
  OperandBlanks(line, numeric, operandBlanks);
  std::vector<Placement> placements;
  placements.reserve(numeric.size() + textual.size());
  for (std::size_t j = 0; j < textual.size(); ++j) {
    const FieldSpan& f = textual[j];
    placements.push_back(
        {f.Start, f.Width(),
         FormatTextField(strs[j + 1], std::string_view(line).substr(f.Start, f.Width()))});
  }
  for (std::size_t j = 0; j < numeric.size(); ++j) {
    const FieldSpan& f = numeric[j];
    // Formatted even when covered: a value that cannot be printed fails the line all the same.
    Placement p = NumericPlacement(line, f, values[j + 1], operandBlanks[j]);
    const bool covered =
        std::any_of(textual.At.begin(), textual.At.begin() + static_cast<long>(textual.size()),
                    [&](const FieldSpan& t) { return t.Start <= f.Start && f.End <= t.End; });
    if (!covered) placements.push_back(std::move(p));
  }
  std::array<std::size_t, 2 * kMaxFieldsPerLine> order{};
  for (std::size_t i = 0; i < placements.size(); ++i) order[i] = i;
  std::sort(
      order.begin(), order.begin() + static_cast<long>(placements.size()),
      [&](std::size_t a, std::size_t b) { return placements[a].Start > placements[b].Start; });
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[order[i]];
    line.replace(p.Start, p.Width, p.Text);
  }
  return line;
}

void PrintTemplateLineCp932(ReportRun& run, long level, std::string_view lineCp932,
                            std::span<const double> values, std::span<const std::string> strs) {
  PrintLineCp932(run, level, FillTemplateLineCp932(lineCp932, values, strs));
}

}  // namespace basResOutPrn
