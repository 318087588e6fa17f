#include "core/input_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/checked.h"
#include "core/cp932.h"
#include "core/input_model.h"
#include "core/number_text.h"
#include "core/run_time_error.h"
#include "core/text_file.h"
#include "core/win32_api.h"

namespace input_file {

std::string FlagItem(bool value) { return value ? "#TRUE#" : "#FALSE#"; }

std::string StorableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    if (c == '"') {
      out += "＂";
    } else if (c == '\r' || c == '\n') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::string TextItem(std::string_view utf8) { return "\"" + StorableText(utf8) + "\""; }

std::string NumberItem(double value) {
  checked::Finite(value);  // inf or NaN has no decimal text the reader would take back
  // -0 counts as "0 or more": it gets the blank, and its text has no sign of its own.
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  // General's text reads back, the largest doubles too (cut toward zero there).
  return (negative ? "-" : " ") + number_text::General(magnitude) + " ";
}

std::string WholeItem(long value) {
  // A Long of the file is 32 bits: a wider value would not read back.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw RunTimeError(kErrOverflow, "whole number out of range");
  }
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value < 0 ? -value : value);
  return (value < 0 ? "-" : " ") + std::string(buf, r.ptr) + " ";
}

ItemReader::Item ItemReader::Next() {
  const auto isSeparator = [](char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
  };
  while (pos_ < text_.size() && isSeparator(text_[pos_])) ++pos_;
  itemStart_ = pos_;
  if (pos_ >= text_.size()) {
    throw RunTimeError(kErrInputPastEnd, "the file ends before its last field");
  }
  Item item;
  if (text_[pos_] == '"') {
    const size_t close = text_.find('"', pos_ + 1);
    if (close == std::string_view::npos) {
      throw RunTimeError(kErrInputPastEnd, "a text runs to the end of the file");
    }
    item.text = text_.substr(pos_ + 1, close - pos_ - 1);
    item.quoted = true;
    pos_ = close + 1;
    return item;
  }
  const size_t start = pos_;
  while (pos_ < text_.size() && !isSeparator(text_[pos_])) ++pos_;
  item.text = text_.substr(start, pos_ - start);
  return item;
}

bool ItemReader::ReadFlag() {
  const Item item = Next();
  if (!item.quoted && item.text == "#TRUE#") return true;
  if (!item.quoted && item.text == "#FALSE#") return false;
  throw RunTimeError(kErrTypeMismatch, "not a flag: " + item.text);
}

std::string ItemReader::ReadText() {
  Item item = Next();
  if (!item.quoted) throw RunTimeError(kErrTypeMismatch, "not a quoted text: " + item.text);
  return std::move(item.text);
}

double ItemReader::ReadNumber() {
  const Item item = Next();
  double value = 0;
  if (item.quoted || !number_text::Parse(item.text, value)) {
    throw RunTimeError(kErrTypeMismatch, "not a number: " + item.text);
  }
  return value;
}

long ItemReader::ReadWhole() {
  const double value = ReadNumber();
  // A code or count with a fraction is a damaged file, not something to round into a valid code.
  if (value != std::trunc(value)) throw RunTimeError(kErrTypeMismatch, "not a whole number");
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw RunTimeError(kErrOverflow, "whole number out of range");
  }
  return static_cast<long>(value);
}

}  // namespace input_file

namespace {

using input_file::FlagItem;
using input_file::ItemReader;
using input_file::NumberItem;
using input_file::TextItem;
using input_file::WholeItem;

const char kMagicText[] = "TOVIMARK INPUT FILE FORMAT V1：";
const char kProductLine[] = "PRODUCT NAME                   [Brenholt]";
const char kVersionLine[] = "INPUT FILE VERSION             [1.00]";

using input_fields::FieldTable;
using input_fields::HasRows;

// A field's item in the form of its member's type.
std::string Item(bool value) { return FlagItem(value); }
std::string Item(long value) { return WholeItem(value); }
std::string Item(double value) { return NumberItem(value); }
std::string Item(const std::string& value) { return TextItem(value); }

// A row's fields on one line, a comma after a text.
template <class Row>
std::string RowLine(const Row& row) {
  std::string line;
  for (const auto& field : FieldTable<Row>::kFields) {
    std::visit(
        [&](auto member) {
          line += Item(row.*member);
          if constexpr (std::is_same_v<decltype(row.*member), const std::string&>) line += ",";
        },
        field.Value);
  }
  return line;
}

// An input object: a field per line, then for a collection its count and a line per row.
template <class Input>
void WriteInput(TextFileWriter& file, const Input& input) {
  for (const auto& field : FieldTable<Input>::kFields) {
    std::visit([&](auto member) { file.WriteLine(Item(input.*member)); }, field.Value);
  }
  if constexpr (HasRows<Input>) {
    const auto& rows = input.*FieldTable<Input>::kRows;
    file.WriteLine(WholeItem(rows.Count()));
    for (const auto& row : rows) file.WriteLine(RowLine(*row));
  }
}

void WriteDesign(TextFileWriter& file, const InputDesign& d) {
  file.WriteLine(kMagicText + input_file::StorableText(d.Jyoken.Title));
  file.WriteLine(kProductLine);
  file.WriteLine(kVersionLine);
  input_fields::ForEachInput(
      d, [&file](basIO::InputPart, const auto& input) { WriteInput(file, input); });
}

// The items of the body read by the name of the field they fill, so that a read that stops can
// say where: each read names its field first.
class FieldReader {
 public:
  explicit FieldReader(ItemReader& items) : items_(items) {}

  // The input object the following fields belong to; rows are counted anew within it.
  void Part(basIO::InputPart part) {
    stop.part = part;
    stop.row = 0;
  }
  void Row(long row) { stop.row = row; }
  // The item of member, in the form of its type.
  void Read(const char* member, bool& value) { value = Next(member).ReadFlag(); }
  void Read(const char* member, std::string& value) { value = Next(member).ReadText(); }
  void Read(const char* member, double& value) { value = Next(member).ReadNumber(); }
  void Read(const char* member, long& value) { value = Next(member).ReadWhole(); }

  basIO::ReadStop stop;  // the field being read; where the read stopped when it failed

 private:
  ItemReader& Next(const char* member) {
    stop.member = member;
    return items_;
  }

  ItemReader& items_;
};

// An input object or a row, in the order of its table; a collection is emptied and filled anew.
template <class Input>
void ReadInput(FieldReader& r, Input& input) {
  for (const auto& field : FieldTable<Input>::kFields) {
    std::visit([&](auto member) { r.Read(field.Key, input.*member); }, field.Value);
  }
  if constexpr (HasRows<Input>) {
    auto& rows = input.*FieldTable<Input>::kRows;
    rows.Clear();
    // No upper bound: the dialogs stop at 10 rows, a file may hold more. A count of 0 or less
    // reads no row; a count beyond the rows present ends in kErrInputPastEnd.
    long count = 0;
    r.Read("Count", count);
    for (long i = 1; i <= count; ++i) {
      r.Row(i);
      input_fields::RowOf<Input> row;
      ReadInput(r, row);
      rows.Add(std::move(row));
    }
  }
}

// A new design holding the body read field by field in file order.
InputDesign ReadDesign(FieldReader& r) {
  InputDesign d;
  input_fields::ForEachInput(d, [&r](basIO::InputPart part, auto& input) {
    r.Part(part);
    ReadInput(r, input);
  });
  d.Qa.Siji = 1;  // entered directly: the only way in use, whatever the file holds
  return d;
}

// The 1-based line of text on which the byte at position stands (a line ends at CR LF, a lone CR
// or a lone LF).
long LineAt(std::string_view text, size_t position) {
  long line = 1;
  for (size_t i = 0; i < position && i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      ++line;
    }
  }
  return line;
}

// The byte offset of the character at index (0-based) in a UTF-8 text; npos past its end.
size_t CharacterOffset(std::string_view utf8, size_t index) {
  size_t seen = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (seen++ == index) return i;
  }
  return std::string_view::npos;
}

}  // namespace

namespace basIO {

bool WriteInputFile(const std::string& path, const InputDesign& design, long& errOut) {
  try {
    Win32API::ReplaceFile(path, [&design](const std::string& tempPath) {
      TextFileWriter file(tempPath);
      WriteDesign(file, design);
      file.Close();
    });
    return true;
  } catch (const RunTimeError& e) {
    errOut = e.Number();
    return false;
  }
}

bool ReadInputFile(const std::string& path, InputDesign& design, long& errOut) {
  ReadStop ignored;
  return ReadInputFile(path, design, errOut, ignored);
}

bool ReadInputFile(const std::string& path, InputDesign& design, long& errOut, ReadStop& where) {
  where = ReadStop{};
  std::optional<TextFileReader> file;
  try {
    file.emplace(path);
    std::string header;
    for (int i = 0; i < 3; ++i) {  // magic and title, product, version: the caller checked them
      where.line = i + 1;
      if (!file->ReadLine(header)) throw RunTimeError(kErrInputPastEnd, "no header");
    }
    ItemReader items(file->Text(), file->Position());
    FieldReader fields(items);
    try {
      design = ReadDesign(fields);  // anything after the last field is ignored
    } catch (const RunTimeError&) {
      where = fields.stop;
      where.line = LineAt(file->Text(), items.ItemStart());
      throw;
    }
    return true;
  } catch (const RunTimeError& e) {
    if (!file) where.line = 0;  // the file itself could not be read
    errOut = e.Number();
    return false;
  }
}

bool BeginsAsInputFile(std::string_view bytes) {
  return bytes.starts_with(cp932::Encode(kMagicText));
}

RefusedFile ClassifyRefusedFile(const std::string& path) {
  std::string bytes;
  switch (ReadRegularFile(path, kMaxTextFileBytes, bytes)) {
    case 0:
      break;
    case kErrFileNotFound:
      return RefusedFile::Missing;
    case kErrSubscriptOutOfRange:
      return RefusedFile::TooLarge;
    default:
      return RefusedFile::Unreadable;
  }
  if (bytes.empty()) return RefusedFile::Empty;
  if (!BeginsAsInputFile(bytes)) return RefusedFile::NotInputFile;
  if (std::string text; !cp932::TryDecode(bytes, text)) return RefusedFile::NotText;
  return Win32API::ReadInputFileVersion(path) == "error" ? RefusedFile::NoVersion
                                                         : RefusedFile::OtherVersion;
}

}  // namespace basIO

namespace Win32API {

std::string ReadInputFileVersion(const std::string& path) {
  try {
    TextFileReader file(path);
    std::string line;
    for (int i = 0; i < 3; ++i) {
      if (!file.ReadLine(line)) return "error";
    }
    const size_t start = CharacterOffset(line, 32);
    if (start == std::string::npos) return "error";
    const std::string_view rest = std::string_view(line).substr(start);
    size_t last = rest.size() - 1;  // drop the last character, all of its bytes
    while (last > 0 && (static_cast<unsigned char>(rest[last]) & 0xC0) == 0x80) --last;
    return std::string(rest.substr(0, last));
  } catch (const RunTimeError&) {
    return "error";
  }
}

}  // namespace Win32API
