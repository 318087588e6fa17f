// Print files of the calculation report and the routines every report writer starts its lines,
// blank lines and page breaks with. A print file is CP932 text with CR LF line ends; a page break
// is the single byte 0x0C with no line end, so the next line's text follows it directly. Every
// routine that writes counts what it writes on the run's page (ReportRun::CountLines); lines
// written with PrintLineCp932 alone are the writer's to count.
//
// A report writer writes one section as: run.OpenPrintFile(), then per line PrintLinePrefix +
// PrintLineCp932 (or PrintTemplateLineCp932, or PrintFigureRefLine), PrintBlankLines and the paging
// routines below, then run.ClosePrintFile(). After a failure it drops the open file with
// run.AbandonPrintFile().
//
// Paging is decided here and nowhere else: a writer says which lines stay together and where a
// section or a chapter would start a page of its own; these routines count the lines and break
// the pages, by one rule:
//   - a page is nearly empty while fewer than a quarter of its lines stand on it;
//   - lines kept together that do not fit on what is left of the page start the next one (a page
//     that holds what ran over), unless that would leave this page nearly empty: they then start
//     here and run on over the break;
//   - a section that asks for a page of its own gets one, unless the page is nearly empty or
//     holds no more than half a page of what ran over from the page before (a block that did not
//     fit is not left alone on its page): the section then follows on the same page;
//   - a line that does not fit on what is left of the page starts the next one.
// So no page is longer than its page length, and no page of a chapter is less than a quarter
// full unless it is the chapter's last.
#pragma once

#include <string>
#include <string_view>

#include "print/report_run.h"

namespace basResOutPrn {

// Starts a line without its end and counts it: level 1 or 2 a heading with its margin, the
// marker "?R1" / "?R2" and its label; level 3–5 a heading with its margin and label; any other
// level (0 for text) a body line indented by the current heading level's margin + 2. Labels are
// given only while numbering is on. Error 52 when no print file is open.
void PrintLinePrefix(ReportRun& run, long level);

// The text in CP932 bytes and CR LF: the rest of a started line, or a plain uncounted line.
void PrintLineCp932(ReportRun& run, std::string_view bytes);

// n empty lines, each counted; n <= 0 writes nothing.
void PrintBlankLines(ReportRun& run, long n);

// A page break: the form feed byte, no line end; the page's line count starts again at 0.
void PrintFormFeed(ReportRun& run);

// Whether fewer than a quarter of the page's lines stand on it.
bool PageNearlyEmpty(const ReportRun& run);
// Whether `lines` more lines fit on the page (a page with nothing on it takes any number).
bool FitsOnPage(const ReportRun& run, long lines);
// Breaks a page that cannot take what comes next: the next line starts a page holding what ran
// over. Nothing happens on a page with nothing on it.
void BreakFullPage(ReportRun& run);
// Before `lines` lines that stay together, of which the first `blanksBefore` are empty lines that
// separate them from what stands above: breaks the page when they must start the next one, else
// writes those empty lines (none on a page with nothing on it yet: a page does not start with the
// space that separated it). True when it broke the page.
bool KeepLinesTogether(ReportRun& run, long lines, long blanksBefore = 0);
// A section's wish to start a page of its own: true when the page was broken (a form feed also
// when nothing stands on the page yet: the viewer shows no empty page); false when the section
// follows on the current page (the caller separates it there).
bool StartSectionPage(ReportRun& run);

// The height of one counted line of a print page as the report is shown and printed, mm: a figure
// line stands in the place of the lines its figure covers.
inline constexpr double kPrintLinePitchMm = 3.8;
// The lines a figure heightMm tall covers (at least the one of its figure line).
long FigureLines(double heightMm);

// A line that embeds a figure: the body indentation, the page file's path ("" when the figure
// failed), tailIndent blanks and "?FG;000;000;". The passive-resistance section uses 2 blanks.
// It counts as the `coveredLines` lines its figure covers (FigureLines; at least its own).
void PrintFigureRefLine(ReportRun& run, std::string_view pageFile, long tailIndent = 6,
                        long coveredLines = 1);

}  // namespace basResOutPrn
