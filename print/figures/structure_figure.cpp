#include "print/figures/structure_figure.h"

#include <charconv>

#include "core/checked.h"
#include "core/input_model.h"
#include "core/polygon.h"
#include "core/rounding.h"
#include "print/figure_entry.h"
#include "print/page_file.h"
#include "print/report_writer.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {

FigureState StructureFigureStart(const basResOutPrn::ReportRun& run) {
  return StartFigure(run, kStructureFigureDimensions);
}

std::string StructureFigureFinish(basResOutPrn::ReportRun& run, FigureState& f,
                                  std::string_view title, double width, double height) {
  AddSubFigure(run, f, run.FigureProducer, title);
  const std::string page = basResOutPrn::NewFigureFileName(run);
  WriteCenteredPageFile(page, f.SubFigures, title, width, height);
  return page;
}

std::string DimensionText(double lengthM) {
  double mm = basToolsStd::RoundHalfUp(checked::Finite(lengthM) * 1000, 0);
  if (mm == 0) mm = 0;  // a negative length below half a millimetre is "0", not "-0"
  char buf[512];        // a finite double in fixed notation takes at most 310 characters
  const auto r = std::to_chars(buf, buf + sizeof buf, mm, std::chars_format::fixed, 0);
  return std::string(buf, r.ptr);
}

double StructureScale(double width, double height, double Ex, double Ey, double mx, double my) {
  const double sx = checked::Div(width - mx, Ex);
  const double sy = checked::Div(height - my, Ey);
  return sx >= sy ? sy : sx;
}

const InputDesign& DesignOf(const basResOutPrn::ReportRun& run) {
  return *checked::Present(run.Design);
}

void AddWallPoints(FigureBuffer& fig, const CInpKeijyo& k, double s) {
  const double H = k.H1 + k.H2;
  const double B = k.B1 + k.B2 + k.B3 - k.B4;
  fig.AddPoint(0, 0);
  fig.AddPoint(0, k.H1 * s);
  const double x3 = fig.Point(fig.AddPoint(k.B1 * s, k.H1 * s)).X;
  const double x4 = fig.Point(fig.AddPoint(x3 + k.B2 * s, H * s)).X;
  fig.AddPoint(x4 + k.B3 * s, H * s);
  fig.AddPoint(B * s, k.H1 * s);
  fig.AddPoint(B * s, 0);
}

void AddBlockLabel(FigureState& f, std::string_view label, std::initializer_list<long> points) {
  clsGetPolygonG g;
  for (long p : points) {
    const FigPoint& q = f.Fig.Point(p);
    g.Polygon.Add({q.X, q.Y});
  }
  g.Calc();
  checked::Succeeded(g.Error);
  // The half width is taken off both coordinates: the label sits a little below the centroid.
  const double w = TextWidthMm(f.TextStyles, kLabelTextStyle, label);
  f.Fig.AddText(label, kLabelTextStyle, kTextHorizontal, g.Xg - 0.5 * w, g.Yg - 0.5 * w);
}

}  // namespace basResOutPrnZ
