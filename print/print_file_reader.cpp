#include "print/print_file_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/cp932.h"
#include "core/run_time_error.h"
#include "core/text_file.h"

namespace basResOutPrn {
namespace {

constexpr char kFormFeed = '\x0C';
constexpr std::string_view kFigureTailStart = "?FG;";

// Bytes of the CP932 character that starts at bytes[i]: 2 for a lead byte followed by another byte.
std::size_t CharBytes(std::string_view bytes, std::size_t i) {
  return cp932::IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
}

std::size_t CodePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Decodes one line of CP932 into line.Text and line.CharColumns; a byte that does not decode shows
// as "?" one column wide, and decoding goes on with the next byte. False when any byte did not.
bool DecodeLine(std::string_view lineCp932, PrintFileLine& line) {
  line.Text.clear();
  line.CharColumns.clear();
  std::size_t chars = 0;
  for (std::size_t i = 0; i < lineCp932.size(); i += CharBytes(lineCp932, i)) ++chars;
  // The whole line at once, unless a byte does not decode: one CP932 character is one code point.
  if (cp932::TryDecode(lineCp932, line.Text) && CodePoints(line.Text) == chars) {
    for (std::size_t i = 0; i < lineCp932.size(); i += CharBytes(lineCp932, i)) {
      line.CharColumns.push_back(static_cast<unsigned char>(CharBytes(lineCp932, i)));
    }
    return true;
  }
  line.Text.clear();
  bool clean = true;
  std::string utf8;
  for (std::size_t i = 0; i < lineCp932.size();) {
    const std::size_t n = CharBytes(lineCp932, i);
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

PrintFileLine ParseLine(std::string_view lineCp932, long lineNumber, PrintFileContent& content) {
  PrintFileLine line;
  const std::size_t blanks = LeadingBlanks(lineCp932);
  bool clean = true;
  const std::size_t tail = FigureTail(lineCp932);
  if (tail != std::string_view::npos) {
    line.Kind = PrintLineKind::Figure;
    line.FigureColumn = static_cast<long>(blanks);
    PrintFileLine path;
    clean = DecodeLine(TrimBlanks(lineCp932.substr(blanks, tail - blanks)), path);
    line.PageFile = path.Text;
  } else {
    const std::string_view marker = lineCp932.substr(blanks, 3);
    if (marker == "?R1" || marker == "?R2") {
      line.Kind = PrintLineKind::Heading;
      line.HeadingLevel = marker[2] - '0';
      std::string withoutMarker(lineCp932.substr(0, blanks));
      withoutMarker += lineCp932.substr(blanks + marker.size());
      clean = DecodeLine(withoutMarker, line);
    } else {
      clean = DecodeLine(lineCp932, line);
    }
  }
  if (!clean) {
    content.Problems.push_back("印刷ファイルの " + std::to_string(lineNumber) +
                               " 行目に読めない文字があります（? で表示）。");
  }
  return line;
}

// Calls onLine with the bytes of each line of a print file and onPageEnd at each form feed and at
// the end of the file, in file order. A line ends at CR LF, a lone CR or a lone LF; a form feed
// ends the line its text stands on (a line of its own only when it has text before the form feed),
// and the text after it begins the next line.
template <class OnLine, class OnPageEnd>
void WalkLines(std::string_view bytes, OnLine&& onLine, OnPageEnd&& onPageEnd) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n\x0C", start);
    if (end == std::string_view::npos) {  // a last line without its line end
      onLine(bytes.substr(start));
      break;
    }
    if (bytes[end] == kFormFeed) {
      if (end > start) onLine(bytes.substr(start, end - start));
      onPageEnd();
      start = end + 1;
      continue;
    }
    onLine(bytes.substr(start, end - start));
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  onPageEnd();
}

// Refuses bytes with more pages (form feeds) or lines than a report has, before any line is kept:
// each kept line costs many times its bytes, and a file of nothing but form feeds or line ends
// would cost gigabytes within the byte bound.
void CheckBounds(std::string_view bytes) {
  // Every form feed ends a page; text after the last one is a page more.
  const auto formFeeds =
      static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), kFormFeed));
  const std::size_t pages = formFeeds + (!bytes.empty() && bytes.back() != kFormFeed ? 1 : 0);
  if (pages > kMaxReportPages) {
    throw RunTimeError(kErrSubscriptOutOfRange,
                       "ページ数が上限の " + std::to_string(kMaxReportPages) + " を超えています");
  }
  std::size_t lines = 0;
  WalkLines(
      bytes, [&](std::string_view) { ++lines; }, [] {});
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
    for (std::size_t i = 0; i < bytesCp932.size(); i += CharBytes(bytesCp932, i)) {
      columns.push_back(static_cast<unsigned char>(CharBytes(bytesCp932, i)));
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
  if (bytes.find('\0') != std::string_view::npos) {
    return "印刷ファイルではありません: NUL バイトがあります";
  }
  for (const char c : bytes) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u < 0x20 || u == 0x7F) && c != '\t' && c != '\n' && c != '\r' && c != kFormFeed) {
      return "印刷ファイルではありません: 文字でない制御バイトがあります";
    }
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
  return beyondAscii ? "印刷ファイルではありません: シフトJISでなく UTF-8 のテキストです" : "";
}

PrintFileContent ParsePrintFile(const std::string& bytesCp932) {
  const std::string_view bytes(bytesCp932);
  CheckBounds(bytes);
  PrintFileContent content;
  PrintFilePage page;
  long lineNumber = 0;
  WalkLines(
      bytes,
      [&](std::string_view lineCp932) {
        page.Lines.push_back(ParseLine(lineCp932, ++lineNumber, content));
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
