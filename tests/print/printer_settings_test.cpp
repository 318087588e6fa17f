// The page setup kept for the print viewer: what the program writes reads back whole, a write that
// fails leaves the page kept before whole (never half of one paper and half of another), and a
// missing or hand-damaged file reads as the default page (the default printer, A4 upright, no
// margins) value by value, so that the viewer never prints off its paper.
#include "print/printer_settings.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/run_time_error.h"
#include "core/settings_file.h"
#include "core/text_file.h"
#include "tests/file_size_limit.h"
#include "tests/test_temp_path.h"

namespace {

// Each test works in a folder of its own, created before it and deleted with its contents after
// it, so no settings file carries over from one test to the next.
class PrinterSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Writes a single key the way a hand edit would, without the checks of WritePrinterSettings, so
  // that values out of bounds can get into the file.
  void Set(const char* key, const std::string& value) {
    ASSERT_TRUE(CPrivateProfile::SetValueString(folder_ + "/" + kPrinterSettingsFileName, "Printer",
                                                key, value));
  }
  const std::string folder_ = TestTempPath("work");
};

TEST_F(PrinterSettingsTest, WhatIsWrittenReadsBack) {
  EXPECT_EQ(ReadPrinterSettings(folder_), PrinterSettings{}) << "no file: the default page";
  // Each field differs from its default, so a key lost in writing or reading would show. Paper
  // sides are in tenths of a millimetre, so 2970 by 4200 is A3, and margins are in millimetres.
  // The sides stay as for upright paper although the orientation is landscape.
  const PrinterSettings a3{"設計室 プリンタ", kLandscape, 2970, 4200, 12, 25};
  ASSERT_TRUE(WritePrinterSettings(folder_, a3));
  EXPECT_EQ(ReadPrinterSettings(folder_), a3);
}

TEST_F(PrinterSettingsTest, AFailedWriteKeepsThePageKeptBeforeWhole) {
  const PrinterSettings a3{"設計室 プリンタ", kLandscape, 2970, 4200, 12, 25};
  ASSERT_TRUE(WritePrinterSettings(folder_, a3));
  const std::string file = folder_ + "/" + kPrinterSettingsFileName;
  std::string before;
  ASSERT_TRUE(ReadFileBytes(file, before));
  // A size limit of 0 means that the case runs without one, because its failure comes from the
  // printer name instead.
  const struct {
    PrinterSettings page;
    std::size_t fileSizeLimit;
    int error;
    const char* catches;
  } cases[] = {
      {{"", kPortrait, 2100, 2970, 0, 0},
       16,
       kErrDiskFull,
       "the disk full at the first bytes: key by key, one key failed and the others went"},
      {{"Büro", kPortrait, 2100, 2970, 0, 0},
       0,
       kErrInvalidCall,
       "a printer name code page 932 cannot hold: the paper after it was written all the same"},
  };
  for (const auto& c : cases) {
    // Both start at the values a failed write must change, so a call that sets neither is noticed.
    int error = 0;
    bool written = true;
    if (c.fileSizeLimit > 0) {
      // The limit lasts as long as this object, which ends with the branch, so the checks below
      // run without it.
      const FileSizeLimit full(c.fileSizeLimit);
      written = WritePrinterSettings(folder_, c.page, &error);
    } else {
      written = WritePrinterSettings(folder_, c.page, &error);
    }
    EXPECT_FALSE(written) << c.catches;
    EXPECT_EQ(error, c.error) << c.catches;
    std::string after;
    ASSERT_TRUE(ReadFileBytes(file, after));
    // Comparing bytes as well as settings also catches a file that was rewritten or cut short but
    // still happens to read as the same page.
    EXPECT_EQ(after, before) << c.catches;
    EXPECT_EQ(ReadPrinterSettings(folder_), a3) << c.catches;
  }
}

TEST_F(PrinterSettingsTest, AValueBeyondItsBoundsReadsAsTheDefault) {
  const struct {
    const char* key;
    const char* value;
    PrinterSettings want;
    const char* catches;
  } cases[] = {
      {"Orientation", "3", {}, "no such orientation"},
      {"Orientation", "x", {}, "not a number"},
      {"PaperWidth", "0", {}, "a paper of no width: A4 again, both sides"},
      {"PaperLength", "99999999", {}, "a paper of 10 km"},
      {"MarginTop(mm)", "-5", {}, "a negative margin"},
      {"MarginLeft(mm)", "3000", {}, "a margin wider than any paper"},
      {"MarginLeft(mm)", "2000", {"", kPortrait, 2100, 2970, 0, 2000}, "the widest margin read"},
      {"PaperWidth", "100", {}, "a width without its length is no paper"},
  };
  for (const auto& c : cases) {
    // The file is deleted before each case, so it holds the one key under test and the other
    // fields come from the defaults. That is why a lone paper width of 100 must fall back to A4 on
    // both sides.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Set(c.key, c.value);
    EXPECT_EQ(ReadPrinterSettings(folder_), c.want) << c.catches;
  }
}

}  // namespace
