// The state of one report run: what it reports on, the folder it makes its files in (held by its
// descriptor for the whole run), the temporary print, figure and page files it made, the print
// file being written (print_file.h), the heading numbers (heading_numbering.h), the caches of what
// it reads once, and the figures that failed. The window that starts a run owns this state and
// deletes the listed files when it closes; nothing here deletes them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/held_folder.h"
#include "core/win32_api.h"
#include "print/heading_numbering.h"
#include "print/print_file.h"

struct InputDesign;
struct CalculationResults;

namespace basResOutPrnZ {
struct StyleTables;
struct DrawnFigure;
struct FigureScratch;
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

// What a report run reads or draws once and takes again. Caches only: what one lacks is read or
// drawn anew.
struct RunCaches {
  // The template files the program run has read, kept by the one who starts the run; none: the
  // run reads the file itself.
  TemplateCache* Templates = nullptr;
  // The report template file as the first section of the run took it: every later section is
  // taken from this copy, so a run reads and decodes the file at most once (null until kept).
  std::shared_ptr<const TemplateFile> Template;
  // The style tables as the first figure of the run read them from the run's StyleFolder(): the
  // later figures take this copy (null until kept, read again when StyleFolder() changes).
  std::shared_ptr<const basResOutPrnZ::StyleTables> Styles;
  // The drawing a figure of the run made last (null until one is kept): the same figure drawn
  // again from the same inputs (the blocks of both load states at one water level) takes a copy.
  std::shared_ptr<const basResOutPrnZ::DrawnFigure> Drawing;
  // The room the figures of the run reuse from one drawing to the next: null until the run's first
  // figure makes it (StartFigure).
  std::shared_ptr<basResOutPrnZ::FigureScratch> FigureRoom;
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
    caches_.Templates = cache;
    caches_.Template.reset();
  }
  const std::string& TemplatePath() const { return templatePath_; }

  // The folder of the style tables the figures are drawn with (the program's folder unless set).
  void SetStyleFolder(std::string folder) { styleFolder_ = std::move(folder); }
  const std::string& StyleFolder() const { return styleFolder_; }

  // The producer written on line 1 of the structure figures' files (the program's name unless set).
  void SetFigureProducer(std::string producer) { figureProducer_ = std::move(producer); }
  const std::string& FigureProducer() const { return figureProducer_; }

  // Told of every template section and line this run's sections print; null (the program's runs)
  // when nobody listens. Observing changes nothing the run writes.
  void SetLineObserver(TemplateLineObserver* observer) { lineObserver_ = observer; }
  TemplateLineObserver* LineObserver() const { return lineObserver_; }

  // Files made in this run:

  // The folder every file of the run is made in, through its descriptor: whatever is put at its
  // name meanwhile is never written into. Unless set before the first file, the temporary folder
  // (Win32API::TempFolder) as it is when the run makes its first file, held from then on.
  void SetFolder(std::shared_ptr<const HeldFolder> folder) { folder_ = std::move(folder); }
  // The folder held; null until set or a file was made. RunTimeError kErrInvalidCall ("<folder>:
  // <reason>") from HeldFolderOrTemp when the temporary folder cannot be opened.
  const std::shared_ptr<const HeldFolder>& Folder() const { return folder_; }
  const HeldFolder& HeldFolderOrTemp();

  // Paths of the print files made in this run, in creation order (at most kMaxPrintFiles).
  const std::vector<std::string>& PrintFiles() const { return printFiles_; }
  // Paths of the figure files and page files made in this run, in creation order (at most
  // kMaxPrintFiles).
  const std::vector<std::string>& FigureFiles() const { return figureFiles_; }

  // A new, empty temporary print file, appended to PrintFiles(), becomes the print file being
  // written (its first page with nothing on it yet, the page length kept): the run writes it
  // through the descriptor that made it. The print file written before is dropped as it stands
  // (its writers wrote it out); when no new one can be made none is being written: error 9 when
  // the run already holds 100 print files (the list is left as it is), a temporary-file failure
  // as it comes.
  void NewPrintFile();
  // A new figure or page file of the run holding `bytes`: a temporary file made for them and
  // written through the descriptor that made it, appended to FigureFiles(); its path. Error 9 when
  // the run already holds 100 of them; a file that cannot be written whole is removed, not listed,
  // and the failure raised (61, or 5 when no file can be made).
  std::string WriteNewFigureFile(std::string_view bytes);

  // What the run holds while it writes:

  // The print file being written: the report writers write it through the print writer
  // (report_writer.h) and decide its pages through it.
  PrintFile& Print() { return print_; }
  const PrintFile& Print() const { return print_; }
  // The heading numbers the run's lines are labelled and indented with.
  HeadingNumbers& Headings() { return headings_; }
  const HeadingNumbers& Headings() const { return headings_; }

  // What the run reads or draws once and takes again: caches only, kept through a const run (a
  // figure reads the run as const).
  RunCaches& Caches() const { return caches_; }

  // Figures that failed:

  // The figures of this run that failed, in order.
  const std::vector<FigureFailure>& FigureFailures() const { return figureFailures_; }
  void RecordFigureFailure(FigureFailure failure) { figureFailures_.push_back(std::move(failure)); }
  // Hands the failures recorded so far over to the caller: the run lists none then.
  std::vector<FigureFailure> TakeFigureFailures() { return std::exchange(figureFailures_, {}); }

 private:
  const InputDesign* design_ = nullptr;
  const CalculationResults* results_ = nullptr;
  std::string templatePath_;
  std::string styleFolder_ = Win32API::ExeFolder();
  std::string figureProducer_ = Win32API::ExeTitle();
  TemplateLineObserver* lineObserver_ = nullptr;

  std::shared_ptr<const HeldFolder> folder_;
  std::vector<std::string> printFiles_;
  std::vector<std::string> figureFiles_;

  PrintFile print_;
  HeadingNumbers headings_;
  mutable RunCaches caches_;

  std::vector<FigureFailure> figureFailures_;
};

}  // namespace basResOutPrn
