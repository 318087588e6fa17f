// This run's temporary files go into a folder of its own, the user's alone for the program's life
// and removed at exit; at start the folders that ended runs left behind are removed, never a
// running copy's (told by the lock it holds, not by its process number) or anything not ours.
// Before each report run the folder is checked again: made anew when it is gone or no longer the
// one made, never one another user made or one open to others; where none can be had or written,
// one message names the folder and the system's reason. It is made only where no other user can
// change what its path names, and where its path reads back as itself in code page 932.
#include "ui/shell/run_temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/win32_api.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "fixtures/realistic_wall.h"
#include "reports/full_report/whole_report.h"
#include "tests/other_user.h"
#include "tests/scoped_env.h"
#include "tests/ui/shell/shell_fakes.h"

namespace {

namespace fs = std::filesystem;

// The id of a process that has just ended (a child that exited at once).
pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

struct stat Status(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

// The run folder made in a scratch temporary folder of the test's own; TMPDIR, which the run
// folder points at itself, is put back afterwards.
class RunFolderTest : public ::testing::Test {
 protected:
  std::string Own() const { return base_ + "/Brenholt-run-" + std::to_string(::getpid()); }
  // Whether path is a folder of the test's user that nobody else may enter.
  static bool Private(const std::string& path) {
    const struct stat info = Status(path);
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700;
  }
  static bool Empty(const std::string& path) { return fs::is_empty(path); }

  ScratchFolder scratch_{fs::temp_directory_path()};
  const std::string base_ = scratch_.Path();
  const ScopedEnv tmpdir_{"TMPDIR", base_.c_str()};
};

TEST(RunTemporaryFolder, RemovesEndedRunsFoldersKeepsOthersAndItsOwnGoesAtExit) {
  ScratchFolder scratch(std::filesystem::temp_directory_path());
  const ScopedEnv tmp("TMPDIR", scratch.Path().c_str());
  namespace fs = std::filesystem;
  const fs::path base = scratch.Path();
  const fs::path ended = base / ("Brenholt-run-" + std::to_string(EndedProcessId()));
  const fs::path running = base / ("Brenholt-run-" + std::to_string(::getppid()));
  const fs::path other = base / "Paxolet-run-1";
  const fs::path notOurs = base / "Brenholt-run-12x";
  for (const fs::path& p : {ended, running, other, notOurs}) fs::create_directories(p);
  std::ofstream(ended / "~KVabc.tmp") << "a crashed run's figure";

  std::string madeInside, own;
  {
    const RunTemporaryFolder run("Brenholt");
    own = run.Path();
    EXPECT_EQ(own, (base / ("Brenholt-run-" + std::to_string(::getpid()))).string());
    EXPECT_FALSE(fs::exists(ended)) << "an ended run's folder goes, with its files";
    EXPECT_TRUE(fs::exists(running)) << "a running copy keeps its files";
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(notOurs));
    madeInside = Win32API::NewTempFileWith("a figure");
    EXPECT_EQ(fs::path(madeInside).parent_path().string(), own)
        << "temporary files are made in this run's folder";
  }
  EXPECT_FALSE(fs::exists(own)) << "this run's folder goes at exit, with what is left in it";
  EXPECT_FALSE(fs::exists(madeInside));
}

TEST_F(RunFolderTest, ARunningCopysFolderIsToldByTheLockItHoldsNotByItsProcessNumber) {
  // A second copy holds its folder. Renamed to a process number that means nothing here, the
  // folder is as a copy's started in another process-id namespace looks to this one.
  QProcess copy;
  copy.start(RUN_FOLDER_HOLDER, {"Brenholt", QString::fromStdString(base_)});
  ASSERT_TRUE(copy.waitForReadyRead(10000));
  const std::string held = copy.readLine().trimmed().toStdString();
  ASSERT_TRUE(fs::is_directory(held)) << held;
  const std::string elsewhere = base_ + "/Brenholt-run-" + std::to_string(EndedProcessId());
  fs::rename(held, elsewhere);
  WriteText(elsewhere + "/~KVchapter.tmp", "the running copy's chapter");
  // A second copy whose folder has this process's number: a copy in another namespace may well.
  const std::string sameNumber = Own();
  {
    QProcess second;
    second.start(RUN_FOLDER_HOLDER, {"Brenholt", QString::fromStdString(base_)});
    ASSERT_TRUE(second.waitForReadyRead(10000));
    fs::rename(second.readLine().trimmed().toStdString(), sameNumber);

    RunTemporaryFolder run("Brenholt", {base_});
    EXPECT_EQ(ReadText(elsewhere + "/~KVchapter.tmp"), "the running copy's chapter")
        << "a running copy's folder is kept, whatever its number says";
    EXPECT_TRUE(fs::is_directory(sameNumber)) << "and never taken over for this run's own";
    EXPECT_NE(run.Path(), sameNumber);
    EXPECT_TRUE(Private(run.Path()));
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(10000));
  }
  copy.closeWriteChannel();  // the copy ends as a crash would, its folder left behind
  ASSERT_TRUE(copy.waitForFinished(10000));
  // Its number now one of a running process (this one's parent): the free lock decides.
  const std::string crashed = base_ + "/Brenholt-run-" + std::to_string(::getppid());
  fs::rename(elsewhere, crashed);
  const RunTemporaryFolder next("Brenholt", {base_});
  EXPECT_FALSE(fs::exists(crashed)) << "a crashed copy's folder goes once nothing holds it";
  EXPECT_EQ(next.Path(), Own()) << "and so does the one that had this process's number";
}

TEST_F(RunFolderTest, AFolderGoneOrOpenedToOthersIsMadeAnewAndPrivate) {
  RunTemporaryFolder run("Brenholt", {base_});
  ASSERT_EQ(run.Path(), Own());
  EXPECT_TRUE(Private(run.Path()));
  EXPECT_EQ(Win32API::TempFolder(), run.Path()) << "handed on through TMPDIR";
  const struct {
    void (*change)(const std::string& folder);
    const char* catches;
  } cases[] = {
      {[](const std::string& folder) { fs::remove_all(folder); },
       "removed by a cleaner of temporary files: every chapter failed without a cause"},
      {[](const std::string& folder) {
         ::chmod(folder.c_str(), 0777);
         fs::create_symlink("/etc/passwd", folder + "/~KVplanted.tmp");
       },
       "opened to everyone: another user may have planted files in it"},
  };
  for (const auto& c : cases) {
    c.change(run.Path());
    std::string message;
    ASSERT_TRUE(run.Prepare(message)) << c.catches << ": " << message;
    EXPECT_TRUE(Private(run.Path())) << c.catches;
    EXPECT_FALSE(fs::exists(fs::symlink_status(run.Path() + "/~KVplanted.tmp")))
        << c.catches << ": a new folder, nothing planted in it";
    EXPECT_EQ(Win32API::TempFolder(), run.Path()) << c.catches;
    const std::string made = Win32API::NewTempFileWith("a figure");
    EXPECT_EQ(fs::path(made).parent_path().string(), run.Path()) << c.catches;
    fs::remove(made);
  }
}

TEST_F(RunFolderTest, AFolderAnotherUserMadeAtItsNameIsNeverWrittenInto) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder that another user owns";
  // Another user's folder, open to all, at the name this run's folder has: made before the start,
  // and again after the run's own folder went while the program was open.
  const auto foreign = [](const std::string& path) {
    fs::create_directory(path);
    ::chown(path.c_str(), kOtherUser, kOtherUser);
    ::chmod(path.c_str(), 0777);
  };
  foreign(Own());
  RunTemporaryFolder run("Brenholt", {base_});
  EXPECT_NE(run.Path(), Own());
  EXPECT_TRUE(Private(run.Path()));

  fs::remove_all(run.Path());
  const std::string taken = run.Path();
  foreign(taken);
  std::string message;
  ASSERT_TRUE(run.Prepare(message)) << message;
  EXPECT_NE(run.Path(), taken);
  EXPECT_TRUE(Private(run.Path()));

  // A whole report written now: every file in this run's own folder, none in the other user's.
  InputDesign wall = RealisticLeaningWall();
  CalculationResults results;
  std::string reason;
  ASSERT_TRUE(basCalcMain::RunCalculation(wall, results, reason)) << reason;
  const whole_report::WholeReport report =
      whole_report::WriteWholeReport(wall, results, "Kelvadoran.FMT", {});
  ASSERT_FALSE(report.CombinedFile.empty()) << report.FileFailure;
  for (const auto* files : {&report.Files.PrintFiles, &report.Files.FigureFiles}) {
    for (const std::string& f : *files) EXPECT_EQ(fs::path(f).parent_path().string(), run.Path());
  }
  for (const std::string& folder : {Own(), taken}) {
    EXPECT_TRUE(Empty(folder)) << folder << " is another user's";
    EXPECT_EQ(Status(folder).st_uid, kOtherUser) << "and left as it is";
  }
  whole_report::RemoveReportFiles(report.Files);
}

TEST_F(RunFolderTest, WhereNoFolderCanBeMadeOneMessageSaysWhichAndWhy) {
  // A temporary folder below a file: no folder can be made there, whoever runs the test.
  WriteText(base_ + "/file", "");
  RunTemporaryFolder none("Brenholt", {base_ + "/file/tmp"});
  EXPECT_EQ(none.Path(), "");
  std::string message;
  EXPECT_FALSE(none.Prepare(message));
  EXPECT_NE(message.find(base_ + "/file/tmp"), std::string::npos) << message;
  EXPECT_NE(message.find(std::strerror(ENOTDIR)), std::string::npos) << message;
}

TEST_F(RunFolderTest, AFolderThatCannotBeWrittenSaysWhichAndWhy) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  RunTemporaryFolder run("Brenholt", {base_});
  ::chmod(run.Path().c_str(), 0500);
  std::string message;
  EXPECT_FALSE(run.Prepare(message));
  EXPECT_NE(message.find(run.Path()), std::string::npos) << message;
  EXPECT_NE(message.find(std::strerror(EACCES)), std::string::npos) << message;
  ::chmod(run.Path().c_str(), 0700);
}

TEST_F(RunFolderTest, TheFolderIsMadeWhereAPageFileCanNameIt) {
  // A temporary folder under a user folder such as "Jürgen": code page 932 has no "ü", and the
  // page files name their figure files by full path in it.
  const std::string jurgen = base_ + "/Jürgen";
  const std::string plain = base_ + "/plain";
  fs::create_directory(jurgen);
  fs::create_directory(plain);
  {
    const RunTemporaryFolder run("Brenholt", {jurgen, plain});
    EXPECT_EQ(fs::path(run.Path()).parent_path().string(), plain);
    EXPECT_TRUE(Empty(jurgen));
  }
  RunTemporaryFolder run("Brenholt", {jurgen});
  EXPECT_EQ(run.Path(), "");
  std::string message;
  EXPECT_FALSE(run.Prepare(message));
  EXPECT_NE(message.find(jurgen), std::string::npos) << message;
  EXPECT_NE(message.find("ｺｰﾄﾞﾍﾟｰｼﾞ932"), std::string::npos) << message;
  EXPECT_TRUE(Empty(jurgen));
}

// The viewer reads the report's files by their path: the folder is made only where no other user
// can put another folder at that path, and the path it is given is absolute, without links.
TEST_F(RunFolderTest, TheFolderIsMadeOnlyWhereNoOtherUserCanChangeWhatItsPathNames) {
  const struct {
    const char* name;
    mode_t mode;
    bool taken;
    const char* catches;
  } cases[] = {
      {"open", 0777, false, "others may rename this run's folder and put theirs in its place"},
      {"group", 0770, false, "so may the group's other members"},
      {"sticky", 01777, true,
       "the sticky bit keeps others from renaming what is not theirs (/tmp)"},
      {"own", 0755, true, "the user's own folder"},
  };
  for (const auto& c : cases) {
    const std::string base = base_ + "/" + c.name;
    fs::create_directory(base);
    ::chmod(base.c_str(), c.mode);
    const std::string link = base_ + "/link to " + c.name;
    fs::create_directory_symlink(base, link);
    RunTemporaryFolder run("Brenholt", {link});
    EXPECT_EQ(run.Path().empty(), !c.taken) << c.catches;
    if (c.taken) {
      EXPECT_EQ(run.Path(), base + "/Brenholt-run-" + std::to_string(::getpid()))
          << c.catches << ": the path without the link";
      continue;
    }
    EXPECT_TRUE(Empty(base)) << c.catches;
    std::string message;
    EXPECT_FALSE(run.Prepare(message));
    EXPECT_NE(message.find("「" + base + "」の中の名前を他のﾕｰｻﾞｰも変更できます"),
              std::string::npos)
        << c.catches << ": " << message;
  }
  // A folder on the way that another user owns: that user may rename what is in it.
  if (!CanActAsOtherUser()) return;
  const std::string theirs = base_ + "/theirs";
  fs::create_directories(theirs + "/tmp");
  ::chown(theirs.c_str(), kOtherUser, kOtherUser);
  const RunTemporaryFolder run("Brenholt", {theirs + "/tmp"});
  EXPECT_EQ(run.Path(), "");
  EXPECT_TRUE(Empty(theirs + "/tmp"));
}

TEST_F(RunFolderTest, ARelativeTemporaryFolderIsHandedOnAsAnAbsolutePath) {
  // TMPDIR=-x: a path beginning with "-" would be taken for an option by the viewer.
  fs::create_directory(base_ + "/-x");
  const fs::path before = fs::current_path();
  fs::current_path(base_);
  RunTemporaryFolder run("Brenholt", {"-x"});
  fs::current_path(before);
  EXPECT_EQ(run.Path(), base_ + "/-x/Brenholt-run-" + std::to_string(::getpid()));
  EXPECT_EQ(Win32API::TempFolder(), run.Path());
}

TEST_F(RunFolderTest, AFolderNameCodePage932ReadsBackAsAnotherIsPassedOver) {
  // "〜" (U+301C) in a folder's name is written in code page 932 but read back as "～": the page
  // files would name figure files in a folder that does not exist.
  for (const char* name : {"wave〜dash", "yen¥", "dash—", "minus−", "bars‖", "cent¢", "over‾"}) {
    const std::string odd = base_ + "/" + name;
    const std::string plain = base_ + "/plain";
    fs::create_directories(odd);
    fs::create_directories(plain);
    {
      const RunTemporaryFolder run("Brenholt", {odd, plain});
      EXPECT_EQ(fs::path(run.Path()).parent_path().string(), plain) << name;
      EXPECT_TRUE(Empty(odd)) << name;
    }
    RunTemporaryFolder run("Brenholt", {odd});
    std::string message;
    EXPECT_FALSE(run.Prepare(message)) << name;
    EXPECT_NE(message.find("ｺｰﾄﾞﾍﾟｰｼﾞ932"), std::string::npos) << name << ": " << message;
  }
}

// A folder taken from its name (by its owner or the system's administrator; no other user can)
// with another user's folder put there: this run's files still go into the folder it made, the
// other folder is left as it is, and at exit the folder made goes wherever it now is.
TEST_F(RunFolderTest, AFolderTakenFromItsNameKeepsTheRunsFilesAndGoesAtExit) {
  if (!CanActAsOtherUser()) GTEST_SKIP() << "only root can act as another user";
  ::chmod(base_.c_str(), 01777);  // as /tmp: others may add folders of their own
  const std::string aside = base_ + "/aside";
  std::string taken;
  {
    RunTemporaryFolder run("Brenholt", {base_});
    taken = run.Path();
    std::string message;
    const std::shared_ptr<const HeldFolder> folder = run.Prepare(message);
    ASSERT_TRUE(folder) << message;
    fs::rename(taken, aside);
    ASSERT_TRUE(AsOtherUser([&taken] {
      ::mkdir(taken.c_str(), 0777);
      ::chmod(taken.c_str(), 0777);
    }));
    const std::string made = folder->NewFileWith("~KV", ".tmp", "a chapter");
    EXPECT_EQ(ReadText(aside + "/" + folder->NameOf(made)), "a chapter");
    EXPECT_TRUE(Empty(taken)) << "nothing in the other user's folder";
    EXPECT_FALSE(folder->NamedByPath());

    const std::shared_ptr<const HeldFolder> next = run.Prepare(message);
    ASSERT_TRUE(next) << message;
    EXPECT_NE(next->Path(), taken) << "the name is the other user's now";
    EXPECT_TRUE(Private(next->Path()));
    EXPECT_EQ(Status(taken).st_uid, kOtherUser);
  }
  EXPECT_FALSE(fs::exists(aside)) << "the folder made goes at exit, under the name it has now";
  EXPECT_TRUE(fs::is_directory(taken)) << "the other user's folder stays";
  EXPECT_TRUE(Empty(taken));
}

}  // namespace
