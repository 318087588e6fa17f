// Starting a program: the arguments Shell takes (a window style that must be numeric, a wait that
// must be a number or a Boolean), a real program waited for or not, and the print viewer's command:
// the viewer beside the executable, the work folder, the report's names and the print file each
// an argument of its own, which a real program receives whole.
#include "ui/shell/process_start.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "print/viewer_handoff.h"
#include "core/input_model.h"
#include "tests/ui/shell/shell_fakes.h"

namespace {

// Nothing is started here: ViewerCommand only builds the program path and the argument list. Paths
// with blanks and an "&" go in as they are, and each has to come out inside a single argument.
TEST(ViewerCommand, NamesTheViewerBesideTheExecutableWithOneArgumentPerPathAndName) {
  const ProgramCommand command =
      ViewerCommand("/opt/my tools/bin", "/home/a b/.local/share/Tovimark/Brenholt",
                    "/tmp/~KV a&b.prn", {"擁壁A.kvx - 計算書", "/w/擁壁A_計算書.pdf", ""});
  EXPECT_EQ(command.Program, "/opt/my tools/bin/Paxolet");
  // The whole list is compared, so order and count matter as well. The third name is empty, and no
  // /PDFTITLE= argument may appear for it.
  EXPECT_EQ(command.Arguments,
            (std::vector<std::string>{"/INI=/home/a b/.local/share/Tovimark/Brenholt",
                                      "/TITLE=擁壁A.kvx - 計算書", "/PDFNAME=/w/擁壁A_計算書.pdf",
                                      "--", "/tmp/~KV a&b.prn"}))
      << "no quotes added: nothing re-parses the arguments; the print file after the options";
}

// The shown title keeps the design's full file name, while the PDF's path drops the last extension
// and stays in the design's folder. For "/w/a b/壁.2.KVX" the title begins "壁.2.KVX", and the PDF
// loses only ".KVX", giving "/w/a b/壁.2_計算書.pdf".
TEST(ViewerCommand, NamesTheReportAfterTheDesignAndWhatIsShown) {
  const struct {
    std::string inputFile, what;
    ViewerNames want;
    const char* catches;
  } cases[] = {
      {"/w/擁壁A.kvx", "計算書", {"擁壁A.kvx - 計算書", "/w/擁壁A_計算書.pdf", ""}, "the report"},
      {"/w/擁壁A.kvx",
       "結果一覧",
       {"擁壁A.kvx - 結果一覧", "/w/擁壁A_結果一覧.pdf", ""},
       "the summary"},
      {"/w/a b/壁.2.KVX",
       "計算書",
       {"壁.2.KVX - 計算書", "/w/a b/壁.2_計算書.pdf", ""},
       "only the last extension goes, in any case; a folder with a blank"},
      {"", "計算書", {"無題 - 計算書", "/home/u/無題_計算書.pdf", ""}, "a design never saved"},
  };
  for (const auto& c : cases) {
    // The folder "/home/u" shows up only in the row with an empty input file; a saved design's PDF
    // goes beside the design instead.
    const ViewerNames names = ReportViewerNames(c.inputFile, c.what, "/home/u", CInpJyoken{});
    EXPECT_EQ(names.Title, c.want.Title) << c.catches;
    EXPECT_EQ(names.PdfFile, c.want.PdfFile) << c.catches;
    EXPECT_EQ(names.PdfTitle, "") << c.catches << ": a new design's (未定義) is no 件名";
  }
}

// Follows the subject through both steps: ReportViewerNames decides whether it counts as a title,
// then ViewerCommand turns a title that is not empty into one more argument.
TEST(ViewerCommand, ThePdfIsTitledByTheDesignsSubjectWhereItHasOne) {
  const struct {
    std::string subject, inputFile;
    std::string pdfTitle;
    const char* catches;
  } cases[] = {
      {"もたれ式擁壁 H=4.6m", "", "もたれ式擁壁 H=4.6m", "an unsaved design with a 件名"},
      {"もたれ式擁壁 H=4.6m", "/w/wall1.kvx", "もたれ式擁壁 H=4.6m", "a saved one: not its file"},
      {" 　擁壁 A　", "/w/wall1.kvx", " 　擁壁 A　", "blanks around a 件名 are kept"},
      {"(未定義)", "/w/wall1.kvx", "", "the new design's title is no 件名"},
      {"", "/w/wall1.kvx", "", "none"},
      {" 　 ", "/w/wall1.kvx", "", "blanks only, half- and full-width"},
  };
  for (const auto& c : cases) {
    CInpJyoken conditions;
    conditions.Title = c.subject;
    const ViewerNames names = ReportViewerNames(c.inputFile, "計算書", "/home/u", conditions);
    EXPECT_EQ(names.PdfTitle, c.pdfTitle) << c.catches;
    const ProgramCommand command = ViewerCommand("/opt/bin", "/u", "/tmp/~KV1.tmp", names);
    // Searches for the raw subject, not the expected title, so that a rejected one is caught if it
    // slips through: for "(未定義)" the argument "/PDFTITLE=(未定義)" must be absent, and for an empty
    // subject a bare "/PDFTITLE=".
    const bool passed =
        std::count(command.Arguments.begin(), command.Arguments.end(), "/PDFTITLE=" + c.subject);
    EXPECT_EQ(passed, !c.pdfTitle.empty()) << c.catches;
    EXPECT_EQ(command.Arguments.back(), "/tmp/~KV1.tmp") << "the print file stays last";
  }
}

TEST(CSystemShell, AWindowStyleMustBeNumericAndAWaitANumberOrABoolean) {
  using Arg = std::optional<ShellArgument>;
  // std::nullopt stands for an argument the caller leaves out. In the rows where nothing is
  // started, the waited column is not looked at.
  const struct {
    Arg windowStyle, wait;
    bool started, waited;
    const char* catches;
  } cases[] = {
      {std::nullopt, std::nullopt, true, false, "neither given: started, not waited for"},
      {kNormalWindow, false, true, false, "as the windows start the viewer"},
      {std::string("1"), std::nullopt, true, false, "a style in numeric text"},
      {std::string(" 3 "), std::nullopt, true, false, "numeric text with blanks around it"},
      {true, std::nullopt, true, false, "a Boolean is numeric"},
      {std::string("normal"), std::nullopt, false, false, "a style in words: nothing started"},
      {std::string(""), std::nullopt, false, false, "an empty style is no number"},
      {std::nullopt, true, true, true, "waited for"},
      {std::nullopt, 1.0, true, true, "a number not zero waits"},
      {std::nullopt, 0.0, true, false, "zero does not wait"},
      {std::nullopt, std::string("-1"), true, true, "numeric text not zero waits"},
      {std::nullopt, std::string("True"), false, false, "a wait in words: nothing started"},
  };
  for (const auto& c : cases) {
    // A new recorder for each row, so that its lists hold this row's start alone and index 0 below
    // belongs to it.
    RecordingSystem system;
    EXPECT_EQ(system.Shell({"/bin/true", {}}, c.windowStyle, c.wait), c.started) << c.catches;
    // Has to be an ASSERT: waited[0] is read next, which is valid only if a start was recorded.
    // For a refused argument the empty list shows that Shell returned false without starting
    // anything.
    ASSERT_EQ(system.started.size(), c.started ? 1u : 0u) << c.catches;
    if (c.started) {
      EXPECT_EQ(system.waited[0], c.waited) << c.catches;
    }
  }
}

// Reads the record the stand-in viewer writes when started, waiting for it a few seconds at most.
std::vector<std::string> WaitForArguments(const std::string& record) {
  // The program is not waited for, so its record may appear later: 500 tries of 10 ms make about
  // five seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> arguments;
  const std::string bytes = ReadText(record);
  size_t start = 0;
  // Each argument in the record ends with a NUL, the one byte an argument cannot contain, so
  // blanks, quotes and line breaks come back unchanged. "a b\0c\0" gives "a b" from 0 to 3, then
  // "c" from 4 to 5; the search from 6 finds nothing and ends the loop. An empty argument is kept
  // as an empty string.
  for (size_t nul = bytes.find('\0'); nul != std::string::npos; nul = bytes.find('\0', start)) {
    arguments.push_back(bytes.substr(start, nul - start));
    start = nul + 1;
  }
  return arguments;
}

TEST(QtSystem, StartsARealViewerThatReceivesEachPathWhole) {
  ScratchFolder scratch(std::filesystem::temp_directory_path());
  // Program, work folder and print file all in folders whose names a command line would split
  // or hand to a shell as a second command.
  const std::string exeFolder = scratch.In("program files & more");
  const std::string userData = scratch.In("user data");
  std::filesystem::create_directories(exeFolder);
  std::filesystem::create_directories(userData);
  // The recorder is copied under the viewer's name because ViewerCommand looks for that name in
  // the executable's folder. Its record is read from the same folder below.
  std::filesystem::copy_file(ARGUMENT_RECORDER, exeFolder + "/" + kViewerProgramName);
  const std::string printFile = scratch.In("~KV report & stem.prn");
  WriteText(printFile, "x");
  // The double quotes would vanish or split the argument if anything on the way parsed the command
  // again.
  const ViewerNames names{"\"擁壁\" A.kvx - 計算書", scratch.In("\"擁壁\" A_計算書.pdf"), ""};

  QtSystem system;
  ASSERT_TRUE(
      system.Shell(ViewerCommand(exeFolder, userData, printFile, names), kNormalWindow, false));
  EXPECT_EQ(WaitForArguments(exeFolder + "/arguments.rec"),
            (std::vector<std::string>{"/INI=" + userData, "/TITLE=" + names.Title,
                                      "/PDFNAME=" + names.PdfFile, "--", printFile}));

  EXPECT_FALSE(system.Shell({scratch.In("no such viewer"), {}}))
      << "a missing program is told to the caller, not started";
  EXPECT_FALSE(system.Shell({scratch.In("no such viewer"), {}}, kNormalWindow, true))
      << "nor waited for";
}

TEST(QtSystem, WaitsForTheProgramToEndOnlyWhenAsked) {
  ScratchFolder scratch(std::filesystem::temp_directory_path());
  const std::string done = scratch.In("done");
  // A program that takes a while, then leaves a file behind.
  const ProgramCommand slow{"/bin/sh", {"-c", "sleep 0.4; : > \"$0\"", done}};
  QtSystem system;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(system.Shell(slow, kNormalWindow, false));
  // The limit lies below the script's 0.4 s sleep, so a call that waited for the end could not
  // pass.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300))
      << "not waited for: back at once";
  EXPECT_FALSE(std::filesystem::exists(done));
  // The first run has to finish before its file is removed. Otherwise it could create the file
  // during the second run, and the last check would pass even if Shell had not waited.
  for (int i = 0; i < 300 && !std::filesystem::exists(done); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::filesystem::remove(done);

  ASSERT_TRUE(system.Shell(slow, kNormalWindow, true));
  EXPECT_TRUE(std::filesystem::exists(done)) << "waited for: back only once it has ended";
}

// What a viewer is handed (its files) is held until it says that it has read it, or until it ends,
// never beyond: a line of its own output that is not the one agreed counts for nothing. The exit
// waits for a viewer still reading, a bounded time.
TEST(QtSystem, HoldsWhatTheViewerWasHandedUntilItSaysItHasReadIt) {
  // Each stand-in keeps nothing of this test's own output open, so that the test ends with it.
  const std::string said = std::string("exec 2>/dev/null; printf '%s\\n' 'Paxolet: warming up' '") +
                           kViewerReadLine + "'; ";
  // The first script prints the agreed line and then sleeps 2 s, so a release within 1.5 s must
  // come from the line. The second prints only another line and ends after 0.3 s, so a release
  // before 300 ms would mean that the wrong line had counted.
  const struct {
    std::string script;
    int notBeforeMs, withinMs;
    const char* catches;
  } cases[] = {
      {said + "sleep 2", 0, 1500, "released at its line, while it goes on running (its window)"},
      {"exec 2>/dev/null; echo 'Paxolet: 印刷ファイルを読み込み'; sleep 0.3", 300, 2500,
       "released once it ended"},
  };
  for (const auto& c : cases) {
    QtSystem system;
    auto files = std::make_shared<int>(0);
    // The integer is only a token. Its sole owning pointer is moved into StartViewer, so the weak
    // pointer expires when the system lets go of it.
    const std::weak_ptr<int> held = files;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(system.StartViewer({"/bin/sh", {"-c", c.script}}, std::move(files)));
    EXPECT_FALSE(held.expired()) << c.catches << ": not before it has read them";
    // The test has no running event loop, so it handles pending events itself, and gives up after
    // 5 s so that a token never released fails the test instead of hanging it.
    while (!held.expired() && timer.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(held.expired()) << c.catches;
    EXPECT_LT(timer.elapsed(), c.withinMs) << c.catches;
    EXPECT_GE(timer.elapsed(), c.notBeforeMs) << c.catches;
    EXPECT_EQ(system.ViewersReading(), 0);
  }

  auto files = std::make_shared<int>(0);
  std::weak_ptr<int> held = files;
  // Held by a unique_ptr so that the destructor can be run, and timed, at a chosen moment. The 300
  // ms is the longest it may wait for a viewer still reading.
  auto exiting = std::make_unique<QtSystem>(std::chrono::milliseconds(300));
  ASSERT_TRUE(
      exiting->StartViewer({"/bin/sh", {"-c", "exec 2>/dev/null; sleep 2"}}, std::move(files)));
  EXPECT_EQ(exiting->ViewersReading(), 1);
  QElapsedTimer timer;
  timer.start();
  exiting.reset();
  // The viewer says nothing and sleeps 2 s, so a return between 250 and 1500 ms shows that the 300
  // ms limit ended the wait, not the viewer's own end. The lower bound leaves 50 ms of slack.
  EXPECT_GE(timer.elapsed(), 250) << "the exit waited for the viewer still reading";
  EXPECT_LT(timer.elapsed(), 1500) << "a bounded time";
  EXPECT_TRUE(held.expired()) << "and let go of its files then";

  ScratchFolder scratch(std::filesystem::temp_directory_path());
  // The earlier pointer was moved away, so a new token is made and watched for the start that
  // fails.
  files = std::make_shared<int>(0);
  held = files;
  QtSystem system;
  EXPECT_FALSE(system.StartViewer({scratch.In("no viewer here"), {}}, std::move(files)));
  EXPECT_TRUE(held.expired()) << "nothing started: nothing to hold";
}

}  // namespace
