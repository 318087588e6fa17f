/*
 * Writes lines to an open file while counting them against the page length, and breaks pages from
 * that count. KeepLinesTogether, StartSectionPage and StartCasePage decide before the lines are
 * written; WriteLine and BlankLines only count and never break. The page length must therefore be
 * set before those decisions are asked for.
 */
#include "print/print_file.h"

#include <string>
#include <utility>

#include "core/run_time_error.h"
#include "print/print_file_format.h"

namespace basResOutPrn {

PrintFile::PrintFile(std::string path, const FileIdentity& identity,
                     std::unique_ptr<TextFileWriter> file)
    : path_(std::move(path)), identity_(identity), file_(std::move(file)) {}

void PrintFile::RequireOpen() const {
  if (!file_) throw RunTimeError(kErrBadFileName, "no print file is open");
}

void PrintFile::WriteLine(std::string_view prefixCp932, std::string_view textCp932, long lines) {
  RequireOpen();
  file_->WriteBytes(prefixCp932);
  file_->WriteBytes(textCp932);
  file_->WriteBytes("\r\n");
  pageLineCount_ += lines > 1 ? lines : 1;
}

void PrintFile::BlankLines(long n) {
  RequireOpen();
  for (long i = 1; i <= n; ++i) {
    file_->WriteBytes("\r\n");
    ++pageLineCount_;
  }
}

void PrintFile::BreakPage(bool ranOver) {
  RequireOpen();
  file_->WriteBytes(std::string_view(&kFormFeed, 1));
  pageLineCount_ = 0;
  pageRanOver_ = ranOver;
}

void PrintFile::BreakFullPage() {
  if (pageLineCount_ <= 0) return;
  BreakPage(true);
}

bool PrintFile::KeepLinesTogether(long lines, long blanksBefore) {
  // With 62 lines a page, 15 standing lines are nearly empty (60 < 62) and 16 are not (64).
  if (FitsOnPage(lines) || PageNearlyEmpty()) {
    if (pageLineCount_ > 0) BlankLines(blanksBefore);
    return false;
  }
  BreakFullPage();
  return true;
}

bool PrintFile::StartSectionPage() {
  // At 62 lines a page, up to 31 lines on a page that ran over let the section follow; 32 do not.
  const bool ranOverOnly = pageRanOver_ && 2 * pageLineCount_ <= linesPerPage_;
  if (pageLineCount_ > 0 && (PageNearlyEmpty() || ranOverOnly)) return false;
  BreakPage(false);
  return true;
}

bool PrintFile::StartCasePage(long lines) {
  if (pageLineCount_ > 0 && FitsOnPage(lines)) return false;
  // Lack of room alone does not force a break: a nearly empty page still takes the case.
  return StartSectionPage();
}

void PrintFile::WriteBytes(std::string_view bytes) {
  RequireOpen();
  file_->WriteBytes(bytes);
}

void PrintFile::WriteOut() {
  RequireOpen();
  file_->Flush();
}

void PrintFile::Close() {
  // Taken out first: a failed close leaves no half-closed file behind.
  const std::unique_ptr<TextFileWriter> file = std::move(file_);
  if (file) file->Close();
}

}  // namespace basResOutPrn
