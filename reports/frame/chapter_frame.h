// The frame every chapter writer of the report follows. A writer has one entry taking the report
// run; it gathers every value it prints into report data of its own, decides from those copies
// what to print, and writes its sections one after another. Any run-time error (a missing
// template section, a file error, a bound of the report data exceeded) makes the entry return
// false with no message: the print file keeps what was written before, and the chapter's next
// writer still runs. A section loads its template lines and writes them into the run's print file,
// verbatim or filled from the section's slots.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "print/report_run.h"
#include "print/report_template.h"
#include "print/template_file.h"
#include "print/template_line_observer.h"

namespace chapter_frame {

using basResOutPrn::ReportRun;

// Page lengths: the design-condition chapter, and every other chapter and the summary.
inline constexpr long kConditionLinesPerPage = 72;
inline constexpr long kLinesPerPage = 62;

// Runs a writer's body: sets the page length, runs it and writes out what it wrote (error 61 when
// that cannot be). Any run-time error gives false; what was written before it stays in the print
// file, and the next writer goes on after it. True when the body ran to its end.
bool RunWriter(ReportRun& run, long linesPerPage, const std::function<void()>& body);

// The printed verdict of a check: its mark between value and limit, and its word.
struct Verdict {
  std::string Mark;  // "≦" / "＞" for an upper limit, "≧" / "＜" for a safety factor
  std::string Text;  // "OK" / "OUT"
  bool operator==(const Verdict&) const = default;
};

// The word of a check that fails with no relation to print: one that cannot be made (a case
// without a ground reaction), or a resultant off the base.
inline constexpr const char* kFailedWord = "OUT";

// What a check asks of its value against its limit.
enum class Requirement {
  AtMost,   // an upper limit: passes with value ≦ limit, fails with ＞
  AtLeast,  // a safety factor: passes with value ≧ limit, fails with ＜
};

// The verdict of a check from its value and limit as the sheet prints them: the mark is the
// relation that holds between the printed numbers, so that the line never states a false one.
Verdict PrintedVerdict(double printedValue, double printedLimit, Requirement requirement);

// What a check compares, from the number its value field prints.
enum class Compared {
  AsPrinted,  // the number itself
  Negated,    // −σt: a tensile stress printed negative is compared by its size
  Magnitude,  // |τ|: a shear stress printed with its sign is compared by its size
};

// Where a filled line holds a check: the numeric fields of its value and limit (1 = the leftmost),
// and the text slot of its mark (the word goes into the slot after it).
struct CheckFields {
  Requirement Rule = Requirement::AtMost;
  Compared Value = Compared::AsPrinted;
  std::size_t ValueField = 1;
  std::size_t LimitField = 2;
  std::size_t MarkSlot = 1;
};
// The two checks most lines print: value and limit in value slots 1 and 2, the mark and the word
// in text slots 1 and 2.
inline constexpr CheckFields kUpperLimitCheck{Requirement::AtMost};
inline constexpr CheckFields kSafetyFactorCheck{Requirement::AtLeast};

// How the numeric fields of a filled line take the decimals asked of them (FilledToDecimals,
// FilledRow, FilledRowAsKept).
enum class FieldDecimals {
  MoreWhereNeeded,  // more than the picture's, where the value has digits beyond them
  MoreInColumn,     // more than the picture's, every value of a table's column alike
  Exactly,          // exactly as many, fewer than the picture's too
};

// One section being written: its template lines, the run whose print file it writes into, and the value and text
// slots its filled lines take their fields from. The slots start as 0 and empty texts and are
// never cleared, so a slot a line does not set keeps what an earlier line of the same section put
// there.
class Section {
 public:
  // Loads the template section `key` (from the run's template file) for lines written into the
  // run's print file; nothing is written when the key is missing.
  Section(ReportRun& run, const std::string& key);

  // Ends the section. What the writer wrote goes out to the print file in one piece when RunWriter
  // ends (error 61 when it cannot).
  void Close();

  // Line `index` as it stands: its level's prefix, then its text.
  void Verbatim(long index);
  // Line `index` with values[k] into value slot k + 1 and texts[k] into text slot k + 1 (the
  // other slots keep their contents), then its fields filled from the slots.
  void Filled(long index, std::initializer_list<double> values = {},
              std::initializer_list<std::string> texts = {});
  // Line `index` filled as FilledToDecimals does (no decimals: as Filled does), with the mark and
  // the word of the check it prints decided from the numbers its value and limit fields show, in
  // the pictures the line gives them then: every check of every chapter and of the summary is
  // judged here, on the values as printed, so that a printed relation always holds.
  void FilledCheck(long index, std::initializer_list<double> values, const CheckFields& check,
                   std::initializer_list<std::string> texts = {},
                   const std::vector<int>& decimals = {});
  // Line `index` filled as Filled does, with numeric field k (k = 0, 1, … from the left) printed
  // to decimals[k] decimals where that is more than its picture has and the value has digits
  // beyond the picture's (a zero stays "0.00"): the value keeps the field's
  // width when it fits in it, and takes the blanks before the field when it needs more, so that
  // the rest of the line stays where it stands. A formula prints its unrounded operands so, to the
  // digits its result needs.
  void FilledToDecimals(long index, std::initializer_list<double> values,
                        const std::vector<int>& decimals,
                        std::initializer_list<std::string> texts = {});
  // A row of a table filled as FilledToDecimals does, but every value takes the decimals, those
  // its picture shows whole too: each column keeps one picture.
  void FilledRow(long index, std::initializer_list<double> values, const std::vector<int>& decimals,
                 std::initializer_list<std::string> texts = {});
  // A row of a table filled as FilledRow does, but numeric field k prints exactly decimals[k]
  // decimals, fewer than its picture has too (kPictureDecimals: as its picture), in the field's
  // width: a column of values kept to fewer decimals than the picture shows prints what was kept.
  void FilledRowAsKept(long index, std::initializer_list<double> values,
                       const std::vector<int>& decimals,
                       std::initializer_list<std::string> texts = {});
  // The width in CP932 bytes of line `index` as FilledRow would print it with these values,
  // decimals and texts, its indentation aside; the slots keep their contents and nothing is
  // written.
  std::size_t FilledRowWidth(long index, std::initializer_list<double> values,
                             const std::vector<int>& decimals,
                             std::initializer_list<std::string> texts = {}) const;
  // The width in CP932 bytes of line `index` as it stands, its indentation aside.
  std::size_t LineWidth(long index) const { return texts_.at(index).size(); }
  // n empty lines.
  void Blank(long n = 1);
  // The section would start a page of its own: the page is broken unless the paging rule
  // (print_file.h) keeps the section on the current page, where `blanksWhenShared` empty lines
  // then separate it from what stands above.
  void NewPage(long blanksWhenShared = 2);
  // A case of a chapter that prints its cases one after another starts here, `caseLines` long (the
  // lines of every section it writes, LinesOf): on the current page, `blanks` empty lines below
  // what stands there, when it fits whole on what is left of it; else as NewPage starts a section.
  // Cases that fit share a page: none is left alone on a page that holds little.
  void NewCasePage(long caseLines, long blanks = 2);
  // The line that embeds a figure: the page file's path as a figure entry returned it ("" after
  // a failed figure: the line is written all the same and the section goes on).
  //
  // The figure stands in the place of the lines its height covers (FigureLines) and no more: lines
  // kept together, which start the next page when they do not fit, and the lines after it count
  // from its bottom. tailIndent: the blanks before the figure line's tail (6; the
  // passive-resistance section uses 2).
  void FigureRefLine(const std::string& pageFile, double heightMm, long tailIndent = 6);

  // Writes the lines `lines` writes through this section on one page: they are held back, counted
  // and, when they do not fit on the lines left on the current page, written after a page break
  // (a check is never split from its verdict), unless the paging rule keeps them on a nearly empty
  // page. Lines that do not fit on one page run on over page breaks. The lines may not ask for a
  // page themselves (error 5). `blanksBefore` empty lines separate the block from what stands
  // above it on the same page; a block that starts a page goes without. `followedBy`, when given,
  // is what must follow the block on its page (a table's first rows after its header): its lines
  // are counted with the block's, and written by the caller after it. Inside lines kept together
  // (or counted), a block is part of the lines around it: its empty lines and lines are held with
  // theirs.
  void KeptTogether(const std::function<void()>& lines, long blanksBefore = 0,
                    const std::function<void()>& followedBy = {});
  // The number of lines `lines` would write through this section where they fit on one page;
  // nothing is written.
  long LinesOf(const std::function<void()>& lines);
  // Whether the section is holding its lines back (KeptTogether, LinesOf): they are not written
  // yet, and no page is decided.
  bool Holding() const { return holding_; }

  ReportRun& Run() { return run_; }

 private:
  // One unit of held lines: what writes it and the lines it takes.
  struct HeldLines {
    long Lines = 1;
    bool Blank = false;  // an empty line, dropped where the page breaks before it
    std::function<void()> Write;
  };
  // Runs `write` now, or holds it back while lines are collected.
  void Emit(HeldLines unit);
  // The lines `lines` writes, held back and not written.
  std::vector<HeldLines> Collect(const std::function<void()>& lines);
  // Writes held lines, breaking the page before a unit that does not fit on it.
  void WriteRunningOn(const std::vector<HeldLines>& units);
  void FilledNow(long index, const std::vector<double>& values,
                 const std::vector<std::string>& texts, const std::vector<int>& decimals = {},
                 const CheckFields* check = nullptr,
                 FieldDecimals fieldDecimals = FieldDecimals::MoreWhereNeeded);
  // Tells the run's observer, if any, of a line as written.
  void Observe(const basResOutPrn::PrintedTemplateLine& line);

  ReportRun& run_;
  std::string key_;              // the template section's key
  std::vector<HeldLines> held_;  // the lines being collected
  bool holding_ = false;
  basResOutPrn::TemplateLevels levels_{};
  basResOutPrn::TemplateTexts texts_{};  // the section's lines in CP932 bytes
  basResOutPrn::ValueSlots values_{};
  basResOutPrn::TextSlots strs_{};
  basResOutPrn::SetSlots valuesSet_;  // the slots of values_ and strs_ a line has set
  basResOutPrn::SetSlots textsSet_;
};

// A field of FilledRowAsKept printed with the decimals of its picture.
inline constexpr int kPictureDecimals = -1;

// Error 9 when a count of cases read from the results is beyond what a calculation makes (`most`,
// kMaxStabilityCases or kMaxStemCases): its arrays hold no more.
void RequireCaseCount(long count, long most);

// The title of a case (text slot 1 of line `line`) and `blanks` empty lines after it, printed only
// when the chapter has several cases: a single case goes without a name.
void PrintCaseTitle(Section& s, long line, const std::string& title, std::size_t caseCount,
                    long blanks = 1);

// The fewest decimals, from `least` up to kMostOperandDecimals, at which operands the calculation
// keeps unrounded give, put into their printed formula (`formula` evaluates it with its operands
// rounded to the decimals asked), the result the calculation stored, rounded to
// `resultDecimals`. `least` when none does: the rounding of the operands then explains the
// difference, and more digits would not remove it.
inline constexpr int kMostOperandDecimals = 6;
int DecimalsToReproduce(int least, double stored, int resultDecimals,
                        const std::function<double(int decimals)>& formula);
// The same for several formulas printed with the same decimals (a column of a table): the fewest
// at which `reproduce` says every one of them gives its stored result.
int DecimalsToReproduceAll(int least, const std::function<bool(int decimals)>& reproduce);
// The fewest decimals, at most `most`, that print `value` without losing a digit it has: a section
// 1.1 mm deep prints "1.1", not "1", in a field of whole millimetres.
int ExactDecimals(double value, int most);
// Whether `computed`, rounded to `decimals` as the report prints, gives `stored` as printed.
bool Reproduces(double computed, double stored, int decimals);
// `value` as a field of `decimals` decimals prints it: the operand a reader of the sheet takes.
double AsPrinted(double value, int decimals);

// The decimals tables printed side by side share (one picture per column across cases or states):
// starting from D's own, each item's choice at least the shared ones (`choose(item, shared)`)
// joined in (`most(shared, chosen)`, column by column the larger), over all items again while
// one raises them, since a raised column may make another item's formulas need more.
template <class D, class Items, class Choose, class Most>
D SharedDecimals(const Items& items, Choose choose, Most most) {
  D shared{};
  for (bool raised = true; raised;) {
    raised = false;
    for (const auto& item : items) {
      const D joined = most(shared, choose(item, shared));
      if (joined == shared) continue;
      shared = joined;
      raised = true;
    }
  }
  return shared;
}

}  // namespace chapter_frame
