// CP932 text files with CR LF line ends, and line reading that drops every line end.
#include "core/text_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/run_time_error.h"
#include "tests/test_temp_path.h"

namespace {
std::string TempPath(const char* name) { return TestTempPath(name); }
void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
}  // namespace

TEST(TextFile, WritesCp932LinesWithCrLf) {
  const auto path = TempPath("brenholt_text_file_write.txt");
  {
    TextFileWriter w(path);
    w.WriteLine("常時");
    w.Write("A");
    w.WriteBytes("\x0C");
    w.Close();
  }
  {
    TextFileWriter w(path, TextFileWriter::Mode::Append);
    w.WriteLine("～");
    w.Close();
  }
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, "\x8f\xed\x8e\x9e\r\nA\x0C\x81\x60\r\n");
  std::remove(path.c_str());
}

TEST(TextFile, ReadsLinesEndedByCrLfLoneCrOrLf) {
  const auto path = TempPath("brenholt_text_file_read.txt");
  WriteRaw(path, "INPUT FILE VERSION             [1.00]\r\na\rb\nc\r\n\r\nlast");
  TextFileReader r(path);
  std::string line;
  std::vector<std::string> lines;
  while (r.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"INPUT FILE VERSION             [1.00]", "a", "b", "c",
                                             "", "last"}));
  std::remove(path.c_str());
}

TEST(TextFile, ReportsAMissingFileAndRefusesUnconvertibleText) {
  try {
    TextFileReader r(TempPath("brenholt_no_such_file.txt"));
    FAIL() << "a missing file must throw";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrFileNotFound);
  }
  const auto path = TempPath("brenholt_text_file_bad.txt");
  TextFileWriter w(path);
  EXPECT_THROW(w.WriteLine("😀"), RunTimeError);
  w.Close();
  std::remove(path.c_str());
}

TEST(TextFile, ReadFileBytesOfAFolderFailsWithoutThrowing) {
  // A stream throws when asked to read a folder; the caller must see false instead.
  std::string bytes = "stale";
  EXPECT_FALSE(ReadFileBytes(std::filesystem::temp_directory_path().string(), bytes));
  EXPECT_EQ(bytes, "");
  EXPECT_FALSE(ReadFileBytes(TempPath("brenholt_no_such_file.txt"), bytes));
}
