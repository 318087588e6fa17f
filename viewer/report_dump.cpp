/*
 * Builds one string from a loaded report and the sheets laid out from it, reading no files itself.
 * It walks the print pages in order, looks up each figure line among the loaded figure pages, and
 * finds a page's numbers by matching the sheets' PrintPage. The document and the sheets must
 * therefore belong together.
 */
#include "viewer/report_dump.h"

#include <cstddef>
#include <string>

#include "core/number_text.h"
#include "viewer/report_document.h"
#include "viewer/sheet_layout.h"

namespace {

std::string Mm(double x) { return number_text::General(x); }

// A figure line without a drawable page gives a single line with the reason; otherwise a line for
// the page is followed by one for each of its drawings.
std::string DumpFigure(const ReportDocument& document, const basResOutPrn::PrintFileLine& line) {
  if (line.PageFile.empty()) return "  figure    | could not be made (no page file)\n";
  const LoadedPage* page = FindFigurePage(document, line.PageFile);
  if (!page || !page->Readable) {
    // A null page means the path has no entry in the document; a page that was tried and failed
    // brings its own Problem.
    return "  figure    | " + line.PageFile +
           " could not be read: " + (page ? page->Problem : std::string("not loaded")) + "\n";
  }
  std::string out = "  figure    | " + line.PageFile + " page " + Mm(page->Page.Width) + " x " +
                    Mm(page->Page.Height) + " mm \"" + page->Page.Title + "\", drawings " +
                    std::to_string(page->Drawings.size()) + "\n";
  // Unreadable drawings are numbered too, so drawing 3 is the third one the page file lists even
  // if the second failed.
  for (std::size_t i = 0; i < page->Drawings.size(); ++i) {
    const LoadedDrawing& d = page->Drawings[i];
    out += "            |   drawing " + std::to_string(i + 1) + ": " + d.Place.File + " at (" +
           Mm(d.Place.X) + ", " + Mm(d.Place.Y) + ") mm";
    if (!d.Readable) {
      out += " could not be read\n";
      continue;
    }
    // These counts cover what the figure holds, not what gets painted: a line that names a missing
    // point is counted here though the painter skips it.
    const basResOutPrnZ::FigureBuffer& f = d.Figure.Drawing;
    out += " \"" + d.Figure.Title + "\" extents " + Mm(d.Figure.Extents.W) + " x " +
           Mm(d.Figure.Extents.H) + " mm, points " + std::to_string(f.Points().size()) +
           ", lines " + std::to_string(f.Lines().size()) + ", circles " +
           std::to_string(f.Circles().size()) + ", arrows " + std::to_string(f.Arrows().size()) +
           ", texts " + std::to_string(f.Texts().size()) + "\n";
  }
  return out;
}

}  // namespace

// An empty report gives "pages: 0" but "sheets: 1", because the layout supplies one blank sheet;
// no page number is listed for it.
std::string DumpReport(const ReportDocument& document, const std::vector<Sheet>& sheets) {
  std::string out = "print file: " + document.PrintFile + "\n";
  out += "pages: " + std::to_string(document.Text.Pages.size()) + "\n";
  out += "sheets: " + std::to_string(sheets.size()) + "\n";
  for (std::size_t p = 0; p < document.Text.Pages.size(); ++p) {
    out += "page " + std::to_string(p + 1) + "\n";
    const long printPage = static_cast<long>(p + 1);
    for (const basResOutPrn::PrintFileLine& line : document.Text.Pages[p].Lines) {
      switch (line.Kind) {
        case basResOutPrn::PrintLineKind::Heading:
          out += "  heading " + std::to_string(line.HeadingLevel) + " | " + line.Text + "\n";
          break;
        case basResOutPrn::PrintLineKind::Text:
          out += "  text      | " + line.Text + "\n";
          break;
        case basResOutPrn::PrintLineKind::Figure:
          out += DumpFigure(document, line);
          break;
      }
    }
    // The numbers at the foot of the sheets that show this page (one, unless it ran over).
    for (const Sheet& sheet : sheets) {
      // A print page that ran over onto sheets 2 and 3 gets two lines, "- 2 -" and "- 3 -".
      if (sheet.PrintPage == printPage && sheet.Number > 0) {
        out += "  page no.  | " + PageNumberText(sheet.Number) + "\n";
      }
    }
  }
  out += "problems: " + std::to_string(document.Problems.size()) + "\n";
  for (const std::string& problem : document.Problems) out += "  " + problem + "\n";
  return out;
}
