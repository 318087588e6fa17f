// Code page 932 through iconv's CP932 table (decoded character by character as iconv decodes each),
// and widths in CP932 bytes.
#include "core/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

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

TEST(Cp932, AConversionAfterAFailedOneStartsClean) {
  // The converters are kept open from one conversion to the next: whatever a refused conversion
  // left half done must not reach the next one, in either direction.
  std::string out;
  for (int round = 0; round < 3; ++round) {
    EXPECT_FALSE(cp932::TryDecode("躯\x81", out)) << "a lead byte cut off at the end";
    EXPECT_EQ(cp932::Decode("\x40\x81\x60"), "@～") << "not the cut lead byte joined to 0x40";
    EXPECT_FALSE(cp932::TryDecode("\x81\x7F", out)) << "a trail byte no character has";
    EXPECT_EQ(cp932::Decode("\x95\x5C"), "表");
    EXPECT_FALSE(cp932::TryEncode("\xE8\xBA", out)) << "a UTF-8 sequence cut off at the end";
    EXPECT_EQ(cp932::Encode("躯体"), "\x8B\xEB\x91\xCC");
  }
}

TEST(Cp932, ThreadsConvertAtTheSameTimeWithoutMixingTheirTexts) {
  // Each thread has converters of its own: one shared descriptor would interleave the texts.
  const struct {
    std::string utf8, bytes;
  } texts[] = {
      {"常時･浮力無視", "\x8F\xED\x8E\x9E\xA5\x95\x82\x97\xCD\x96\xB3\x8E\x8B"},
      {"①②③ ～ ⑳", "\x87\x40\x87\x41\x87\x42 \x81\x60 \x87\x53"},
      {"ﾌﾞﾛｯｸ割図", "\xCC\xDE\xDB\xAF\xB8\x8A\x84\x90\x7D"},
      {"H = 4.600 m", "H = 4.600 m"},
  };
  std::atomic<int> wrong = 0;
  std::vector<std::thread> threads;
  for (const auto& t : texts) {
    threads.emplace_back([&t, &wrong] {
      std::string utf8 = t.utf8, bytes = t.bytes;
      for (int i = 0; i < 200; ++i) utf8 += t.utf8, bytes += t.bytes;
      std::string out;
      for (int i = 0; i < 300; ++i) {
        if (!cp932::TryEncode(utf8, out) || out != bytes) ++wrong;
        if (!cp932::TryDecode(bytes, out) || out != utf8) ++wrong;
        if (cp932::TryDecode(bytes + "\x81", out)) ++wrong;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong, 0);
}

TEST(Cp932, AsciiPassesThroughUnchangedBothWaysAndMixedTextStillConverts) {
  // CP932's single-byte range 0x00–0x7F is ASCII, "\" and "~" included (the Microsoft table, not
  // JIS-Roman's yen and overline).
  std::string all;
  for (int c = 0; c < 0x80; ++c) all += static_cast<char>(c);
  EXPECT_EQ(cp932::Encode(all), all);
  EXPECT_EQ(cp932::Decode(all), all);
  EXPECT_EQ(cp932::Encode("a\\①~"), std::string("a\\\x87\x40~"));
  EXPECT_EQ(cp932::ByteWidth("x = 1.00 ①"), 11);
}

namespace {

// The reference: the text decoded whole by iconv's CP932 table itself.
bool IconvDecode(const std::string& bytes, std::string& utf8) {
  const iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  utf8.assign(bytes.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* out = utf8.data();
  std::size_t outLeft = utf8.size();
  const bool ok = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
                  iconv(cd, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  utf8.resize(ok ? static_cast<std::size_t>(out - utf8.data()) : 0);
  return ok;
}

}  // namespace

TEST(Cp932, DecodesEveryByteAndEveryPairOfBytesAsIconvDoesAlone) {
  // Texts are decoded character by character, each character as iconv decoded it the first time
  // it was met: every one- and two-byte sequence, alone and between others, must come out as the
  // whole text does through iconv, refusals included.
  long differ = 0;
  const auto check = [&differ](const std::string& bytes) {
    std::string want, got;
    const bool wanted = IconvDecode(bytes, want);
    if (cp932::TryDecode(bytes, got) != wanted || got != want) ++differ;
  };
  for (int a = 0; a < 256; ++a) {
    check(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) {
      const std::string pair{static_cast<char>(a), static_cast<char>(b)};
      check(pair);
      check("x" + pair + "\x95\x5C");
    }
  }
  EXPECT_EQ(differ, 0);
}

TEST(Cp932, AShortTextCp932CannotHoldIsRefusedEveryTime) {
  // Short texts are converted once per thread and kept: a refusal must not be kept as a text.
  std::string out;
  for (int round = 0; round < 3; ++round) {
    EXPECT_FALSE(cp932::TryEncode("常時 €", out));
    EXPECT_TRUE(out.empty());
    EXPECT_THROW(cp932::ByteWidth("常時 €"), RunTimeError);
    EXPECT_EQ(cp932::Encode("常時"), "\x8F\xED\x8E\x9E");
    EXPECT_EQ(cp932::ByteWidth("常時"), 4);
  }
}

// A path written in code page 932 must read back as itself, or the file it names is another one:
// iconv writes each character on the left but reads its bytes back as another (U+301C wave dash
// as U+FF5E, the yen sign as the backslash, the em dash as U+2015, …).
TEST(Cp932, OnlyATextThatReadsBackAsItselfIsEncodedExactly) {
  const struct {
    const char* utf8;
    bool exact;
    const char* catches;
  } cases[] = {
      {"/home/u/擁壁〜A.kvx", false, "U+301C, common in Japanese names, reads back as U+FF5E"},
      {"¥", false, "reads back as the backslash"},
      {"—", false, "the em dash reads back as the horizontal bar U+2015"},
      {"−", false, "the minus sign reads back as the full-width hyphen-minus"},
      {"‖", false, "reads back as the parallel sign U+2225"},
      {"¢", false, "reads back as the full-width cent sign"},
      {"‾", false, "the overline is written as the tilde byte"},
      {"/home/u/擁壁～A.kvx", true, "the full-width tilde comes back as itself"},
      {"―－＼∥", true, "the characters the others come back as"},
      {"/tmp/Brenholt-run-1/~KVab12cd.tmp", true, "ASCII, the backslash and tilde bytes included"},
      {"Jürgen", false, "not in code page 932 at all"},
  };
  for (const auto& c : cases) {
    std::string bytes;
    EXPECT_EQ(cp932::TryEncodeExactly(c.utf8, bytes), c.exact) << c.catches;
    if (!c.exact) {
      EXPECT_EQ(bytes, "") << c.catches;
      EXPECT_THROW(cp932::EncodeExactly(c.utf8), RunTimeError) << c.catches;
    } else {
      EXPECT_EQ(bytes, cp932::Encode(c.utf8)) << c.catches;
    }
  }
}
