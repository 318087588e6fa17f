#include "print/figure_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cp932.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/run_time_error.h"

namespace basResOutPrnZ {
namespace {

constexpr char kPointSection[] = "座標情報";
constexpr char kRectSection[] = "矩形情報";
constexpr char kLineSection[] = "線分情報";
constexpr char kCircleSection[] = "円情報";
constexpr char kArcSection[] = "円弧情報";
constexpr char kFillSection[] = "塗潰情報";
constexpr char kArrowSection[] = "矢印(1)";
constexpr char kTextSection[] = "文字情報";
constexpr char kSectionEnd[] = "END";

// x rounded half away from zero to `decimals` decimals, never "-0" (every printed form of a
// length goes through here).
double Rounded(double x, int decimals) {
  const double rounded = basToolsStd::RoundHalfUp(x, decimals);
  return rounded == 0 ? 0 : rounded;
}

// x with `decimals` decimals, rounded half away from zero, at least one digit before the point,
// "-" when the rounded value is negative ("###0.00", "###0.000000").
std::string Fixed(double x, int decimals) {
  char buffer[number_text::FixedChars(6)];
  return std::string(
      number_text::FixedRounded(Rounded(x, decimals), decimals, buffer, sizeof buffer));
}

// The CP932 bytes of a figure file as its lines are appended, each with CR LF: texts converted,
// rows of numbers written straight into the bytes, fields joined by ", ".
class FigureBytes {
 public:
  // A line of text (UTF-8).
  void Text(std::string_view utf8) {
    bytes_ += cp932::Encode(utf8);
    EndLine();
  }
  // A line already in CP932 (a section title or "END").
  void Cp932Line(std::string_view bytes) {
    bytes_ += bytes;
    EndLine();
  }
  // The next field of the current row: a whole number, or a length to `decimals` decimals.
  void Integer(long n) {
    char buffer[24];
    Field(std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr));
  }
  void Number(double x, int decimals = 6) {
    char buffer[number_text::FixedChars(6)];
    Field(number_text::FixedRounded(Rounded(x, decimals), decimals, buffer, sizeof buffer));
  }
  // ", " and blanks after the row so far up to the start of the next 14-column zone; the next
  // field then follows there without its ", ".
  void PadToZone() {
    bytes_ += ", ";
    bytes_.append(BlanksToNextZone(bytes_.size() - lineStart_), ' ');
    rowOpen_ = false;
  }
  void EndLine() {
    bytes_ += "\r\n";
    lineStart_ = bytes_.size();
    rowOpen_ = false;
  }
  std::string Take() { return std::move(bytes_); }
  // Room for about `bytes` bytes: the file grows without being moved time and again.
  void Expect(std::size_t bytes) { bytes_.reserve(bytes); }

 private:
  void Field(std::string_view text) {
    if (rowOpen_) bytes_ += ", ";
    bytes_ += text;
    rowOpen_ = true;
  }

  std::string bytes_;
  std::size_t lineStart_ = 0;
  bool rowOpen_ = false;
};

// The section titles and "END" in CP932, converted once.
struct Cp932Titles {
  std::string Point = cp932::Encode(kPointSection);
  std::string Rect = cp932::Encode(kRectSection);
  std::string Line = cp932::Encode(kLineSection);
  std::string Circle = cp932::Encode(kCircleSection);
  std::string Arc = cp932::Encode(kArcSection);
  std::string Arrow = cp932::Encode(kArrowSection);
  std::string Text = cp932::Encode(kTextSection);
  std::string End = cp932::Encode(kSectionEnd);
};

const Cp932Titles& Titles() {
  static const Cp932Titles titles;
  return titles;
}

// A section with its title, the lines rowText writes for each row (one, two for a text), and
// "END"; only when it has rows unless `always`.
template <class Rows, class RowText>
void Section(FigureBytes& out, const std::string& title, const Rows& rows, bool always,
             RowText rowText) {
  if (rows.empty() && !always) return;
  out.Cp932Line(title);
  long i = 0;
  for (const auto& row : rows) {
    rowText(++i, row);
    out.EndLine();
  }
  out.Cp932Line(Titles().End);
}

// The extents line holds them to 2 decimals: the extents a reader of the file gets.
FigureExtents ExtentsAsWritten(const FigureExtents& e) {
  const auto written = [](double v) {
    double read = 0;
    number_text::Parse(Fixed(v, 2), read);
    return read;
  };
  return {written(e.W),    written(e.H),    written(e.Xmin),
          written(e.Ymin), written(e.Xmax), written(e.Ymax)};
}

// The CP932 bytes of the whole figure file.
std::string FigureFileBytes(const FigureBuffer& fig, const FigureExtents& e,
                            std::string_view producer, std::string_view title) {
  FigureBytes out;
  // About a row's bytes each (a text's two lines twice that), and the heading and the titles.
  constexpr std::size_t kRowBytes = 48;
  out.Expect(512 + kRowBytes * (fig.Points().size() + fig.Rects().size() + fig.Lines().size() +
                                fig.Circles().size() + fig.Arcs().size() + fig.Arrows().size() +
                                2 * fig.Texts().size()));
  out.Text(producer);
  out.Text(title);
  out.Number(e.W, 2);
  out.Number(e.H, 2);
  out.Number(e.Xmin, 2);
  out.PadToZone();
  out.Number(e.Ymin, 2);
  out.Number(e.Xmax, 2);
  out.Number(e.Ymax, 2);
  out.EndLine();

  Section(out, Titles().Point, fig.Points(), true, [&](long i, const FigPoint& p) {
    out.Integer(i);
    out.Number(p.X);
    out.Number(p.Y);
  });
  Section(out, Titles().Rect, fig.Rects(), false, [&](long i, const FigRect& r) {
    out.Integer(i);
    for (long v : r.Values) out.Integer(v);
  });
  Section(out, Titles().Line, fig.Lines(), false, [&](long i, const FigLine& l) {
    out.Integer(i);
    out.Integer(l.From);
    out.Integer(l.To);
    out.Integer(l.Style);
  });
  Section(out, Titles().Circle, fig.Circles(), false, [&](long i, const FigCircle& c) {
    out.Integer(i);
    out.Integer(c.Centre);
    out.Number(c.Radius);
    out.Integer(c.Style);
  });
  Section(out, Titles().Arc, fig.Arcs(), false, [&](long i, const FigArc& a) {
    out.Integer(i);
    for (double v : a.Values) out.Number(v);
    out.Integer(a.Style);
  });
  Section(out, Titles().Arrow, fig.Arrows(), false, [&](long i, const FigArrow& a) {
    out.Integer(i);
    out.Integer(a.Point);
    out.Integer(a.Direction);
    out.Integer(a.Style);
  });
  Section(out, Titles().Text, fig.Texts(), false, [&](long, const FigText& t) {
    out.Text(t.Text);
    out.Number(t.X);
    out.Number(t.Y);
    out.Integer(t.Style);
    out.Integer(t.Anchor);
  });
  return out.Take();
}

// The fields of a row (at most an arc's seven), split at its commas, blanks around each dropped.
class RowFields {
 public:
  static constexpr std::size_t kMost = 7;

  // Exactly `count` fields, the first the row's number `expected` (0: none to check).
  RowFields(const FieldReader& in, std::string_view line, std::size_t count, long expected) {
    std::size_t n = 0;
    for (;;) {
      const std::size_t comma = line.find(',');
      if (n < kMost) fields_[n] = Trimmed(line.substr(0, comma));
      ++n;
      if (comma == std::string_view::npos) break;
      line.remove_prefix(comma + 1);
    }
    if (n != count)
      in.Fail(kErrTypeMismatch, "欄が " + std::to_string(count) + " 個ではありません");
    if (expected != 0 && in.Integer(fields_[0]) != expected) {
      in.Fail(kErrSubscriptOutOfRange, "行番号が " + std::to_string(expected) + " ではありません");
    }
  }
  std::string_view operator[](std::size_t i) const { return fields_[i]; }

 private:
  static std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }

  std::array<std::string_view, kMost> fields_{};
};

// Adds a row read from the file to the drawing, naming the line when the drawing refuses it.
template <class Add>
void AddRead(const FieldReader& in, Add add) {
  try {
    add();
  } catch (const RunTimeError& e) {
    in.Fail(e.Number(), e.Number() == kErrSubscriptOutOfRange
                            ? "上限を超えたか、ない点を指しています"
                            : "図形として使えない値です");
  }
}

// The sections of a figure file, by title.
enum class SectionKind { Points, Rects, Lines, Circles, Arcs, Fills, Arrows, Texts };

// The rows of one section up to its "END".
void ReadSection(FieldReader& in, SectionKind kind, FigureBuffer& fig) {
  for (long i = 1;; ++i) {
    const std::string_view line = in.LineView();
    if (line == kSectionEnd) return;
    switch (kind) {
      case SectionKind::Points: {
        const RowFields f(in, line, 3, i);
        AddRead(in, [&] { fig.AddPoint(in.Number(f[1]), in.Number(f[2])); });
        break;
      }
      case SectionKind::Rects: {
        const RowFields f(in, line, 5, i);
        const long v[4] = {in.Integer(f[1]), in.Integer(f[2]), in.Integer(f[3]), in.Integer(f[4])};
        AddRead(in, [&] { fig.AddRect(v); });
        break;
      }
      case SectionKind::Lines: {
        const RowFields f(in, line, 4, i);
        AddRead(in, [&] { fig.AddLine(in.Integer(f[1]), in.Integer(f[2]), in.Integer(f[3])); });
        break;
      }
      case SectionKind::Circles: {
        const RowFields f(in, line, 4, i);
        AddRead(in, [&] { fig.AddCircle(in.Integer(f[1]), in.Number(f[2]), in.Integer(f[3])); });
        break;
      }
      case SectionKind::Arcs: {
        const RowFields f(in, line, 7, i);
        const double v[5] = {in.Number(f[1]), in.Number(f[2]), in.Number(f[3]), in.Number(f[4]),
                             in.Number(f[5])};
        AddRead(in, [&] { fig.AddArc(v, in.Integer(f[6])); });
        break;
      }
      case SectionKind::Arrows: {
        const RowFields f(in, line, 4, i);
        AddRead(in, [&] { fig.AddArrow(in.Integer(f[1]), in.Integer(f[2]), in.Integer(f[3])); });
        break;
      }
      case SectionKind::Texts: {
        const RowFields f(in, in.LineView(), 4, 0);
        AddRead(in, [&] {
          fig.AddText(line, in.Integer(f[2]), in.Integer(f[3]), in.Number(f[0]), in.Number(f[1]));
        });
        break;
      }
      case SectionKind::Fills:
        // The program keeps no fills: a fill row is past the bound of none.
        in.Fail(kErrSubscriptOutOfRange, "塗潰しは扱えません");
    }
  }
}

FigureFile ParseFigureFile(const std::string& path) {
  FieldReader in(path, kMaxFigureFileBytes);
  FigureFile figure;
  figure.Producer = in.Line();
  figure.Title = in.Line();
  const RowFields e(in, in.LineView(), 6, 0);
  figure.Extents = {in.Number(e[0]), in.Number(e[1]), in.Number(e[2]),
                    in.Number(e[3]), in.Number(e[4]), in.Number(e[5])};
  static const std::pair<std::string_view, SectionKind> kSections[] = {
      {kPointSection, SectionKind::Points}, {kRectSection, SectionKind::Rects},
      {kLineSection, SectionKind::Lines},   {kCircleSection, SectionKind::Circles},
      {kArcSection, SectionKind::Arcs},     {kFillSection, SectionKind::Fills},
      {kArrowSection, SectionKind::Arrows}, {kTextSection, SectionKind::Texts}};
  bool hasPoints = false;
  while (!in.AtEnd()) {
    const std::string_view title = in.LineView();
    if (title.empty()) continue;
    const auto section = std::find_if(std::begin(kSections), std::end(kSections),
                                      [&](const auto& s) { return s.first == title; });
    if (section == std::end(kSections)) {
      in.Fail(kErrTypeMismatch, "知らない区分「" + std::string(title) + "」");
    }
    hasPoints = hasPoints || section->second == SectionKind::Points;
    ReadSection(in, section->second, figure.Drawing);
  }
  if (!hasPoints) in.Fail(kErrInputPastEnd, "「座標情報」がありません");
  return figure;
}

}  // namespace

FigureExtents MeasureFigure(const FigureBuffer& drawing, const TextStyleTable& textStyles) {
  FigureExtents e;
  const std::vector<FigPoint>& points = drawing.Points();
  if (!points.empty()) e = {0, 0, points[0].X, points[0].Y, points[0].X, points[0].Y};
  const auto widen = [&e](double x, double y) {
    e.Xmin = std::min(e.Xmin, x);
    e.Xmax = std::max(e.Xmax, x);
    e.Ymin = std::min(e.Ymin, y);
    e.Ymax = std::max(e.Ymax, y);
  };
  for (const FigPoint& p : points) widen(p.X, p.Y);
  for (const FigText& t : drawing.Texts()) {
    const double w = TextWidthMm(textStyles, t.Style, t.Text);
    const double s = TextHeightMm(textStyles, t.Style);
    widen(t.X, t.Y);
    if (t.Anchor == kTextVertical) {
      widen(t.X - s, t.Y + w);
    } else {
      widen(t.X + w, t.Y + s);
    }
  }
  e.W = e.Xmax - e.Xmin;
  e.H = e.Ymax - e.Ymin;
  return e;
}

std::string FigureFileContents(const FigureBuffer& drawing, const TextStyleTable& textStyles,
                               std::string_view producer, std::string_view title,
                               FigureExtents& extents) {
  const FigureExtents measured = MeasureFigure(drawing, textStyles);
  std::string bytes = FigureFileBytes(drawing, measured, producer, title);
  if (bytes.size() > kMaxFigureFileBytes) {
    throw RunTimeError(kErrSubscriptOutOfRange, "a figure file larger than any figure file can be");
  }
  extents = ExtentsAsWritten(measured);
  return bytes;
}

bool ReadFigureFile(const std::string& path, FigureFile& figure, ReadFailure& failure) {
  figure = {};
  return ReadReported(failure, [&] { figure = ParseFigureFile(path); });
}

}  // namespace basResOutPrnZ
