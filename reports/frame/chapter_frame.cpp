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

void Section::Close() { basResOutPrn::ClosePrintFile(run_); }

void Section::Verbatim(long index) {
  basResOutPrn::PrintLinePrefix(run_, levels_.at(index));
  basResOutPrn::PrintLine(run_, texts_.at(index));
}

void Section::Filled(long index, std::initializer_list<double> values,
                     std::initializer_list<std::string> texts) {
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

void Section::Blank(long n) { basResOutPrn::PrintBlankLines(run_, n); }

void Section::FormFeed() { basResOutPrn::PrintFormFeed(run_); }

void Section::FigureRefLine(const std::string& pageFile) {
  basResOutPrn::PrintFigureRefLine(run_, pageFile);
}

}  // namespace chapter_frame
