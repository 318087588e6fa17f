#include "reports/stability/weight_report.h"

#include <cmath>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "core/run_time_error.h"
#include "design/calculation_results.h"
#include "design/toe_soil_weight.h"
#include "design/wall_weight.h"
#include "design/weight_item.h"
#include "print/report_writer.h"
#include "reports/frame/paged_row_table.h"

namespace basResOutAntWeight {
namespace {

using chapter_frame::Section;

WeightTable GatherTable(const colWeightItem& list) {
  WeightTable t;
  const long blocks = list.Count() - 2;
  if (blocks > kMaxBlockRows) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more blocks than a weight table holds");
  }
  for (long i = 1; i <= blocks; ++i) {
    const auto& item = *checked::Item(list, i);
    t.Rows.push_back({item.SectType, item.Title, item.Size1, item.Size2, item.Vol,
                      std::fabs(item.G), item.Weight, item.X, item.y, item.Mx, item.My});
  }
  const auto perMetre = list.Item("単位幅当り");
  if (!perMetre) throw RunTimeError(kErrObjectMissing, "weight table without its row per metre");
  t.Vol = perMetre->Vol;
  t.Weight = perMetre->Weight;
  t.Mx = perMetre->Mx;
  t.My = perMetre->My;
  return t;
}

// The layout of a state's section: its head lines and the first line of its rows.
struct Layout {
  long headLast;  // head lines 7 … headLast
  bool seismic;
  long Row() const { return headLast + 1; }  // rectangle row; the triangle row follows
  long Separator() const { return headLast + 3; }
  long TotalHead() const { return headLast + 4; }
  long WeightLine() const { return headLast + 7; }  // W = ΣW, the first line below the table
};

void PrintBlockTable(Section& s, const WeightTable& t, const Layout& layout) {
  const auto head = [&] {
    for (long line = 7; line <= layout.headLast; ++line) s.Verbatim(line);
  };
  head();
  chapter_frame::PagedRowTableLines table;
  table.Header = head;
  table.Row = [&](long row) {
    const WeightBlockRow& r = t.Rows[row - 1];
    const long line = r.SectType == 1 ? layout.Row() : layout.Row() + 1;
    if (layout.seismic) {
      s.Filled(line, {r.Size1, r.Size2, r.Vol, r.G, r.Weight, r.X, r.y, r.Mx, r.My}, {r.Title});
    } else {
      s.Filled(line, {r.Size1, r.Size2, r.Vol, r.G, r.Weight, r.X, r.Mx}, {r.Title});
    }
  };
  table.Separator = [&] { s.Verbatim(layout.Separator()); };
  table.Totals = [&] {
    s.Verbatim(layout.TotalHead());
    if (layout.seismic) {
      s.Filled(layout.TotalHead() + 1, {t.Vol, t.Weight, t.Mx, t.My});
    } else {
      s.Filled(layout.TotalHead() + 1, {t.Vol, t.Weight, t.Mx});
    }
  };
  table.Closing = [&] { s.Verbatim(layout.TotalHead() + 2); };
  // A further page starts with a form feed unless nothing stands on the current page yet.
  table.PageBreak = [&] { basResOutPrn::EnsureLinesLeft(s.Run(), s.Run().gLinesPerPage, 0); };
  if (!t.Rows.empty())
    chapter_frame::PagedRowTable(s.Run(), static_cast<long>(t.Rows.size()), table);
}

// The wall body's table, named when the soil over the toe has a table too.
void PrintBodyTable(Section& s, const WeightReportData& data, const Layout& layout) {
  if (!data.Wsf.Rows.empty()) {
    s.Blank();
    s.Verbatim(5);
  }
  PrintBlockTable(s, data.Wc, layout);
  s.Blank();
  s.Filled(layout.WeightLine(), {data.Wc.Weight});
}

// The soil over the toe, when there is any, on a page of its own: its table and its weight.
void PrintSoilTable(Section& s, const WeightReportData& data, const Layout& layout) {
  if (data.Wsf.Rows.empty()) return;
  s.FormFeed();
  s.Verbatim(6);
  PrintBlockTable(s, data.Wsf, layout);
  s.Blank();
  s.Filled(layout.WeightLine(), {data.Wsf.Weight});
}

// The chapter's and the section's headings: the weight tables open the stability chapter.
void PrintChapterHead(Section& s) {
  s.Run().gPageLineCount = 0;  // the first section of the chapter file: no form feed
  s.Verbatim(1);
  s.Blank();
  s.Verbatim(2);
}

}  // namespace

WeightReportData GatherWeights(double kh, const colWeightItem& wc, double he,
                               const colWeightItem& wsf) {
  WeightReportData data;
  data.KH = kh;
  data.Wc = GatherTable(wc);
  data.WcHe = he;
  const auto perMetre = wc.Item("単位幅当り");
  data.WcX = perMetre->X;
  data.WcY = perMetre->y;
  if (wsf.Count() > 2) data.Wsf = GatherTable(wsf);
  return data;
}

WeightTablesPrinted DecideWeightTables(const InputDesign& design) {
  const bool seismic = HasSeismicCases(design.Jyoken);
  if (HasFrontGround(design.Keijyo)) return {true, seismic};
  return {!seismic, seismic};
}

void WriteNormalWeights(chapter_frame::ReportRun& run, const WeightReportData& data,
                        bool seismicFollows, const BlockFigureEntry& figure) {
  const Layout layout{11, false};
  Section s(run, "安定計算_重量(1)");
  PrintChapterHead(s);
  if (seismicFollows) {
    s.Blank();
    s.Verbatim(3);
  }
  s.Blank();
  s.Verbatim(4);
  s.Blank(2);
  s.FigureRefLine(figure(run, 1, 120, 100));
  s.Blank();
  PrintBodyTable(s, data, layout);
  s.Blank();
  s.Filled(19, {data.Wc.Mx});
  s.Filled(20, {data.WcX});
  s.Filled(21, {data.Wc.Weight});
  PrintSoilTable(s, data, layout);
  s.Close();
}

void WriteSeismicWeights(chapter_frame::ReportRun& run, const WeightReportData& data,
                         bool normalWritten, const BlockFigureEntry& figure) {
  const Layout layout{12, true};
  Section s(run, "安定計算_重量(2)");
  if (normalWritten) {
    s.FormFeed();
    s.Verbatim(3);
  } else {
    PrintChapterHead(s);
  }
  s.Blank();
  s.Verbatim(4);
  s.Blank(2);
  s.FigureRefLine(figure(run, 2, 120, 100));
  PrintBodyTable(s, data, layout);
  s.Blank();
  s.Filled(20, {data.Wc.Weight, data.KH, data.WcHe});
  s.Blank();
  s.Filled(21, {data.Wc.Mx});
  s.Filled(22, {data.WcX});
  s.Filled(23, {data.Wc.Weight});
  s.Blank();
  s.Filled(24, {data.Wc.My});
  s.Filled(25, {data.WcY});
  s.Filled(26, {data.Wc.Weight});
  PrintSoilTable(s, data, layout);
  s.Close();
}

WeightReportData GatherWeightState(const InputDesign& design, const CalculationResults& results,
                                   long loadState) {
  const long s = LoadStateIndex(loadState);
  const clsWc& wc = *checked::Present(results.gWc[s]);
  const clsWsf& wsf = *checked::Present(results.gWsf[s]);
  return GatherWeights(design.Jyoken.KH, wc.Weight, wc.He, wsf.Weight);
}

bool PrintStabilityWeights(chapter_frame::ReportRun& run, const BlockFigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    const InputDesign& design = *checked::Present(run.Design);
    const CalculationResults& results = *checked::Present(run.Results);
    const WeightTablesPrinted printed = DecideWeightTables(design);
    if (printed.Normal) {
      WriteNormalWeights(run, GatherWeightState(design, results, kNormalState), printed.Seismic,
                         figure);
    }
    if (printed.Seismic) {
      WriteSeismicWeights(run, GatherWeightState(design, results, kSeismicState), printed.Normal,
                          figure);
    }
  });
}

}  // namespace basResOutAntWeight
