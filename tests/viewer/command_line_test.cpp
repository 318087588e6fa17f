// The viewer's command line as the system builds it, split or whole, with the report's names, the
// output options and --help; and what is answered before the toolkit starts, which aborts without
// a display.
#include "viewer/command_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "viewer/viewer_run.h"

// Argument lists go through ParseCommandLine, and the ViewerOptions it returns are compared field
// by field or handed on to ReportTitle, DocumentTitle and AnswerBeforeToolkit. Those four tests
// stay in the test process and open no window. The last two start the built program as a child and
// judge it by its exit status and by what it wrote. The cases stand in tables whose rows fill the
// struct in field order, so a new field needs its value at the same place in the rows.
TEST(ViewerCommandLine, TakesTheFolderAndThePrintFileHoweverTheyArrive) {
  const struct {
    std::vector<std::string> args;
    ViewerMode mode;
    std::string out, ini, file;
    // Added to the failure message: the expectations sit in a loop, so the source line alone would
    // not tell which row failed.
    const char* catches;
  } cases[] = {
      {{"/INI=\"/home/u/.local/share/Tovimark/Brenholt\"", "/tmp/~KV1.tmp"},
       ViewerMode::Window,
       "",
       "/home/u/.local/share/Tovimark/Brenholt",
       "/tmp/~KV1.tmp",
       "the command as the system builds it: the folder loses its quotes"},
      {{"/INI=\"/home/a", "b/Brenholt\"", "/tmp/my", "report.tmp"},
       ViewerMode::Window,
       "",
       "/home/a b/Brenholt",
       "/tmp/my report.tmp",
       "a command line split at its blanks: the quoted folder and the path are joined again"},
      {{"/INI=/x", "/tmp/a b/~KV2.tmp"},
       ViewerMode::Window,
       "",
       "/x",
       "/tmp/a b/~KV2.tmp",
       "a path with blanks that arrives as one argument stays one path"},
      {{"/ini=/x", "\"/tmp/~KV3.tmp\""},
       ViewerMode::Window,
       "",
       "/x",
       "/tmp/~KV3.tmp",
       "the option in lower case; a quoted print file"},
      {{"--pdf", "out.pdf", "/tmp/f"}, ViewerMode::Pdf, "out.pdf", "", "/tmp/f", "--pdf"},
      {{"--png", "pages", "/tmp/f"}, ViewerMode::Png, "pages", "", "/tmp/f", "--png"},
      {{"/tmp/f", "--dump"}, ViewerMode::Dump, "", "", "/tmp/f", "an option after the file"},
      {{"--dump", "--", "-x", "/y"}, ViewerMode::Dump, "", "", "-x /y", "after --: the file"},
  };
  for (const auto& c : cases) {
    const ViewerOptions o = ParseCommandLine(c.args);
    // An empty Error means the command line was understood. The checks do not stop the loop, so
    // one run shows every field and row that differs.
    EXPECT_EQ(o.Error, "") << c.catches;
    EXPECT_EQ(o.Mode, c.mode) << c.catches;
    EXPECT_EQ(o.OutPath, c.out) << c.catches;
    EXPECT_EQ(o.IniFolder, c.ini) << c.catches;
    EXPECT_EQ(o.PrintFile, c.file) << c.catches;
  }
}

TEST(ViewerCommandLine, SaysWhatIsMissingOrContradictory) {
  const struct {
    std::vector<std::string> args;
    const char* catches;
  } cases[] = {
      {{}, "no print file"},
      {{"/INI=/x"}, "a folder but no print file"},
      {{"--dump"}, "an output mode without a print file"},
      {{"/tmp/f", "--png"}, "--png without its folder"},
      {{"--pdf", "a.pdf", "--png", "b", "/tmp/f"}, "two outputs at once"},
      {{"--bogus", "/tmp/f"}, "an unknown option was taken as a file name"},
      {{"/tmp/f", "-x"}, "also after the file"},
      {{"--PDF", "a.pdf", "/tmp/f"}, "options are written in lower case"},
  };
  for (const auto& c : cases) {
    // Only the presence of an error is checked, not its wording. A row should therefore hold just
    // one mistake: with --pdf and --png both folder, file and print file are given, so nothing but
    // the two outputs can be refused.
    EXPECT_NE(ParseCommandLine(c.args).Error, "") << c.catches;
  }
}

TEST(ViewerCommandLine, TakesTheReportsNamesAndTheRequestForHelp) {
  const struct {
    std::vector<std::string> args;
    std::string title, pdfName, file;
    bool help;
    const char* catches;
  } cases[] = {
      {{"/INI=/u", "/TITLE=擁壁A.kvx - 計算書", "/PDFNAME=/w/擁壁A_計算書.pdf", "/tmp/~KV1.tmp"},
       "擁壁A.kvx - 計算書",
       "/w/擁壁A_計算書.pdf",
       "/tmp/~KV1.tmp",
       false,
       "the command as the system builds it: each name one argument, blanks and all"},
      {{"/title=\"a", "b.kvx", "-", "結果一覧\"", "/tmp/x"},
       "a b.kvx - 結果一覧",
       "",
       "/tmp/x",
       false,
       "a quoted title split at its blanks is joined again"},
      {{"/TITLE=\"a.kvx - 計算書", "/PDFNAME=/w/\"a_計算書.pdf", "/tmp/y"},
       "\"a.kvx - 計算書",
       "/w/\"a_計算書.pdf",
       "/tmp/y",
       false,
       "a name that begins with a quote and never closes it takes no other argument"},
      {{"--help"}, "", "", "", true, "--help alone"},
      {{"-h", "/tmp/z"}, "", "", "/tmp/z", true, "-h"},
  };
  // Error is not compared here, so these rows do not tell whether a command line was also refused;
  // they check the names and the help flag alone.
  for (const auto& c : cases) {
    const ViewerOptions o = ParseCommandLine(c.args);
    EXPECT_EQ(o.Title, c.title) << c.catches;
    EXPECT_EQ(o.PdfName, c.pdfName) << c.catches;
    EXPECT_EQ(o.PrintFile, c.file) << c.catches;
    EXPECT_EQ(o.Help, c.help) << c.catches;
  }
  // One object is changed step by step from here on, and each expectation builds on the fields set
  // before it, so the order of these lines matters.
  ViewerOptions named;
  named.PrintFile = "/tmp/~KV9.tmp";
  EXPECT_EQ(ReportTitle(named), "~KV9.tmp") << "a window without a title: the print file's name";
  named.Mode = ViewerMode::Pdf;
  named.OutPath = "/w/擁壁A_計算書.pdf";
  // PrintFile is still ~KV9.tmp, so the title comes from OutPath, without its folder and its .pdf.
  EXPECT_EQ(ReportTitle(named), "擁壁A_計算書") << "a PDF of a temporary print file: the PDF's";
  named.PrintFile = "/w/擁壁A.prn";
  // OutPath is still set: the print file's own name goes before the PDF's, and it keeps its
  // extension.
  EXPECT_EQ(ReportTitle(named), "擁壁A.prn") << "a print file with a name of its own keeps it";
  named.Title = "擁壁A.kvx - 結果一覧";
  // A given Title goes before both file names, which are still set.
  EXPECT_EQ(ReportTitle(named), "擁壁A.kvx - 結果一覧");
  EXPECT_EQ(DocumentTitle(named), "擁壁A.kvx - 結果一覧") << "no 件名: the PDF as the window";

  // The design's 件名 titles the PDF, whatever the window is called; a blank one is none given.
  const ViewerOptions subject = ParseCommandLine(
      {"/TITLE=無題 - 計算書", "/PDFTITLE=もたれ式擁壁 H=4.6m", "/pdftitle=", "/tmp/~KV2.tmp"});
  // Both spellings fill the same field, so the empty second value wipes out the first and
  // DocumentTitle falls back to the window's title.
  EXPECT_EQ(subject.PdfTitle, "");
  EXPECT_EQ(DocumentTitle(subject), "無題 - 計算書") << "the last one given holds";
  const ViewerOptions titled =
      ParseCommandLine({"/TITLE=無題 - 計算書", "/PDFTITLE=もたれ式擁壁 H=4.6m", "/tmp/~KV2.tmp"});
  // The two titles are kept apart: /PDFTITLE changes what DocumentTitle returns but leaves Title
  // as given.
  EXPECT_EQ(titled.Title, "無題 - 計算書");
  EXPECT_EQ(titled.PdfTitle, "もたれ式擁壁 H=4.6m");
  EXPECT_EQ(titled.PrintFile, "/tmp/~KV2.tmp");
  EXPECT_EQ(DocumentTitle(titled), "もたれ式擁壁 H=4.6m");
}

TEST(ViewerCommandLine, HelpAndMistakesAreAnsweredWithoutAWindowWhereThereIsNone) {
  const struct {
    std::vector<std::string> args;
    bool hasDisplay;
    bool fromTerminal;  // standard error is a terminal
    // The expected return value: true when the answer is complete and the program can end with
    // status, false when the toolkit has to start, be it for a window, a box or an output mode.
    bool answered;
    int status;
    bool usageOut, usageErr;
    const char* catches;
  } cases[] = {
      {{"--help"}, false, true, true, 0, true, false, "--help: the usage on standard output"},
      {{"--help"}, true, false, true, 0, true, false, "--help with a display: the same, no window"},
      {{}, false, false, true, kExitUsage, false, true, "nothing named, no display: error, usage"},
      // Started from the desktop nobody reads standard error: a box says it as well.
      {{}, true, false, false, kExitUsage, false, true, "from the desktop: a box as well"},
      // From a terminal it is read there, and no box holds the terminal.
      {{}, true, true, true, kExitUsage, false, true, "from a terminal: no box"},
      {{"--bogus"}, true, true, true, kExitUsage, false, true, "an unknown option, the same"},
      {{"--pdf"}, true, false, true, kExitUsage, false, true, "an output mode: never a window"},
      {{"--bogus", "/tmp/a.prn"}, false, false, true, kExitUsage, false, true, "unknown option"},
      {{"/tmp/a.prn"}, false, true, true, kExitFailure, false, true, "a window without a display"},
      {{"/tmp/a.prn"}, true, true, false, 0, false, false, "a window on a display: toolkit starts"},
      {{"--dump", "/tmp/a.prn"}, false, true, false, 0, false, false, "output needs no display"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    // No row expects -1, so a status that was never set shows up in the comparison below.
    int status = -1;
    EXPECT_EQ(AnswerBeforeToolkit(ParseCommandLine(c.args), c.hasDisplay, c.fromTerminal, out, err,
                                  status),
              c.answered)
        << c.catches;
    // The start from the desktop returns false and still sets kExitUsage, because the error is
    // already written and only the box is left to show. The 0 in the last two rows is a filler
    // that is not compared.
    if (c.answered || c.usageErr) {
      EXPECT_EQ(status, c.status) << c.catches;
    }
    // Compared with a bool, so a usage text on the wrong stream fails as well as a missing one.
    EXPECT_EQ(out.str().find("使い方: Paxolet") != std::string::npos, c.usageOut) << c.catches;
    EXPECT_EQ(err.str().find("使い方: Paxolet") != std::string::npos, c.usageErr) << c.catches;
  }
}

// Run as a program from a terminal without a display, the viewer answers --help and a command line
// without a print file instead of aborting in the toolkit's platform plug-in.
TEST(ViewerProgram, AnswersHelpAndNoArgumentsWithoutADisplay) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Any of these inherited from the machine running the tests could give the viewer a platform to
  // start on, and the answer without a display would go untested.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    environment.remove(name);
  }
  const struct {
    QStringList args;
    int status;
    const char* said;  // on standard output for --help, on standard error otherwise
    const char* catches;
  } cases[] = {
      {{"--help"}, 0, "使い方: Paxolet", "--help"},
      {{}, kExitUsage, "印刷ファイルが指定されていません。", "no arguments"},
      {{"/tmp/report.prn"}, kExitFailure, "画面（ディスプレイ）がないため", "a window asked for"},
  };
  for (const auto& c : cases) {
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.start(QString::fromStdString(PAXOLET_EXE), c.args);
    // Stops the test when the viewer does not start or hangs for 20 seconds, since the exit status
    // and output read below mean nothing before it has ended.
    ASSERT_TRUE(viewer.waitForFinished(20000)) << c.catches;
    // An abort ends the process by a signal, which Qt reports as CrashExit; the exit code counts
    // only after a normal exit.
    EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit) << c.catches << ": no abort";
    EXPECT_EQ(viewer.exitCode(), c.status) << c.catches;
    const QByteArray said =
        c.status == 0 ? viewer.readAllStandardOutput() : viewer.readAllStandardError();
    EXPECT_TRUE(said.contains(c.said)) << c.catches << ": " << said.toStdString();
  }
}

// Run from a terminal on a display, a command line that was not understood is said there and ends
// with status 2 at once: no message box waits for an OK while the terminal waits for the box.
// Standard error is a pseudo-terminal here, the display the offscreen one.
TEST(ViewerProgram, AMistakeTypedAtATerminalIsAnsweredThereWithoutABox) {
  const struct {
    std::vector<std::string> args;
    const char* said;
    const char* catches;
  } cases[] = {
      {{"--bogus"}, "--bogus は使えないオプションです。", "an unknown option"},
      {{}, "印刷ファイルが指定されていません。", "no arguments"},
  };
  for (const auto& c : cases) {
    // The child gets the slave end as its standard error, so the viewer finds a terminal there;
    // the test reads what was written from the other end.
    int terminal = -1, slave = -1;
    ASSERT_EQ(::openpty(&terminal, &slave, nullptr, nullptr, nullptr), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(slave, STDERR_FILENO);
      ::close(slave);
      ::close(terminal);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      // The program name comes first and a null pointer ends the list, as execv expects. The
      // pointers lead into the strings of the case table, which stay in place until execv replaces
      // the process.
      std::vector<char*> argv{const_cast<char*>(PAXOLET_EXE)};
      for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(PAXOLET_EXE, argv.data());
      ::_exit(127);
    }
    ::close(slave);
    // A box would wait for ever: the viewer gets ten seconds, then it is ended.
    int status = 0;
    bool ended = false;
    for (int waited = 0; waited < 1000 && !ended; ++waited) {
      // With WNOHANG waitpid returns 0 while the child runs and its pid once it has ended. 1000
      // rounds of 10 ms make the ten seconds.
      ended = ::waitpid(child, &status, WNOHANG) == child;
      if (!ended) ::usleep(10000);
    }
    if (!ended) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
    }
    std::string said;
    char buffer[4096];
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    // Once the text is used up, read returns -1 instead of blocking, and the loop ends.
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    ::close(terminal);
    EXPECT_TRUE(ended) << c.catches << ": still waiting, in a message box";
    // A child killed after the wait did not exit by itself, so WIFEXITED is false; a failed execv
    // shows as 127. Both fail here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitUsage) << c.catches;
    // A terminal by default turns a line feed into a carriage return and a line feed, so pieces
    // within one line are looked for, not the whole text.
    EXPECT_NE(said.find(c.said), std::string::npos) << c.catches << ": " << said;
    EXPECT_NE(said.find("使い方: Paxolet"), std::string::npos) << c.catches;
  }
}
