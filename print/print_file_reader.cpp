#include "print/print_file_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/cp932.h"
#include "core/input_file.h"
#include "core/run_time_error.h"
#include "core/text_file.h"
#include "print/print_file_format.h"

namespace basResOutPrn {
namespace {

std::size_t CodePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Decodes a line of CP932 (or a piece of one, whole characters) and appends it to line.Text and
// line.CharColumns; a byte that does not decode shows as "?" one column wide, and decoding goes on
// with the next byte. False when any byte did not.
bool DecodeLine(std::string_view lineCp932, PrintFileLine& line) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < lineCp932.size(); i += cp932::CharBytes(lineCp932, i)) ++chars;
  // The whole line at once, unless a byte does not decode: one CP932 character is one code point.
  std::string utf8;
  if (cp932::TryDecode(lineCp932, utf8) && CodePoints(utf8) == chars) {
    line.Text += utf8;
    for (std::size_t i = 0; i < lineCp932.size(); i += cp932::CharBytes(lineCp932, i)) {
      line.CharColumns.push_back(static_cast<unsigned char>(cp932::CharBytes(lineCp932, i)));
    }
    return true;
  }
  bool clean = true;
  for (std::size_t i = 0; i < lineCp932.size();) {
    const std::size_t n = cp932::CharBytes(lineCp932, i);
    if (cp932::TryDecode(lineCp932.substr(i, n), utf8) && CodePoints(utf8) == 1) {
      line.Text += utf8;
      line.CharColumns.push_back(static_cast<unsigned char>(n));
      i += n;
    } else {
      line.Text += '?';
      line.CharColumns.push_back(1);
      i += 1;  // a lead byte with a bad partner: the partner may start a character of its own
      clean = false;
    }
  }
  return clean;
}

std::size_t LeadingBlanks(std::string_view bytes) {
  const std::size_t n = bytes.find_first_not_of(' ');
  return n == std::string_view::npos ? bytes.size() : n;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Position of the "?FG;nnn;nnn;" tail that ends the line, or npos when the line has none.
std::size_t FigureTail(std::string_view bytes) {
  const std::size_t at = bytes.rfind(kFigureTailStart);
  if (at == std::string_view::npos) return at;
  std::string_view rest = bytes.substr(at + kFigureTailStart.size());
  const std::size_t first = rest.find(';');
  if (first == std::string_view::npos || !AllDigits(rest.substr(0, first))) {
    return std::string_view::npos;
  }
  rest = rest.substr(first + 1);
  if (rest.empty() || rest.back() != ';' || !AllDigits(rest.substr(0, rest.size() - 1))) {
    return std::string_view::npos;
  }
  return at;
}

std::string_view TrimBlanks(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The text of a print file's lines: sliced from the whole file decoded at once when its every byte
// is CP932 text, one CP932 character one code point (as a print file the program wrote is); each
// line decoded on its own otherwise, so that a bad byte costs only its own line. Lines are asked
// for in file order.
class LineText {
 public:
  explicit LineText(std::string_view bytes) : bytes_(bytes) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < bytes.size(); i += cp932::CharBytes(bytes, i)) ++chars;
    whole_ = cp932::TryDecode(bytes, text_) && CodePoints(text_) == chars;
  }

  // Decodes bytes [from, to) of the file (whole characters) into line.Text and line.CharColumns,
  // appending; false when a byte did not decode (it shows as "?").
  bool Decode(std::size_t from, std::size_t to, PrintFileLine& line) {
    if (!whole_) return DecodeLine(bytes_.substr(from, to - from), line);
    const std::size_t start = Utf8At(from);
    std::size_t utf8 = start;
    for (std::size_t i = from; i < to;) {
      // A run of ASCII: one column and one byte of text each.
      std::size_t ascii = i;
      while (ascii < to && static_cast<unsigned char>(bytes_[ascii]) < 0x80) ++ascii;
      line.CharColumns.insert(line.CharColumns.end(), ascii - i, 1);
      utf8 += ascii - i;
      i = ascii;
      if (i == to) break;
      const std::size_t n = cp932::CharBytes(bytes_, i);
      line.CharColumns.push_back(static_cast<unsigned char>(n));
      i += n;
      utf8 += Utf8CharBytes(text_, utf8);
    }
    byte_ = to;
    utf8_ = utf8;
    line.Text.append(text_, start, utf8 - start);
    return true;
  }

 private:
  // Position in the decoded text of the character that starts at byte `at` of the file.
  std::size_t Utf8At(std::size_t at) {
    if (at < byte_) byte_ = utf8_ = 0;  // never, in file order
    while (byte_ < at) {
      byte_ += cp932::CharBytes(bytes_, byte_);
      utf8_ += Utf8CharBytes(text_, utf8_);
    }
    return utf8_;
  }

  std::string_view bytes_;
  std::string text_;
  bool whole_ = false;
  std::size_t byte_ = 0, utf8_ = 0;
};

// The line at bytes [from, from + length) of the file.
PrintFileLine ParseLine(std::string_view bytes, std::size_t from, std::size_t length,
                        long lineNumber, LineText& text, PrintFileContent& content) {
  const std::string_view lineCp932 = bytes.substr(from, length);
  PrintFileLine line;
  const std::size_t blanks = LeadingBlanks(lineCp932);
  bool clean = true;
  const std::size_t tail = FigureTail(lineCp932);
  if (tail != std::string_view::npos) {
    line.Kind = PrintLineKind::Figure;
    line.FigureColumn = static_cast<long>(blanks);
    const std::string_view path = TrimBlanks(lineCp932.substr(blanks, tail - blanks));
    const std::size_t at = path.empty() ? from : from + (path.data() - lineCp932.data());
    PrintFileLine decoded;
    clean = text.Decode(at, at + path.size(), decoded);
    line.PageFile = std::move(decoded.Text);
  } else {
    const std::string_view marker = lineCp932.substr(blanks, 3);
    line.CharColumns.reserve(length);
    if (marker == "?R1" || marker == "?R2") {
      line.Kind = PrintLineKind::Heading;
      line.HeadingLevel = marker[2] - '0';
      // The line without its marker: the blanks, then what follows the marker.
      clean = text.Decode(from, from + blanks, line) &&
              text.Decode(from + blanks + marker.size(), from + length, line);
    } else {
      clean = text.Decode(from, from + length, line);
    }
  }
  if (!clean) {
    content.Problems.push_back("印刷ファイルの " + std::to_string(lineNumber) +
                               " 行目に読めない文字があります（? で表示）。");
  }
  return line;
}

// Calls onLine with the start and length in bytes of each line of a print file and onPageEnd at
// each form feed and at the end of the file, in file order. A line ends at CR LF, a lone CR or a
// lone LF; a form feed ends the line its text stands on (a line of its own only when it has text
// before the form feed), and the text after it begins the next line.
template <class OnLine, class OnPageEnd>
void WalkLines(std::string_view bytes, OnLine&& onLine, OnPageEnd&& onPageEnd) {
  // Line feed 0x0A, form feed 0x0C, carriage return 0x0D: nothing above 0x0D ends a line.
  const auto ends = [](char c) {
    return static_cast<unsigned char>(c) <= 0x0D && (c == '\r' || c == '\n' || c == kFormFeed);
  };
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = start;
    while (end < bytes.size() && !ends(bytes[end])) ++end;
    if (end == bytes.size()) {  // a last line without its line end
      onLine(start, end - start);
      break;
    }
    if (bytes[end] == kFormFeed) {
      if (end > start) onLine(start, end - start);
      onPageEnd();
      start = end + 1;
      continue;
    }
    onLine(start, end - start);
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  onPageEnd();
}

// Refuses bytes with more pages (form feeds) or lines than a report has, before any line is kept:
// each kept line costs many times its bytes, and a file of nothing but form feeds or line ends
// would cost gigabytes within the byte bound.
void CheckBounds(std::string_view bytes) {
  std::size_t lines = 0;
  std::size_t pageEnds = 0;  // each form feed, and the end of the file
  WalkLines(
      bytes, [&](std::size_t, std::size_t) { ++lines; }, [&] { ++pageEnds; });
  // Every form feed ends a page; text after the last one is a page more.
  const std::size_t formFeeds = pageEnds - 1;
  const std::size_t pages = formFeeds + (!bytes.empty() && bytes.back() != kFormFeed ? 1 : 0);
  if (pages > kMaxReportPages) {
    throw RunTimeError(kErrSubscriptOutOfRange,
                       "ページ数が上限の " + std::to_string(kMaxReportPages) + " を超えています");
  }
  if (lines > kMaxReportLines) {
    throw RunTimeError(kErrSubscriptOutOfRange,
                       "行数が上限の " + std::to_string(kMaxReportLines) + " を超えています");
  }
}

}  // namespace

std::size_t Utf8CharBytes(std::string_view utf8, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(utf8[i]);
  const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(n, utf8.size() - i);
}

std::vector<unsigned char> ReportColumns(std::string_view utf8) {
  std::vector<unsigned char> columns;
  std::string bytesCp932;
  if (cp932::TryEncode(utf8, bytesCp932)) {
    for (std::size_t i = 0; i < bytesCp932.size(); i += cp932::CharBytes(bytesCp932, i)) {
      columns.push_back(static_cast<unsigned char>(cp932::CharBytes(bytesCp932, i)));
    }
    if (columns.size() == CodePoints(utf8)) return columns;
    columns.clear();
  }
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = Utf8CharBytes(utf8, i);
    const bool encoded = cp932::TryEncode(utf8.substr(i, n), bytesCp932);
    columns.push_back(encoded ? static_cast<unsigned char>(bytesCp932.size()) : (n == 1 ? 1 : 2));
    i += n;
  }
  return columns;
}

std::string NotPrintFileText(std::string_view bytes) {
  // The design a report is calculated from is text too, and would show as pages of numbers.
  if (basIO::BeginsAsInputFile(bytes)) {
    return "計算書の印刷ファイルではなく、設計ファイル（.kvx）です";
  }
  // A NUL or a control byte no text holds: an image, a PDF, a program, a compressed file.
  const bool binary = std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (u < 0x20 || u == 0x7F) && c != '\t' && c != '\n' && c != '\r' && c != kFormFeed;
  });
  if (binary) {
    return "計算書の印刷ファイルではなく、画像や PDF、プログラムのような文字でないファイルです";
  }
  bool beyondAscii = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // A UTF-8 lead byte and its continuation bytes (10xxxxxx); anything else is no UTF-8.
    const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (n == 0 || i + n > bytes.size()) return "";
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return "";
    }
    beyondAscii = true;
    i += n;
  }
  // A report saved again by a text editor: said as the other refusals are, by what it is.
  return beyondAscii ? "計算書の印刷ファイルではなく、UTF-8 で保存されたテキストファイルです" : "";
}

PrintFileContent ParsePrintFile(const std::string& bytesCp932) {
  const std::string_view bytes(bytesCp932);
  CheckBounds(bytes);
  PrintFileContent content;
  PrintFilePage page;
  LineText text(bytes);
  long lineNumber = 0;
  WalkLines(
      bytes,
      [&](std::size_t from, std::size_t length) {
        page.Lines.push_back(ParseLine(bytes, from, length, ++lineNumber, text, content));
      },
      [&] {
        const bool blank = std::all_of(page.Lines.begin(), page.Lines.end(), [](const auto& line) {
          return line.Kind == PrintLineKind::Text &&
                 line.Text.find_first_not_of(' ') == std::string::npos;
        });
        if (!blank) content.Pages.push_back(std::move(page));
        page = PrintFilePage{};
      });
  return content;
}

bool ReadPrintFile(const std::string& path, PrintFileContent& content, std::string& reason) {
  content = PrintFileContent{};
  basResOutPrnZ::ReadFailure failure;
  const bool read = basResOutPrnZ::ReadReported(failure, [&] {
    std::string bytes;
    const int number = ReadRegularFile(path, kMaxPrintFileBytes, bytes);
    if (number != 0) {
      throw RunTimeError(number, basResOutPrnZ::ReadFileFailure(number, kMaxPrintFileBytes));
    }
    if (const std::string why = NotPrintFileText(bytes); !why.empty()) {
      throw RunTimeError(kErrTypeMismatch, why);
    }
    content = ParsePrintFile(bytes);
  });
  if (!read) {
    content = PrintFileContent{};
    reason = "印刷ファイル " + path + " を読み込めません（" + failure.Reason + "）。";
  }
  return read;
}

}  // namespace basResOutPrn
