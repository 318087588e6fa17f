// Template sections and fields: loading a section, finding fields character by character,
// formatting numbers and texts into them, and printing a filled line that keeps its byte length.
#include "print/report_template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/run_time_error.h"
#include "core/text_file.h"
#include "print/heading_numbering.h"
#include "print/template_file.h"
#include "print_test_support.h"
#include "tests/error_of.h"
#include "tests/test_temp_path.h"

using namespace basResOutPrn;

namespace {

// For the tests without a print file; those built on PrintFileTest use the member of the same
// name.
std::string Cp(const std::string& utf8) { return cp932::Encode(utf8); }

}  // namespace

// The picture's length in bytes is the length of the result. A value too wide first gives up
// decimals, rounded anew from the full value each time, and becomes stars when even its whole part
// does not fit. In "##0.0", five bytes, 12345.6 needs seven, so it prints as 12346; 123456.7 still
// needs six without decimals, so it prints as five stars.
TEST(FormatNumericField, RoundsAlignsAndSignsLikeThePicture) {
  const struct {
    double value;
    const char* picture;
    const char* want;
    const char* catches;
  } cases[] = {
      {12.3, "###0.00", "  12.30", "two decimals fixed, right-aligned in 7 bytes"},
      {3.14, "+##0.0", "  +3.1", "a leading + shows the sign of a positive value"},
      {-3.14, "+##0.0", "  -3.1", "a negative value carries its own minus"},
      {0, "+##0.0", "  +0.0", "zero counts as positive"},
      {12345.6, "##0.0", "12346", "too wide for its decimal: rounded anew, never the cut 12345"},
      {123456.7, "##0.0", "*****", "too wide: never 12345, a tenth of the value"},
      {-99.94, "##0.0", "-99.9", "a negative value exactly as wide as its field"},
      {-99.96, "##0.0", " -100", "-100.0 is one byte too wide: the decimal gives way"},
      {9.87654, "0.000", "9.877", "a value that fits keeps every decimal of its picture"},
      {12, "##0.", " 12.", "a picture's point without decimals stays"},
      {98.7654, "0.000", "98.77", "one integer digit more: one decimal less"},
      {9876.54, "#,##0.00", "9,876.54", "separators count in the width"},
      {99999.5, "#,##0.0", "100,000", "no decimal left: the rounding carries into a new group"},
      {-0.001, "###0.00", "   0.00", "rounds to zero: no minus sign"},
      {-0.004, "###0.00", "   0.00", "rounds to zero: no minus sign"},
      {-0.005, "###0.00", "  -0.01", "half away from zero"},
      {-0.04, "+##0.0", "  +0.0", "a + picture shows a rounded zero as +"},
      {-12.3, "\\###0.00", " -\\12.30", "the minus goes before the backslash"},
      {12.3, "\\###0.00", "  \\12.30", "the backslash stays before the digits"},
      {1234567, "##,###,##0", " 1,234,567", "thousands separators"},
      {1234.5, "#,##0.00", "1,234.50", "separators with decimals"},
      {999.5, "#,##0", "1,000", "rounding carries into a new group"},
      {2.5, "##0", "  3", "half away from zero, not to even"},
      {-2.5, "##0", " -3", "half away from zero for negatives"},
      {1.005, "##0.00", "  1.01", "1.005 is 1.00499... in binary; the decimal rule gives 1.01"},
      {42, "0000", "0042", "a 0 is a digit always shown"},
      {0, "##0", "  0", "the last 0 shows a zero"},
      {0.4, "#", " ", "a # shows no insignificant zero"},
  };
  // The comparison covers the whole string, so the leading blanks are tested along with the
  // digits.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumericField(c.value, c.picture), c.want)
        << c.value << " in " << c.picture << ": " << c.catches;
  }
}

// Rounding by scaling would overflow here: 1e300 times 10^13 is 1e313, beyond the largest double
// of about 1.8e308. Such a value must end as stars as wide as the picture, 2 + 1 + 13 = 16 for the
// first row, and must not raise the overflow error kept for infinity.
TEST(FormatNumericField, EveryFiniteNumberPrintsAsDigitsOrStars) {
  const double largest = std::numeric_limits<double>::max();
  const struct {
    double value;
    const char* picture;
    const char* want;
    const char* catches;
  } cases[] = {
      {1e300, "##.0000000000000", "****************", "1e300 scaled by 10^13 is beyond a double"},
      {-1e300, "##.0000000000000", "****************", "likewise negative"},
      {largest, "#,##0.00", "********", "the largest double"},
      {1e20, "##0", "***", "far too wide for a short picture"},
      {123456789012345.0, "###,###,###,###,##0.00", "123,456,789,012,345.00",
       "a wide number in a picture wide enough keeps its digits"},
  };
  for (const auto& c : cases) {
    std::string got;
    ASSERT_NO_THROW(got = FormatNumericField(c.value, c.picture)) << c.catches;
    EXPECT_EQ(got, c.want) << c.value << " in " << c.picture << ": " << c.catches;
  }
}

TEST(FormatNumericField, ANumberThatIsNotFiniteFailsRatherThanPrints) {
  EXPECT_EQ(ErrorOf([] { FormatNumericField(std::numeric_limits<double>::infinity(), "##0"); }),
            kErrOverflow);
  // For a NaN the test asks just for some error; which number it carries is left open.
  EXPECT_NE(ErrorOf([] { FormatNumericField(std::nan(""), "##0"); }), 0);
}

// Both ampersands count in the width, so "&", eight blanks and "&" make a field of 10 bytes, and a
// ">" after the first one aligns the text to the right. Widths are CP932 bytes: 常時 takes four and
// leaves six blanks. A text too long is cut before the character that would cross the edge, and
// the byte left over becomes a blank.
TEST(FormatTextField, AlignsAndCutsAtWholeCharacters) {
  const struct {
    const char* text;
    const char* picture;
    const char* want;  // UTF-8 of the CP932 bytes expected
    const char* catches;
  } cases[] = {
      {"常時", "&        &", "常時      ", "left-aligned in 10 bytes"},
      {"常時", "&>       &", "      常時", "right-aligned in 10 bytes"},
      {"", "&        &", "          ", "an empty text is all blanks"},
      {"", "&>       &", "          ", "an empty text is all blanks, right-aligned too"},
      {"", "!", " ", "an empty one-byte field"},
      {"A", "!", "A", "a one-byte field"},
      {"常時間", "&  &", "常時", "cut at a character boundary"},
      {"常時間", "&   &", "常時 ", "a freed byte becomes a blank, never half of 間"},
      {"常時間", "&>  &", " 常時", "right-aligned cut: the freed byte blank in front"},
      {"常", "!", " ", "a double-byte character cannot go into one byte"},
      {"ｱｲｳ", "&&", "ｱｲ", "half-width katakana are one byte each"},
      {"改\fページ", "&        &", "改 ページ ",
       "a form feed from a title in a file would start a page in the middle of the line"},
      {"A\tB\x7f", "&   &", "A B  ", "a tab would shift the columns; DEL is no character"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTextField(c.text, c.picture), Cp(c.want)) << c.text << ": " << c.catches;
  }
  EXPECT_EQ(ErrorOf([] { FormatTextField("😀", "&  &"); }), kErrInvalidCall)
      << "a text CP932 cannot hold is refused, not replaced";
}

TEST(FindFields, WalksWholeCharactersSoATrailByte5CIsNoBackslash) {
  // 表 is 0x95 0x5C in CP932: its second byte is the "\" byte.
  const std::string line = Cp("表###0.00");
  // Makes sure the test has its premise: were 表 encoded otherwise, the checks below would pass
  // without trying a trail byte of 0x5C.
  ASSERT_EQ(line.substr(0, 2), "\x95\x5C");
  const auto fields = FindNumericFields(line);
  ASSERT_EQ(fields.size(), 1u);
  // Positions count bytes from 1, not characters from 0: 表 fills bytes 1 and 2, so the field
  // starts at byte 3.
  EXPECT_EQ(fields[0].Start, 3);
  EXPECT_EQ(fields[0].Width, 7);
  EXPECT_EQ(fields[0].Picture, "###0.00");

  // The doubled backslash is one byte in the string, so the A is byte 1 and the first field starts
  // at byte 2. The x at the end shows that a picture stops at the first byte that cannot belong to
  // it.
  const auto real = FindNumericFields("A\\##0 +#.0 #,#0.0#x");
  ASSERT_EQ(real.size(), 3u);
  EXPECT_EQ(real[0].Picture, "\\##0");
  EXPECT_EQ(real[0].Start, 2);
  EXPECT_EQ(real[1].Picture, "+#.0");
  EXPECT_EQ(real[2].Picture, "#,#0.0#");
  EXPECT_TRUE(FindNumericFields(Cp("能力 予定 ソ 十 +0 \\0")).empty())
      << "kanji with 0x5C trail bytes, and + or \\ not followed by #, hold no field";
}

TEST(FindFields, TextFieldsRunFromAmpersandToAmpersandAndBangsOnlyAfterTheLast) {
  // The fields open at bytes 4, 9 and 17. A "!" counts as a field just when no "&" field follows
  // it, so the last "&" has to be found before any "!" can be judged.
  const auto fields = FindTextFields("A! &  & &>x& ! !&x");
  // Every "!" here lies before an "&" field (the last one opens at byte 17 and, unclosed, runs to
  // the line's end), so all of them are text.
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0].Start, 4);
  EXPECT_EQ(fields[0].Picture, "&  &");
  EXPECT_EQ(fields[1].Picture, "&>x&");
  EXPECT_EQ(fields[2].Picture, "&x");
  EXPECT_EQ(fields[2].Start, 17);

  // With the closed field on bytes 1 to 4, both marks after it are fields, each one byte wide.
  const auto bangs = FindTextFields("&ab& ! !");
  ASSERT_EQ(bangs.size(), 3u);
  EXPECT_EQ(bangs[1].Start, 6);
  EXPECT_EQ(bangs[2].Start, 8);
  EXPECT_EQ(bangs[2].Width, 1);
}

class TemplateLineTest : public PrintFileTest {
 protected:
  // The body line `text` filled from `vals` and `texts` (slots 1, 2, …), written alone into a
  // new print file, as its bytes.
  std::string WrittenAlone(const char* text, const std::vector<double>& vals,
                           const std::vector<std::string>& texts) {
    // A new print file for each call keeps the earlier cases out of the bytes returned. The run
    // remembers its earlier files, and TearDown removes them too.
    run.NewPrintFile();
    ValueSlots v{};
    TextSlots s{};
    // Slot 0 is unused, since fields are numbered from 1 in the order they stand in the line. The
    // slots not given stay 0 or empty.
    for (std::size_t j = 0; j < vals.size(); ++j) v[j + 1] = vals[j];
    for (std::size_t j = 0; j < texts.size(); ++j) s[j + 1] = texts[j];
    PrintTemplateLineCp932(run, 0, Cp(text), v, s);
    return Written();
  }

  // Zeroed slots for the tests that print a line directly instead of through WrittenAlone.
  ValueSlots values{};
  TextSlots strs{};
};

TEST_F(TemplateLineTest, AFilledLineKeepsTheTemplatesByteLength) {
  values[1] = 12.3;
  PrintTemplateLineCp932(run, 0, Cp("重量 ###0.00 kN"), values, strs);
  // Body line: margin of level 1 (0) + 2 blanks, then 重量, three blanks, 12.30, a blank, kN.
  const std::string written = Written();
  EXPECT_EQ(written, Cp("  重量   12.30 kN\r\n"));
  // The 4 bytes taken off are the two blanks of body indentation and the CR LF. What is left must
  // be 15 bytes, as in the template: 4 for 重量, 1, 7 for the picture, 1 and 2 for kN.
  EXPECT_EQ(written.size() - 4, Cp("重量 ###0.00 kN").size());
  EXPECT_EQ(run.Print().PageLineCount(), 1);
}

// A line treats a wide value differently from FormatNumericField alone. 123456.7 in "##0.0" is
// stars there, but here it prints as 123457 and the line grows by a byte, up to twice the width of
// the field. With blanks to spare the line keeps its length: -123457 is one byte wider than
// "##0.00", so one of the four blanks before it goes and its right edge stays. 1e12 has 13 digits,
// more than 2 × 5, and prints as stars.
TEST_F(TemplateLineTest, FillsEveryKindOfField) {
  // Numbers and texts are counted apart, each from slot 1. A "#" between two ampersands still uses
  // up a value although the text covers it: in the third row 7 goes to that "#" and the field
  // after it gets 42.
  const struct {
    const char* text;
    std::vector<double> values;
    std::vector<std::string> strs;
    const char* want;  // after the body indentation of 2 blanks
    const char* catches;
  } cases[] = {
      {"表###0.00", {12.3}, {}, "表  12.30", "表 keeps both its bytes; no backslash picture"},
      {"+##0.0 と \\##0.00", {3.14, 5}, {}, "  +3.1 と   \\5.00", "a + field and a \\ field"},
      {"&  #  & ##0", {7, 42}, {"AB"}, "AB       42", "a # inside & takes value 1"},
      {"A! &    & !", {}, {"xy", "Z"}, "A! xy     Z", "a ! after the last & is a field"},
      {"&        &|&>       &", {}, {"常時", "常時"}, "常時      |      常時", "alignments"},
      {"[&  &]", {}, {""}, "[    ]", "an empty text"},
      {"値 ##0.0",
       {123456.7},
       {},
       "値 123457",
       "a whole part too wide: no decimal, and the line widens rather than cut or star it"},
      {"値    ##0.00 kN",
       {-123456.7},
       {},
       "値   -123457 kN",
       "a wide value takes the blanks before its field but one: its right edge stays"},
      {"値 ##0.0", {1e12}, {}, "値 *****", "more than twice the field's width: stars"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrittenAlone(c.text, c.values, c.strs), Cp(std::string("  ") + c.want + "\r\n"))
        << c.catches;
  }
}

// The value is first fitted to its picture as usual and bracketed afterwards, and the result
// decides how much room is missing. In "×" followed by "##0.000", -12.345 fills all 7 bytes, so
// both brackets widen the line by two. For -1000 the picture leaves one decimal, "-1000.0", and
// the brackets make 9 bytes: one comes from the blank before the field, the other widens the line.
TEST_F(TemplateLineTest, ANegativeOperandOfAFormulaPrintsInParentheses) {
  // "2.730/2 － -0.096" reads as two signs in a row; a negative value right after an operator is
  // bracketed. The brackets take the field's own leading blanks, then the blanks before it (one
  // kept when there is room), and widen the line only for what is still missing.
  const struct {
    const char* text;
    std::vector<double> values;
    std::vector<std::string> strs;
    const char* want;  // after the body indentation of 2 blanks
    const char* catches;
  } cases[] = {
      {"e = ##0.000 － ##0.000 = ##0.000",
       {1.365, -0.096, 1.461},
       {},
       "e =   1.365 －(-0.096) =   1.461",
       "the blank before the field makes room: same length"},
      {"a ＋  ##0.000 b", {-0.5}, {}, "a ＋ (-0.500) b", "two blanks: one is kept"},
      {"####0.00 － ####0.00",
       {10, -1.5},
       {},
       "   10.00 －  (-1.50)",
       "room inside the field: nothing moves"},
      {"6×##0.000 m", {-0.096}, {}, "6×(-0.096) m", "no blank before: the line widens by one"},
      {"6×##0.000 &  &",
       {-12.345},
       {"OK"},
       "6×(-12.345) OK  ",
       "widest value: two bytes more, and the text field after it moves along"},
      {"= ##0.000 ##0.000 ##0.000",
       {-0.096, 1, -2},
       {},
       "=  -0.096   1.000  -2.000",
       "after \"=\" and in a table's columns a value is no operand"},
      {"(##0.000", {-0.096}, {}, "( -0.096", "after a bracket: no second bracket"},
      {"－ ##0.000", {-0.0004}, {}, "－   0.000", "a value that rounds to 0 has no sign"},
      {"－ ##0.000",
       {-1000},
       {},
       "－(-1000.0)",
       "too wide a value gives up decimals, then takes its parentheses"},
      {"－ ##0.000",
       {-1e7},
       {},
       "－(-10000000)",
       "a whole part too wide for the field widens the line, parentheses and all"},
      {"－ ##0.000", {-1e15}, {}, "－ *******", "more than twice the field's width: stars"},
      {"－ ##0.000", {0.096}, {}, "－   0.096", "a positive operand prints as it is"},
      {"x -  ##0.00", {-0.5}, {}, "x - (-0.50)", "ASCII minus"},
      {"x +  ##0.00", {-0.5}, {}, "x + (-0.50)", "ASCII plus"},
      {"x /  ##0.00", {-0.5}, {}, "x / (-0.50)", "ASCII slash"},
      {"x *  ##0.00", {-0.5}, {}, "x * (-0.50)", "ASCII star"},
      {"x ×  ##0.00", {-0.5}, {}, "x × (-0.50)", "times"},
      {"x ÷  ##0.00", {-0.5}, {}, "x ÷ (-0.50)", "divide"},
      {"x ±  ##0.00", {-0.5}, {}, "x ± (-0.50)", "plus-minus"},
      {"x ･  ##0.00", {-0.5}, {}, "x ･ (-0.50)", "half-width middle dot"},
      {"x ・  ##0.00", {-0.5}, {}, "x ・ (-0.50)", "middle dot"},
      {"表 ##0.00", {-0.5}, {}, "表  -0.50", "a kanji whose trail byte is 0x5C is no operator"},
  };
  for (const auto& c : cases) {
    // The indentation of 2 blanks and the line end are added here, so the table shows just what
    // the template line turns into.
    EXPECT_EQ(WrittenAlone(c.text, c.values, c.strs), Cp(std::string("  ") + c.want + "\r\n"))
        << c.catches;
  }
}

TEST_F(TemplateLineTest, StartsAHeadingLineWithItsMarkerAndLabel) {
  // Level 1 starts from an unused counter, so its first heading gets number 1. In "?R11. " the
  // marker is "?R1", whose digit is the level, and the "1. " after it is the label.
  run.Headings().Reset(3, {1, 2, 0, 0}, {0, 2, 0, 0});
  strs[1] = "安定計算";
  // The text field keeps its width in a heading too: the eight bytes of 安定計算 are followed by two
  // blanks, which fill the 10 bytes.
  PrintTemplateLineCp932(run, 1, "&        &", values, strs);
  EXPECT_EQ(Written(), Cp("?R11. 安定計算  \r\n"));
}

// A line may hold 20 fields of each kind, and no more than there are slots for. Both limits are
// checked before anything is changed, because a line that failed halfway would leave part of its
// text in the print file or use up a heading number, and the headings after it would be numbered
// wrongly.
TEST_F(TemplateLineTest, TooManyFieldsFailWithError9AndWriteNothingOfTheLine) {
  run.Headings().Reset(3, {1, 1, 1, 1}, {0, 0, 0, 0});
  std::string numeric21, text21;
  for (int k = 0; k < 21; ++k) {
    numeric21 += "# ";
    text21 += "&& ";
  }
  // 51 elements give 50 usable slots, as slot 0 is unused. The rows with 21 fields therefore fail
  // on the field limit and not for want of values.
  std::vector<double> bigValues(51, 1.0);
  std::vector<std::string> bigStrs(51, "x");
  const double threeValues[] = {0, 1, 2};  // slots 1 and 2
  // The spans refer to the arrays above without owning them, so those must outlive the table. The
  // last row takes three texts, of which slots 1 and 2 can be used.
  const struct {
    std::string text;
    std::span<const double> v;
    std::span<const std::string> s;
    const char* catches;
  } cases[] = {
      {numeric21, bigValues, bigStrs, "21 numeric fields, even with 50 slots"},
      {text21, bigValues, bigStrs, "21 text fields, even with 50 slots"},
      {"# # #", threeValues, bigStrs, "3 numeric fields, 2 value slots"},
      {"&& && &&", bigValues, std::span<const std::string>(bigStrs).first(3), "3 text, 2 slots"},
  };
  for (const auto& c : cases) {
    // Printed at level 1, so that a heading number would be taken if the check came too late. The
    // counter is read below.
    EXPECT_EQ(ErrorOf([&] { PrintTemplateLineCp932(run, 1, c.text, c.v, c.s); }),
              kErrSubscriptOutOfRange)
        << c.catches;
  }
  EXPECT_EQ(run.Print().PageLineCount(), 0);
  EXPECT_EQ(run.Headings().Counter(1), 0) << "no heading number is used up by a failed line";
  EXPECT_EQ(Written(), "");
  std::string twenty;
  for (int k = 0; k < 20; ++k) twenty += "# ";
  // The boundary case is printed as a body line, after the checks that the failed lines left the
  // file empty.
  EXPECT_NO_THROW(PrintTemplateLineCp932(run, 0, twenty, bigValues, bigStrs)) << "20 is allowed";
}

class LoadTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = TestTempPath("load_template_test.FMT");
    TextFileWriter out(path_);
    for (const char* line : {
             "前置きの行",
             "試験_A",
             "' 注記の行は読まない",
             "  1 1見出し",
             " 7  0第七行 ##0.0",  // index " 7 ", separator, level 0
             "  2 3二行目 古い",
             "  2 3二行目 新しい",  // the same index again: the later line wins
             "  3 2",               // no text
             " 12",                 // no level, no text
             "  4 x水準は数字のみ",
             "End",
             "試験_B",
             "  1 0Bの行",
             "End",
             "試験_空行",
             "  1 0次は空行",
             "",
             "End",
             "試験_範囲外",
             " 51 0行番号51",
             "End",
             "試験_終わりなし",
             "  1 0Endがない",
         }) {
      out.WriteLine(line);
    }
    // The file must be closed before a test loads it, or the last lines could still be waiting in
    // the writer's buffer.
    out.Close();
    // Both arrays start with values the file does not contain, so a test can tell a slot that was
    // left alone from one that was filled with 0 or an empty text.
    levels_.fill(-1);
    texts_.fill(Cp("前の内容"));
  }
  // Some tests delete the file themselves; removing it a second time merely fails, and the result
  // is ignored.
  void TearDown() override { std::remove(path_.c_str()); }

  std::string path_;
  ReportRun run_;
  TemplateLevels levels_;
  TemplateTexts texts_;
};

TEST_F(LoadTemplateTest, StoresTheLinesOfItsSectionByIndex) {
  EXPECT_EQ(LoadTemplateCp932(run_, path_, "試験_A", levels_, texts_), 7)
      << "comments are not counted";
  EXPECT_EQ(levels_[1], 1);
  EXPECT_EQ(texts_[1], Cp("見出し"));
  EXPECT_EQ(levels_[7], 0);
  EXPECT_EQ(texts_[7], Cp("第七行 ##0.0")) << "a blank, a 7 and a blank is line 7";
  EXPECT_EQ(levels_[2], 3);
  EXPECT_EQ(texts_[2], Cp("二行目 新しい"));
  EXPECT_EQ(levels_[3], 2);
  EXPECT_EQ(texts_[3], "");
  EXPECT_EQ(levels_[12], 0);
  EXPECT_EQ(texts_[12], "");
  EXPECT_EQ(levels_[4], 0) << "a level that is no digit counts 0";
  EXPECT_EQ(levels_[5], -1) << "an index the section lacks keeps the caller's value";
  EXPECT_EQ(texts_[50], Cp("前の内容"));

  // Loading the next section into the same arrays overwrites just the indexes it has. A caller
  // that needs clean slots must clear them before loading.
  EXPECT_EQ(LoadTemplateCp932(run_, path_, "試験_B", levels_, texts_), 1);
  EXPECT_EQ(texts_[1], Cp("Bの行"));
  EXPECT_EQ(texts_[7], Cp("第七行 ##0.0")) << "the previous section's line stays";
}

TEST_F(LoadTemplateTest, FailuresCarryTheirNumbersAndStoreNothing) {
  const struct {
    std::string path;
    const char* key;
    int error;
    const char* catches;
  } cases[] = {
      {path_, "試験_C", kErrInputPastEnd, "a key no line equals"},
      {path_, "試験_", kErrInputPastEnd, "the key is a whole line, not a prefix"},
      {path_, " 試験_A", kErrInputPastEnd, "blanks are significant"},
      {path_ + ".missing", "試験_A", kErrFileNotFound, "no template file"},
      {path_, "試験_空行", kErrSubscriptOutOfRange, "an empty line in a section is index 0"},
      {path_, "試験_範囲外", kErrSubscriptOutOfRange, "index 51"},
      {path_, "試験_終わりなし", kErrInputPastEnd, "a section without End"},
  };
  for (const auto& c : cases) {
    // A run keeps the template file it has read, so one run shared by the cases could hide a
    // failure to read the file.
    ReportRun run;  // each case reads the file afresh
    EXPECT_EQ(ErrorOf([&] { LoadTemplateCp932(run, c.path, c.key, levels_, texts_); }), c.error)
        << c.catches;
    EXPECT_EQ(levels_[1], -1) << c.catches;
    EXPECT_EQ(texts_[1], Cp("前の内容")) << c.catches;
  }
}

TEST_F(LoadTemplateTest, ReadsTheFileOncePerRun) {
  // A report loads some ninety sections; each used to read and decode the whole file again.
  ASSERT_EQ(LoadTemplateCp932(run_, path_, "試験_B", levels_, texts_), 1);
  {
    TextFileWriter out(path_);
    for (const char* line :
         {"試験_B", "  1 0書き換え後", "End", "試験_新", "  1 0新しい節", "End"}) {
      out.WriteLine(line);
    }
    out.Close();
  }
  // This section no longer exists on disk, so it can come just from what the run kept. The new
  // section, which the file now has, is for the same reason not found.
  LoadTemplateCp932(run_, path_, "試験_A", levels_, texts_);
  EXPECT_EQ(texts_[7], Cp("第七行 ##0.0")) << "the run keeps the file as it first read it";
  EXPECT_EQ(ErrorOf([&] { LoadTemplateCp932(run_, path_, "試験_新", levels_, texts_); }),
            kErrInputPastEnd);

  ReportRun next;
  EXPECT_EQ(LoadTemplateCp932(next, path_, "試験_B", levels_, texts_), 1);
  EXPECT_EQ(texts_[1], Cp("書き換え後")) << "a new run reads the file anew";
  std::remove(path_.c_str());
  // The first load through this run read the whole file, including sections not asked for, so this
  // one is still found after the file was removed.
  EXPECT_EQ(LoadTemplateCp932(next, path_, "試験_新", levels_, texts_), 1)
      << "nor again within it, even when the file is gone";
}

// Whether the file was read again is judged by comparing pointers: the same object means the kept
// reading was used, another object means a new one.
TEST_F(LoadTemplateTest, ACacheReadsTheFileOnceAndAgainWhenItIsChanged) {
  // Every report run and every summary of a program run takes the file as its cache read it once.
  TemplateCache cache;
  // Holding this pointer keeps the first reading alive through the whole test. Were it freed, a
  // later reading could be placed at the same address and pass for the old one.
  const auto first = cache.Read(path_);
  EXPECT_EQ(cache.Read(path_).get(), first.get());
  EXPECT_NE(ReadTemplateFile(path_).get(), first.get()) << "without the cache: read anew";
  ReportRun next;
  // Naming the cache here makes the run take its template from there. The check below finds the
  // very object the cache handed out before.
  next.SetTemplatePath(path_, &cache);
  LoadTemplateCp932(next, path_, "試験_B", levels_, texts_);
  EXPECT_EQ(next.Caches().Template.get(), first.get());

  // Saved again as an editor saves it: a new file put in its place.
  const std::string saved = path_ + ".new";
  {
    TextFileWriter out(saved);
    for (const char* line : {"試験_B", "  1 0Cの行", "End"}) out.WriteLine(line);
    out.Close();
  }
  // The rename puts another file under the same name, so the cache has to notice a replacement and
  // not just a write to the file it knows.
  ASSERT_EQ(std::rename(saved.c_str(), path_.c_str()), 0);
  const auto changed = cache.Read(path_);
  EXPECT_NE(changed.get(), first.get());
  EXPECT_EQ(cache.Read(path_).get(), changed.get()) << "the new file kept in turn";
  // A new run is needed to see the change, since a run stays with the template it took first.
  ReportRun after;
  after.SetTemplatePath(path_, &cache);
  EXPECT_EQ(LoadTemplateCp932(after, path_, "試験_B", levels_, texts_), 1);
  EXPECT_EQ(texts_[1], Cp("Cの行"));

  // Rewritten in place: the same file, another size and change time.
  {
    TextFileWriter out(path_);
    for (const char* line : {"試験_B", "  1 0書き直し後の行", "End"}) out.WriteLine(line);
    out.Close();
  }
  EXPECT_NE(cache.Read(path_).get(), changed.get());
  std::remove(path_.c_str());
  // The cache looks at the file on each request, so a deleted template gives the same error as one
  // that never existed, even though an earlier reading is still held.
  EXPECT_EQ(ErrorOf([&] { cache.Read(path_); }), kErrFileNotFound)
      << "a file gone is not taken from the cache";
}

TEST_F(LoadTemplateTest, ASectionHoldsTheFilesOwnBytes) {
  EXPECT_EQ(LoadTemplateCp932(run_, path_, "試験_A", levels_, texts_), 7);
  // A section is handed over in CP932 without conversion, which is what field positions and line
  // lengths counted in bytes rely on. The blank after "\x73" also ends the hex escape, which would
  // otherwise run on into any hex digit after it.
  EXPECT_EQ(texts_[7], "\x91\xE6\x8E\xB5\x8D\x73 ##0.0") << "第七行 as the file holds it";
  EXPECT_EQ(texts_[2], "\x93\xF1\x8D\x73\x96\xDA \x90\x56\x82\xB5\x82\xA2")
      << "二行目 新しい as the file holds it";
}
