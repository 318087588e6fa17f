// The filling of the report template's lines (template_file.h holds the file and its sections). A
// template line is laid out in CP932 bytes, and its placeholders are filled in place so that the
// filled line keeps the template's byte length and with it every column of the page:
//   numeric field  "#" and any run of "#", ",", ".", "0" after it; a "+" before it always shows
//                  the sign, a "\" before it is kept before the digits; right-aligned, rounded
//                  half away from zero to the picture's decimals; too wide a number gives up
//                  decimals first (12345.6 in "##0.0" is "12346"); a whole part still too wide
//                  takes the blanks before the field but one, then widens the line; a number
//                  is never cut: more than twice the field's width fills it with "*".
//   operand        a numeric field whose nearest non-blank character before it is an operator
//                  (＋ － × ÷ ± ・ ･ + - * /) is an operand of a printed formula: a negative value
//                  there prints in parentheses ("2.730/2 － (-0.096)"). The parentheses take the
//                  field's leading blanks, then the blanks before the field (one kept after the
//                  operator when there is room); only a value too wide for all of them widens
//                  the line, by at most two bytes, moving what follows. A value after "=", a
//                  bracket or a blank-separated table column is no operand.
//   text field     "&" … "&" left-aligned, "&>" … "&" right-aligned, a lone "!" after the last
//                  "&" field one byte; too long a text is cut after its last whole character;
//                  a control character (a form feed, a tab) prints as a blank.
// Marks are recognised character by character, so the second byte of a double-byte character
// (often 0x5C, the "\" byte) is never taken for one.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace basResOutPrn {

class ReportRun;

inline constexpr long kMaxFieldsPerLine = 20;  // numeric fields, and text fields, of one line

// Value and text slots of a writer: slot j (element j, element 0 unused) fills a line's j-th
// numeric or text field from the left.
using ValueSlots = std::array<double, kMaxFieldsPerLine + 1>;
using TextSlots = std::array<std::string, kMaxFieldsPerLine + 1>;

// One placeholder of a line: 1-based start byte and width in CP932 bytes, and its own bytes.
struct TemplateField {
  long Start = 0;
  long Width = 0;
  std::string Picture;
};

// Fills the fields of a template line (CP932 bytes) with values[1], values[2], … and strs[1],
// strs[2], … (element 0 of each is unused) and writes it as a line of `level` (PrintLineCp932).
// Error 9, with nothing of the line written, when the line has more than 20 fields of a kind or
// more than the slots hold.
void PrintTemplateLineCp932(ReportRun& run, long level, std::string_view lineCp932,
                            std::span<const double> values, std::span<const std::string> strs);

// The line in CP932 bytes with its fields filled as PrintTemplateLineCp932 fills them, nothing
// written. Error 9 as there.
std::string FillTemplateLineCp932(std::string_view lineCp932, std::span<const double> values,
                                  std::span<const std::string> strs);

// The numeric and the text fields of a line's CP932 bytes, from left to right. A "#" inside a
// text field is a numeric field too (it takes a value before the text overwrites it).
std::vector<TemplateField> FindNumericFields(std::string_view lineCp932);
std::vector<TemplateField> FindTextFields(std::string_view lineCp932);

// The CP932 bytes that fill a field: exactly as many as the picture has (fewer decimals when the
// picture's do not fit; "*" when the whole part does not).
std::string FormatNumericField(double value, std::string_view picture);
// The number a numeric field of `picture` shows for `value` in a filled line, as a reader of the
// sheet takes it: rounded to the decimals the field prints (fewer when it had to give some up);
// nullopt when the field shows "*".
std::optional<double> NumberAsPrinted(double value, std::string_view picture);
std::string FormatTextField(const std::string& utf8, std::string_view picture);

}  // namespace basResOutPrn
