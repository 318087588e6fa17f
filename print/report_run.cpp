#include "print/report_run.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>

#include "core/cp932.h"
#include "core/run_time_error.h"

namespace basResOutPrn {
namespace {

// Room for one more file in a run's list; error 9 when it is full (the list stays as it was).
void RequireRoom(const std::vector<std::string>& list) {
  if (list.size() >= static_cast<std::size_t>(kMaxPrintFiles)) {
    throw RunTimeError(kErrSubscriptOutOfRange, "too many files in one report run");
  }
}

}  // namespace

bool NameableInReport(const std::string& folder) {
  std::string folderCp932;
  // The names made in it ("~KV…" and a few letters and digits) are ASCII; the viewer opens each
  // file by the path it reads back.
  return cp932::TryEncodeExactly(folder, folderCp932);
}

const HeldFolder& ReportRun::HeldFolderOrTemp() {
  if (!folder_) {
    const std::string temp = Win32API::TempFolder();
    folder_ = HeldFolder::Open(temp);
    if (!folder_) throw RunTimeError(kErrInvalidCall, temp + ": " + std::strerror(errno));
  }
  return *folder_;
}

void ReportRun::NewPrintFile() {
  // The file written before is dropped first: when no new one can be made, no writer appends to
  // the old one.
  const long linesPerPage = print_.LinesPerPage();
  print_ = PrintFile();
  print_.SetLinesPerPage(linesPerPage);
  RequireRoom(printFiles_);
  const Win32API::OpenTempFile file =
      HeldFolderOrTemp().NewOpenFile(Win32API::kTempFilePrefix, ".tmp");
  printFiles_.push_back(file.Path);
  print_ = PrintFile(file.Path, file.Identity, std::make_unique<TextFileWriter>(file.Descriptor));
  print_.SetLinesPerPage(linesPerPage);
}

std::string ReportRun::WriteNewFigureFile(std::string_view bytes) {
  RequireRoom(figureFiles_);
  figureFiles_.push_back(HeldFolderOrTemp().NewFileWith(Win32API::kTempFilePrefix, ".tmp", bytes));
  return figureFiles_.back();
}

}  // namespace basResOutPrn
