#include "print/figure_file.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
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

// x with `decimals` decimals, rounded half away from zero, at least one digit before the point,
// "-" when the rounded value is negative ("###0.00", "###0.000000").
std::string Fixed(double x, int decimals) {
  double rounded = basToolsStd::RoundHalfUp(x, decimals);
  if (rounded == 0) rounded = 0;  // no "-0.00"
  char buffer[400];
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
  return std::string(buffer, r.ptr);
}

std::string Mm(double x) { return Fixed(x, 6); }
std::string Int(long n) { return std::to_string(n); }

// Fields joined with ", ".
std::string Row(std::initializer_list<std::string> fields) {
  std::string row;
  for (const std::string& f : fields) row += (row.empty() ? "" : ", ") + f;
  return row;
}

// Lines collected as the CP932 bytes of a file, each with CR LF.
class Cp932Lines {
 public:
  void Line(std::string_view utf8) { bytes_ += cp932::Encode(utf8) + "\r\n"; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A section with its title, one line per row made by rowText (two for a text), and "END"; only
// when it has rows unless `always`.
template <class Rows, class RowText>
void Section(Cp932Lines& out, const char* title, const Rows& rows, bool always, RowText rowText) {
  if (rows.empty() && !always) return;
  out.Line(title);
  long i = 0;
  for (const auto& row : rows) rowText(++i, row);
  out.Line(kSectionEnd);
}

// The CP932 bytes of the whole figure file.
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

std::string FigureFileBytes(const FigureBuffer& fig, const FigureExtents& e,
                            std::string_view producer, std::string_view title) {
  Cp932Lines out;
  out.Line(producer);
  out.Line(title);
  std::string extents = Row({Fixed(e.W, 2), Fixed(e.H, 2), Fixed(e.Xmin, 2)}) + ", ";
  PadToNextZone(extents);
  out.Line(extents + Row({Fixed(e.Ymin, 2), Fixed(e.Xmax, 2), Fixed(e.Ymax, 2)}));

  Section(out, kPointSection, fig.Points(), true, [&](long i, const FigPoint& p) {
    out.Line(Row({Int(i), Mm(p.X), Mm(p.Y)}));
  });
  Section(out, kRectSection, fig.Rects(), false, [&](long i, const FigRect& r) {
    out.Line(Row({Int(i), Int(r.Values[0]), Int(r.Values[1]), Int(r.Values[2]), Int(r.Values[3])}));
  });
  Section(out, kLineSection, fig.Lines(), false, [&](long i, const FigLine& l) {
    out.Line(Row({Int(i), Int(l.From), Int(l.To), Int(l.Style)}));
  });
  Section(out, kCircleSection, fig.Circles(), false, [&](long i, const FigCircle& c) {
    out.Line(Row({Int(i), Int(c.Centre), Mm(c.Radius), Int(c.Style)}));
  });
  Section(out, kArcSection, fig.Arcs(), false, [&](long i, const FigArc& a) {
    const double* v = a.Values;
    out.Line(Row({Int(i), Mm(v[0]), Mm(v[1]), Mm(v[2]), Mm(v[3]), Mm(v[4]), Int(a.Style)}));
  });
  Section(out, kArrowSection, fig.Arrows(), false, [&](long i, const FigArrow& a) {
    out.Line(Row({Int(i), Int(a.Point), Int(a.Direction), Int(a.Style)}));
  });
  Section(out, kTextSection, fig.Texts(), false, [&](long, const FigText& t) {
    out.Line(t.Text);
    out.Line(Row({Mm(t.X), Mm(t.Y), Int(t.Style), Int(t.Anchor)}));
  });
  return out.Bytes();
}

// The fields of a row: exactly `count` of them, the first the row's number `expected`.
std::vector<std::string_view> RowFields(const FieldReader& in, std::string_view line,
                                        std::size_t count, long expected) {
  std::vector<std::string_view> fields = CommaFields(line);
  if (fields.size() != count) {
    in.Fail(kErrTypeMismatch, "欄が " + std::to_string(count) + " 個ではありません");
  }
  if (expected != 0 && in.Integer(fields[0]) != expected) {
    in.Fail(kErrSubscriptOutOfRange, "行番号が " + std::to_string(expected) + " ではありません");
  }
  return fields;
}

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

// The rows of one section up to its "END".
void ReadSection(FieldReader& in, const std::string& title, FigureBuffer& fig) {
  for (long i = 1;; ++i) {
    const std::string line = in.Line();
    if (line == kSectionEnd) return;
    if (title == kPointSection) {
      const auto f = RowFields(in, line, 3, i);
      AddRead(in, [&] { fig.AddPoint(in.Number(f[1]), in.Number(f[2])); });
    } else if (title == kRectSection) {
      const auto f = RowFields(in, line, 5, i);
      const long v[4] = {in.Integer(f[1]), in.Integer(f[2]), in.Integer(f[3]), in.Integer(f[4])};
      AddRead(in, [&] { fig.AddRect(v); });
    } else if (title == kLineSection) {
      const auto f = RowFields(in, line, 4, i);
      AddRead(in, [&] { fig.AddLine(in.Integer(f[1]), in.Integer(f[2]), in.Integer(f[3])); });
    } else if (title == kCircleSection) {
      const auto f = RowFields(in, line, 4, i);
      AddRead(in, [&] { fig.AddCircle(in.Integer(f[1]), in.Number(f[2]), in.Integer(f[3])); });
    } else if (title == kArcSection) {
      const auto f = RowFields(in, line, 7, i);
      const double v[5] = {in.Number(f[1]), in.Number(f[2]), in.Number(f[3]), in.Number(f[4]),
                           in.Number(f[5])};
      AddRead(in, [&] { fig.AddArc(v, in.Integer(f[6])); });
    } else if (title == kArrowSection) {
      const auto f = RowFields(in, line, 4, i);
      AddRead(in, [&] { fig.AddArrow(in.Integer(f[1]), in.Integer(f[2]), in.Integer(f[3])); });
    } else if (title == kTextSection) {
      const std::string place = in.Line();
      const auto f = RowFields(in, place, 4, 0);
      AddRead(in, [&] {
        fig.AddText(line, in.Integer(f[2]), in.Integer(f[3]), in.Number(f[0]), in.Number(f[1]));
      });
    } else {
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
  const std::string extents = in.Line();
  const auto e = RowFields(in, extents, 6, 0);
  figure.Extents = {in.Number(e[0]), in.Number(e[1]), in.Number(e[2]),
                    in.Number(e[3]), in.Number(e[4]), in.Number(e[5])};
  static const std::string kTitles[] = {kPointSection, kRectSection, kLineSection,  kCircleSection,
                                        kArcSection,   kFillSection, kArrowSection, kTextSection};
  bool hasPoints = false;
  while (!in.AtEnd()) {
    const std::string title = in.Line();
    if (title.empty()) continue;
    if (std::find(std::begin(kTitles), std::end(kTitles), title) == std::end(kTitles)) {
      in.Fail(kErrTypeMismatch, "知らない区分「" + title + "」");
    }
    hasPoints = hasPoints || title == kPointSection;
    ReadSection(in, title, figure.Drawing);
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

FigureExtents WriteFigureFile(const std::string& path, const FigureBuffer& drawing,
                              const TextStyleTable& textStyles, std::string_view producer,
                              std::string_view title) {
  FigureExtents extents;
  WriteFileWhole(path, FigureFileContents(drawing, textStyles, producer, title, extents));
  return extents;
}

bool ReadFigureFile(const std::string& path, FigureFile& figure, ReadFailure& failure) {
  figure = {};
  return ReadReported(failure, [&] { figure = ParseFigureFile(path); });
}

}  // namespace basResOutPrnZ
