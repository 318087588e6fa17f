// System services: temporary names in the temporary folder, file and folder routines with their
// failure values, the line-wise append that keeps CP932 bytes, the per-user data folder and the
// choice of the settings file's folder.
#include "core/win32_api.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "core/run_time_error.h"
#include "core/text_file.h"
#include "tests/file_size_limit.h"
#include "tests/scoped_env.h"

namespace fs = std::filesystem;

namespace {

class SystemServices : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brenholt_services_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string In(const std::string& name) const { return folder_ + "/" + name; }
  static void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    return bytes;
  }

  std::string folder_;
};

}  // namespace

TEST(TwipsToMm, ConvertsAt1440TwipsPerInch) {
  // 1440 twips are one inch, 25.4 mm; 567 twips are 567 / 1440 × 25.4 = 10.00125 mm.
  EXPECT_DOUBLE_EQ(Win32API::TwipsToMm(1440), 25.4);
  EXPECT_DOUBLE_EQ(Win32API::TwipsToMm(567), 10.00125);
  EXPECT_DOUBLE_EQ(Win32API::TwipsToMm(0), 0.0);
}

TEST_F(SystemServices, TempFileNamesHonourTmpdirAndAreNewEmptyAndDistinct) {
  ScopedEnv tmpdir("TMPDIR", folder_.c_str());
  std::set<std::string> names;
  for (int i = 0; i < 50; ++i) {
    const std::string name = Win32API::NewTempFileName();
    EXPECT_EQ(fs::path(name).parent_path(), fs::path(folder_)) << name;
    EXPECT_EQ(fs::path(name).filename().string().rfind("~KV", 0), 0u) << name;
    EXPECT_TRUE(fs::is_regular_file(name)) << "the file must exist when the call returns";
    EXPECT_EQ(fs::file_size(name), 0u);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 50u) << "two calls must never give the same name";
}

TEST_F(SystemServices, TempFileNamesFallBackToTmpAndFailLoudly) {
  {
    ScopedEnv tmpdir("TMPDIR", nullptr);
    const std::string name = Win32API::NewTempFileName();
    EXPECT_EQ(fs::path(name).parent_path(), fs::path("/tmp"));
    fs::remove(name);
  }
  // A temporary folder that does not exist: the caller must see a failure, never a path that
  // cannot be written.
  ScopedEnv tmpdir("TMPDIR", In("missing").c_str());
  try {
    Win32API::NewTempFileName();
    FAIL() << "a missing temporary folder must throw";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrInvalidCall);
  }
}

TEST_F(SystemServices, AnOpenTempFileIsNewAndWrittenThroughTheDescriptorThatMadeIt) {
  ScopedEnv tmpdir("TMPDIR", folder_.c_str());
  const Win32API::OpenTempFile a = Win32API::NewOpenTempFile();
  const Win32API::OpenTempFile b = Win32API::NewOpenTempFile();
  EXPECT_NE(a.Path, b.Path);
  EXPECT_EQ(fs::path(a.Path).parent_path(), fs::path(folder_));
  EXPECT_EQ(fs::path(a.Path).filename().string().rfind("~KV", 0), 0u) << a.Path;
  EXPECT_EQ(fs::file_size(a.Path), 0u) << "it exists, empty, when the call returns";
  struct stat made {};
  ASSERT_EQ(::stat(a.Path.c_str(), &made), 0);

  ASSERT_EQ(::write(a.Descriptor, "abc", 3), 3);
  WriteRaw(a.Path, "x");  // emptied and rewritten by another writer meanwhile
  ASSERT_EQ(::write(a.Descriptor, "de", 2), 2);
  ::close(a.Descriptor);
  ::close(b.Descriptor);
  EXPECT_EQ(Bytes(a.Path), "xde") << "appended at the file's end, never written over a hole";
  struct stat written {};
  ASSERT_EQ(::stat(a.Path.c_str(), &written), 0);
  EXPECT_EQ(written.st_ino, made.st_ino) << "the file made, not one put in its place";
  EXPECT_EQ(written.st_mode & 0777, 0600u) << "private to the user";
  EXPECT_EQ(a.Identity, (FileIdentity{made.st_dev, made.st_ino})) << "known again by its identity";

  const ScopedEnv missing("TMPDIR", In("missing").c_str());
  try {
    Win32API::NewOpenTempFile();
    FAIL() << "a missing temporary folder must throw";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrInvalidCall);
    EXPECT_EQ(std::string(e.what()), In("missing") + ": " + std::strerror(ENOENT))
        << "the folder and the system's reason, for the message that says why";
  }
}

TEST_F(SystemServices, AReplacedFileFollowsALinkOnlyWhenItIsTheUsers) {
  // A design saved through a link replaces the file it points to; a file of a report run is
  // replaced at its name, never through a link put there, and is the user's alone.
  const struct {
    Win32API::FileKind kind;
    bool followed;
    unsigned mode;
    const char* catches;
  } cases[] = {
      {Win32API::FileKind::UsersFile, true, 0640, "the user's file keeps its link and its mode"},
      {Win32API::FileKind::RunFile, false, 0600,
       "a link at a run file's name would write the joined report into another file"},
  };
  for (const auto& c : cases) {
    const std::string target = In("target");
    const std::string name = In("name");
    WriteRaw(target, "old");
    fs::permissions(target, static_cast<fs::perms>(0640));
    fs::remove(name);
    fs::create_symlink(target, name);
    Win32API::ReplaceFile(
        name,
        [](const std::string& temp) {
          TextFileWriter file(temp);
          file.WriteBytes("new");
          file.Close();
        },
        c.kind);
    EXPECT_EQ(fs::is_symlink(name), c.followed) << c.catches;
    EXPECT_EQ(Bytes(target), c.followed ? "new" : "old") << c.catches;
    EXPECT_EQ(Bytes(name), "new") << c.catches;
    struct stat written {};
    ASSERT_EQ(::stat(name.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 0777, c.mode) << c.catches;
  }
}

TEST_F(SystemServices, ATempFileWithItsBytesIsWrittenWholeOrNotLeftAtAll) {
  ScopedEnv tmpdir("TMPDIR", folder_.c_str());
  const std::string whole = Win32API::NewTempFileWith("1, 2.5\r\nEND\r\n");
  EXPECT_EQ(Bytes(whole), "1, 2.5\r\nEND\r\n");
  {
    // The disk fills after 8 bytes of a file: the file that could not take its 10 is removed.
    const FileSizeLimit full(8);
    try {
      Win32API::NewTempFileWith("0123456789");
      FAIL() << "a file that cannot be written whole must throw";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Number(), kErrDiskFull);
    }
  }
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder_)) left.insert(entry.path().string());
  EXPECT_EQ(left, std::set<std::string>{whole}) << "no half-written file is left behind";

  const ScopedEnv missing("TMPDIR", In("missing").c_str());
  try {
    Win32API::NewTempFileWith("x");
    FAIL() << "a missing temporary folder must throw";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrInvalidCall);
  }
}

TEST_F(SystemServices, RemoveFile) {
  WriteRaw(In("a.prn"), "x");
  EXPECT_TRUE(Win32API::RemoveFile(In("a.prn")));
  EXPECT_FALSE(fs::exists(In("a.prn")));
  EXPECT_FALSE(Win32API::RemoveFile(In("a.prn"))) << "a missing file gives False";
  fs::create_directory(In("dir"));
  EXPECT_FALSE(Win32API::RemoveFile(In("dir"))) << "a folder is not a file";
  EXPECT_TRUE(fs::is_directory(In("dir")));
}

TEST_F(SystemServices, MakeFolder) {
  EXPECT_TRUE(Win32API::MakeFolder(In("Tovimark")));
  EXPECT_TRUE(fs::is_directory(In("Tovimark")));
  WriteRaw(In("Tovimark/keep.txt"), "keep");
  EXPECT_FALSE(Win32API::MakeFolder(In("Tovimark"))) << "an existing folder gives False";
  EXPECT_EQ(Bytes(In("Tovimark/keep.txt")), "keep") << "and changes nothing";
  EXPECT_FALSE(Win32API::MakeFolder(In("missing/child"))) << "only one level is made";
  EXPECT_FALSE(fs::exists(In("missing")));
}

TEST_F(SystemServices, CreateEmptyFileCreatesOrEmpties) {
  EXPECT_TRUE(basToolsStd::CreateEmptyFile(In("new.prn")));
  EXPECT_EQ(fs::file_size(In("new.prn")), 0u);
  WriteRaw(In("old.prn"), "old contents\r\n");
  EXPECT_TRUE(basToolsStd::CreateEmptyFile(In("old.prn")));
  EXPECT_EQ(fs::file_size(In("old.prn")), 0u);
  EXPECT_FALSE(basToolsStd::CreateEmptyFile(In("missing/x.prn")));
}

TEST_F(SystemServices, AppendFileWritesEverySourceLineWithCrLf) {
  const struct {
    const char* src;
    const char* want;
    const char* catches;
  } cases[] = {
      {"a\r\nb\r\nc", "a\r\nb\r\nc\r\n", "the last line without an end still gets CR LF"},
      {"a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n", "a final line end adds no empty line"},
      {"a\nb\rc\r\n\r\nd", "a\r\nb\r\nc\r\n\r\nd\r\n", "LF and lone CR end lines; empty kept"},
      {"", "", "an empty source appends nothing"},
      // ソ 0x835C (second byte "\"), 纊 0xED40 (a code iconv would write back as 0xFA5C), a form
      // feed at a page break: all copied as they stand.
      {"\x83\x5c\xed\x40\r\n\x0c\x90\xdd", "\x83\x5c\xed\x40\r\n\x0c\x90\xdd\r\n",
       "CP932 bytes must pass unchanged"},
  };
  for (const auto& c : cases) {
    WriteRaw(In("src.prn"), c.src);
    fs::remove(In("dest.prn"));
    ASSERT_TRUE(basToolsStd::CreateEmptyFile(In("dest.prn")));
    EXPECT_TRUE(basToolsStd::AppendFile(In("dest.prn"), In("src.prn"))) << c.catches;
    EXPECT_EQ(Bytes(In("dest.prn")), c.want) << c.catches;
  }
}

TEST_F(SystemServices, AppendFileAddsToTheEndAndReportsFailure) {
  WriteRaw(In("dest.prn"), "chapter 1\r\n\x0c");
  WriteRaw(In("src.prn"), "chapter 2");
  EXPECT_TRUE(basToolsStd::AppendFile(In("dest.prn"), In("src.prn")));
  EXPECT_EQ(Bytes(In("dest.prn")),
            "chapter 1\r\n\x0c"
            "chapter 2\r\n");

  EXPECT_FALSE(basToolsStd::AppendFile(In("new.prn"), In("missing.prn")));
  EXPECT_EQ(fs::file_size(In("new.prn")), 0u) << "dest is created before src is found missing";
  fs::create_directory(In("dir"));
  EXPECT_FALSE(basToolsStd::AppendFile(In("dest.prn"), In("dir"))) << "a folder is not a file";
  EXPECT_FALSE(basToolsStd::AppendFile(In("missing/dest.prn"), In("src.prn")));
}

TEST(LocalAppDataPath, FollowsXdgDataHomeThenHome) {
  const struct {
    const char* xdg;
    const char* home;
    const char* want;
    const char* catches;
  } cases[] = {
      {"/data/u/", "/home/u", "/data/u", "XDG_DATA_HOME first, without its trailing separator"},
      {nullptr, "/home/u/", "/home/u/.local/share", "else HOME/.local/share, no double slash"},
      {"", "/home/u", "/home/u/.local/share", "an empty XDG_DATA_HOME counts as unset"},
      {"relative", "/home/u", "/home/u/.local/share", "a relative XDG_DATA_HOME is ignored"},
      {nullptr, nullptr, "", "neither: the folder cannot be told"},
  };
  for (const auto& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(mWin32_SHGetSpecialFolderPath::GetLocalAppDataPath(), c.want) << c.catches;
  }
}

TEST(ExeFolder, IsTheFolderOfTheRunningProgram) {
  const std::string folder = Win32API::ExeFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.front(), '/');
  EXPECT_NE(folder.back(), '/');
  // The test executable itself lies in it.
  EXPECT_TRUE(fs::exists(fs::path(folder) / fs::read_symlink("/proc/self/exe").filename()));
}
