#include "viewer/viewer_run.h"

#include <QString>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "viewer/report_document.h"
#include "viewer/report_dump.h"
#include "viewer/sheet_layout.h"
#include "viewer/sheet_output.h"
#include "viewer/viewer_services.h"
#include "viewer/viewer_window.h"

namespace {

// What the viewer says when memory ran out: its inputs are bounded, but the system may still
// refuse what they need, and that must end in a message, never in an abort.
std::string OutOfMemory(const ViewerOptions& options) {
  return "メモリが足りないため、印刷ファイル " + options.PrintFile + " を扱えません。";
}

}  // namespace

// Memory running out anywhere in reading, laying out or writing ends with a message.
int RunOutputMode(const ViewerOptions& options, const std::string& styleFolder, std::ostream& out,
                  std::ostream& err) try {
  if (!options.Error.empty()) {
    err << "Paxolet: " << options.Error << "\n" << kViewerUsage << "\n";
    return kExitUsage;
  }
  ReportDocument document;
  std::string reason;
  if (!LoadReportDocument(options.PrintFile, styleFolder, document, reason)) {
    err << "Paxolet: " << reason << "\n";
    return kExitFailure;
  }
  const std::vector<Sheet> sheets = LayOutSheets(document);
  switch (options.Mode) {
    case ViewerMode::Dump:
      out << DumpReport(document, sheets);
      return 0;
    case ViewerMode::Pdf:
      if (!WritePdf(options.OutPath, sheets, document, reason)) break;
      out << options.OutPath << "\n";
      return 0;
    case ViewerMode::Png: {
      std::vector<std::string> written;
      if (!WritePngs(options.OutPath, sheets, document, written, reason)) break;
      for (const std::string& path : written) out << path << "\n";
      return 0;
    }
    case ViewerMode::Window:
      reason = "画面表示は出力モードではありません。";
      break;
  }
  err << "Paxolet: " << reason << "\n";
  return kExitFailure;
} catch (const std::bad_alloc&) {
  err << "Paxolet: " << OutOfMemory(options) << "\n";
  return kExitFailure;
}

std::unique_ptr<ViewerWindow> OpenViewerWindow(const ViewerOptions& options,
                                               const std::string& styleFolder,
                                               ViewerServices& services, int& status) try {
  if (!options.Error.empty()) {
    services.ShowMessage(QString::fromStdString(options.Error + "\n" + kViewerUsage), nullptr);
    status = kExitUsage;
    return nullptr;
  }
  auto document = std::make_unique<ReportDocument>();
  std::string reason;
  if (!LoadReportDocument(options.PrintFile, styleFolder, *document, reason)) {
    services.ShowMessage(QString::fromStdString(reason), nullptr);
    status = kExitFailure;
    return nullptr;
  }
  status = 0;
  return std::make_unique<ViewerWindow>(std::move(document), services);
} catch (const std::bad_alloc&) {
  services.ShowMessage(QString::fromStdString(OutOfMemory(options)), nullptr);
  status = kExitFailure;
  return nullptr;
}
