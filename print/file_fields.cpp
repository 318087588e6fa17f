/*
 * Splits a text held whole in memory into lines or fields, moving one read position forward. Line
 * and Field share that position, so calls can be mixed: Line takes up wherever Field stopped. Both
 * note the line they start on before they can fail, and Number and Integer, which work on text
 * already taken, report that same line. The free functions below need no reader: they word read
 * errors, pad lines to print zones and split a line at blanks.
 */
#include "print/file_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/number_text.h"
#include "core/text_file.h"

namespace basResOutPrnZ {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's text, so it lives only as long as that text; a text of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string ReadFileFailure(int number, std::size_t maxBytes) {
  switch (number) {
    case kErrFileNotFound:
      return "ファイルがありません";
    case kErrPathAccess:
      return "通常のファイルでないか、読めません";
    case kErrSubscriptOutOfRange:
      return "ファイルが大きすぎます（上限 " + std::to_string(maxBytes) + " バイト）";
    case kErrOutOfMemory:
      return "読み込み中にメモリが足りなくなりました";
    case kErrTypeMismatch:
      return "シフトJISのテキストではありません";
    default:
      return "ファイルを読めません";
  }
}

FieldReader::FieldReader(const std::string& path, std::size_t maxBytes) : path_(path) {
  try {
    TextFileReader reader(path, maxBytes);
    text_ = reader.Text();
  } catch (const RunTimeError& e) {
    // The error number is passed on unchanged so that callers can still tell the cases apart; only
    // the sentence gains the path.
    throw RunTimeError(e.Number(), path + ": " + ReadFileFailure(e.Number(), maxBytes));
  }
}

void FieldReader::Fail(int number, std::string_view what) const {
  throw RunTimeError(number,
                     path_ + " " + std::to_string(current_) + " 行目: " + std::string(what));
}

void FieldReader::SkipLineEnd() {
  // CR LF must count as one line end, or every such line would advance line_ twice. The position
  // must stand on a CR or LF when this is called.
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

std::string FieldReader::Line() { return std::string(LineView()); }

std::string_view FieldReader::LineView() {
  // Noted before SkipLineEnd moves line_ on, so a later failure about this text names the line it
  // came from.
  current_ = line_;
  if (pos_ >= text_.size()) Fail(kErrInputPastEnd, "ファイルが途中で終わっています");
  std::size_t end = pos_;
  while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
  const std::string_view line = std::string_view(text_).substr(pos_, end - pos_);
  pos_ = end;
  // A line end closes a line and does not open another: "a" CR LF gives "a", and the next call
  // fails as past the end. An empty line in between is returned as "".
  if (pos_ < text_.size()) SkipLineEnd();
  return line;
}

std::string FieldReader::Field() {
  // Line ends between fields separate them as commas do; blank lines hold no field.
  while (pos_ < text_.size()) {
    if (IsBlank(text_[pos_])) {
      ++pos_;
    } else if (text_[pos_] == '\r' || text_[pos_] == '\n') {
      SkipLineEnd();
    } else {
      break;
    }
  }
  current_ = line_;
  if (pos_ >= text_.size()) Fail(kErrInputPastEnd, "ファイルが途中で終わっています");
  const std::size_t end = std::min(text_.find_first_of(",\r\n", pos_), text_.size());
  std::string field;
  if (text_[pos_] == '"') {
    // A quoted text may hold commas; what follows its closing quote up to the separator is dropped.
    const std::size_t close = text_.find('"', pos_ + 1);
    // The closing quote must stand on the same line; otherwise a missing quote would swallow the
    // following lines up to the next quote.
    const std::size_t lineEnd = std::min(text_.find_first_of("\r\n", pos_), text_.size());
    if (close == std::string::npos || close > lineEnd) {
      Fail(kErrInputPastEnd, "引用符が閉じていません");
    }
    // Blanks inside the quotes are kept, unlike those of an unquoted field.
    field = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = std::min(text_.find_first_of(",\r\n", close), text_.size());
  } else {
    field = std::string(Trimmed(std::string_view(text_).substr(pos_, end - pos_)));
    pos_ = end;
  }
  // Just one comma is taken, so "1,,2" gives "1", "" and "2". A line end stays for the next call
  // to skip, so a comma at the end of a line adds no empty field.
  if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
  return field;
}

bool FieldReader::AtEnd() const {
  for (std::size_t i = pos_; i < text_.size(); ++i) {
    if (!IsBlank(text_[i]) && text_[i] != '\r' && text_[i] != '\n') return false;
  }
  return true;
}

double FieldReader::Number(std::string_view field) const {
  double value = 0;
  if (!number_text::Parse(Trimmed(field), value) || !std::isfinite(value)) {
    Fail(kErrTypeMismatch, "数値として読めません「" + std::string(field) + "」");
  }
  return value;
}

long FieldReader::Integer(std::string_view field) const {
  const double value = Number(field);
  // The range is tested before the cast, because converting a double that the integer type cannot
  // hold is undefined. 2.0 passes, 2.5 does not.
  if (value != std::floor(value) || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max()) {
    Fail(kErrTypeMismatch, "整数として読めません「" + std::string(field) + "」");
  }
  return static_cast<long>(value);
}

std::size_t BlanksToNextZone(std::size_t columns) {
  constexpr std::size_t kZone = 14;
  // After 5 columns 9 blanks are due; after 14 the inner difference is 14 and the outer remainder
  // makes it 0.
  return (kZone - columns % kZone) % kZone;
}

void PadToNextZone(std::string& line) { line.append(BlanksToNextZone(line.size()), ' '); }

std::vector<std::string_view> BlankFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // Blanks at the end of the line leave start at its end, and this test keeps them from adding
    // an empty field. The views point into the caller's line.
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

}  // namespace basResOutPrnZ
