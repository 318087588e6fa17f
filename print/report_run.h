// The state of one report run: the temporary print, figure and page files it made, the print file
// being written with its page length and line counter, and the heading numbers. The window that
// starts a run owns this state and deletes the listed files when it closes; nothing here deletes
// them. Line counts are counted lines of the print file; margins are in half-width blanks.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "core/win32_api.h"

struct InputDesign;
struct CalculationResults;

namespace basResOutPrnZ {
struct StyleTables;
}

namespace basResOutPrn {

struct TemplateFile;
class TemplateLineObserver;

// Print files, and figure and page files, one run may make at most (each list's bound).
inline constexpr int kMaxPrintFiles = 100;

// Heading levels 1–5; levels 1–4 take their style and margin from the numbering settings.
inline constexpr long kHeadingLevels = 5;

// Arrays indexed by heading level 1–5; element 0 is unused so that the level is the index.
using HeadingArray = std::array<long, kHeadingLevels + 1>;

// A figure that could not be made: its name and the run-time error number it failed with.
struct FigureFailure {
  std::string Name;
  int Error = 0;
  bool operator==(const FigureFailure&) const = default;
};

struct ReportRun {
  // The design and the results of its calculation that this run reports on; set by the window
  // that starts the run, which keeps both alive for as long as the run.
  const InputDesign* Design = nullptr;
  const CalculationResults* Results = nullptr;

  // Paths of the print files made in this run, in creation order; their count is the size
  // (at most kMaxPrintFiles).
  std::vector<std::string> gPrnFiles;
  // Paths of the figure files and page files made in this run, in creation order (at most
  // kMaxPrintFiles).
  std::vector<std::string> gFigFiles;

  // Path of the print file the report writers append to.
  std::string gPrnFile;
  // gPrnFile held open for appending while a writer writes its sections; null when none is open.
  std::unique_ptr<TextFileWriter> gPrnFileNo;
  // The path gPrnFileNo was opened on: a section of the same file goes on in it.
  std::string gPrnFileNoPath;
  // The newest print file of the run, held open through the descriptor that made it between its
  // writers (null once it is released, or while a writer holds it in gPrnFileNo): each writer
  // takes it up again, so a print file is never opened twice.
  std::unique_ptr<TextFileWriter> NewestPrintFile;
  std::string NewestPrintFilePath;
  // Counted lines a page of gPrnFile holds: set by each report writer before it writes
  // (72 in the design-condition chapter, 62 elsewhere).
  long gLinesPerPage = 0;
  // Lines counted on the current page since the last form feed.
  long gPageLineCount = 0;
  // Whether the current page was started because what came next did not fit on the page before
  // (it holds what ran over), rather than for a section or a chapter of its own.
  bool PageRanOver = false;

  // Heading numbering: 0 no labels, 1 each level its own number, 2 level 2 joined to level 1 with
  // "-", any other value joined with ".".
  long gNumberingMethod = 0;
  // Level of the last numbered heading; body lines are indented by its margin + 2.
  long gHeadingLevel = 1;
  HeadingArray gHeadingCounter{};  // current number of each level, 0 = not started
  HeadingArray gHeadingStyle{};    // number style of each level (level 5 stays 0: no number)
  HeadingArray gHeadingMargin{};   // indentation of each level in blanks (level 5 stays 0)

  // Path of the report template file the sections are read from (beside the program).
  std::string TemplatePath;
  // The report template file as the first section of this run read it: every later section is
  // taken from this copy, so a run reads and decodes the file once (null until then).
  std::shared_ptr<const TemplateFile> Template;

  // Figures: the folder of the style tables, the producer written on line 1 of the structure
  // figures' files (the program's name), and the figures of this run that failed, in order.
  std::string StyleFolder = Win32API::ExeFolder();
  // The style tables as the first figure of this run read them from StyleFolder: the later
  // figures take this copy, so a run reads the tables once. A cache only (null until then, read
  // again when StyleFolder changes), hence mutable: a figure reads the run as const.
  mutable std::shared_ptr<const basResOutPrnZ::StyleTables> Styles;
  std::string FigureProducer = Win32API::ExeTitle();
  std::vector<FigureFailure> FigureFailures;

  // Told of every template section and line this run's sections print; null (the program's
  // runs) when nobody listens. Observing changes nothing the run writes.
  TemplateLineObserver* LineObserver = nullptr;
};

}  // namespace basResOutPrn
