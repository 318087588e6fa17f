// The state of one report run: the temporary print, figure and page files it made, the print file
// being written with its page length and line counter, and the heading numbers. Only the run's own
// operations change that state (open a print file, count lines, start a page, record a file or a
// failed figure, advance a heading number); everything else reads it. The window that starts a run
// owns this state and deletes the listed files when it closes; nothing here deletes them. Line
// counts are counted lines of the print file; margins are in half-width blanks.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text_file.h"
#include "core/win32_api.h"
#include "print/heading_numbering.h"

struct InputDesign;
struct CalculationResults;

namespace basResOutPrnZ {
struct StyleTables;
struct DrawnFigure;
}  // namespace basResOutPrnZ

namespace basResOutPrn {

struct TemplateFile;
class TemplateCache;
class TemplateLineObserver;

// Print files, and figure and page files, one run may make at most (each list's bound).
inline constexpr int kMaxPrintFiles = 100;

// A figure that could not be made: its name and the run-time error number it failed with.
struct FigureFailure {
  std::string Name;
  int Error = 0;
  bool operator==(const FigureFailure&) const = default;
};

// Whether the files a run makes in `folder` can be named in its print and page files: those refer
// to the page and figure files by their full paths, in code page 932.
bool NameableInReport(const std::string& folder);

class ReportRun {
 public:
  // What the run reports on, set by the window that starts it:

  // The design and the results of its calculation; the window keeps both alive for as long as the
  // run. Null until set.
  void SetDesign(const InputDesign* design) { design_ = design; }
  void SetResults(const CalculationResults* results) { results_ = results; }
  const InputDesign* Design() const { return design_; }
  const CalculationResults* Results() const { return results_; }

  // Path of the report template file the sections are read from (beside the program), and the
  // cache of the template files the program run has read, kept by the one who starts the run (none:
  // the run reads the file itself). Setting them (again) makes the next section take the file anew.
  void SetTemplatePath(std::string path, TemplateCache* cache = nullptr) {
    templatePath_ = std::move(path);
    templates_ = cache;
    template_.reset();
  }
  const std::string& TemplatePath() const { return templatePath_; }
  TemplateCache* Templates() const { return templates_; }

  // The folder of the style tables the figures are drawn with (the program's folder unless set).
  void SetStyleFolder(std::string folder) { styleFolder_ = std::move(folder); }
  const std::string& StyleFolder() const { return styleFolder_; }

  // The producer written on line 1 of the structure figures' files (the program's name unless set).
  void SetFigureProducer(std::string producer) { figureProducer_ = std::move(producer); }
  const std::string& FigureProducer() const { return figureProducer_; }

  // Files made in this run:

  // Paths of the print files made in this run, in creation order (at most kMaxPrintFiles).
  const std::vector<std::string>& PrintFiles() const { return printFiles_; }
  // The files themselves, in the same order: a print file is read back only when the file at its
  // name is still the one the run made (ReadFileMade).
  const std::vector<FileIdentity>& PrintFileIdentities() const { return printFileIdentities_; }
  // Paths of the figure files and page files made in this run, in creation order (at most
  // kMaxPrintFiles).
  const std::vector<std::string>& FigureFiles() const { return figureFiles_; }
  // Hands the listed figure and page files over to the caller, who deletes them: the run lists
  // none then, and may make kMaxPrintFiles again.
  std::vector<std::string> TakeFigureFiles();

  // Path of a new, empty temporary print file, appended to PrintFiles(). The run holds it open
  // through the descriptor that made it, so that its writers write through that descriptor and
  // never open it again; the run's previous newest print file is released. Error 9 when the run
  // already holds 100 print files (the list is left as it is); a temporary-file failure is raised
  // as it comes.
  std::string NewPrintFile();
  // Closes the run's newest print file, after ClosePrintFile: what was written is written out;
  // error 61 when it could not be (the file is closed either way). Nothing happens when it is
  // closed.
  void ReleasePrintFile();
  // Whether the run holds its newest print file open between its writers.
  bool HoldsNewestPrintFile() const { return newestPrintFile_ != nullptr; }

  // Path of a new, empty temporary file for a figure or a page, appended to FigureFiles(); error 9
  // when the run already holds 100 of them.
  std::string NewFigureFileName();
  // A new figure or page file of the run holding `bytes`: a temporary file made for them and
  // written through the descriptor that made it, appended to FigureFiles(); its path. Error 9 when
  // the run already holds 100 of them; a file that cannot be written whole is removed, not listed,
  // and the failure raised (61, or 5 when no file can be made).
  std::string WriteNewFigureFile(std::string_view bytes);

  // The print file being written:

  // Path of the print file the report writers append to (a chapter's or the summary's). Setting
  // it starts the file's first page: nothing stands on it yet, and no form feed goes before it.
  void SetPrintFile(std::string path) {
    printFile_ = std::move(path);
    StartPage(false);
  }
  const std::string& PrintFile() const { return printFile_; }

  // Opens PrintFile() for appending; when that file is open already it goes on in it (opening a
  // file for every section costs more than writing the section), and another file still open is
  // closed first as ClosePrintFile does. The run's newest print file is taken up through the
  // descriptor the run holds.
  void OpenPrintFile();
  // Ends the writing of the open print file: what was written is written out, error 61 when it
  // could not be (the file is closed then). The run's newest print file stays open in the run for
  // its next writer (ReleasePrintFile closes it); any other file is closed. Nothing happens when
  // no file is open.
  void ClosePrintFile();
  // After a failure: drops the open print file as it stands (the next writer opens it again).
  void AbandonPrintFile() { openFile_.reset(); }
  // After a failure: drops the newest print file the run holds open, as it stands.
  void AbandonNewestPrintFile();
  bool PrintFileOpen() const { return openFile_ != nullptr; }
  // The open print file, for the report writer's routines to write to; error 52 when none is open.
  TextFileWriter& OpenFile();

  // Appends one form feed to PrintFile() between chapters of a combined print file: through the
  // descriptor the run holds it open with, else opening and closing it itself; never fails (the
  // open section file, if any, is left alone).
  void AppendFormFeed();

  // Pages of the print file:

  // Counted lines a page of the print file holds: set by each report writer before it writes (72
  // in the design-condition chapter, 62 elsewhere).
  void SetLinesPerPage(long lines) { linesPerPage_ = lines; }
  long LinesPerPage() const { return linesPerPage_; }
  // Lines counted on the current page since the last form feed.
  long PageLineCount() const { return pageLineCount_; }
  // Whether the current page was started because what came next did not fit on the page before
  // (it holds what ran over), rather than for a section or a chapter of its own.
  bool PageRanOver() const { return pageRanOver_; }
  // n more lines stand on the current page (the print writer counts what it writes).
  void CountLines(long n) { pageLineCount_ += n; }
  // A new page with nothing on it yet; ranOver as PageRanOver() says.
  void StartPage(bool ranOver) {
    pageLineCount_ = 0;
    pageRanOver_ = ranOver;
  }

  // The heading numbers the run's lines are labelled and indented with.
  HeadingNumbers& Headings() { return headings_; }
  const HeadingNumbers& Headings() const { return headings_; }

  // What a run reads once:

  // The report template file as the first section of this run read it: every later section is
  // taken from this copy, so a run reads and decodes the file once (null until kept).
  const std::shared_ptr<const TemplateFile>& KeptTemplate() const { return template_; }
  void KeepTemplate(std::shared_ptr<const TemplateFile> file) { template_ = std::move(file); }
  // The style tables as the first figure of this run read them from StyleFolder(): the later
  // figures take this copy, so a run reads the tables once. A cache only (null until kept, read
  // again when StyleFolder() changes), hence kept through a const run: a figure reads the run as
  // const.
  const std::shared_ptr<const basResOutPrnZ::StyleTables>& KeptStyles() const { return styles_; }
  void KeepStyles(std::shared_ptr<const basResOutPrnZ::StyleTables> styles) const {
    styles_ = std::move(styles);
  }
  // The drawing a figure of this run made last (null until one is kept): the same figure drawn
  // again from the same inputs (the blocks of both load states at one water level) takes a copy.
  // A cache only, hence kept through a const run.
  const std::shared_ptr<const basResOutPrnZ::DrawnFigure>& KeptDrawing() const { return drawing_; }
  void KeepDrawing(std::shared_ptr<const basResOutPrnZ::DrawnFigure> drawing) const {
    drawing_ = std::move(drawing);
  }

  // Figures that failed:

  // The figures of this run that failed, in order.
  const std::vector<FigureFailure>& FigureFailures() const { return figureFailures_; }
  void RecordFigureFailure(FigureFailure failure) { figureFailures_.push_back(std::move(failure)); }
  // Hands the failures recorded so far over to the caller: the run lists none then.
  std::vector<FigureFailure> TakeFigureFailures() { return std::exchange(figureFailures_, {}); }

  // Template lines:

  // Told of every template section and line this run's sections print; null (the program's runs)
  // when nobody listens. Observing changes nothing the run writes.
  TemplateLineObserver* LineObserver() const { return lineObserver_; }
  void SetLineObserver(TemplateLineObserver* observer) { lineObserver_ = observer; }

 private:
  const InputDesign* design_ = nullptr;
  const CalculationResults* results_ = nullptr;

  std::vector<std::string> printFiles_;
  std::vector<FileIdentity> printFileIdentities_;
  std::vector<std::string> figureFiles_;

  std::string printFile_;
  // printFile_ held open for appending while a writer writes its sections; null when none is open.
  std::unique_ptr<TextFileWriter> openFile_;
  // The path openFile_ was opened on: a section of the same file goes on in it.
  std::string openFilePath_;
  // The newest print file of the run, held open through the descriptor that made it between its
  // writers (null once it is released, or while a writer holds it in openFile_): each writer takes
  // it up again, so a print file is never opened twice.
  std::unique_ptr<TextFileWriter> newestPrintFile_;
  std::string newestPrintFilePath_;

  long linesPerPage_ = 0;
  long pageLineCount_ = 0;
  bool pageRanOver_ = false;

  HeadingNumbers headings_;

  std::string templatePath_;
  TemplateCache* templates_ = nullptr;
  std::shared_ptr<const TemplateFile> template_;

  std::string styleFolder_ = Win32API::ExeFolder();
  mutable std::shared_ptr<const basResOutPrnZ::StyleTables> styles_;
  mutable std::shared_ptr<const basResOutPrnZ::DrawnFigure> drawing_;
  std::string figureProducer_ = Win32API::ExeTitle();
  std::vector<FigureFailure> figureFailures_;

  TemplateLineObserver* lineObserver_ = nullptr;
};

}  // namespace basResOutPrn
