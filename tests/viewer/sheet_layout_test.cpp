// Laying a report out on sheets: text in report columns, figures at their size and place, pages
// that overflow continued on a new sheet, placeholders for figures that could not be made.
#include "viewer/sheet_layout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/cp932.h"

namespace {

// A document of the print file bytes (given in UTF-8) and one figure page "/fig" of the given size.
ReportDocument Document(const std::string& utf8, double figureWidth = 120,
                        double figureHeight = 100) {
  ReportDocument document;
  document.Text = basResOutPrn::ParsePrintFile(cp932::Encode(utf8));
  LoadedPage page;
  page.Readable = true;
  page.Page.Width = figureWidth;
  page.Page.Height = figureHeight;
  document.FigurePages["/fig"] = page;
  return document;
}

std::string Lines(int n, const std::string& text = "x") {
  std::string s;
  for (int i = 0; i < n; ++i) s += text + "\r\n";
  return s;
}

}  // namespace

TEST(SheetLayout, PlacesTextInReportColumnsOneLinePitchApart) {
  const ReportDocument document = Document("?R1設計条件\r\n\r\n  ①ab\r\n");
  const std::vector<Sheet> sheets = LayOutSheets(document);
  ASSERT_EQ(sheets.size(), 1u);
  const auto& items = sheets[0].Items;
  ASSERT_EQ(items.size(), 2u) << "a blank line takes its place but draws nothing";
  EXPECT_EQ(items[0].Line->Kind, basResOutPrn::PrintLineKind::Heading);
  EXPECT_DOUBLE_EQ(items[0].Y, kMarginTopMm);
  EXPECT_DOUBLE_EQ(items[0].Width, 8 * kColumnMm) << "four double-byte characters";
  EXPECT_DOUBLE_EQ(items[1].Y, kMarginTopMm + 2 * kLinePitchMm);
  EXPECT_DOUBLE_EQ(items[1].X, kMarginLeftMm);
  EXPECT_DOUBLE_EQ(items[1].Width, (2 + 2 + 1 + 1) * kColumnMm) << "blanks, ①, a, b";
}

TEST(SheetLayout, TheLongestPrintPageFitsOneSheet) {
  // 72 lines, the design-condition chapter's page, must not spill onto a second sheet.
  EXPECT_LE(kMarginTopMm + 72 * kLinePitchMm, kSheetHeightMm - kMarginBottomMm);
  EXPECT_EQ(LayOutSheets(Document(Lines(72))).size(), 1u);
  const std::vector<Sheet> sheets = LayOutSheets(Document(Lines(80)));
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_TRUE(sheets[1].Continued);
  EXPECT_EQ(sheets[1].PrintPage, 1);
  EXPECT_DOUBLE_EQ(sheets[1].Items.front().Y, kMarginTopMm);
}

TEST(SheetLayout, AFigureTakesItsPageSizeAndTheTextContinuesBelowIt) {
  const ReportDocument document =
      Document(Lines(2) + "    /fig      ?FG;000;000;\r\nafter\r\n\x0Cpage 2\r\n");
  const std::vector<Sheet> sheets = LayOutSheets(document);
  ASSERT_EQ(sheets.size(), 2u) << "a form feed starts a sheet";
  const auto& items = sheets[0].Items;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[2].Kind, SheetItemKind::Figure);
  EXPECT_DOUBLE_EQ(items[2].X, kMarginLeftMm + 4 * kColumnMm) << "at the line's indentation";
  EXPECT_DOUBLE_EQ(items[2].Y, kMarginTopMm + 2 * kLinePitchMm);
  EXPECT_DOUBLE_EQ(items[2].Width, 120);
  EXPECT_DOUBLE_EQ(items[2].Height, 100);
  EXPECT_DOUBLE_EQ(items[3].Y, kMarginTopMm + 2 * kLinePitchMm + 100) << "text below the figure";
  EXPECT_EQ(sheets[1].PrintPage, 2);
  EXPECT_FALSE(sheets[1].Continued);
}

TEST(SheetLayout, AFigureThatDoesNotFitMovesToAContinuationSheetWithTheTextAfterIt) {
  const ReportDocument document = Document(Lines(60) + "/fig ?FG;000;000;\r\nafter\r\n");
  const std::vector<Sheet> sheets = LayOutSheets(document);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].Items.size(), 60u);
  ASSERT_EQ(sheets[1].Items.size(), 2u);
  EXPECT_TRUE(sheets[1].Continued);
  EXPECT_EQ(sheets[1].Items[0].Kind, SheetItemKind::Figure);
  EXPECT_DOUBLE_EQ(sheets[1].Items[0].Y, kMarginTopMm);
  EXPECT_DOUBLE_EQ(sheets[1].Items[1].Y, kMarginTopMm + 100);
}

TEST(SheetLayout, FiguresThatCannotBeDrawnArePlaceholders) {
  ReportDocument document =
      Document("  ?FG;000;000;\r\n  /missing  ?FG;000;000;\r\n  /bad      ?FG;000;000;\r\n");
  LoadedPage bad;  // read its size, but none of its drawings
  bad.Page.Width = 125;
  bad.Page.Height = 90;
  document.FigurePages["/bad"] = bad;
  const std::vector<Sheet> sheets = LayOutSheets(document);
  ASSERT_EQ(sheets[0].Items.size(), 3u);
  for (const SheetItem& item : sheets[0].Items) EXPECT_EQ(item.Kind, SheetItemKind::Placeholder);
  EXPECT_DOUBLE_EQ(sheets[0].Items[0].Height, kPlaceholderHeightMm) << "an empty path";
  EXPECT_DOUBLE_EQ(sheets[0].Items[1].Height, kPlaceholderHeightMm) << "a page never read";
  EXPECT_DOUBLE_EQ(sheets[0].Items[2].Width, 125) << "a page whose size is known keeps it";
  EXPECT_DOUBLE_EQ(sheets[0].Items[2].Height, 90);
}

TEST(SheetLayout, AnEmptyReportIsOneBlankSheet) {
  const std::vector<Sheet> sheets = LayOutSheets(ReportDocument{});
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_TRUE(sheets[0].Items.empty());
  EXPECT_EQ(sheets[0].Number, 0) << "nothing printed, no number";
}

TEST(SheetLayout, EverySheetIsNumberedInOrderThroughTheWholeFile) {
  // Three print pages (two chapters joined with a form feed between them), the second running
  // over onto a further sheet: four sheets numbered 1 to 4, the continued one too.
  const ReportDocument document =
      Document("?R1設計条件\r\n" + Lines(10) + "\x0C" + Lines(80) + "\x0C?R1安定計算\r\n");
  const std::vector<Sheet> sheets = LayOutSheets(document);
  ASSERT_EQ(sheets.size(), 4u);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    EXPECT_EQ(sheets[i].Number, static_cast<long>(i + 1)) << "sheet " << i;
  }
  EXPECT_TRUE(sheets[2].Continued);
  EXPECT_EQ(PageNumberText(5), "- 5 -");
  EXPECT_EQ(PageNumberText(37), "- 37 -");
  // The number stands below the longest page (72 lines) and on the sheet.
  EXPECT_GT(kPageNumberFootMm - kCharMm, kMarginTopMm + 72 * kLinePitchMm);
  EXPECT_LT(kPageNumberFootMm, kSheetHeightMm);
}
