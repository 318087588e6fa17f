#include "print/report_run.h"

#include <cstddef>
#include <utility>

#include "core/cp932.h"
#include "core/run_time_error.h"
#include "print/print_file_format.h"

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

std::vector<std::string> ReportRun::TakeFigureFiles() { return std::exchange(figureFiles_, {}); }

std::string ReportRun::NewPrintFile() {
  RequireRoom(printFiles_);
  // The previous one was written out by its writers' ClosePrintFile.
  newestPrintFile_.reset();
  newestPrintFilePath_.clear();
  const Win32API::OpenTempFile file = Win32API::NewOpenTempFile();
  printFiles_.push_back(file.Path);
  printFileIdentities_.push_back(file.Identity);
  newestPrintFile_ = std::make_unique<TextFileWriter>(file.Descriptor);
  newestPrintFilePath_ = file.Path;
  return file.Path;
}

void ReportRun::ReleasePrintFile() {
  ClosePrintFile();
  std::unique_ptr<TextFileWriter> file = std::move(newestPrintFile_);
  newestPrintFilePath_.clear();
  if (file) file->Close();
}

std::string ReportRun::NewFigureFileName() {
  RequireRoom(figureFiles_);
  figureFiles_.push_back(Win32API::NewTempFileName());
  return figureFiles_.back();
}

std::string ReportRun::WriteNewFigureFile(std::string_view bytes) {
  RequireRoom(figureFiles_);
  figureFiles_.push_back(Win32API::NewTempFileWith(bytes));
  return figureFiles_.back();
}

void ReportRun::OpenPrintFile() {
  if (openFile_ && openFilePath_ == printFile_) return;
  ClosePrintFile();
  if (newestPrintFile_ && newestPrintFilePath_ == printFile_) {
    openFile_ = std::move(newestPrintFile_);
  } else {
    openFile_ = std::make_unique<TextFileWriter>(printFile_, TextFileWriter::Mode::Append);
  }
  openFilePath_ = printFile_;
}

void ReportRun::ClosePrintFile() {
  if (!openFile_) return;
  // Taken out of the run first: a failed close must not leave a half-closed file behind.
  std::unique_ptr<TextFileWriter> file = std::move(openFile_);
  if (!newestPrintFile_ && !newestPrintFilePath_.empty() && openFilePath_ == newestPrintFilePath_) {
    file->Flush();
    newestPrintFile_ = std::move(file);
    return;
  }
  file->Close();
}

void ReportRun::AbandonNewestPrintFile() { newestPrintFile_.reset(); }

TextFileWriter& ReportRun::OpenFile() {
  if (!openFile_) throw RunTimeError(kErrBadFileName, "no print file is open");
  return *openFile_;
}

void ReportRun::AppendFormFeed() {
  try {
    if (newestPrintFile_ && newestPrintFilePath_ == printFile_) {
      newestPrintFile_->WriteBytes(std::string(1, kFormFeed));
      newestPrintFile_->Flush();
      return;
    }
    TextFileWriter file(printFile_, TextFileWriter::Mode::Append);
    file.WriteBytes(std::string(1, kFormFeed));
    file.Close();
  } catch (const RunTimeError&) {
    // A combined file without this break still holds every chapter; the viewer shows it as is.
  }
}

}  // namespace basResOutPrn
