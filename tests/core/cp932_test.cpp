// Code page 932 through iconv's CP932 table, and widths in CP932 bytes.
#include "core/cp932.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"

TEST(Cp932, MapsTheCharactersTheReportsPrint) {
  const struct {
    const char* utf8;
    const char* bytes;
    const char* catches;
  } cases[] = {
      {"～", "\x81\x60", "U+FF5E: the SHIFT_JIS table maps 0x8160 to U+301C instead"},
      {"①", "\x87\x40", "circled digits exist only in CP932"},
      {"⑳", "\x87\x53", "the last circled label"},
      {"表", "\x95\x5C", "a kanji whose trail byte is the backslash byte"},
      {"ｷｬﾝｾﾙ", "\xB7\xAC\xDD\xBE\xD9", "half-width katakana are one byte each"},
      {"：", "\x81\x46", "the full-width colon of the file header"},
      {"＂", "\xFA\x57", "the full-width quote that stands for a quote in texts (IBM extension)"},
      {"A1.5 ", "A1.5 ", "ASCII passes unchanged"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp932::Encode(c.utf8), c.bytes) << c.catches;
    EXPECT_EQ(cp932::Decode(c.bytes), c.utf8) << c.catches;
  }
}

TEST(Cp932, CountsWidthInBytes) {
  EXPECT_EQ(cp932::ByteWidth("常時"), 4);
  EXPECT_EQ(cp932::ByteWidth("ﾃﾞﾌｫﾙﾄ値"), 8);
  EXPECT_EQ(cp932::ByteWidth(""), 0);
  EXPECT_EQ(cp932::ByteWidth("  躯体自重  "), 12);
}

TEST(Cp932, RefusesWhatItCannotHoldInsteadOfReplacingIt) {
  std::string out = "stale";
  EXPECT_FALSE(cp932::TryEncode("wall 😀", out));
  EXPECT_TRUE(out.empty());
  EXPECT_THROW(cp932::Encode("€"), RunTimeError);
  EXPECT_FALSE(cp932::TryDecode("\x81", out)) << "a lone lead byte is no character";
  EXPECT_THROW(cp932::Decode("\x81"), RunTimeError);
}

TEST(Cp932, RecognisesLeadBytes) {
  EXPECT_TRUE(cp932::IsLeadByte(0x81));
  EXPECT_TRUE(cp932::IsLeadByte(0x95));
  EXPECT_TRUE(cp932::IsLeadByte(0xE0));
  EXPECT_FALSE(cp932::IsLeadByte(0xA0));
  EXPECT_FALSE(cp932::IsLeadByte(0xB7)) << "half-width katakana";
  EXPECT_FALSE(cp932::IsLeadByte('\\'));
}

TEST(Cp932, ConvertsTextsLongerThanOneConversionStepWhole) {
  // A template file is some tens of kilobytes: the conversion runs in steps of a few kilobytes,
  // so a character cut at a step boundary or a lost last step would show here.
  std::string utf8;
  for (int i = 0; i < 5000; ++i) utf8 += "躯体ｱ1≦";
  const std::string bytes = cp932::Encode(utf8);
  EXPECT_EQ(bytes.size(), 5000u * 8) << "2 + 2 + 1 + 1 + 2 bytes a repeat";
  EXPECT_EQ(cp932::Decode(bytes), utf8);
  std::string out;
  EXPECT_FALSE(cp932::TryDecode(bytes + "\x81", out)) << "a lead byte cut off at the very end";
  EXPECT_TRUE(out.empty()) << "nothing of the converted steps is kept after a failure";
}
