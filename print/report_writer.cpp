#include "print/report_writer.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/run_time_error.h"
#include "core/win32_api.h"
#include "print/heading_numbering.h"

namespace basResOutPrn {
namespace {

constexpr char kFormFeed = '\x0C';
constexpr const char* kFigureTail = "?FG;000;000;";

TextFileWriter& OpenFile(ReportRun& run) {
  if (!run.gPrnFileNo) throw RunTimeError(kErrBadFileName, "no print file is open");
  return *run.gPrnFileNo;
}

// Blanks of a heading level's margin. A negative margin from a hand-edited settings file indents
// by nothing rather than failing every chapter.
std::string MarginBlanks(const ReportRun& run, long level, long extra = 0) {
  if (level < 1 || level > kHeadingLevels) {
    throw RunTimeError(kErrSubscriptOutOfRange, "heading level outside 1-5");
  }
  const long n = run.gHeadingMargin[level] + extra;
  return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' ');
}

// Room for one more file in a run's list; error 9 when it is full (the list stays as it was).
void RequireRoom(const std::vector<std::string>& list) {
  if (list.size() >= static_cast<std::size_t>(kMaxPrintFiles)) {
    throw RunTimeError(kErrSubscriptOutOfRange, "too many files in one report run");
  }
}

}  // namespace

std::string NewPrintFile(ReportRun& run) {
  RequireRoom(run.gPrnFiles);
  // The previous one was written out by its writers' ClosePrintFile.
  run.NewestPrintFile.reset();
  run.NewestPrintFilePath.clear();
  const Win32API::OpenTempFile file = Win32API::NewOpenTempFile();
  run.gPrnFiles.push_back(file.Path);
  run.NewestPrintFile = std::make_unique<TextFileWriter>(file.Descriptor);
  run.NewestPrintFilePath = file.Path;
  return file.Path;
}

void ReleasePrintFile(ReportRun& run) {
  ClosePrintFile(run);
  std::unique_ptr<TextFileWriter> file = std::move(run.NewestPrintFile);
  run.NewestPrintFilePath.clear();
  if (file) file->Close();
}

std::string NewFigureFileName(ReportRun& run) {
  RequireRoom(run.gFigFiles);
  run.gFigFiles.push_back(Win32API::NewTempFileName());
  return run.gFigFiles.back();
}

std::string WriteNewFigureFile(ReportRun& run, std::string_view bytes) {
  RequireRoom(run.gFigFiles);
  run.gFigFiles.push_back(Win32API::NewTempFileWith(bytes));
  return run.gFigFiles.back();
}

void OpenPrintFile(ReportRun& run) {
  if (run.gPrnFileNo && run.gPrnFileNoPath == run.gPrnFile) return;
  ClosePrintFile(run);
  if (run.NewestPrintFile && run.NewestPrintFilePath == run.gPrnFile) {
    run.gPrnFileNo = std::move(run.NewestPrintFile);
  } else {
    run.gPrnFileNo = std::make_unique<TextFileWriter>(run.gPrnFile, TextFileWriter::Mode::Append);
  }
  run.gPrnFileNoPath = run.gPrnFile;
}

void ClosePrintFile(ReportRun& run) {
  if (!run.gPrnFileNo) return;
  // Taken out of the run first: a failed close must not leave a half-closed file behind.
  std::unique_ptr<TextFileWriter> file = std::move(run.gPrnFileNo);
  if (!run.NewestPrintFile && !run.NewestPrintFilePath.empty() &&
      run.gPrnFileNoPath == run.NewestPrintFilePath) {
    file->Flush();
    run.NewestPrintFile = std::move(file);
    return;
  }
  file->Close();
}

void PrintLinePrefix(ReportRun& run, long level) {
  TextFileWriter& file = OpenFile(run);
  std::string label;
  if (run.gNumberingMethod != 0 && level != 0) label = NextHeadingLabel(run, level);
  std::string prefix;
  switch (level) {
    case 1:
      prefix = MarginBlanks(run, 1) + "?R1" + label;
      break;
    case 2:
      prefix = MarginBlanks(run, 2) + "?R2" + label;
      break;
    case 3:
    case 4:
    case 5:
      prefix = MarginBlanks(run, level) + label;
      break;
    default:
      prefix = MarginBlanks(run, run.gHeadingLevel, 2) + label;
      break;
  }
  file.Write(prefix);
  ++run.gPageLineCount;
}

void PrintLine(ReportRun& run, std::string_view utf8) { OpenFile(run).WriteLine(utf8); }

void PrintLineCp932(ReportRun& run, std::string_view bytes) {
  TextFileWriter& file = OpenFile(run);
  file.WriteBytes(bytes);
  file.WriteBytes("\r\n");
}

void PrintBlankLines(ReportRun& run, long n) {
  TextFileWriter& file = OpenFile(run);
  for (long i = 1; i <= n; ++i) {
    ++run.gPageLineCount;
    file.WriteBytes("\r\n");
  }
}

void PrintFormFeed(ReportRun& run) {
  OpenFile(run).WriteBytes(std::string(1, kFormFeed));
  run.gPageLineCount = 0;
}

void EnsureLinesLeft(ReportRun& run, long needed, long blanks) {
  if (run.gLinesPerPage - run.gPageLineCount < needed) {
    PrintFormFeed(run);
  } else {
    PrintBlankLines(run, blanks);
  }
}

void StartFirstPage(ReportRun& run) {
  run.gPageLineCount = 0;
  run.PageRanOver = false;
}

bool PageNearlyEmpty(const ReportRun& run) { return 4 * run.gPageLineCount < run.gLinesPerPage; }

bool FitsOnPage(const ReportRun& run, long lines) {
  return run.gPageLineCount <= 0 || run.gPageLineCount + lines <= run.gLinesPerPage;
}

void BreakFullPage(ReportRun& run) {
  if (run.gPageLineCount <= 0) return;
  PrintFormFeed(run);
  run.PageRanOver = true;
}

bool KeepLinesTogether(ReportRun& run, long lines) {
  if (FitsOnPage(run, lines) || PageNearlyEmpty(run)) return false;
  BreakFullPage(run);
  return true;
}

bool StartSectionPage(ReportRun& run) {
  const bool ranOverOnly = run.PageRanOver && 2 * run.gPageLineCount <= run.gLinesPerPage;
  if (run.gPageLineCount > 0 && (PageNearlyEmpty(run) || ranOverOnly)) return false;
  PrintFormFeed(run);
  run.PageRanOver = false;
  return true;
}

long FigureLines(double heightMm) {
  const double lines = std::ceil(heightMm / kPrintLinePitchMm);
  return lines > 1 ? static_cast<long>(lines) : 1;
}

void PrintFigureRefLine(ReportRun& run, std::string_view pageFile, long tailIndent) {
  // Encoded before the prefix so that a path CP932 cannot hold leaves no half line behind.
  const std::string restCp932 =
      cp932::Encode(pageFile) +
      std::string(tailIndent > 0 ? static_cast<std::size_t>(tailIndent) : 0, ' ') + kFigureTail;
  PrintLinePrefix(run, 0);
  OpenFile(run).WriteBytes(restCp932 + "\r\n");
}

void AppendFormFeed(ReportRun& run) {
  try {
    if (run.NewestPrintFile && run.NewestPrintFilePath == run.gPrnFile) {
      run.NewestPrintFile->WriteBytes(std::string(1, kFormFeed));
      run.NewestPrintFile->Flush();
      return;
    }
    TextFileWriter file(run.gPrnFile, TextFileWriter::Mode::Append);
    file.WriteBytes(std::string(1, kFormFeed));
    file.Close();
  } catch (const RunTimeError&) {
    // A combined file without this break still holds every chapter; the viewer shows it as is.
  }
}

}  // namespace basResOutPrn
