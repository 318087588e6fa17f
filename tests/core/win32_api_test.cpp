// System services: new temporary files in the temporary folder, file replacement, the file and
// folder routines with their failure values, the per-user data folder and the program's folder.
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

// Gives each test a new folder of its own and deletes it with its content afterwards, so files a
// test leaves in it need no clean-up and cannot affect the next test.
class SystemServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so it needs a writable string; folder_ takes the name
    // only after that.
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
    // A check that merely records the failure is needed here: the ASSERT macros return without a
    // value and cannot be used in a function that returns a string.
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    return bytes;
  }

  std::string folder_;
};

// The two makers of a run's temporary files, each giving the path of the file it made.
const struct {
  const char* name;
  std::string (*make)();
} kTempFileMakers[] = {
    {"NewOpenTempFile",
     [] {
       // NewOpenTempFile hands the caller an open descriptor. It is closed here because the tests
       // that use this table look only at the path; otherwise each call would leave one open.
       const Win32API::OpenTempFile file = Win32API::NewOpenTempFile();
       ::close(file.Descriptor);
       return file.Path;
     }},
    {"NewTempFileWith", [] { return Win32API::NewTempFileWith(""); }},
};

}  // namespace

TEST(TwipsToMm, ConvertsAt1440TwipsPerInch) {
  // 1440 twips are one inch, 25.4 mm; 567 twips are 567 / 1440 × 25.4 = 10.00125 mm.
  EXPECT_DOUBLE_EQ(Win32API::TwipsToMm(1440), 25.4);
  EXPECT_DOUBLE_EQ(Win32API::TwipsToMm(567), 10.00125);
  EXPECT_DOUBLE_EQ(Win32API::TwipsToMm(0), 0.0);
}

TEST_F(SystemServices, TempFilesHonourTmpdirAndAreNewEmptyPrivateAndDistinct) {
  ScopedEnv tmpdir("TMPDIR", folder_.c_str());
  // Both makers share one set, and no file is deleted between calls. 25 rounds of 2 makers must
  // therefore give 50 names, none repeated within a maker or between the two.
  std::set<std::string> names;
  for (int i = 0; i < 25; ++i) {
    for (const auto& maker : kTempFileMakers) {
      const std::string name = maker.make();
      EXPECT_EQ(fs::path(name).parent_path(), fs::path(folder_)) << maker.name << ": " << name;
      // Searching backwards from position 0 can match only at the very start, so this is a test
      // for the prefix.
      EXPECT_EQ(fs::path(name).filename().string().rfind("~KV", 0), 0u)
          << maker.name << ": " << name;
      EXPECT_TRUE(fs::is_regular_file(name))
          << maker.name << ": the file exists when the call returns";
      EXPECT_EQ(fs::file_size(name), 0u) << maker.name;
      // The comparison is exact: one permission bit for the group or others would fail it.
      EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write)
          << maker.name << ": the user's alone";
      names.insert(name);
    }
  }
  EXPECT_EQ(names.size(), 50u) << "two calls must never give the same name";
}

TEST_F(SystemServices, TempFilesFallBackToTmpAndFailLoudly) {
  for (const auto& maker : kTempFileMakers) {
    {
      ScopedEnv tmpdir("TMPDIR", nullptr);
      const std::string name = maker.make();
      EXPECT_EQ(fs::path(name).parent_path(), fs::path("/tmp")) << maker.name;
      // This file lies in /tmp, outside the test's folder, so TearDown would not remove it.
      fs::remove(name);
    }
    // A temporary folder that does not exist: the caller must see a failure, never a path that
    // cannot be written.
    ScopedEnv tmpdir("TMPDIR", In("missing").c_str());
    try {
      maker.make();
      // Unlike FAIL, this does not leave the function, so the loop still goes on to the second
      // maker.
      ADD_FAILURE() << maker.name << ": a missing temporary folder must throw";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Number(), kErrInvalidCall) << maker.name;
    }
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
  // The inode is noted before any write, to show at the end that the path still names the same
  // file.
  ASSERT_EQ(::stat(a.Path.c_str(), &made), 0);

  ASSERT_EQ(::write(a.Descriptor, "abc", 3), 3);
  // The stream truncates the existing file rather than making a new one, so the descriptor still
  // refers to it, now holding 1 byte instead of 3.
  WriteRaw(a.Path, "x");  // emptied and rewritten by another writer meanwhile
  ASSERT_EQ(::write(a.Descriptor, "de", 2), 2);
  ::close(a.Descriptor);
  ::close(b.Descriptor);
  // After "abc" the descriptor's own offset is 3, but the file is down to "x". Appending puts "de"
  // at offset 1. Writing at offset 3 would leave two zero bytes after the "x".
  EXPECT_EQ(Bytes(a.Path), "xde") << "appended at the file's end, never written over a hole";
  struct stat written {};
  ASSERT_EQ(::stat(a.Path.c_str(), &written), 0);
  EXPECT_EQ(written.st_ino, made.st_ino) << "the file made, not one put in its place";
  EXPECT_EQ(written.st_mode & 0777, 0600u) << "private to the user";
  // A file's identity is its device and inode number together, since an inode number is unique
  // only within one device.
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
    // Target, mode and link are set up again for each row, because the row before may have
    // replaced the content or the link.
    WriteRaw(target, "old");
    // 0640 differs from the 0600 expected of a run file, so the mode check can tell a kept mode
    // from a new one.
    fs::permissions(target, static_cast<fs::perms>(0640));
    fs::remove(name);
    fs::create_symlink(target, name);
    // The callback gets the path of a temporary file and writes the new content there, not at the
    // name itself. It has to close the file so that all bytes are out before the replacement.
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
    // stat follows links: for the user's file this is the mode of the target behind the link, for
    // a run file that of the file now standing at the name.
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
  // The folder is listed in full, so a leftover under whatever name would show. The file written
  // before the limit must be the only entry.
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
  // The folder is left empty on purpose: a plain remove call would delete an empty folder, so the
  // refusal must come from its being a folder and not from its content.
  fs::create_directory(In("dir"));
  EXPECT_FALSE(Win32API::RemoveFile(In("dir"))) << "a folder is not a file";
  EXPECT_TRUE(fs::is_directory(In("dir")));
}

TEST_F(SystemServices, MakeFolder) {
  EXPECT_TRUE(Win32API::MakeFolder(In("Tovimark")));
  EXPECT_TRUE(fs::is_directory(In("Tovimark")));
  // The file inside would be lost if the second call cleared or remade the folder.
  WriteRaw(In("Tovimark/keep.txt"), "keep");
  EXPECT_FALSE(Win32API::MakeFolder(In("Tovimark"))) << "an existing folder gives False";
  EXPECT_EQ(Bytes(In("Tovimark/keep.txt")), "keep") << "and changes nothing";
  // The parent is missing too, so making the child would take two levels. The call must fail
  // without leaving the parent behind.
  EXPECT_FALSE(Win32API::MakeFolder(In("missing/child"))) << "only one level is made";
  EXPECT_FALSE(fs::exists(In("missing")));
}

TEST(LocalAppDataPath, FollowsXdgDataHomeThenHome) {
  // The rows fix the order of choice: an absolute XDG_DATA_HOME wins, otherwise HOME with
  // /.local/share added, otherwise an empty string. A null pointer stands for a variable that is
  // not set.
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
    // Both variables are set for each row, so the environment of whoever runs the tests cannot
    // decide the result.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(mWin32_SHGetSpecialFolderPath::GetLocalAppDataPath(), c.want) << c.catches;
  }
}

TEST(ExeFolder, IsTheFolderOfTheRunningProgram) {
  const std::string folder = Win32API::ExeFolder();
  // This has to stop the test on an empty string, because front and back below are undefined for
  // one.
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.front(), '/');
  // The result carries no trailing separator, so a file name is joined to it with one slash.
  EXPECT_NE(folder.back(), '/');
  // The test executable itself lies in it.
  EXPECT_TRUE(fs::exists(fs::path(folder) / fs::read_symlink("/proc/self/exe").filename()));
}
