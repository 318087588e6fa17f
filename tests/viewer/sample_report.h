// Reports for the viewer's tests and benchmark, written by the print writer and the figure routines
// as a chapter writer would: headings of both marked levels, a ruled table in double-byte text and
// a wall figure with dimensions, load arrows and texts. Every file of the run is removed with it.
#pragma once

#include <cstdio>
#include <string>

#include "core/cp932.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figure_state.h"
#include "print/heading_numbering.h"
#include "print/page_file.h"
#include "print/report_run.h"
#include "print/report_writer.h"

class SampleReport {
 public:
  // Figure pages of the sample are this size, mm.
  static constexpr double kFigureWidthMm = 120;
  static constexpr double kFigureHeightMm = 100;

  SampleReport() {
    run.gPrnFile = basResOutPrn::NewPrintFile(run);
    run.gLinesPerPage = 62;
    run.FigureProducer = "Brenholt";
    basResOutPrn::ResetHeadingState(run, 3, {1, 1, 2, 0}, {0, 2, 4, 6});
  }
  ~SampleReport() {
    run.gPrnFileNo.reset();
    for (const std::string& f : run.gPrnFiles) std::remove(f.c_str());
    for (const std::string& f : run.gFigFiles) std::remove(f.c_str());
  }
  SampleReport(const SampleReport&) = delete;
  SampleReport& operator=(const SampleReport&) = delete;

  const std::string& PrintFile() const { return run.gPrnFile; }

  // A leaning wall 4 m high on a 2.6 m base at 1:50 (1 m = 20 mm): outline, dimensions above and
  // to the left, a surcharge on the backfill and two labels. "" when it could not be made.
  std::string MakeWallFigure() {
    return basResOutPrnZ::FigureEntry(run, "形状図", [&] {
      using namespace basResOutPrnZ;
      FigureState f = StartFigure(run, kStructureFigureDimensions);
      const long toe = f.Fig.AddPoint(0, 0);
      const long heel = f.Fig.AddPoint(52, 0);
      const long heelTop = f.Fig.AddPoint(52, 10);
      const long backTop = f.Fig.AddPoint(40, 80);
      const long faceTop = f.Fig.AddPoint(30, 80);
      const long toeTop = f.Fig.AddPoint(0, 10);
      f.Fig.AddLine(toe, heel, 1);
      f.Fig.AddLine(heel, heelTop, 1);
      f.Fig.AddLine(heelTop, backTop, 1);
      f.Fig.AddLine(backTop, faceTop, 1);
      f.Fig.AddLine(faceTop, toeTop, 1);
      f.Fig.AddLine(toeTop, toe, 1);
      const long groundEnd = f.Fig.AddPoint(75, 80);
      f.Fig.AddLine(backTop, groundEnd, 2);
      AddLoadArrows(f.Fig, backTop, 5.0, 30, 1, 2.0, 0);
      AddDimensionBelow(f, toe, heel, -f.Dim.gDimOffsetBelow, 1, "2600", "11111U");
      AddDimensionLeft(f, toe, faceTop, -f.Dim.gDimOffset, 1, "4000", "11111U");
      f.Fig.AddText("たて壁", 2, kTextHorizontal, 14, 40);
      f.Fig.AddText("q=10kN/m2", 2, kTextHorizontal, 50, 88);
      AddSubFigure(run, f, run.FigureProducer, "形状図");
      const std::string page = basResOutPrn::NewFigureFileName(run);
      WriteCenteredPageFile(page, f.SubFigures, "形状図", kFigureWidthMm, kFigureHeightMm);
      return page;
    });
  }

  // Two print pages: 設計条件 with a table and the wall figure, then 安定計算.
  void WriteTwoPages() {
    basResOutPrn::OpenPrintFile(run);
    Heading(1, "設計条件");
    basResOutPrn::PrintBlankLines(run, 1);
    Heading(2, "形状寸法");
    Body("壁高  H = 4.000 m   底版幅  B = 2.600 m");
    basResOutPrn::PrintBlankLines(run, 1);
    WriteTable();
    basResOutPrn::PrintBlankLines(run, 1);
    const std::string figure = MakeWallFigure();
    basResOutPrn::PrintFigureRefLine(run, figure);
    Body("図－１  形状図");
    basResOutPrn::PrintFormFeed(run);
    Heading(1, "安定計算");
    Heading(2, "滑動に対する照査");
    Body("Fs = ΣV・μ／ΣH = 1.52 ≧ 1.50   OK");
    basResOutPrn::ClosePrintFile(run);
  }

  // pages print pages, the first `figures` of them holding the wall figure under a table; every
  // page a full 62 lines.
  void WriteLongReport(int pages, int figures) {
    basResOutPrn::OpenPrintFile(run);
    for (int p = 1; p <= pages; ++p) {
      if (p > 1) basResOutPrn::PrintFormFeed(run);
      Heading(p % 5 == 1 ? 1 : 2, "安定計算　その" + std::to_string(p));
      WriteTable();
      if (p <= figures) basResOutPrn::PrintFigureRefLine(run, MakeWallFigure());
      while (run.gPageLineCount < run.gLinesPerPage) {
        Body("ΣV = 245.30 kN   ΣH = 98.20 kN   μ = 0.60   Fs = 1.50 ≧ 1.50   OK");
      }
    }
    basResOutPrn::ClosePrintFile(run);
  }

  basResOutPrn::ReportRun run;

 private:
  void Heading(long level, const std::string& text) {
    basResOutPrn::PrintLinePrefix(run, level);
    basResOutPrn::PrintLine(run, text);
  }
  void Body(const std::string& text) {
    basResOutPrn::PrintLinePrefix(run, 0);
    basResOutPrn::PrintLine(run, text);
  }
  // A ruled table of full-width rules and mixed-width cells, 40 columns each row.
  void WriteTable() {
    for (const char* row : {
             "┌──────┬─────┬─────┐",
             "│  照査項目  │   常時   │  地震時  │",
             "├──────┼─────┼─────┤",
             "│ 滑動安全率 │    1.52  │    1.21  │",
             "│ 転倒 e(m)  │   0.312  │   0.845  │",
             "└──────┴─────┴─────┘",
         }) {
      Body(row);
    }
  }
};
