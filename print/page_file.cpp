#include "print/page_file.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/checked.h"
#include "core/cp932.h"
#include "core/number_text.h"
#include "core/run_time_error.h"

namespace basResOutPrnZ {
namespace {

constexpr char kPageEnd[] = "END";
// Below this a page number is written 0: what is left of a cancellation ((120 - 80) / 2 - 20 can
// come out as 1.4E-14) would otherwise be written in exponent form.
constexpr double kPageNumberZero = 1e-9;

// The general form of x: its shortest decimal text at 15 significant digits, without an
// exponent and without a "0" before the point below 1. It reads back for every finite x, the
// largest doubles included (number_text::Plain cuts them toward zero rather than past the range).
std::string General(double x) {
  checked::Finite(x);
  if (std::fabs(x) < kPageNumberZero) return "0";
  std::string text = number_text::Plain(x);
  const std::size_t zero = text[0] == '-' ? 1 : 0;
  if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
  return text;
}

// Two numbers on one line: each with a blank before it unless negative and one after it, the
// second from the next 14-column zone.
std::string NumberPair(double a, double b) {
  const auto number = [](double x) {
    const std::string text = General(x);
    return (text[0] == '-' ? "" : " ") + text + " ";
  };
  std::string line = number(a);
  PadToNextZone(line);
  return line + number(b);
}

std::string PageFileBytes(const std::vector<SubFigure>& subFigures, std::string_view title,
                          double width, double height) {
  if (static_cast<long>(subFigures.size()) > kMaxSubFigures) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more than 10 figures on one page");
  }
  std::string bytes = cp932::Encode(title) + "\r\n" + NumberPair(width, height) + "\r\n";
  for (const SubFigure& s : subFigures) {
    // The viewer opens the figure file by the path it reads back.
    bytes += cp932::EncodeExactly(s.File) + "\r\n" + NumberPair(s.X, s.Y) + "\r\n";
  }
  return bytes + kPageEnd + "\r\n";
}

// The two numbers of a line.
std::pair<double, double> ReadPair(const FieldReader& in, std::string_view line) {
  const std::vector<std::string_view> f = BlankFields(line);
  if (f.size() != 2) in.Fail(kErrTypeMismatch, "数値が 2 個ではありません");
  return {in.Number(f[0]), in.Number(f[1])};
}

PageFile ParsePageFile(const std::string& path) {
  FieldReader in(path, kMaxPageFileBytes);
  PageFile page;
  page.Title = in.Line();
  std::tie(page.Width, page.Height) = ReadPair(in, in.Line());
  for (std::string line = in.Line(); line != kPageEnd; line = in.Line()) {
    if (static_cast<long>(page.Figures.size()) >= kMaxSubFigures) {
      in.Fail(kErrSubscriptOutOfRange, "図は 10 個までです");
    }
    SubFigure& s = page.Figures.emplace_back();
    s.File = line;
    std::tie(s.X, s.Y) = ReadPair(in, in.Line());
  }
  return page;
}

}  // namespace

void ReadSubFigureExtents(std::vector<SubFigure>& subFigures) {
  for (SubFigure& s : subFigures) {
    if (s.ExtentKnown) continue;
    FigureFile figure;
    ReadFailure failure;
    if (!ReadFigureFile(s.File, figure, failure))
      throw RunTimeError(failure.Number, failure.Reason);
    s.Extent = figure.Extents;
    s.ExtentKnown = true;
  }
}

std::string PageFileContents(const std::vector<SubFigure>& subFigures, std::string_view title,
                             double width, double height) {
  std::string bytes = PageFileBytes(subFigures, title, width, height);
  if (bytes.size() > kMaxPageFileBytes) {
    throw RunTimeError(kErrSubscriptOutOfRange, "a page file larger than any page file can be");
  }
  return bytes;
}

void CentreFirstSubFigure(std::vector<SubFigure>& subFigures, double width, double height) {
  ReadSubFigureExtents(subFigures);
  if (subFigures.empty()) return;
  SubFigure& first = subFigures.front();
  first.X = (width - first.Extent.W) / 2 - first.Extent.Xmin;
  first.Y = (height - first.Extent.H) / 2 - first.Extent.Ymin;
}

bool ReadPageFile(const std::string& path, PageFile& page, ReadFailure& failure) {
  page = {};
  return ReadReported(failure, [&] { page = ParsePageFile(path); });
}

}  // namespace basResOutPrnZ
