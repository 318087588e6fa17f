/*
 * Loads a print file and then follows its figure lines: each path leads to a page file, and each
 * page file to the figure files it lists. Only a failure of the print file itself ends the load;
 * later ones become sentences in Problems and reading goes on. One FileBudget is shared by the
 * page and figure files of a load.
 */
#include "viewer/report_document.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "print/file_fields.h"
#include "print/report_run.h"

namespace {

// The finite test turns away NaN and infinity; the upper limit is inclusive, so 1000 mm passes and
// 1000.5 mm does not.
bool UsablePageSize(double mm) { return std::isfinite(mm) && mm > 0 && mm <= kMaxFigurePageMm; }

// Figure and page files read for one print file so far, and how many there can be: one report
// run makes at most kMaxPrintFiles of them, so a print file refers to no more. Each file is
// bounded by its format; this bounds their number, and so what a print file can make the viewer
// read.
struct FileBudget {
  long Read = 0;
  // Counts attempts, not successes: a file that then fails to read has used up its place.
  bool Take() {
    if (Read >= basResOutPrn::kMaxPrintFiles) return false;
    ++Read;
    return true;
  }
};

std::string OverBudget(const std::string& path) {
  return path + ": 図のファイルが " + std::to_string(basResOutPrn::kMaxPrintFiles) +
         " 個を超えるため読みません";
}

// Hands back a page even on failure, with Readable false and Problem set, so that the caller can
// store it and the viewer can say why it is missing.
LoadedPage LoadPage(const std::string& path, FileBudget& budget,
                    std::vector<std::string>& problems) {
  LoadedPage page;
  basResOutPrnZ::ReadFailure failure;
  if (!budget.Take()) {
    page.Problem = OverBudget(path);
  } else if (!basResOutPrnZ::ReadPageFile(path, page.Page, failure)) {
    page.Problem = failure.Reason;
  } else if (!UsablePageSize(page.Page.Width) || !UsablePageSize(page.Page.Height)) {
    page.Problem = "図のページ " + path + " の大きさが使えません。";
    // Both become 0 even when only one was unusable: the layout then falls back to the standard
    // placeholder box. The page's figures are not read in this case.
    page.Page.Width = page.Page.Height = 0;
  }
  if (!page.Problem.empty()) {
    problems.push_back(page.Problem);
    return page;
  }
  // An unreadable drawing is kept as well, so Drawings has the same order and count as the page
  // file's list.
  for (const basResOutPrnZ::SubFigure& place : page.Page.Figures) {
    LoadedDrawing drawing;
    drawing.Place = place;
    if (!budget.Take()) {
      problems.push_back(OverBudget(place.File));
    } else if (basResOutPrnZ::ReadFigureFile(place.File, drawing.Figure, failure)) {
      drawing.Readable = true;
      page.Readable = true;
    } else {
      problems.push_back(failure.Reason);
    }
    page.Drawings.push_back(std::move(drawing));
  }
  // Also reached by a page that lists no figures. Width and Height stay as read here, so the
  // placeholder takes the page's own size.
  if (!page.Readable) {
    page.Problem = "図のページ " + path + " に読める図がありません。";
    problems.push_back(page.Problem);
  }
  return page;
}

}  // namespace

bool LoadReportDocument(const std::string& printFile, const std::string& styleFolder,
                        ReportDocument& document, std::string& reason) {
  document = ReportDocument{};
  if (!basResOutPrn::ReadPrintFile(printFile, document.Text, reason)) return false;
  document.PrintFile = printFile;
  document.Problems = document.Text.Problems;

  basResOutPrnZ::ReadFailure failure;
  if (!basResOutPrnZ::ReadLineStyles(styleFolder + "/" + basResOutPrnZ::kLineStyleFileName,
                                     document.LineStyles, failure)) {
    document.Problems.push_back(failure.Reason + "（線は標準の線で描きます）");
  }
  if (!basResOutPrnZ::ReadTextStyles(styleFolder + "/" + basResOutPrnZ::kTextStyleFileName,
                                     document.TextStyles, failure)) {
    document.Problems.push_back(failure.Reason + "（文字は標準の大きさで描きます）");
  }

  // An index rather than an iterator, since the push_backs below may move the vector's storage.
  // The problems before it concern the print file and the style tables.
  const std::size_t beforeFigures = document.Problems.size();
  FileBudget budget;
  for (std::size_t p = 0; p < document.Text.Pages.size(); ++p) {
    for (const basResOutPrn::PrintFileLine& line : document.Text.Pages[p].Lines) {
      if (line.Kind != basResOutPrn::PrintLineKind::Figure) continue;
      if (line.PageFile.empty()) {
        document.Problems.push_back("印刷ファイルの " + std::to_string(p + 1) +
                                    " ページ目に作成できなかった図があります。");
        continue;
      }
      // A page used by several figure lines is read once, and its problems are reported once.
      // Failed pages are in the map too, so they are not tried again.
      if (document.FigurePages.contains(line.PageFile)) continue;
      document.FigurePages.emplace(line.PageFile,
                                   LoadPage(line.PageFile, budget, document.Problems));
    }
  }
  document.FigureProblems.assign(document.Problems.begin() + beforeFigures,
                                 document.Problems.end());
  return true;
}

// The pointer leads into the document's map and holds only as long as that entry does.
const LoadedPage* FindFigurePage(const ReportDocument& document, const std::string& pageFile) {
  const auto it = document.FigurePages.find(pageFile);
  return it == document.FigurePages.end() ? nullptr : &it->second;
}
