// The style tables: the shipped ones, the row format, every way a table can be broken, and the
// text measures taken from them.
#include "print/style_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "core/win32_api.h"
#include "figure_test_support.h"

using namespace basResOutPrnZ;

TEST(StyleTables, TheShippedTablesHoldLineStyles1To4AndTextStyles1And2At200TwipsForStyle2) {
  // Beside the test executable, as beside the program.
  const std::string folder = Win32API::ExeFolder() + "/";
  LineStyleTable lines;
  TextStyleTable texts;
  ReadFailure failure;
  // Asserted rather than expected, because the row checks below index into the tables and need
  // them filled.
  ASSERT_TRUE(ReadLineStyles(folder + kLineStyleFileName, lines, failure)) << failure.Reason;
  ASSERT_TRUE(ReadTextStyles(folder + kTextStyleFileName, texts, failure)) << failure.Reason;
  ASSERT_EQ(lines.Rows.size(), 4u);
  for (const LineStyle& s : lines.Rows) EXPECT_GT(s.A, 0) << "every line style has a pen width";
  ASSERT_EQ(texts.Rows.size(), 2u);
  // Rows count from 0 while style numbers count from 1, so Rows[1] is style 2.
  EXPECT_EQ(texts.Rows[1].Size, 200) << "the figures' millimetre examples assume 200 twips";
  EXPECT_EQ(texts.Rows[1].Font, "IPAGothic");

  std::string bytes;
  for (const char* name : {kLineStyleFileName, kTextStyleFileName}) {
    ASSERT_TRUE(ReadFileBytes(folder + name, bytes));
    std::string utf8;
    EXPECT_TRUE(cp932::TryDecode(bytes, utf8)) << name << " is CP932";
    // The first line feed must come right after the first carriage return. A file with no line end
    // fails too: npos + 1 wraps to 0, which differs from npos.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << name << " has CR LF line ends";
  }
}

TEST_F(FigureFileTest, AStyleRowIsReadFieldByFieldWithQuotesBlanksAndLineEndsAsSeparators) {
  const std::string lines =
      WriteLines("lines.DEF", {"見出し, \"引用, 符\"", "1, 13, 0, \"細線, 寸法\"", "  2 ,35",
                               "1,  太線", "END", "後ろは読まない"});
  const std::string texts =
      WriteLines("texts.DEF", {"見出し", "1, 7, \"IPA Gothic\", 240, 1, 2, 3, 見出し", "END"});
  const LineStyleTable l = LoadLineStyles(lines);
  ASSERT_EQ(l.Rows.size(), 2u);
  EXPECT_EQ(l.Rows[0], (LineStyle{13, 0})) << "a comma inside quotes does not split the name";
  EXPECT_EQ(l.Rows[1], (LineStyle{35, 1})) << "a row may run over lines: a line end is a separator";
  const TextStyleTable t = LoadTextStyles(texts);
  ASSERT_EQ(t.Rows.size(), 1u);
  // The fields are not stored in file order: 7, the second field, is grouped with 1, 2 and 3,
  // which come after the size, while the font and the size stand on their own.
  EXPECT_EQ(t.Rows[0], (TextStyle{{7, 1, 2, 3}, "IPA Gothic", 240}));
}

// Each case breaks one rule, and the error number tells the kind: a table that stops too early, a
// field that is not a whole number, or more rows than the limit of 9 line styles or 2 text styles.
TEST_F(FigureFileTest, ABrokenStyleTableFailsWithItsNumberAndSaysWhere) {
  const struct {
    const char* name;
    std::initializer_list<std::string> lines;
    bool textTable;
    int error;
    const char* catches;
  } cases[] = {
      {"no_end.DEF",
       {"h", "1, 13, 0, a", "2, 35, 0, b"},
       false,
       kErrInputPastEnd,
       "a table that ends before END"},
      {"cut_row.DEF", {"h", "1, 13"}, false, kErrInputPastEnd, "a row cut short at the end"},
      {"bad_number.DEF",
       {"h", "1, 13, 0, a", "2, 細, 0, b", "END"},
       false,
       kErrTypeMismatch,
       "a width that is not a number"},
      {"fraction.DEF",
       {"h", "1, 0, IPAGothic, 200.5, 0, 0, 0, a", "END"},
       true,
       kErrTypeMismatch,
       "a size in twips that is not whole"},
      {"ten.DEF",
       {"h", "1,1,0,a", "2,1,0,a", "3,1,0,a", "4,1,0,a", "5,1,0,a", "6,1,0,a", "7,1,0,a", "8,1,0,a",
        "9,1,0,a", "10,1,0,a", "END"},
       false,
       kErrSubscriptOutOfRange,
       "a tenth line style"},
      {"three.DEF",
       {"h", "1, 0, IPAGothic, 200, 0, 0, 0, a", "2, 0, IPAGothic, 200, 0, 0, 0, a",
        "3, 0, IPAGothic, 200, 0, 0, 0, a", "END"},
       true,
       kErrSubscriptOutOfRange,
       "a third text style"},
      {"header_only.DEF", {"h"}, true, kErrInputPastEnd, "no rows and no END"},
  };
  for (const auto& c : cases) {
    const std::string path = WriteLines(c.name, c.lines);
    ReadFailure failure;
    LineStyleTable lines;
    TextStyleTable texts;
    const bool ok =
        c.textTable ? ReadTextStyles(path, texts, failure) : ReadLineStyles(path, lines, failure);
    EXPECT_FALSE(ok) << c.catches;
    EXPECT_EQ(failure.Number, c.error) << c.catches;
    EXPECT_NE(failure.Reason.find(path), std::string::npos) << c.catches << ": " << failure.Reason;
    // Rows read before the fault must be dropped as well: ten.DEF has nine good rows ahead of the
    // one refused, and none may reach the caller.
    EXPECT_TRUE(lines.Rows.empty() && texts.Rows.empty()) << c.catches << ": nothing half-read";
    // The Read form reports through its result and the failure record, while the Load form raises.
    // The casts to void give both branches one type, as the two Load calls return different
    // tables.
    EXPECT_EQ(
        ErrorOf([&] { c.textTable ? (void)LoadTextStyles(path) : (void)LoadLineStyles(path); }),
        c.error)
        << c.catches << ": the loading form raises the same number";
  }
  ReadFailure failure;
  LineStyleTable lines;
  EXPECT_FALSE(ReadLineStyles(TempPath("missing.DEF"), lines, failure));
  // A file that is not there gets a number of its own, distinct from that of a table cut short.
  EXPECT_EQ(failure.Number, kErrFileNotFound);
}

// Width follows the bytes of the text in CP932, half the size for each. The eight characters of "B
// = 2350" give 4 sizes; a two-byte and a one-byte character together give 3 halves, or 1.5 sizes.
TEST(TextWidthMm, ASingleByteCharacterIsHalfTheSizeWideADoubleByteOneTheWholeSize) {
  const TextStyleTable styles = ExampleTextStyles();
  // 200 twips = 3.5278 mm: three single-byte characters 3 × 1.7639, two double-byte 2 × 3.5278.
  EXPECT_NEAR(TextWidthMm(styles, 2, "abc"), 5.2917, 5e-5);
  EXPECT_NEAR(TextWidthMm(styles, 2, "土圧"), 7.0556, 5e-5);
  EXPECT_NEAR(TextWidthMm(styles, 2, "B = 2350"), 8 * kSize200Mm / 2, 1e-12);
  EXPECT_NEAR(TextWidthMm(styles, 2, "①ｱ"), 1.5 * kSize200Mm, 1e-12)
      << "a circled digit takes two bytes, a half-width katakana one";
  // The height depends on the style alone, so no text is passed.
  EXPECT_NEAR(TextHeightMm(styles, 2), kSize200Mm, 1e-12);
  EXPECT_EQ(TextWidthMm(styles, 2, ""), 0);
}

TEST(TextWidthMm, AStyleOutside1To2FailsAndAStyleTheTableLacksMeasuresZero) {
  const TextStyleTable styles = ExampleTextStyles();
  EXPECT_EQ(ErrorOf([&] { TextWidthMm(styles, 3, "a"); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { TextHeightMm(styles, 0); }), kErrSubscriptOutOfRange);
  TextStyleTable one;
  one.Rows = {{{}, "IPAGothic", 240}};
  // Style 2 is a valid number, but this table has only one row. That measures 0 instead of
  // failing, unlike styles 0 and 3, which no table can hold.
  EXPECT_EQ(TextWidthMm(one, 2, "abc"), 0);
  EXPECT_EQ(TextHeightMm(one, 2), 0);
  EXPECT_EQ(ErrorOf([&] { TextWidthMm(styles, 2, "😀"); }), kErrInvalidCall)
      << "a character CP932 cannot hold has no width to give";
}
