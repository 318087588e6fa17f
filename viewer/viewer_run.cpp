#include "viewer/viewer_run.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "print/viewer_handoff.h"
#include "viewer/report_document.h"
#include "viewer/report_dump.h"
#include "viewer/sheet_layout.h"
#include "viewer/sheet_output.h"
#include "viewer/viewer_services.h"
#include "viewer/viewer_window.h"

bool AnswerBeforeToolkit(const ViewerOptions& options, bool hasDisplay, bool errIsTerminal,
                         std::ostream& out, std::ostream& err, int& status) {
  if (options.Help) {
    out << kViewerUsage << "\n";
    status = 0;
    return true;
  }
  const bool window = options.Mode == ViewerMode::Window;
  if (!options.Error.empty()) {
    err << "Paxolet: " << options.Error << "\n" << kViewerUsage << "\n";
    status = kExitUsage;
    // From a terminal the words above are read there, and a box would hold that terminal until
    // it is acknowledged; started from the desktop, a box is the only place they are read.
    return !(window && hasDisplay && !errIsTerminal);
  }
  if (window && !hasDisplay) {
    err << "Paxolet: 画面（ディスプレイ）がないため表示できません。--pdf、--png または --dump で"
           "出力してください。\n"
        << kViewerUsage << "\n";
    status = kExitFailure;
    return true;
  }
  return false;
}

bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

namespace {

// What the viewer says when memory ran out: its inputs are bounded, but the system may still
// refuse what they need, and that must end in a message, never in an abort.
std::string OutOfMemory(const ViewerOptions& options) {
  return "メモリが足りないため、印刷ファイル " + options.PrintFile + " を扱えません。";
}

// Writes the PDF or the page images of a report read whole; what was written is listed on out, a
// failure on err.
int WriteOutput(const ViewerOptions& options, const std::vector<Sheet>& sheets,
                const ReportDocument& document, std::ostream& out, std::ostream& err) {
  std::string reason = "画面表示は出力モードではありません。";
  if (options.Mode == ViewerMode::Pdf) {
    if (WritePdf(options.OutPath, sheets, document, DocumentTitle(options), reason)) {
      out << options.OutPath << "\n";
      return 0;
    }
  } else if (options.Mode == ViewerMode::Png) {
    std::vector<std::string> written;
    if (WritePngs(options.OutPath, sheets, document, written, reason)) {
      for (const std::string& path : written) out << path << "\n";
      return 0;
    }
  }
  err << "Paxolet: " << reason << "\n";
  return kExitFailure;
}

}  // namespace

ReadReport ReadReportBeforeToolkit(const ViewerOptions& options,
                                   const std::string& styleFolder) try {
  ReadReport report;
  if (!options.Error.empty() || options.Help) return report;
  report.Document = std::make_unique<ReportDocument>();
  if (!LoadReportDocument(options.PrintFile, styleFolder, *report.Document, report.Problem)) {
    report.Document.reset();
  }
  return report;
} catch (const std::bad_alloc&) {
  return {nullptr, OutOfMemory(options)};
}

void SayReportRead() {
  // Whoever reads the line may be gone by now: the write then fails, and ends nothing.
  ::signal(SIGPIPE, SIG_IGN);
  const std::string line = std::string(kViewerReadLine) + "\n";
  for (std::size_t written = 0; written < line.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere >= 0) {
    ::dup2(nowhere, STDOUT_FILENO);
    ::close(nowhere);
  }
}

// Memory running out anywhere in laying out or writing ends with a message.
int RunOutputMode(const ViewerOptions& options, ReadReport report, std::ostream& out,
                  std::ostream& err) try {
  if (!options.Error.empty()) {
    err << "Paxolet: " << options.Error << "\n" << kViewerUsage << "\n";
    return kExitUsage;
  }
  if (!report.Document) {
    err << "Paxolet: " << report.Problem << "\n";
    return kExitFailure;
  }
  const ReportDocument& document = *report.Document;
  const std::vector<Sheet> sheets = LayOutSheets(document);
  if (options.Mode == ViewerMode::Dump) {  // the dump lists every problem itself
    out << DumpReport(document, sheets);
    return 0;
  }
  // A PDF or an image with a box where a figure belongs would pass for the report: no output.
  if (!document.FigureProblems.empty()) {
    err << "Paxolet: 図を読み込めないため出力しません。\n";
    for (const std::string& problem : document.FigureProblems) err << "  " << problem << "\n";
    return kExitFailure;
  }
  for (const std::string& problem : document.Problems) err << "Paxolet: 警告: " << problem << "\n";
  return WriteOutput(options, sheets, document, out, err);
} catch (const std::bad_alloc&) {
  err << "Paxolet: " << OutOfMemory(options) << "\n";
  return kExitFailure;
}

std::unique_ptr<ViewerWindow> OpenViewerWindow(const ViewerOptions& options, ReadReport report,
                                               ViewerServices& services, int& status) try {
  if (!options.Error.empty()) {
    services.ShowMessage(QString::fromStdString(options.Error + "\n" + kViewerUsage), nullptr);
    status = kExitUsage;
    return nullptr;
  }
  if (!report.Document) {
    services.ShowMessage(QString::fromStdString(report.Problem), nullptr);
    status = kExitFailure;
    return nullptr;
  }
  status = 0;
  return std::make_unique<ViewerWindow>(
      std::move(report.Document), services,
      ViewerSetup{options.Title, options.PdfName, options.IniFolder, options.PdfTitle});
} catch (const std::bad_alloc&) {
  services.ShowMessage(QString::fromStdString(OutOfMemory(options)), nullptr);
  status = kExitFailure;
  return nullptr;
}
