// The settings file: missing pieces read as 0 or "", names match without regard to case, writing
// keeps every other line byte for byte, values of any length and in CP932 read back as written, and
// a refused or failed write leaves the file as it was; a file beyond the bound is treated as absent
// and never written over; a store reads the file once and saves its changes together.
#include "core/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/run_time_error.h"
#include "core/text_file.h"

namespace fs = std::filesystem;

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brenholt_settings_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    ini_ = folder_ + "/Kelvadoran.INI";
  }
  void TearDown() override { fs::remove_all(folder_); }

  void WriteRaw(const std::string& bytes) { std::ofstream(ini_, std::ios::binary) << bytes; }
  std::string Bytes() const {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(ini_, bytes));
    return bytes;
  }
  // Files in the folder besides the settings file: a temporary file left behind.
  int OtherFiles() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) n += entry.path() != ini_;
    return n;
  }

  std::string folder_;
  std::string ini_;
};

}  // namespace

TEST_F(SettingsFile, MissingFileSectionOrKeyReadsAsZeroOrEmpty) {
  const struct {
    bool fileExists;
    const char* section;
    const char* key;
    const char* catches;
  } cases[] = {
      {false, "MenuMain", "Top", "a missing file must not fail or read garbage"},
      {true, "NoSuchSection", "Top", "a key of another section must not be found"},
      {true, "MenuMain", "NoSuchKey", "a missing key in an existing section"},
      {true, "FileName", "Top", "a key of an earlier section must not leak into a later one"},
  };
  for (const auto& c : cases) {
    fs::remove(ini_);
    if (c.fileExists) WriteRaw("[MenuMain]\r\nTop=120\r\n[FileName]\r\nFileName1=a.kvx\r\n");
    EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, c.section, c.key), 0) << c.catches;
    EXPECT_EQ(CPrivateProfile::GetValueString(ini_, c.section, c.key), "") << c.catches;
    EXPECT_EQ(Win32API::ReadIniString(c.section, c.key, ini_), "") << c.catches;
  }
  EXPECT_FALSE(fs::exists(folder_ + "/absent.ini")) << "reading must not create the file";
}

TEST_F(SettingsFile, GetValueLongReadsTheLeadingInteger) {
  const struct {
    const char* value;
    long want;
    const char* catches;
  } cases[] = {
      {"12abc", 12, "trailing text after the number is ignored"},
      {"abc", 0, "a value that does not start with a number reads as 0"},
      {"-35", -35, "a negative placement"},
      {"+7", 7, "an explicit plus sign"},
      {"  42  ", 42, "blanks around the value do not count"},
      {"", 0, "an empty value"},
      {"1.9", 1, "only the integer part is read, never rounded up"},
      {"99999999999999999999999", 0, "a number beyond long must not wrap to a placement"},
  };
  for (const auto& c : cases) {
    WriteRaw(std::string("[MenuMain]\r\nTop=") + c.value + "\r\n");
    EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "MenuMain", "Top"), c.want) << c.catches;
  }
}

TEST_F(SettingsFile, NamesMatchWithoutRegardToCase) {
  WriteRaw("[MenuMain]\r\nTop=120\r\n");
  EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "MENUMAIN", "top"), 120);
  EXPECT_EQ(Win32API::ReadIniString("menumain", "TOP", ini_), "120");
  // A write in another case must replace the key, not add a second one that is never read.
  ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "menuMAIN", "TOP", "80"));
  EXPECT_EQ(Bytes(), "[MenuMain]\r\nTop=80\r\n");
}

TEST_F(SettingsFile, DoubleByteNamesAreComparedExactly) {
  // "ア" is 0x83 0x41 and "ヂ" 0x83 0x61: their second bytes are "A" and "a", which a byte-wise
  // case-blind comparison would take for one key. "ゾ" is 0x83 0x5D, its second byte "]".
  ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "ゾーン", "ア", "1"));
  ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "ゾーン", "ヂ", "2"));
  EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "ゾーン", "ア"), 1);
  EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "ゾーン", "ヂ"), 2);
  EXPECT_EQ(Bytes(), "[\x83\x5d\x81\x5b\x83\x93]\r\n\x83\x41=1\r\n\x83\x61=2\r\n");
}

TEST_F(SettingsFile, WritingCreatesTheFileAndTheSection) {
  ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "FileName", "FileName1", "/home/u/a.kvx"));
  EXPECT_EQ(Bytes(), "[FileName]\r\nFileName1=/home/u/a.kvx\r\n");
  ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "Printer", "MarginTop(mm)", "15"));
  EXPECT_EQ(Bytes(),
            "[FileName]\r\nFileName1=/home/u/a.kvx\r\n\r\n[Printer]\r\nMarginTop(mm)=15\r\n");
  EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "Printer", "MarginTop(mm)"), 15);
  EXPECT_EQ(OtherFiles(), 0) << "the temporary file of the replacement must be gone";
}

TEST_F(SettingsFile, WritingKeepsEveryOtherLineByteForByte) {
  // Comments, blank lines, LF-only line ends, a last line without an end, odd spacing, a key of the
  // same name in another section and a CP932 comment must all survive as they were.
  const std::string before =
      "; settings\r\n"
      "[MenuMain]\r\n"
      "Top = 120\r\n"
      "Left=30\n"
      "; \x90\xdd\x92\xe8 comment\r\n"
      "\r\n"
      "[InpJyoken]\r\n"
      "Top=5\r\n"
      "\r\n"
      "[FileName]\r\n"
      "FileName1=a.kvx";
  WriteRaw(before);

  ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "MenuMain", "Top", "200"));
  std::string want = before;
  want.replace(want.find("Top = 120"), 9, "Top =200");
  EXPECT_EQ(Bytes(), want) << "only the value of the one key changes";

  // A new key goes after the section's last key, before the comment and blank line that follow.
  ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "MenuMain", "Width", "640"));
  want.insert(want.find("Left=30\n") + 8, "Width=640\r\n");
  EXPECT_EQ(Bytes(), want);

  // A key in the last section, whose line has no end yet.
  ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "FileName", "FileName2", "b.kvx"));
  want += "\r\nFileName2=b.kvx\r\n";
  EXPECT_EQ(Bytes(), want);

  EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "InpJyoken", "Top"), 5);
  EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "MenuMain", "Left"), 30);
}

TEST_F(SettingsFile, Cp932ValuesAreStoredAsCp932AndReadBack) {
  const std::string path = "/home/技術/擁壁の設計～①.kvx";
  ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "FileName", "FileName1", path));
  EXPECT_EQ(CPrivateProfile::GetValueString(ini_, "FileName", "FileName1"), path);
  // 技 0x8B5A, 術 0x8F70, 擁 0x9769, 壁 0x95C7, の 0x82CC, 設 0x90DD, 計 0x8C76, ～ 0x8160, ①
  // 0x8740.
  EXPECT_EQ(Bytes(),
            "[FileName]\r\nFileName1=/home/\x8b\x5a\x8f\x70/"
            "\x97\x69\x95\xc7\x82\xcc\x90\xdd\x8c\x76\x81\x60\x87\x40.kvx\r\n");
}

TEST_F(SettingsFile, LongValuesReadBackWhole) {
  // A recent-file path longer than 127 bytes must not be cut, or the file could not be reopened.
  std::string path300 = "/home/engineer/";
  while (path300.size() < 292) path300 += "wall/";
  path300.resize(292);
  path300 += "/kab.kvx";
  ASSERT_EQ(path300.size(), 300u);
  const std::string japanese = "/設計/" + std::string(1000, 'x') + "/擁壁.kvx";  // > 1024 bytes
  for (const std::string& value : {path300, japanese}) {
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "FileName", "FileName1", value));
    EXPECT_EQ(CPrivateProfile::GetValueString(ini_, "FileName", "FileName1"), value);
    EXPECT_EQ(Win32API::ReadIniString("FileName", "FileName1", ini_), value);
  }
}

TEST_F(SettingsFile, EveryStorableValueReadsBackAsWritten) {
  const struct {
    const char* value;
    const char* catches;
  } cases[] = {
      {"", "an empty value"},
      {"  leading blanks", "blanks at the start would be trimmed away unquoted"},
      {"trailing tab\t", "a tab at the end likewise"},
      {"\"quoted\"", "enclosing quotes would be taken for protection and removed"},
      {"\"", "a lone double quote"},
      {"a=b;c [d]", "=, ; and brackets inside a value"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(CPrivateProfile::SetValueString(ini_, "FileName", "InitDir", c.value)) << c.catches;
    EXPECT_EQ(CPrivateProfile::GetValueString(ini_, "FileName", "InitDir"), c.value) << c.catches;
  }
}

TEST_F(SettingsFile, RefusedWritesLeaveTheFileAsItWas) {
  const std::string before = "[MenuMain]\r\nTop=120\r\n";
  WriteRaw(before);
  const struct {
    const char* section;
    const char* key;
    const char* value;
    const char* catches;
  } cases[] = {
      {"MenuMain", "Top", "1\r\n[Evil]", "a line break would split the value into other lines"},
      {"MenuMain", "Top", "한국", "a character CP932 cannot hold must not be replaced silently"},
      {"MenuMain", "A=B", "1", "a key with = reads back as another key"},
      {"MenuMain", "", "1", "an empty key"},
      {"  ", "Top", "1", "a blank section name"},
      {"MenuMain", ";Top", "1", "a key that reads back as a comment"},
      {"Menu\nMain", "Top", "1", "a line break in a section name"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(CPrivateProfile::SetValueString(ini_, c.section, c.key, c.value)) << c.catches;
    EXPECT_EQ(Bytes(), before) << c.catches;
  }
  EXPECT_EQ(OtherFiles(), 0);
}

TEST_F(SettingsFile, FailedReplacementLeavesEverythingInPlace) {
  // A folder where the file should be: reading fails, writing must not replace it.
  fs::create_directory(ini_);
  fs::create_directory(ini_ + "/inside");
  EXPECT_FALSE(CPrivateProfile::SetValueString(ini_, "MenuMain", "Top", "1"));
  EXPECT_TRUE(fs::is_directory(ini_ + "/inside"));
  EXPECT_EQ(OtherFiles(), 0) << "no temporary file may be left behind";
  EXPECT_EQ(CPrivateProfile::GetValueString(ini_, "MenuMain", "Top"), "");

  // A missing folder: nothing can be created.
  const std::string nowhere = folder_ + "/missing/Kelvadoran.INI";
  EXPECT_FALSE(CPrivateProfile::SetValueString(nowhere, "MenuMain", "Top", "1"));
  EXPECT_FALSE(fs::exists(folder_ + "/missing"));
}

TEST_F(SettingsFile, ReplacementKeepsPermissionsAndLinks) {
  WriteRaw("[MenuMain]\r\nTop=1\r\n");
  ASSERT_EQ(::chmod(ini_.c_str(), 0640), 0);
  const std::string link = folder_ + "/link.ini";
  fs::create_symlink(ini_, link);
  ASSERT_TRUE(CPrivateProfile::SetValueString(link, "MenuMain", "Top", "2"));
  EXPECT_TRUE(fs::is_symlink(link)) << "the link must still point at the settings file";
  EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "MenuMain", "Top"), 2);
  struct stat st;
  ASSERT_EQ(::stat(ini_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SettingsFile, AFileBeyondTheBoundIsAbsentAndNeverWrittenOver) {
  const std::string keys = "[MenuMain]\r\nTop=5\r\n";
  const struct {
    std::size_t size;
    bool read;
    const char* catches;
  } cases[] = {
      {kMaxSettingsFileBytes, true, "a file at the bound is ours, line feeds and all"},
      {kMaxSettingsFileBytes + 1, false, "one byte more is no settings file of ours"},
      {std::size_t{60} << 20, false,
       "60 MiB of line feeds were read and split into lines for every key"},
  };
  for (const auto& c : cases) {
    const std::string bytes = keys + std::string(c.size - keys.size(), '\n');
    WriteRaw(bytes);
    const SettingsStore store(ini_);
    EXPECT_EQ(store.Unreadable(), !c.read) << c.catches;
    EXPECT_EQ(store.ReadError(), c.read ? 0 : kErrSubscriptOutOfRange) << c.catches;
    EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "MenuMain", "Top"), c.read ? 5 : 0) << c.catches;
    EXPECT_EQ(CPrivateProfile::SetValueString(ini_, "MenuMain", "Top", "6"), c.read) << c.catches;
    if (c.read) {
      EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "MenuMain", "Top"), 6) << c.catches;
      EXPECT_FALSE(CPrivateProfile::SetValueString(ini_, "MenuMain", "Left", "7"))
          << c.catches << ": a key more would make a file the next start refuses";
      EXPECT_EQ(fs::file_size(ini_), kMaxSettingsFileBytes) << c.catches;
    } else {
      EXPECT_TRUE(Bytes() == bytes) << c.catches << ": the user's file left as it is";
    }
    EXPECT_EQ(OtherFiles(), 0) << c.catches;
  }
}

TEST_F(SettingsFile, AStoreReadsTheFileOnceAndSavesItsChangesTogether) {
  WriteRaw("[MenuMain]\r\nTop=1\r\n; kept\r\n");
  SettingsStore store(ini_);
  fs::remove(ini_);
  EXPECT_EQ(store.GetValueLong("MenuMain", "Top"), 1) << "answered from what was read";
  EXPECT_FALSE(fs::exists(ini_)) << "changes stay in memory until saved";
  ASSERT_TRUE(store.SetValueString("MenuMain", "Top", "2"));
  ASSERT_TRUE(store.SetValueString("MenuMain", "Left", "3"));
  ASSERT_TRUE(store.SetValueString("FileName", "FileName1", "/w/a.kvx"));
  EXPECT_FALSE(fs::exists(ini_));
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Bytes(),
            "[MenuMain]\r\nTop=2\r\nLeft=3\r\n; kept\r\n\r\n[FileName]\r\nFileName1=/w/a.kvx\r\n");

  const SettingsStore missing(folder_ + "/none.INI");
  EXPECT_EQ(missing.ReadError(), kErrFileNotFound);
  EXPECT_FALSE(missing.Unreadable()) << "no file is a fresh start, not a fault to report";
}
