// A report's files from the run folder to the print viewer: every file of a run made, joined and
// read back in the folder the program holds, whatever another user puts at its name before the run
// writes or while the print menu is open; the files handed to the viewer kept until it has read
// them, however soon the window closes (tried with the real viewer); a folder name code page 932
// reads back as another passed over; a folder that fails while the menu is open said with its
// name and the system's reason; the print file handed after "--".
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/held_folder.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "fixtures/realistic_wall.h"
#include "print/viewer_handoff.h"
#include "tests/file_size_limit.h"
#include "tests/other_user.h"
#include "tests/scoped_env.h"
#include "tests/ui/shell/main_window_fixture.h"
#include "ui/shell/print_menu.h"
#include "ui/shell/process_start.h"
#include "ui/shell/results_window.h"
#include "ui/shell/run_temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using whole_report::Chapter;

// The run folder, with one change made to it right after its next check, as another hand could.
class ChangedAfterTheCheck : public ReportFolder {
 public:
  ChangedAfterTheCheck(ReportFolder& folder, std::function<void(const std::string&)> change)
      : folder_(folder), change_(std::move(change)) {}
  std::shared_ptr<const HeldFolder> Prepare(std::string& message) override {
    std::shared_ptr<const HeldFolder> held = folder_.Prepare(message);
    if (held && change_) std::exchange(change_, nullptr)(held->Path());
    return held;
  }

 private:
  ReportFolder& folder_;
  std::function<void(const std::string&)> change_;
};

QCheckBox* Box(QDialog& menu, Chapter chapter) {
  return menu.findChild<QCheckBox*>(
      QStringLiteral("chkPrintItem(%1)").arg(whole_report::PrintItemIndex(chapter)));
}

// The chapters whose box is ticked, in print order.
std::vector<Chapter> Ticked(QDialog& menu) {
  std::vector<Chapter> ticked;
  for (Chapter c : whole_report::kChapters) {
    if (Box(menu, c)->isChecked()) ticked.push_back(c);
  }
  return ticked;
}

class ReportHandOff : public MainWindowTest {
 protected:
  ReportHandOff() {
    fs::copy_file("Kelvadoran.FMT", exeFolder_ + "/Kelvadoran.FMT");
    std::string reason;
    EXPECT_TRUE(basCalcMain::RunCalculation(wall_, results_, reason)) << reason;
  }
  ReportWindowServices Services(CSystem& system, ReportFolder* runFolder) {
    ReportWindowServices services{
        messages_,          system, screen_.Metrics(), StartUpPaths(exeFolder_, "Brenholt"), "",
        scratch_.In("home")};
    services.runFolder = runFolder;
    return services;
  }
  static std::vector<std::string> All(const whole_report::ReportFiles& files) {
    std::vector<std::string> all = files.PrintFiles;
    all.insert(all.end(), files.FigureFiles.begin(), files.FigureFiles.end());
    return all;
  }
  static bool AllExist(const std::vector<std::string>& files) {
    for (const std::string& f : files) {
      if (!fs::exists(f)) return false;
    }
    return !files.empty();
  }
  static bool NoneExists(const std::vector<std::string>& files) {
    for (const std::string& f : files) {
      if (fs::exists(f)) return false;
    }
    return true;
  }
  static std::size_t Count(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
  }
  // The chapters ticked, joined as the print menu joins them: a form feed between two.
  static std::string Joined(const whole_report::WholeReport& report,
                            const std::vector<Chapter>& chapters) {
    std::string joined;
    for (Chapter c : chapters) {
      if (!joined.empty()) joined += '\f';
      joined += ReadText(report.ChapterFiles[c]);
    }
    return joined;
  }
  // A stand-in beside the program for the viewer: a shell script doing `body`.
  static void WriteViewer(const std::string& folder, const std::string& body) {
    WriteText(folder + "/Paxolet", "#!/bin/sh\n" + body + "\n");
    fs::permissions(folder + "/Paxolet", fs::perms::owner_all);
  }
  // Runs the event loop until every viewer started has read its files (10 s at most).
  static bool UntilRead(const QtSystem& system) {
    QElapsedTimer timer;
    timer.start();
    while (system.ViewersReading() > 0 && timer.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return system.ViewersReading() == 0;
  }

  // A run folder points TMPDIR at itself: put back afterwards.
  const ScopedEnv tmpdir_{"TMPDIR", std::getenv("TMPDIR")};
  InputDesign wall_ = RealisticLeaningWall();
  CalculationResults results_;
};

// As /tmp: a temporary folder every user may make folders in, none rename what is not theirs.
class ReportFolderOfOthers : public ReportHandOff {
 protected:
  void SetUp() override {
    if (!CanActAsOtherUser()) GTEST_SKIP() << "only root can act as another user";
    ::chmod(temp_.Path().c_str(), 01777);
  }
  // The run folder's name taken over: the folder the program made moved aside (by its owner or
  // the administrator: no other user can), another user's folder, open to all, made at the name
  // by that user's own process, holding `files` (name, bytes).
  std::string TakeOver(const std::string& folder,
                       const std::vector<std::pair<std::string, std::string>>& files = {}) {
    const std::string aside = temp_.In("aside " + std::to_string(++takeOvers_));
    fs::rename(folder, aside);
    EXPECT_TRUE(AsOtherUser([&] {
      ::mkdir(folder.c_str(), 0777);
      ::chmod(folder.c_str(), 0777);
      for (const auto& [name, bytes] : files) WriteText(folder + "/" + name, bytes);
    }));
    return aside;
  }
  static uid_t Owner(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_uid;
  }

  ScratchFolder temp_{fs::temp_directory_path()};
  int takeOvers_ = 0;
};

// Taken over between the check and the run's writes: the 70 files of the run went into the other
// user's folder without a word, and a figure replaced there was drawn by the viewer.
TEST_F(ReportFolderOfOthers, AFolderTakenOverRightAfterItsCheckNeverReceivesAFileOfTheRun) {
  RunTemporaryFolder run("Brenholt", {temp_.Path()});
  const std::string name = run.Path();
  std::string aside;
  ChangedAfterTheCheck folder(run, [&](const std::string& path) { aside = TakeOver(path); });
  RecordingSystem system;
  frmMenuPrint menu(wall_, results_, Services(system, &folder));
  for (const ShownMessage& m : messages_.shown) ADD_FAILURE() << m.text;
  const std::vector<std::string> files = All(menu.Report().Files);
  ASSERT_GE(files.size(), 6u);
  for (const std::string& f : files) {
    EXPECT_EQ(fs::path(f).parent_path(), name) << "named by the folder's path";
    EXPECT_TRUE(fs::exists(aside + "/" + fs::path(f).filename().string()))
        << f << ": made in the folder the program holds";
  }
  EXPECT_EQ(Count(name), 0u) << "nothing in the other user's folder";

  // Printed now, the report cannot go to the viewer by that name: it is written anew in a new
  // private folder, the other user's left as it is.
  menu.CheckButton(0);
  menu.Preview();
  ASSERT_EQ(system.started.size(), 1u);
  const std::string printed = system.started[0].Arguments.back();
  const std::string now = fs::path(printed).parent_path().string();
  EXPECT_NE(now, name);
  EXPECT_EQ(now, run.Path());
  EXPECT_EQ(Owner(now), ::getuid());
  EXPECT_EQ(fs::status(now).permissions(), fs::perms::owner_all);
  for (const std::string& f : All(menu.Report().Files)) {
    EXPECT_EQ(fs::path(f).parent_path(), now) << f;
  }
  EXPECT_EQ(ReadText(printed), Joined(menu.Report(), Ticked(menu)));
  EXPECT_EQ(Count(name), 0u);
  EXPECT_EQ(Owner(name), kOtherUser);
  for (const ShownMessage& m : messages_.shown) ADD_FAILURE() << m.text;
}

// The summary the same way: written in the folder held, then once more in a new private folder,
// since the name the viewer would read it by is another user's now.
TEST_F(ReportFolderOfOthers, ASummaryWhoseFolderWasTakenOverIsShownFromANewFolder) {
  RunTemporaryFolder run("Brenholt", {temp_.Path()});
  const std::string name = run.Path();
  std::string aside;
  ChangedAfterTheCheck folder(run, [&](const std::string& path) { aside = TakeOver(path); });
  RecordingSystem system;
  frmResOutAnt window(wall_, results_, Services(system, &folder));
  window.PrintSummary();
  for (const ShownMessage& m : messages_.shown) ADD_FAILURE() << m.text;
  ASSERT_EQ(system.started.size(), 1u);
  const std::string shown = system.started[0].Arguments.back();
  EXPECT_EQ(fs::path(shown).parent_path(), run.Path());
  EXPECT_NE(run.Path(), name);
  EXPECT_NE(cp932::Decode(ReadText(shown)).find("結果一覧"), std::string::npos);
  EXPECT_EQ(Count(name), 0u);
  EXPECT_EQ(Count(aside), 1u) << "the summary written there first went; its lock file stays";
}

// Taken over while the print menu was open, with forged chapters under the names of the ones
// written: the joined report held the forged text, written by the engineer into the other user's
// folder.
TEST_F(ReportFolderOfOthers, AFolderTakenOverWhileTheMenuIsOpenJoinsNothingOfTheOtherUsers) {
  RunTemporaryFolder run("Brenholt", {temp_.Path()});
  RecordingSystem system;
  frmMenuPrint menu(wall_, results_, Services(system, &run));
  ASSERT_TRUE(messages_.shown.empty());
  const whole_report::WholeReport written = menu.Report();
  const std::string name = run.Path();
  std::vector<std::pair<std::string, std::string>> forged;
  for (const std::string& f : written.Files.PrintFiles) {
    forged.emplace_back(fs::path(f).filename().string(), "FORGED: Fs = 9.99 OK\r\n");
  }
  const std::string aside = TakeOver(name, forged);

  menu.CheckButton(1);
  Box(menu, Chapter::Stability)->setChecked(true);
  menu.Preview();
  ASSERT_EQ(system.started.size(), 1u);
  const std::string printed = system.started[0].Arguments.back();
  EXPECT_EQ(fs::path(printed).parent_path(), run.Path());
  EXPECT_NE(run.Path(), name);
  const std::string joined = ReadText(printed);
  EXPECT_EQ(joined.find("FORGED"), std::string::npos);
  EXPECT_EQ(joined, Joined(menu.Report(), {Chapter::Stability}));
  EXPECT_EQ(Count(aside), 1u) << "the first report's files went with it; its lock file stays";
  for (const auto& [file, bytes] : forged) {
    EXPECT_EQ(ReadText(name + "/" + file), bytes) << "the other user's files as they were";
  }
  EXPECT_EQ(Count(name), forged.size());
  for (const ShownMessage& m : messages_.shown) ADD_FAILURE() << m.text;
}

// The files handed to the viewer stay until it has read them; the window's own files go with it.
TEST_F(ReportHandOff, TheFilesHandedToTheViewerStayUntilItHasReadThem) {
  RecordingSystem system;
  system.viewersRead = false;
  std::vector<std::string> report, summary;
  {
    frmMenuPrint menu(wall_, results_, Services(system, nullptr));
    report = All(menu.Report().Files);
    menu.CheckButton(0);
    menu.Preview();
    menu.reject();
    frmResOutAnt results(wall_, results_, Services(system, nullptr));
    results.PrintSummary();
    summary = All(results.Files());
    results.reject();
  }
  EXPECT_TRUE(AllExist(report)) << "the viewer has not read them yet";
  EXPECT_TRUE(AllExist(summary));
  ASSERT_EQ(system.reading.size(), 2u);
  system.reading.clear();  // the viewers say that they have read them
  EXPECT_TRUE(NoneExists(report));
  EXPECT_TRUE(NoneExists(summary));

  // Without a viewer started on them, the files go with the window.
  frmMenuPrint menu(wall_, results_, Services(system, nullptr));
  report = All(menu.Report().Files);
  menu.reject();
  EXPECT_TRUE(NoneExists(report));
}

// The real viewer, its window offscreen, started on the report and the menu closed at once (as
// Enter then Esc typed ahead, 6–7 ms apart, did): it read every file before they went, and says
// so before its window opens; the files go once it has.
TEST_F(ReportHandOff, TheRealViewerReadsTheReportTheMenuClosedRightAfterPrintingHandedIt) {
  ScratchFolder programs(fs::temp_directory_path());
  const ScopedEnv offscreen("QT_QPA_PLATFORM", "offscreen");
  const std::string pid = programs.In("viewer.pid");
  WriteViewer(programs.Path(), "echo $$ > '" + pid + "'\nexec '" PAXOLET_EXE "' \"$@\"");
  // The viewer's window stays open until it is ended: at the end of the test, whatever it found.
  const struct EndsTheViewer {
    std::string pidFile;
    ~EndsTheViewer() {
      const std::string id = ReadText(pidFile);
      if (!id.empty()) ::kill(std::stoi(id), SIGTERM);
    }
  } endsTheViewer{pid};
  QtSystem system;
  ReportWindowServices services = Services(system, nullptr);
  services.paths.exeFolder = programs.Path();
  std::vector<std::string> files;
  {
    frmMenuPrint menu(wall_, results_, services);
    files = All(menu.Report().Files);
    menu.CheckButton(0);
    menu.Preview();
    menu.reject();
  }
  for (const ShownMessage& m : messages_.shown) ADD_FAILURE() << m.text;
  EXPECT_TRUE(AllExist(files)) << "not deleted while the viewer may still read them";
  ASSERT_TRUE(UntilRead(system)) << "the viewer said nothing in 10 s";
  EXPECT_TRUE(NoneExists(files)) << "deleted once it had read them";
  EXPECT_EQ(::kill(std::stoi(ReadText(pid)), 0), 0) << "its window is open";
}

// The same with the real viewer drawing each page of the report it read as an image, as its
// window would: every page, every figure, although the window closed at once.
TEST_F(ReportHandOff, TheRealViewerDrawsEveryPageAndFigureTheMenuHandedItBeforeClosing) {
  ScratchFolder programs(fs::temp_directory_path());
  const std::string pages = programs.In("pages");
  const std::string status = programs.In("status");
  WriteViewer(programs.Path(),
              "'" PAXOLET_EXE "' --png '" + pages + "' \"$@\"\necho $? > '" + status + "'");
  QtSystem system;
  ReportWindowServices services = Services(system, nullptr);
  services.paths.exeFolder = programs.Path();
  std::vector<std::string> files;
  {
    frmMenuPrint menu(wall_, results_, services);
    files = All(menu.Report().Files);
    menu.CheckButton(1);
    Box(menu, Chapter::DesignConditions)->setChecked(true);
    menu.Preview();
    menu.reject();
  }
  EXPECT_TRUE(AllExist(files));
  ASSERT_TRUE(UntilRead(system));
  EXPECT_EQ(ReadText(status), "0\n") << "no figure missing: the viewer writes no page then";
  EXPECT_GE(Count(pages), 2u);
  EXPECT_TRUE(NoneExists(files));
}

// A temporary folder whose name holds "〜": the report ran without a failure, and the viewer found
// none of the 23 figures. The run folder goes where its path reads back as itself.
TEST_F(ReportHandOff, WithATemporaryFolderNamedWithAWaveDashTheViewerFindsEveryFigure) {
  ScratchFolder programs(fs::temp_directory_path());
  const std::string wave = programs.In("wave〜dash");
  fs::create_directory(wave);
  const ScopedEnv tmpdir("TMPDIR", wave.c_str());
  RunTemporaryFolder run("BrenholtHandOffTest");
  EXPECT_EQ(run.Path().find("〜"), std::string::npos) << run.Path();
  EXPECT_TRUE(fs::is_empty(wave));
  const std::string pdf = programs.In("report.pdf");
  const std::string status = programs.In("status");
  WriteViewer(programs.Path(),
              "'" PAXOLET_EXE "' --pdf '" + pdf + "' \"$@\"\necho $? > '" + status + "'");
  QtSystem system;
  ReportWindowServices services = Services(system, &run);
  services.paths.exeFolder = programs.Path();
  {
    frmMenuPrint menu(wall_, results_, services);
    for (const ShownMessage& m : messages_.shown) ADD_FAILURE() << m.text;
    menu.CheckButton(0);
    menu.Preview();
  }
  ASSERT_TRUE(UntilRead(system));
  EXPECT_EQ(ReadText(status), "0\n");
  EXPECT_GT(fs::file_size(pdf), 0u);
}

// The folder made read-only or full after the menu opened: "印刷ﾌｧｲﾙを書き込めません。" alone
// said neither where nor why.
TEST_F(ReportHandOff, AFolderThatFailsWhilePrintingIsSaidWithItsNameAndTheSystemsReason) {
  ScratchFolder temp(fs::temp_directory_path());
  RunTemporaryFolder run("Brenholt", {temp.Path()});
  RecordingSystem system;
  frmMenuPrint menu(wall_, results_, Services(system, &run));
  ASSERT_TRUE(messages_.shown.empty());
  menu.CheckButton(0);
  {
    const FileSizeLimit full(0);  // as a full disk: no byte more can be written
    menu.Preview();
  }
  EXPECT_TRUE(system.started.empty());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "検討結果の印刷");
  EXPECT_EQ(messages_.shown[0].text, "印刷ﾌｧｲﾙを作成できませんでした。\n一時ﾌｫﾙﾀﾞ「" + run.Path() +
                                         "」に印刷ﾌｧｲﾙを書き込めません。\n" + std::strerror(EFBIG));
}

// A relative temporary folder "-x", or one named like the viewer's options: the viewer took the
// print file for an option. After "--" the real viewer takes it as the file it is.
TEST_F(ReportHandOff, TheViewerTakesThePrintFileAfterItsOptionsWhateverItBeginsWith) {
  ScratchFolder work(fs::temp_directory_path());
  fs::create_directories(work.In("-x"));
  fs::create_directories(work.In("TITLE=x"));
  for (const std::string file : {"-x/~KVtest.tmp", "/TITLE=x/~KVtest.tmp"}) {
    WriteText(work.Path() + (file.front() == '/' ? "" : "/") + file, "REPORT LINE\r\n");
    const ProgramCommand command =
        ViewerCommand(fs::path(PAXOLET_EXE).parent_path().string(), work.In("ini"), file,
                      {"擁壁A.kvx - 計算書", "/w/a.pdf", ""});
    QStringList arguments{"--dump"};
    for (const std::string& a : command.Arguments) arguments << QString::fromStdString(a);
    QProcess viewer;
    viewer.setWorkingDirectory(QString::fromStdString(work.Path()));
    viewer.start(QString::fromStdString(command.Program), arguments);
    ASSERT_TRUE(viewer.waitForFinished(10000));
    const std::string out = viewer.readAllStandardOutput().toStdString();
    if (file.front() == '/') {
      // No such file at the root: the viewer looked for it as a file all the same (a usage error
      // would end with 2).
      const std::string err = viewer.readAllStandardError().toStdString();
      EXPECT_EQ(viewer.exitCode(), 1) << err;
      EXPECT_NE(err.find(file), std::string::npos) << err;
      continue;
    }
    EXPECT_EQ(viewer.exitCode(), 0) << viewer.readAllStandardError().toStdString();
    EXPECT_NE(out.find("REPORT LINE"), std::string::npos) << out;
  }
}

}  // namespace
