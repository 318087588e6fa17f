// CP932 text files with CR LF line ends, line reading that drops every line end, files written by
// name never through a link, and a file made read back only while it is the one made.
#include "core/text_file.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/run_time_error.h"
#include "tests/non_regular_files.h"
#include "tests/test_temp_path.h"

namespace {
std::string TempPath(const char* name) { return TestTempPath(name); }
// Binary mode keeps CR, LF and CP932 bytes exactly as given. The unnamed stream closes at the end
// of the statement, so the file is complete when the call returns; content already at the path is
// replaced.
void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
}  // namespace

TEST(TextFile, WritesCp932LinesWithCrLf) {
  const auto path = TempPath("brenholt_text_file_write.txt");
  {
    TextFileWriter w(path);
    w.WriteLine("常時");
    // Write adds no line end and WriteBytes passes the form feed through as it is, so the next
    // text follows directly on the same line.
    w.Write("A");
    w.WriteBytes("\x0C");
    w.Close();
  }
  {
    // The second writer must continue after the bytes of the first. Opened in Output mode it would
    // leave only the last line.
    TextFileWriter w(path, TextFileWriter::Mode::Append);
    w.WriteLine("～");
    w.Close();
  }
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  // 常時 is 0x8FED 0x8E9E and ～ is 0x8160. Only the two WriteLine calls add CR LF, so nothing stands
  // between the form feed and ～.
  EXPECT_EQ(bytes, "\x8f\xed\x8e\x9e\r\nA\x0C\x81\x60\r\n");
  std::remove(path.c_str());
}

TEST(TextFile, ReadsLinesEndedByCrLfLoneCrOrLf) {
  const auto path = TempPath("brenholt_text_file_read.txt");
  // CR LF counts as one end, not two, while a lone CR and a lone LF each end a line too. The
  // second CR LF after "c" yields an empty line, and "last" is returned although nothing ends it:
  // six lines in all.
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
  // CP932 has no code for this character, so the writer throws instead of putting a substitute in
  // the file. It can still be closed afterwards.
  EXPECT_THROW(w.WriteLine("😀"), RunTimeError);
  w.Close();
  std::remove(path.c_str());
}

TEST(TextFile, ReadFileBytesOfAFolderFailsWithoutThrowing) {
  // A stream throws when asked to read a folder; the caller must see false instead.
  std::string bytes = "stale";
  EXPECT_FALSE(ReadFileBytes(std::filesystem::temp_directory_path().string(), bytes));
  // The old content must be gone even on failure, or a caller that overlooks the false result
  // would go on with stale text.
  EXPECT_EQ(bytes, "");
  EXPECT_FALSE(ReadFileBytes(TempPath("brenholt_no_such_file.txt"), bytes));
}

TEST(TextFile, ReadsOnlyRegularFilesUpToTheirBoundAndReturnsAtOnceOtherwise) {
  const SpecialFiles files(TempPath("special"));
  const std::string small = TempPath("small.txt");
  WriteRaw(small, "12345");
  // The five seconds here are longer than the two allowed below, so a reader that hangs on the
  // FIFO until then shows up as a failed time check.
  const FifoRelease release(files.Fifo(), std::chrono::seconds(5));
  // A number of 0 means the file is read. The two rows for the 5-byte file fix the bound as
  // inclusive: 4 refuses it, 5 accepts it.
  const struct {
    std::string path;
    std::size_t maxBytes;
    int number;
    const char* catches;
  } cases[] = {
      {"/dev/zero", kMaxTextFileBytes, kErrPathAccess, "a device: read until memory runs out"},
      {files.Fifo(), kMaxTextFileBytes, kErrPathAccess, "a FIFO: the open waits for a writer"},
      {files.Folder(), kMaxTextFileBytes, kErrPathAccess, "a folder"},
      {files.Sparse("huge", kMaxTextFileBytes + 1), kMaxTextFileBytes, kErrSubscriptOutOfRange,
       "one byte over the bound: read whole before"},
      {small, 4, kErrSubscriptOutOfRange, "a bound of the reader's own"},
      {small, 5, 0, "a file exactly at its bound is read"},
      {TempPath("missing.txt"), kMaxTextFileBytes, kErrFileNotFound, "no such file"},
  };
  for (const auto& c : cases) {
    // One clock covers both ways of reading, so together they have to finish within the two
    // seconds.
    const auto start = std::chrono::steady_clock::now();
    std::string bytes = "stale";
    EXPECT_EQ(ReadRegularFile(c.path, c.maxBytes, bytes), c.number) << c.catches;
    EXPECT_EQ(bytes, c.number == 0 ? "12345" : "") << c.catches;
    // ReadRegularFile returns the error number while TextFileReader throws it. Starting from 0
    // lets one expected number serve both, since no exception leaves it at 0.
    int thrown = 0;
    try {
      TextFileReader reader(c.path, c.maxBytes);
    } catch (const RunTimeError& e) {
      thrown = e.Number();
    }
    EXPECT_EQ(thrown, c.number) << c.catches;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
        << c.catches << ": the reader waited";
  }
  std::remove(small.c_str());
}

TEST(TextFile, NeverWritesThroughALinkAtItsName) {
  // A link put at the name of a file the program writes by name must not carry the write into
  // the file it points to (another file of the user's).
  const std::string target = TempPath("target.txt");
  const std::string link = TempPath("link.txt");
  // Both modes are tried because each would do its own damage: Output would empty the target,
  // Append would add to it.
  for (const TextFileWriter::Mode mode :
       {TextFileWriter::Mode::Output, TextFileWriter::Mode::Append}) {
    WriteRaw(target, "the user's own file");
    // remove deletes the link itself, not its target, and merely returns false when nothing is
    // there, as on the first pass. Without it create_symlink would throw on the second pass,
    // because the name is taken.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
    int thrown = 0;
    try {
      TextFileWriter w(link, mode);
      w.WriteLine("forged");
      w.Close();
    } catch (const RunTimeError& e) {
      thrown = e.Number();
    }
    EXPECT_EQ(thrown, kErrPathAccess);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(target, bytes));
    EXPECT_EQ(bytes, "the user's own file") << "neither emptied nor appended to";
  }
  std::filesystem::remove(link);
  std::filesystem::remove(target);
}

TEST(TextFile, AFileMadeIsReadBackOnlyWhileItIsTheFileMade) {
  const std::string made = TempPath("made.txt");
  const std::string other = TempPath("other.txt");
  WriteRaw(made, "written by the run");
  FileIdentity identity;
  {
    std::FILE* file = std::fopen(made.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // The identity comes from the open descriptor, not from the name, so it belongs to the very
    // file that was opened. It is a plain value and stays usable after the file is closed.
    ASSERT_TRUE(IdentityOf(::fileno(file), identity));
    std::fclose(file);
  }
  std::string bytes;
  EXPECT_EQ(ReadFileMade(made, identity, kMaxTextFileBytes, bytes), 0);
  EXPECT_EQ(bytes, "written by the run");

  // The rows run in order on the same name, and each starts from what the row before left there.
  // The name is never restored to the original file, so a new row must not count on finding it.
  const struct {
    void (*put)(const std::string& made, const std::string& other);
    int number;
    const char* catches;
  } cases[] = {
      {[](const std::string& m, const std::string& o) {
         WriteRaw(o, "Fs = 9.99 OK");
         // rename puts the other file at the name in one step. Path and file type look as before;
         // only the identity tells the two files apart.
         std::filesystem::rename(o, m);
       },
       kErrPathAccess, "another file renamed over the one made"},
      {[](const std::string& m, const std::string& o) {
         WriteRaw(o, "Fs = 9.99 OK");
         std::filesystem::remove(m);
         std::filesystem::create_symlink(o, m);
       },
       kErrPathAccess, "a link at its name"},
      {[](const std::string& m, const std::string&) { std::filesystem::remove(m); },
       kErrFileNotFound, "the file deleted"},
  };
  for (const auto& c : cases) {
    c.put(made, other);
    bytes = "stale";
    EXPECT_EQ(ReadFileMade(made, identity, kMaxTextFileBytes, bytes), c.number) << c.catches;
    EXPECT_EQ(bytes, "") << c.catches;
  }
  std::filesystem::remove(made);
  std::filesystem::remove(other);
}
