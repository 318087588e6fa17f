// The print file a report run is writing, and the page being filled in it. A print file is CP932
// text with CR LF line ends; a page break is kFormFeed with no line end, so the next line's text
// follows it directly. The run makes each print file new and empty and writes it through the
// descriptor that made it until it is closed: a print file is never opened by its name, so nothing
// another hand puts at the name is ever written into. Every line is counted on the page as it is
// written, so the page's count is always what stands on it; the report writers write their lines
// through the print writer's routines (report_writer.h) and decide their pages here.
//
// Paging is decided here and nowhere else: a writer says which lines stay together and where a
// section or a chapter would start a page of its own; the file counts the lines and breaks the
// pages, by one rule:
//   - a page is nearly empty while fewer than a quarter of its lines stand on it;
//   - lines kept together that do not fit on what is left of the page start the next one (a page
//     that holds what ran over), unless that would leave this page nearly empty: they then start
//     here and run on over the break;
//   - a section that asks for a page of its own gets one, unless the page is nearly empty or
//     holds no more than half a page of what ran over from the page before (a block that did not
//     fit is not left alone on its page): the section then follows on the same page;
//   - a case of a member chapter that fits whole on what is left of a page with lines on it
//     follows there; otherwise it asks for a page of its own as a section does;
//   - a line that does not fit on what is left of the page starts the next one.
// So no page is longer than its page length, and no page of a chapter is less than a quarter
// full unless it is the chapter's last.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/text_file.h"

namespace basResOutPrn {

class PrintFile {
 public:
  // None: writing fails with error 52.
  PrintFile() = default;
  // The new, empty file made at path, known by `identity`, written through `file`, the writer of
  // the descriptor that made it. Its first page has nothing on it yet.
  PrintFile(std::string path, const FileIdentity& identity, std::unique_ptr<TextFileWriter> file);

  // The file's path, and the file made, to know it again by ("" and none while no file was made).
  const std::string& Path() const { return path_; }
  const FileIdentity& Identity() const { return identity_; }

  // Counted lines a page holds: set by each report writer before it writes (72 in the
  // design-condition chapter, 62 elsewhere).
  void SetLinesPerPage(long lines) { linesPerPage_ = lines; }
  long LinesPerPage() const { return linesPerPage_; }
  // Lines counted on the current page since the last page break.
  long PageLineCount() const { return pageLineCount_; }
  // Whether the current page was started because what came next did not fit on the page before
  // (it holds what ran over), rather than for a section or a chapter of its own.
  bool PageRanOver() const { return pageRanOver_; }

  // Error 52 when the file cannot be written: none was made, or it is closed.
  void RequireOpen() const;
  // One line: its prefix and text (CP932 bytes) and CR LF, counted as `lines` lines of the page
  // (a figure line as the lines its figure covers; at least its own). Error 52 as RequireOpen.
  void WriteLine(std::string_view prefixCp932, std::string_view textCp932, long lines = 1);
  // n empty lines, each counted; n <= 0 writes nothing.
  void BlankLines(long n);

  // Whether `lines` more lines fit on the page (a page with nothing on it takes any number).
  bool FitsOnPage(long lines) const {
    return pageLineCount_ <= 0 || pageLineCount_ + lines <= linesPerPage_;
  }
  // Breaks a page that cannot take what comes next: the next line starts a page holding what ran
  // over. Nothing happens on a page with nothing on it.
  void BreakFullPage();
  // Before `lines` lines that stay together, of which the first `blanksBefore` are empty lines that
  // separate them from what stands above: breaks the page when they must start the next one, else
  // writes those empty lines (none on a page with nothing on it yet: a page does not start with the
  // space that separated it). True when it broke the page.
  bool KeepLinesTogether(long lines, long blanksBefore = 0);
  // A section's wish to start a page of its own: true when the page was broken (a form feed also
  // when nothing stands on the page yet: the viewer shows no empty page); false when the section
  // follows on the current page (the caller separates it there).
  bool StartSectionPage();
  // A case of `lines` lines (its separating empty lines among them): false when it follows on the
  // current page, which holds lines and has room for it whole; else as StartSectionPage.
  bool StartCasePage(long lines);

  // Bytes as they stand, on no page: the whole of a print file put together elsewhere (the
  // chapters of a report joined). Error 52 as RequireOpen.
  void WriteBytes(std::string_view bytes);
  // Writes out what was written so far, at a writer's end; error 61 when it could not be (the file
  // stays open). Error 52 as RequireOpen.
  void WriteOut();
  // Closes the file: what was written is written out, error 61 when it could not be (the file is
  // closed either way); nothing more can be written. Nothing happens when it is not open.
  void Close();

 private:
  // Whether fewer than a quarter of the page's lines stand on it.
  bool PageNearlyEmpty() const { return 4 * pageLineCount_ < linesPerPage_; }
  // The form feed and a new page with nothing on it yet; ranOver as PageRanOver() says.
  void BreakPage(bool ranOver);

  std::string path_;
  FileIdentity identity_;
  std::unique_ptr<TextFileWriter> file_;
  long linesPerPage_ = 0;
  long pageLineCount_ = 0;
  bool pageRanOver_ = false;
};

}  // namespace basResOutPrn
