#include "reports/frame/chapter_frame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>

#include "core/cp932.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "print/report_writer.h"
#include "print/template_line_observer.h"

namespace chapter_frame {

bool RunWriter(ReportRun& run, long linesPerPage, const std::function<void()>& body) {
  run.Print().SetLinesPerPage(linesPerPage);
  try {
    body();
    run.Print().WriteOut();
    return true;
  } catch (const RunTimeError&) {
    // What the writer wrote before it failed stays in the file; the next writer goes on after it.
    try {
      run.Print().WriteOut();
    } catch (const RunTimeError&) {
      // The writer has failed already; the chapter says so.
    }
    return false;
  }
}

Verdict PrintedVerdict(double printedValue, double printedLimit, Requirement requirement) {
  if (requirement == Requirement::AtMost) {
    return printedValue <= printedLimit ? Verdict{"≦", "OK"} : Verdict{"＞", "OUT"};
  }
  return printedValue >= printedLimit ? Verdict{"≧", "OK"} : Verdict{"＜", "OUT"};
}

void RequireCaseCount(long count, long most) {
  if (count > most)
    throw RunTimeError(kErrSubscriptOutOfRange, "more cases than a calculation makes");
}

void PrintCaseTitle(Section& s, long line, const std::string& title, std::size_t caseCount,
                    long blanks) {
  if (caseCount <= 1) return;
  s.Filled(line, {}, {title});
  if (blanks > 0) s.Blank(blanks);
}

namespace {

// Template line `lineCp932` with numeric field k printing decimals[k] decimals where its picture
// has fewer (in a table's column also a value the picture shows whole), or, asked Exactly, fewer
// where its picture has more. The field keeps its width when the value so printed fits in it; a
// wider one takes the blanks right before the field, as many as there are.
std::string WithDecimals(const std::string& lineCp932, const std::vector<int>& decimals,
                         const basResOutPrn::ValueSlots& values, FieldDecimals how) {
  std::string bytes = lineCp932;
  const std::vector<basResOutPrn::TemplateField> fields = basResOutPrn::FindNumericFields(bytes);
  // From the right, so that a widened field leaves the positions of those before it.
  for (std::size_t k = std::min(fields.size(), decimals.size()); k-- > 0;) {
    const basResOutPrn::TemplateField& f = fields[k];
    const std::size_t point = f.Picture.find('.');
    const int has = point == std::string::npos ? 0 : static_cast<int>(f.Picture.size() - point - 1);
    if (k + 1 >= values.size()) continue;
    const std::size_t fieldWidth = f.Picture.size();
    if (how == FieldDecimals::Exactly && decimals[k] >= 0 && decimals[k] < has &&
        fieldWidth >= static_cast<std::size_t>(decimals[k]) + 3) {
      // Fewer: the field's width, the value at its right; the picture starts with "#" still.
      const std::size_t d = static_cast<std::size_t>(decimals[k]);
      const std::string picture =
          d == 0 ? std::string(fieldWidth - 1, '#') + "0"
                 : std::string(fieldWidth - d - 2, '#') + "0." + std::string(d, '0');
      bytes.replace(static_cast<std::size_t>(f.Start - 1), fieldWidth, picture);
      continue;
    }
    if (decimals[k] <= has) continue;
    // A value the picture shows whole (a zero force, an entered length) keeps it, but in a
    // column that holds others with more digits.
    if (how == FieldDecimals::MoreWhereNeeded && AsPrinted(values[k + 1], has) == values[k + 1]) {
      continue;
    }
    const std::string fraction(static_cast<std::size_t>(decimals[k]), '0');
    // The value's own width: formatted in a picture wide enough for any, its blanks dropped.
    const std::string wide =
        basResOutPrn::FormatNumericField(values[k + 1], std::string(20, '#') + "0." + fraction);
    const std::size_t needed = wide.size() - wide.find_first_not_of(' ');
    // A picture starts with "#" (a leading "0" would not make a field).
    const std::size_t width = std::max({needed, f.Picture.size(), fraction.size() + 3});
    const std::string picture = std::string(width - fraction.size() - 2, '#') + "0." + fraction;
    const std::size_t start = static_cast<std::size_t>(f.Start - 1);
    // The blanks right before the field, but the one after the character before them: "= x",
    // never "=x", unless there was none.
    std::size_t taken = 0;
    while (taken < width - f.Picture.size() && start > taken + 1 &&
           bytes[start - taken - 1] == ' ' && bytes[start - taken - 2] == ' ') {
      ++taken;
    }
    // A field that found no blank before it keeps one from the word it follows ("cos 11.30993").
    const bool joins =
        taken == 0 && start > 0 && std::isalnum(static_cast<unsigned char>(bytes[start - 1]));
    bytes.replace(start - taken, taken + f.Picture.size(), (joins ? " " : "") + picture);
  }
  return bytes;
}

// The verdict of the check `check` on the line `lineCp932` (its pictures final) with the value
// slots `values`: each number as its field prints it.
Verdict CheckOnLine(std::string_view lineCp932, const basResOutPrn::ValueSlots& values,
                    const CheckFields& check) {
  const std::vector<basResOutPrn::TemplateField> fields =
      basResOutPrn::FindNumericFields(lineCp932);
  if (check.ValueField < 1 || check.LimitField < 1 || check.ValueField > fields.size() ||
      check.LimitField > fields.size() || check.LimitField >= values.size() ||
      check.ValueField >= values.size()) {
    throw RunTimeError(kErrSubscriptOutOfRange, "a check line without its value or limit field");
  }
  // A field overflowed into "*" shows no number to judge: the value itself is judged then.
  const auto printed = [&](std::size_t field) {
    const double v = values[field];
    return basResOutPrn::NumberAsPrinted(v, fields[field - 1].Picture).value_or(v);
  };
  double value = printed(check.ValueField);
  if (check.Value == Compared::Negated) value = -value;
  if (check.Value == Compared::Magnitude) value = std::fabs(value);
  return PrintedVerdict(value, printed(check.LimitField), check.Rule);
}

}  // namespace

double AsPrinted(double value, int decimals) { return basToolsStd::RoundHalfUp(value, decimals); }

int ExactDecimals(double value, int most) {
  // Relative to the value, so that a length summed in binary (1.6 + 0.9 − 1.4 = 1.1000000000000003
  // m) keeps its whole millimetres.
  const double tolerance = 1e-9 * std::max(1.0, std::fabs(value));
  for (int d = 0; d < most; ++d) {
    if (std::fabs(basToolsStd::RoundHalfUp(value, d) - value) <= tolerance) return d;
  }
  return most;
}

bool Reproduces(double computed, double stored, int decimals) {
  return std::isfinite(computed) && AsPrinted(computed, decimals) == AsPrinted(stored, decimals);
}

int DecimalsToReproduceAll(int least, const std::function<bool(int)>& reproduce) {
  for (int d = least; d <= kMostOperandDecimals; ++d) {
    if (reproduce(d)) return d;
  }
  return least;
}

int DecimalsToReproduce(int least, double stored, int resultDecimals,
                        const std::function<double(int)>& formula) {
  return DecimalsToReproduceAll(
      least, [&](int d) { return Reproduces(formula(d), stored, resultDecimals); });
}

Section::Section(ReportRun& run, const std::string& key) : run_(run), key_(key) {
  if (run_.LineObserver() != nullptr) run_.LineObserver()->SectionOpened(key_);
  basResOutPrn::LoadTemplateCp932(run_, run_.TemplatePath(), key, levels_, texts_);
}

// Nothing to write out here: RunWriter writes out what the writer wrote when it ends.
void Section::Close() {}

void Section::Emit(HeldLines unit) {
  if (holding_) {
    held_.push_back(std::move(unit));
    return;
  }
  // A line that does not fit starts the next page (a figure has decided for itself).
  if (unit.Lines == 1 && !run_.Print().FitsOnPage(1)) {
    run_.Print().BreakFullPage();
    if (unit.Blank) return;  // a page does not start with the space that separated it
  }
  unit.Write();
}

std::vector<Section::HeldLines> Section::Collect(const std::function<void()>& lines) {
  if (holding_) throw RunTimeError(kErrInvalidCall, "lines kept together inside others");
  holding_ = true;
  try {
    lines();
  } catch (...) {
    holding_ = false;
    held_.clear();
    throw;
  }
  holding_ = false;
  std::vector<HeldLines> held = std::move(held_);
  held_.clear();
  return held;
}

namespace {

template <typename Units>
long CountLines(const Units& units) {
  long n = 0;
  for (const auto& unit : units) n += unit.Lines;
  return n;
}

}  // namespace

long Section::LinesOf(const std::function<void()>& lines) { return CountLines(Collect(lines)); }

void Section::WriteRunningOn(const std::vector<HeldLines>& units) {
  for (const HeldLines& unit : units) {
    if (!run_.Print().FitsOnPage(unit.Lines)) {
      run_.Print().BreakFullPage();
      if (unit.Blank) continue;  // a page does not start with the space that separated it
    }
    unit.Write();
  }
}

void Section::Verbatim(long index) {
  Emit({1, false, [this, index] {
          basResOutPrn::PrintLineCp932(run_, levels_.at(index), texts_.at(index));
          Observe({key_, index, basResOutPrn::TemplateLinePrinting::Verbatim, valuesSet_, textsSet_,
                   0, 0, texts_.at(index)});
        }});
}

void Section::Filled(long index, std::initializer_list<double> values,
                     std::initializer_list<std::string> texts) {
  // The slots are set when the line is written, so that held lines fill as they would at once.
  Emit({1, false,
        [this, index, v = std::vector<double>(values), t = std::vector<std::string>(texts)] {
          FilledNow(index, v, t);
        }});
}

void Section::FilledNow(long index, const std::vector<double>& values,
                        const std::vector<std::string>& texts, const std::vector<int>& decimals,
                        const CheckFields* check, FieldDecimals fieldDecimals) {
  std::size_t slot = 1;
  for (double v : values) {
    values_.at(slot) = v;
    valuesSet_.set(slot++);
  }
  slot = 1;
  for (const std::string& t : texts) {
    strs_.at(slot) = t;
    textsSet_.set(slot++);
  }
  const std::string& line = texts_.at(index);
  // The template's line itself where no picture changes (most lines): no copy of it.
  const std::string withDecimals =
      decimals.empty() ? std::string() : WithDecimals(line, decimals, values_, fieldDecimals);
  const std::string_view text = decimals.empty() ? std::string_view(line) : withDecimals;
  if (check != nullptr) {
    const Verdict verdict = CheckOnLine(text, values_, *check);
    strs_.at(check->MarkSlot) = verdict.Mark;
    strs_.at(check->MarkSlot + 1) = verdict.Text;
    textsSet_.set(check->MarkSlot).set(check->MarkSlot + 1);
  }
  basResOutPrn::PrintTemplateLineCp932(run_, levels_.at(index), text, values_, strs_);
  if (run_.LineObserver() != nullptr) {
    const std::string filled = basResOutPrn::FillTemplateLineCp932(text, values_, strs_);
    Observe({key_, index, basResOutPrn::TemplateLinePrinting::Filled, valuesSet_, textsSet_,
             values.size(), texts.size(), filled});
  }
}

void Section::Observe(const basResOutPrn::PrintedTemplateLine& line) {
  if (run_.LineObserver() != nullptr) run_.LineObserver()->LinePrinted(line);
}

void Section::FilledToDecimals(long index, std::initializer_list<double> values,
                               const std::vector<int>& decimals,
                               std::initializer_list<std::string> texts) {
  Emit({1, false,
        [this, index, v = std::vector<double>(values), t = std::vector<std::string>(texts),
         decimals] { FilledNow(index, v, t, decimals); }});
}

void Section::FilledRow(long index, std::initializer_list<double> values,
                        const std::vector<int>& decimals,
                        std::initializer_list<std::string> texts) {
  Emit({1, false,
        [this, index, v = std::vector<double>(values), t = std::vector<std::string>(texts),
         decimals] { FilledNow(index, v, t, decimals, nullptr, FieldDecimals::MoreInColumn); }});
}

void Section::FilledRowAsKept(long index, std::initializer_list<double> values,
                              const std::vector<int>& decimals,
                              std::initializer_list<std::string> texts) {
  Emit({1, false,
        [this, index, v = std::vector<double>(values), t = std::vector<std::string>(texts),
         decimals] { FilledNow(index, v, t, decimals, nullptr, FieldDecimals::Exactly); }});
}

std::size_t Section::FilledRowWidth(long index, std::initializer_list<double> values,
                                    const std::vector<int>& decimals,
                                    std::initializer_list<std::string> texts) const {
  basResOutPrn::ValueSlots slotValues = values_;
  basResOutPrn::TextSlots slotTexts = strs_;
  std::size_t slot = 1;
  for (double v : values) slotValues.at(slot++) = v;
  slot = 1;
  for (const std::string& t : texts) slotTexts.at(slot++) = t;
  const std::string text =
      WithDecimals(texts_.at(index), decimals, slotValues, FieldDecimals::MoreInColumn);
  return basResOutPrn::FillTemplateLineCp932(text, slotValues, slotTexts).size();
}

void Section::FilledCheck(long index, std::initializer_list<double> values,
                          const CheckFields& check, std::initializer_list<std::string> texts,
                          const std::vector<int>& decimals) {
  Emit({1, false,
        [this, index, v = std::vector<double>(values), t = std::vector<std::string>(texts),
         decimals, check] { FilledNow(index, v, t, decimals, &check); }});
}

void Section::Blank(long n) {
  // One unit a line, so that a page break between them drops only those after it.
  for (long i = 0; i < n; ++i) Emit({1, true, [this] { run_.Print().BlankLines(1); }});
}

void Section::NewPage(long blanksWhenShared) {
  if (holding_) throw RunTimeError(kErrInvalidCall, "a page asked for inside lines kept together");
  if (!run_.Print().StartSectionPage()) run_.Print().BlankLines(blanksWhenShared);
}

void Section::NewCasePage(long caseLines, long blanks) {
  if (holding_) throw RunTimeError(kErrInvalidCall, "a page asked for inside lines kept together");
  if (!run_.Print().StartCasePage(blanks + caseLines)) run_.Print().BlankLines(blanks);
}

void Section::FigureRefLine(const std::string& pageFile, double heightMm, long tailIndent) {
  const long lines = basResOutPrn::FigureLines(heightMm);
  if (!holding_) run_.Print().KeepLinesTogether(lines);
  Emit({lines, false, [this, pageFile, lines, tailIndent] {
          basResOutPrn::PrintFigureRefLine(run_, pageFile, tailIndent, lines);
        }});
}

void Section::KeptTogether(const std::function<void()>& lines, long blanksBefore,
                           const std::function<void()>& followedBy) {
  if (holding_) {
    Blank(blanksBefore);
    lines();
    return;
  }
  const std::vector<HeldLines> held = Collect(lines);
  const long following = followedBy ? LinesOf(followedBy) : 0;
  run_.Print().KeepLinesTogether(blanksBefore + CountLines(held) + following, blanksBefore);
  WriteRunningOn(held);
}

}  // namespace chapter_frame
