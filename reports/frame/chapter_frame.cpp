#include "reports/frame/chapter_frame.h"

#include <cstddef>

#include "core/run_time_error.h"
#include "print/report_writer.h"

namespace chapter_frame {

bool RunWriter(ReportRun& run, long linesPerPage, const std::function<void()>& body) {
  run.gLinesPerPage = linesPerPage;
  try {
    body();
    basResOutPrn::ClosePrintFile(run);
    return true;
  } catch (const RunTimeError&) {
    run.gPrnFileNo.reset();  // closes the file as it stands; the next writer opens it again
    return false;
  }
}

Verdict UpperLimitVerdict(bool passes) {
  return passes ? Verdict{"≦", "OK"} : Verdict{"＞", "OUT"};
}

Verdict SafetyFactorVerdict(bool passes) {
  return passes ? Verdict{"≧", "OK"} : Verdict{"＜", "OUT"};
}

Section::Section(ReportRun& run, const std::string& key) : run_(run) {
  basResOutPrn::LoadTemplate(run_, run_.TemplatePath, key, levels_, texts_);
  basResOutPrn::OpenPrintFile(run_);
}

void Section::Close() { basResOutPrn::FlushPrintFile(run_); }

void Section::Emit(long lines, std::function<void()> write) {
  if (!holding_) {
    write();
    return;
  }
  held_.push_back(std::move(write));
  heldLines_ += lines;
}

void Section::Verbatim(long index) {
  Emit(1, [this, index] {
    basResOutPrn::PrintLinePrefix(run_, levels_.at(index));
    basResOutPrn::PrintLine(run_, texts_.at(index));
  });
}

void Section::Filled(long index, std::initializer_list<double> values,
                     std::initializer_list<std::string> texts) {
  // The slots are set when the line is written, so that held lines fill as they would at once.
  Emit(1, [this, index, v = std::vector<double>(values), t = std::vector<std::string>(texts)] {
    FilledNow(index, v, t);
  });
}

void Section::FilledNow(long index, const std::vector<double>& values,
                        const std::vector<std::string>& texts) {
  std::size_t slot = 1;
  for (double v : values) values_.at(slot++) = v;
  slot = 1;
  for (const std::string& t : texts) strs_.at(slot++) = t;
  basResOutPrn::PrintTemplateLine(run_, levels_.at(index), texts_.at(index), values_, strs_);
}

void Section::FilledVerdict(long index, std::initializer_list<double> values,
                            const Verdict& verdict) {
  Filled(index, values, {verdict.Mark, verdict.Text});
}

void Section::Blank(long n) {
  Emit(n, [this, n] { basResOutPrn::PrintBlankLines(run_, n); });
}

void Section::FormFeed() {
  if (holding_) throw RunTimeError(kErrInvalidCall, "a page break inside lines kept together");
  basResOutPrn::PrintFormFeed(run_);
}

void Section::FigureRefLine(const std::string& pageFile, double heightMm, long tailIndent) {
  const long lines = basResOutPrn::FigureLines(heightMm);
  if (!holding_ && run_.gPageLineCount > 0 && run_.gPageLineCount + lines > run_.gLinesPerPage) {
    FormFeed();
  }
  Emit(lines, [this, pageFile, lines, tailIndent] {
    basResOutPrn::PrintFigureRefLine(run_, pageFile, tailIndent);
    run_.gPageLineCount += lines - 1;
  });
}

void Section::KeptTogether(const std::function<void()>& lines) {
  if (holding_) throw RunTimeError(kErrInvalidCall, "lines kept together inside others");
  holding_ = true;
  try {
    lines();
  } catch (...) {
    holding_ = false;
    held_.clear();
    heldLines_ = 0;
    throw;
  }
  holding_ = false;
  std::vector<std::function<void()>> held = std::move(held_);
  const long count = heldLines_;
  held_.clear();
  heldLines_ = 0;
  if (run_.gPageLineCount > 0 && run_.gPageLineCount + count > run_.gLinesPerPage) FormFeed();
  for (const auto& write : held) write();
}

}  // namespace chapter_frame
