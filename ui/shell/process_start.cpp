#include "ui/shell/process_start.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/number_text.h"
#include "print/viewer_handoff.h"

namespace {

// The number a text is, blanks around it allowed; nothing for a text that is no number.
std::optional<double> NumberInText(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(" \t");
  double number = 0;
  if (!number_text::Parse(std::string_view(text).substr(first, last - first + 1), number)) {
    return std::nullopt;
  }
  return number;
}

// The value of a numeric argument as a truth (not zero); nothing for one that is not numeric.
std::optional<bool> NumericTruth(const ShellArgument& value) {
  if (const double* number = std::get_if<double>(&value)) return *number != 0;
  if (const bool* truth = std::get_if<bool>(&value)) return *truth;
  const std::optional<double> number = NumberInText(std::get<std::string>(value));
  if (!number) return std::nullopt;
  return *number != 0;
}

}  // namespace

bool CSystem::Shell(const ProgramCommand& command, const std::optional<ShellArgument>& windowStyle,
                    const std::optional<ShellArgument>& waitForCompletion) {
  if (windowStyle && !NumericTruth(*windowStyle)) return false;
  bool wait = false;
  if (waitForCompletion) {
    const std::optional<bool> truth = NumericTruth(*waitForCompletion);
    if (!truth) return false;
    wait = *truth;
  }
  return Start(command, wait);
}

namespace {

// Starts command as a process of its own, not a child of this one (it is never waited for and
// outlives the program), its standard output the descriptor `out`. False, errno telling why, when
// it could not be started (its program missing or not executable).
bool StartDetached(const ProgramCommand& command, int out) {
  std::vector<std::string> words{command.Program};
  words.insert(words.end(), command.Arguments.begin(), command.Arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int failure[2];  // the exec's failure, told back by the started process
  if (::pipe2(failure, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    // Only calls that are safe after a fork of a program with threads, down to the exec; the
    // middle process ends at once, so the viewer is nobody's child here.
    ::close(failure[0]);
    const pid_t viewer = ::fork();
    if (viewer != 0) ::_exit(viewer < 0 ? 1 : 0);
    ::setsid();
    // The viewer inherits its standard output (a copy made by dup2 is kept across the exec).
    if (out == STDOUT_FILENO) {
      ::fcntl(out, F_SETFD, 0);
    } else {
      ::dup2(out, STDOUT_FILENO);
    }
    ::execv(argv[0], argv.data());
    const int err = errno;
    [[maybe_unused]] const ssize_t told = ::write(failure[1], &err, sizeof err);
    ::_exit(127);
  }
  const int forkError = errno;
  ::close(failure[1]);
  int status = 0;
  while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n = 0;
  do {
    n = child > 0 ? ::read(failure[0], &err, sizeof err) : 0;
  } while (n < 0 && errno == EINTR);
  ::close(failure[0]);
  if (child < 0) {
    errno = forkError;
    return false;
  }
  if (n == static_cast<ssize_t>(sizeof err)) {
    errno = err;
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    errno = EAGAIN;  // the viewer's own process could not be made
    return false;
  }
  return true;
}

}  // namespace

// A started viewer whose standard output is read until it says that it has read its files, or
// ends: what it was handed is held until then.
struct QtSystem::ViewerWatch {
  int fd = -1;  // the pipe's end this program reads, non-blocking
  std::shared_ptr<const void> keep;
  std::string pending;  // what came after the last line end
  std::unique_ptr<QSocketNotifier> notifier;

  bool Reading() const { return fd >= 0; }

  // Reads what the viewer wrote; lets go of `keep` once its line came or it ended.
  void Read() {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) return;  // more later
      if (n <= 0) return Done();             // ended (or the pipe failed): nothing reads any more
      pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end = pending.find('\n'); end != std::string::npos;
           end = pending.find('\n')) {
        const bool read = std::string_view(pending).substr(0, end) == kViewerReadLine;
        pending.erase(0, end + 1);
        if (read) return Done();
      }
      // A line without an end is no line of ours; what it holds is not kept without bound.
      if (pending.size() > sizeof buffer) pending.clear();
    }
  }

  void Done() {
    if (notifier) notifier->setEnabled(false);
    ::close(fd);
    fd = -1;
    keep.reset();
  }
};

QtSystem::QtSystem(std::chrono::milliseconds readWait) : readWait_(readWait) {}

QtSystem::~QtSystem() {
  // The viewers started last may still be reading: their files go only once they have, or the
  // wait is over.
  const auto deadline = std::chrono::steady_clock::now() + readWait_;
  for (const std::unique_ptr<ViewerWatch>& watch : watches_) {
    while (watch->Reading()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{watch->fd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) > 0) watch->Read();
    }
    if (watch->Reading()) watch->Done();
  }
}

bool QtSystem::StartViewer(const ProgramCommand& command, std::shared_ptr<const void> keep) {
  // Viewers done before: their watches go now, never from within their own notification.
  std::erase_if(watches_, [](const std::unique_ptr<ViewerWatch>& w) { return !w->Reading(); });
  int output[2];
  if (::pipe2(output, O_CLOEXEC) != 0) return false;
  const bool started = StartDetached(command, output[1]);
  ::close(output[1]);
  if (!started) {
    ::close(output[0]);
    return false;
  }
  ::fcntl(output[0], F_SETFL, ::fcntl(output[0], F_GETFL) | O_NONBLOCK);
  auto watch = std::make_unique<ViewerWatch>();
  watch->fd = output[0];
  watch->keep = std::move(keep);
  watch->notifier = std::make_unique<QSocketNotifier>(output[0], QSocketNotifier::Read);
  ViewerWatch* w = watch.get();
  QObject::connect(watch->notifier.get(), &QSocketNotifier::activated, [w] {
    if (w->Reading()) w->Read();
  });
  watches_.push_back(std::move(watch));
  return true;
}

int QtSystem::ViewersReading() const {
  return static_cast<int>(
      std::count_if(watches_.begin(), watches_.end(), [](const auto& w) { return w->Reading(); }));
}

bool QtSystem::Start(const ProgramCommand& command, bool wait) {
  QStringList arguments;
  for (const std::string& a : command.Arguments) arguments << QString::fromStdString(a);
  const QString program = QString::fromStdString(command.Program);
  if (!wait) return QProcess::startDetached(program, arguments);
  QProcess process;
  // Its output goes where the program's goes, not into a buffer that nobody reads.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted(-1)) return false;
  process.waitForFinished(-1);
  return true;
}

ViewerNames ReportViewerNames(const std::string& inputFile, const std::string& what,
                              const std::string& untitledFolder, const CInpJyoken& conditions) {
  const std::filesystem::path file(inputFile);
  const std::string name = inputFile.empty() ? "無題" : file.filename().string();
  const std::string stem = inputFile.empty() ? "無題" : file.stem().string();
  const std::filesystem::path folder =
      inputFile.empty() ? std::filesystem::path(untitledFolder) : file.parent_path();
  return {name + " - " + what, (folder / (stem + "_" + what + ".pdf")).string(),
          HasDesignTitle(conditions) ? conditions.Title : std::string()};
}

ProgramCommand ViewerCommand(const std::string& exeFolder, const std::string& userDataFolder,
                             const std::string& printFile, const ViewerNames& names) {
  // The print file after "--": a path beginning with "-" or "/TITLE=" is a path all the same.
  std::vector<std::string> arguments{"/INI=" + userDataFolder, "/TITLE=" + names.Title,
                                     "/PDFNAME=" + names.PdfFile};
  if (!names.PdfTitle.empty()) arguments.push_back("/PDFTITLE=" + names.PdfTitle);
  arguments.push_back("--");
  arguments.push_back(printFile);
  return {exeFolder + "/" + kViewerProgramName, arguments};
}

std::string ViewerStartFailure(const ProgramCommand& command) {
  std::string reason;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(command.Program, error);
  if (!std::filesystem::exists(status)) {
    reason = "このﾌｧｲﾙがありません。";
  } else if (!std::filesystem::is_regular_file(status)) {
    reason = "このﾊﾟｽはﾌﾟﾛｸﾞﾗﾑのﾌｧｲﾙではありません。";
  } else if (::access(command.Program.c_str(), X_OK) != 0) {
    reason = "このﾌｧｲﾙには実行が許可されていません。";
  }
  return "印刷ﾌﾟﾚﾋﾞｭｰ（" + std::string(kViewerProgramName) + "）を起動できませんでした。\n" +
         command.Program + (reason.empty() ? "" : "\n" + reason);
}
