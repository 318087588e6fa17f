#include "print/style_tables.h"

#include "core/cp932.h"
#include "core/run_time_error.h"
#include "core/win32_api.h"

namespace basResOutPrnZ {
namespace {

// Reads a table: the header line, then rows until the key "END", each row's fields after its key
// read by readRow into a new row. A row past `bound` fails before its fields are read.
template <class Row, class ReadRow>
std::vector<Row> ReadTable(const std::string& path, long bound, ReadRow readRow) {
  FieldReader in(path, kMaxStyleTableBytes);
  in.Line();
  std::vector<Row> rows;
  for (std::string key = in.Field(); key != "END"; key = in.Field()) {
    if (static_cast<long>(rows.size()) >= bound) {
      in.Fail(kErrSubscriptOutOfRange, "スタイルは " + std::to_string(bound) + " 行までです");
    }
    rows.push_back(readRow(in));
  }
  return rows;
}

LineStyle ReadLineStyle(FieldReader& in) {
  LineStyle row;
  row.A = in.Integer(in.Field());
  row.B = in.Integer(in.Field());
  in.Field();  // the style's name, a note for whoever edits the file
  return row;
}

TextStyle ReadTextStyle(FieldReader& in) {
  TextStyle row;
  row.Other[0] = in.Integer(in.Field());
  row.Font = in.Field();
  row.Size = in.Integer(in.Field());
  for (int i = 1; i < 4; ++i) row.Other[i] = in.Integer(in.Field());
  in.Field();
  return row;
}

}  // namespace

LineStyleTable LoadLineStyles(const std::string& path) {
  return {ReadTable<LineStyle>(path, kMaxLineStyles, ReadLineStyle)};
}

TextStyleTable LoadTextStyles(const std::string& path) {
  return {ReadTable<TextStyle>(path, kMaxTextStyles, ReadTextStyle)};
}

bool ReadLineStyles(const std::string& path, LineStyleTable& table, ReadFailure& failure) {
  table = {};
  return ReadReported(failure, [&] { table = LoadLineStyles(path); });
}

bool ReadTextStyles(const std::string& path, TextStyleTable& table, ReadFailure& failure) {
  table = {};
  return ReadReported(failure, [&] { table = LoadTextStyles(path); });
}

double TextHeightMm(const TextStyleTable& styles, long style) {
  if (style < 1 || style > kMaxTextStyles) {
    throw RunTimeError(kErrSubscriptOutOfRange, "text style outside 1-2");
  }
  const auto row = static_cast<std::size_t>(style - 1);
  return row < styles.Rows.size() ? Win32API::TwipsToMm(styles.Rows[row].Size) : 0.0;
}

double TextWidthMm(const TextStyleTable& styles, long style, std::string_view text) {
  const double s = TextHeightMm(styles, style);
  // n characters of which d take two bytes in CP932: a two-byte character is s wide, others s/2.
  long n = 0;
  unsigned char high = 0;  // any bit 8: text beyond ASCII, whose bytes only CP932 tells
  for (unsigned char c : text) {
    n += (c & 0xC0) != 0x80;  // UTF-8 lead bytes
    high |= c & 0x80;
  }
  const long d = (high ? cp932::ByteWidth(text) : static_cast<long>(text.size())) - n;
  return d * s + (n - d) * s / 2;
}

}  // namespace basResOutPrnZ
