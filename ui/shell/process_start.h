// Starting another program, and the one program the system starts: the print viewer. The program
// and each of its arguments reach the system separately, never as one command line that a shell
// would split again, so a blank, a quote or an "&" in a path stays inside its argument; the
// viewer's options come first and its print file after "--", so that no path is taken for an
// option. The files handed to the viewer are kept until it has read them (print/viewer_handoff.h).
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class CInpJyoken;

struct ProgramCommand {
  std::string Program;                 // full path of the executable
  std::vector<std::string> Arguments;  // each one argument of the started program, as it stands
};

// A value as a caller hands it to CSystem::Shell: a number, a Boolean or a text.
using ShellArgument = std::variant<double, bool, std::string>;

// Process start behind one small interface: QProcess in the program, a recording fake in tests.
class CSystem {
 public:
  virtual ~CSystem() = default;

  // Starts command. windowStyle, when given, must be numeric (a number, a Boolean, or a text that
  // is a number such as "1"), or nothing is started; the started program opens its window its own
  // way whatever the value. waitForCompletion, when given, must be a number, a Boolean or a text
  // that is a number, or nothing is started; true (not zero) waits, without a time limit, until
  // the program has ended, blocking the caller meanwhile; missing or false returns at once. False
  // when nothing was started: an argument refused, or a program that could not be started.
  bool Shell(const ProgramCommand& command,
             const std::optional<ShellArgument>& windowStyle = std::nullopt,
             const std::optional<ShellArgument>& waitForCompletion = std::nullopt);

  // Starts the print viewer on command, not waited for. `keep` (the files it is handed) is held
  // until the viewer has read them: it said so on its standard output (kViewerReadLine), or it
  // has ended; at the latest until this object goes. False when nothing was started; keep is then
  // let go at once.
  virtual bool StartViewer(const ProgramCommand& command, std::shared_ptr<const void> keep) = 0;

 protected:
  // Starts the program; with wait, returns only once it has ended. False when it could not be
  // started.
  virtual bool Start(const ProgramCommand& command, bool wait) = 0;
};

// How long the program, at its exit, waits at most for started viewers that have not yet said that
// they have read their files: reading takes them a fraction of a second.
inline constexpr std::chrono::milliseconds kViewerReadWait{5000};

class QtSystem : public CSystem {
 public:
  // readWait: how long the exit waits for viewers still reading (kViewerReadWait).
  explicit QtSystem(std::chrono::milliseconds readWait = kViewerReadWait);
  // Waits for the viewers still reading, readWait at most, then lets go of what they were handed.
  ~QtSystem() override;
  QtSystem(const QtSystem&) = delete;
  QtSystem& operator=(const QtSystem&) = delete;

  // The viewer starts as a process of its own (it outlives the program), its standard output a
  // pipe this object reads, in the window's event loop, until the viewer's line or its end.
  bool StartViewer(const ProgramCommand& command, std::shared_ptr<const void> keep) override;
  // How many started viewers have not yet said that they have read their files (nor ended).
  int ViewersReading() const;

 protected:
  bool Start(const ProgramCommand& command, bool wait) override;

 private:
  struct ViewerWatch;
  std::chrono::milliseconds readWait_;
  std::vector<std::unique_ptr<ViewerWatch>> watches_;
};

// The window style the print viewer is started with: a normal window.
inline constexpr double kNormalWindow = 1;

// File name of the print viewer, beside the program's executable.
inline constexpr char kViewerProgramName[] = "Paxolet";

// How the viewer calls the report it shows: its window's title, the PDF file its export suggests
// and the title of that PDF ("" the window's).
struct ViewerNames {
  std::string Title;
  std::string PdfFile;
  std::string PdfTitle;
};

// The names of the report `what` ("計算書", "結果一覧") of the design in inputFile: for
// "/w/擁壁A.kvx" the title "擁壁A.kvx - 計算書" and the PDF "/w/擁壁A_計算書.pdf" beside the
// design; a design never saved ("") is "無題", its PDF in untitledFolder. The PDF is titled by the
// design's 件名 where it has one (HasDesignTitle), else as the window.
ViewerNames ReportViewerNames(const std::string& inputFile, const std::string& what,
                              const std::string& untitledFolder, const CInpJyoken& conditions);

// The print viewer in exeFolder on printFile, with the per-user work folder as "/INI=<folder>", and
// the names as "/TITLE=<title>", "/PDFNAME=<pdf file>" and, when there is one, "/PDFTITLE=<title>",
// then "--" and the print file.
ProgramCommand ViewerCommand(const std::string& exeFolder, const std::string& userDataFolder,
                             const std::string& printFile, const ViewerNames& names);

// The message of a print viewer that could not be started: that it was not started, where it was
// looked for (command.Program), and why when the file there tells it (missing, no file, not
// executable).
std::string ViewerStartFailure(const ProgramCommand& command);
