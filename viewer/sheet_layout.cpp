#include "viewer/sheet_layout.h"

#include <numeric>

namespace {

constexpr double kBottomMm = kSheetHeightMm - kMarginBottomMm;

class SheetFiller {
 public:
  SheetFiller(std::vector<Sheet>& sheets, long printPage) : sheets_(sheets) {
    Sheet sheet;
    sheet.PrintPage = printPage;
    sheets_.push_back(sheet);
  }

  // Places an item of the given height at the current line, on a new sheet when it does not fit
  // below what the sheet already holds, and moves the current line below it.
  void Place(SheetItem item, double height) {
    item.Y = Reserve(height);
    item.Height = height;
    sheets_.back().Items.push_back(item);
  }

  // Room for a line with nothing to draw: it still takes its place, and may start the next sheet.
  double Reserve(double height) {
    if (y_ + height > kBottomMm && y_ > kMarginTopMm) {
      Sheet further;
      further.PrintPage = sheets_.back().PrintPage;
      further.Continued = true;
      sheets_.push_back(further);
      y_ = kMarginTopMm;
    }
    const double y = y_;
    y_ += height;
    return y;
  }

 private:
  std::vector<Sheet>& sheets_;
  double y_ = kMarginTopMm;
};

void LayOutFigure(const ReportDocument& document, const basResOutPrn::PrintFileLine& line,
                  SheetFiller& filler) {
  SheetItem item;
  item.X = kMarginLeftMm + line.FigureColumn * kColumnMm;
  item.Line = &line;
  const LoadedPage* page = FindFigurePage(document, line.PageFile);
  if (page && page->Readable) {
    item.Kind = SheetItemKind::Figure;
    item.Figure = page;
    item.Width = page->Page.Width;
    filler.Place(item, page->Page.Height);
    return;
  }
  // A page whose size was read keeps its place on the sheet, so the text after it does not move.
  item.Kind = SheetItemKind::Placeholder;
  const bool sized = page && page->Page.Width > 0 && page->Page.Height > 0;
  item.Width = sized ? page->Page.Width : kPlaceholderWidthMm;
  filler.Place(item, sized ? page->Page.Height : kPlaceholderHeightMm);
}

}  // namespace

std::string PageNumberText(long n) { return "- " + std::to_string(n) + " -"; }

std::vector<Sheet> LayOutSheets(const ReportDocument& document) {
  std::vector<Sheet> sheets;
  long printPage = 0;
  for (const basResOutPrn::PrintFilePage& page : document.Text.Pages) {
    SheetFiller filler(sheets, ++printPage);
    for (const basResOutPrn::PrintFileLine& line : page.Lines) {
      if (line.Kind == basResOutPrn::PrintLineKind::Figure) {
        LayOutFigure(document, line, filler);
        continue;
      }
      const long columns = std::accumulate(line.CharColumns.begin(), line.CharColumns.end(), 0L);
      if (line.Text.find_first_not_of(' ') == std::string::npos) {
        filler.Reserve(kLinePitchMm);
        continue;
      }
      SheetItem item;
      item.Kind = SheetItemKind::Text;
      item.X = kMarginLeftMm;
      item.Width = columns * kColumnMm;
      item.Line = &line;
      filler.Place(item, kLinePitchMm);
    }
  }
  long number = 0;
  for (Sheet& sheet : sheets) sheet.Number = ++number;
  if (sheets.empty()) sheets.push_back(Sheet{});
  return sheets;
}
