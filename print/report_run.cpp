#include "print/report_run.h"

#include <cstddef>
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
  // The names made in it ("~KV…" and a few letters and digits) are ASCII.
  return cp932::TryEncode(folder, folderCp932);
}

void ReportRun::NewPrintFile() {
  // The file written before is dropped first: when no new one can be made, no writer appends to
  // the old one.
  const long linesPerPage = print_.LinesPerPage();
  print_ = PrintFile();
  print_.SetLinesPerPage(linesPerPage);
  RequireRoom(printFiles_);
  const Win32API::OpenTempFile file = Win32API::NewOpenTempFile();
  printFiles_.push_back(file.Path);
  print_ = PrintFile(file.Path, file.Identity, std::make_unique<TextFileWriter>(file.Descriptor));
  print_.SetLinesPerPage(linesPerPage);
}

std::string ReportRun::WriteNewFigureFile(std::string_view bytes) {
  RequireRoom(figureFiles_);
  figureFiles_.push_back(Win32API::NewTempFileWith(bytes));
  return figureFiles_.back();
}

}  // namespace basResOutPrn
