// The page setup kept for the print viewer: what the program writes reads back whole, and a
// missing or hand-damaged file reads as the default page (the default printer, A4 upright, no
// margins) value by value, so that the viewer never prints off its paper.
#include "print/printer_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings_file.h"
#include "tests/test_temp_path.h"

namespace {

class PrinterSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void Set(const char* key, const std::string& value) {
    ASSERT_TRUE(CPrivateProfile::SetValueString(folder_ + "/" + kPrinterSettingsFileName, "Printer",
                                                key, value));
  }
  const std::string folder_ = TestTempPath("work");
};

TEST_F(PrinterSettingsTest, WhatIsWrittenReadsBack) {
  EXPECT_EQ(ReadPrinterSettings(folder_), PrinterSettings{}) << "no file: the default page";
  const PrinterSettings a3{"設計室 プリンタ", kLandscape, 2970, 4200, 12, 25};
  ASSERT_TRUE(WritePrinterSettings(folder_, a3));
  EXPECT_EQ(ReadPrinterSettings(folder_), a3);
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
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Set(c.key, c.value);
    EXPECT_EQ(ReadPrinterSettings(folder_), c.want) << c.catches;
  }
}

}  // namespace
