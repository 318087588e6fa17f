// The whole calculation report of a calculated design, written the one way the print menu, the
// results window, the tests and the benchmark all use:
//   WriteWholeReport  the five chapter print files in print order (設計条件, 安定計算,
//                     突起の照査, たて壁の設計, つま先版の設計), each written by its chapter
//                     writers; heading numbers run on from chapter to chapter from the numbering
//                     settings; a sixth print file holds the chapters joined with a form feed
//                     between two of them.
//   CombineChapters   rebuilds that sixth file from the chapters the user ticked.
//   WriteSummary      the one-file summary 結果一覧 of the results window.
// Every file made is a temporary file listed in the result, made in one folder held by its
// descriptor for the whole run (the run folder the caller hands over, else the temporary folder as
// it is when the run starts): every file of the report is made, joined, read back and removed
// relative to that descriptor, never through the folder's name. The window that asked for them
// owns them and deletes them (RemoveReportFiles) when it closes. Nothing here shows a message:
// failed chapters and failed figures come back as values, with the lines the windows show.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/held_folder.h"
#include "core/numbering_settings.h"
#include "core/text_file.h"
#include "print/report_run.h"

struct InputDesign;
struct CalculationResults;

namespace whole_report {

// A chapter of the whole report, in print order; Summary stands for the one-file summary, which is
// no chapter of the whole report but is named and fails as one.
enum class Chapter { DesignConditions, Stability, ShearKey, Stem, ToeSlab, Summary };
inline constexpr int kChapterCount = 5;  // the chapters before Summary
inline constexpr std::array<Chapter, kChapterCount> kChapters = {
    Chapter::DesignConditions, Chapter::Stability, Chapter::ShearKey, Chapter::Stem,
    Chapter::ToeSlab};

// The chapter's index among the print items: its place (from 0) in the print menu, the number in
// its tick box's name and its key in the settings file.
constexpr int PrintItemIndex(Chapter chapter) { return static_cast<int>(chapter); }

// One value per chapter of the whole report, in print order.
template <class T>
struct ByChapter {
  std::array<T, kChapterCount> Items{};
  T& operator[](Chapter chapter) { return Items[PrintItemIndex(chapter)]; }
  const T& operator[](Chapter chapter) const { return Items[PrintItemIndex(chapter)]; }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
};

// The chapter's name as the print menu captions it: "設計条件" … "つま先版の設計"; "結果一覧" for
// the summary.
std::string ChapterName(Chapter chapter);
// "･『" name "』の印刷ﾌｧｲﾙ生成ｴﾗｰ": the line a window shows for a chapter (or the summary) whose
// print file could not be written whole.
std::string ChapterErrorLine(Chapter chapter);

// Whether a chapter's writers run for this design: the shear-key chapter only for a reported key
// (HasShearKey), the toe-slab chapter only with a toe slab (HasToeSlab), every other one
// always. A chapter that does not apply keeps an empty print file.
bool ChapterApplies(Chapter chapter, const InputDesign& design);
// Whether the print menu offers a chapter to be ticked: a chapter that applies, the stem chapter
// only above a footing (StemChecksAreReported).
bool ChapterOffered(Chapter chapter, const InputDesign& design);

// A figure that could not be made, and the chapter (or the summary) it belongs to.
struct ChapterFigureFailure {
  whole_report::Chapter Chapter = whole_report::Chapter::DesignConditions;
  basResOutPrn::FigureFailure Figure;
  bool operator==(const ChapterFigureFailure&) const = default;
};

// The temporary files a report run made, in the folder it held: its print files, then its figure
// and page files, each by the path the print viewer is handed (Folder->PathOf its name).
struct ReportFiles {
  std::shared_ptr<const HeldFolder> Folder;  // null while no file was made
  std::vector<std::string> PrintFiles;
  std::vector<std::string> FigureFiles;
};

// Writes bytes as the whole new contents of the print file at path, or throws RunTimeError and
// leaves the file as it was. The join writes the combined file through it when one is given (tests
// make it fail); an empty one is the program's own way: a new file written in the report's folder,
// the user's alone, renamed over whatever stands at the combined file's name there (a link is
// replaced, never followed), and for the first join of a new report the descriptor the combined
// file was made with.
using PrintFileWriter = std::function<void(const std::string& path, const std::string& bytes)>;

struct WholeReport {
  // The print file of each chapter; "" when it could not be made (that chapter is then among the
  // failed ones, and none of its writers ran).
  ByChapter<std::string> ChapterFiles;
  // The chapter files as made: a chapter is joined only from the file the run made, never from
  // another file put at its name since.
  ByChapter<FileIdentity> ChapterFileIdentities;
  // Why the report's files could not be made in the temporary folder: the folder and the system's
  // reason, or a folder whose name the page files cannot hold; "" when every file was made. The
  // chapters whose file was not made, and the join, failed for that reason alone.
  std::string FileFailure;
  // The sixth print file, for the chapters joined; "" when it could not be made or the chapters
  // could not be joined into it.
  std::string CombinedFile;
  // Why the chapters could not be joined (CombineChapters' reason); "" when they were.
  std::string CombineFailure;
  // Chapters whose print file could not be made or one of whose writers failed, in print order;
  // the other chapters are whole. A failed chapter's file keeps what was written before the
  // failure.
  std::vector<Chapter> FailedChapters;
  // Figures that could not be made, in the order they were asked for; their chapters are whole
  // all the same, with an empty figure line where the figure would stand.
  std::vector<ChapterFigureFailure> FigureFailures;
  ReportFiles Files;

  // The message of a report with failed chapters: a line feed and the ChapterErrorLine before each
  // of them, in print order; "" when every chapter was written. Where files could not be made in
  // the temporary folder, FileFailure comes first, once, instead of the chapters it left unmade.
  std::string FailedChaptersMessage() const;
};

// Writes every chapter of `design` and its calculated `results` from the report template file at
// templatePath, with the heading state set from `numbering` (as ReadNumberingSettings gives it;
// the first chapter numbered "Init", 0 as 1) once for the whole report (level 1, the lower
// counters 0), then joins every chapter the print menu offers into the combined file as
// CombineChapters does, through writeFile (when empty: through the descriptor that made the new
// combined file; a join that cannot be written whole removes it). In a temporary folder whose name
// the page files cannot hold nothing is written: every chapter fails with that FileFailure. Every
// writer of a chapter runs even when an earlier one of the same chapter failed. `observer`, when
// given, is told of every template line the writers print. `templates`, when given, is the cache of
// the template files the program run has read, which the report reads the file through (the
// caller keeps it for the program run); none: the report reads the file itself. `folder`, when
// given, is the folder every file is made in; none: the temporary folder, held from the start.
WholeReport WriteWholeReport(const InputDesign& design, const CalculationResults& results,
                             const std::string& templatePath, const NumberingSettings& numbering,
                             const PrintFileWriter& writeFile = {},
                             basResOutPrn::TemplateLineObserver* observer = nullptr,
                             basResOutPrn::TemplateCache* templates = nullptr,
                             std::shared_ptr<const HeldFolder> folder = nullptr);

// Rebuilds report.CombinedFile from the chapters ticked, in print order, with one form feed
// between two chapters and none before the first or after the last; a ticked chapter with an
// empty file adds nothing but its form feed. The file is replaced whole through writeFile
// (the program's own way when empty): after a failure it holds what it held before. A chapter is
// read only from the file the report made, through the report's folder (a file put at its name
// since is refused, a link not followed). False with `reason` when no chapter is ticked or a file
// could not be read or written; a join the folder refuses names the folder and the system's
// reason.
bool CombineChapters(const WholeReport& report, const ByChapter<bool>& ticked, std::string& reason,
                     const PrintFileWriter& writeFile = {});

struct SummaryReport {
  std::string PrintFile;    // "" when it could not be made
  bool Written = false;     // false: show ChapterErrorLine(Chapter::Summary) and start no viewer
  std::string FileFailure;  // as WholeReport::FileFailure, for the summary's print file
  ReportFiles Files;
};

// Writes the summary 結果一覧 of `design` and its calculated `results` into a new print file, with
// the heading state set from `numbering` as for the whole report (its heading numbered "Init"),
// `observer`, `templates` and `folder` as for the whole report.
SummaryReport WriteSummary(const InputDesign& design, const CalculationResults& results,
                           const std::string& templatePath, const NumberingSettings& numbering,
                           basResOutPrn::TemplateLineObserver* observer = nullptr,
                           basResOutPrn::TemplateCache* templates = nullptr,
                           std::shared_ptr<const HeldFolder> folder = nullptr);

// Deletes every file listed, through the report's folder; a file already gone or that cannot be
// deleted is passed over.
void RemoveReportFiles(const ReportFiles& files);

// The files held by whoever still needs them (the window that made them, a print viewer still
// reading them): deleted (RemoveReportFiles) when the last holder lets go.
using SharedReportFiles = std::shared_ptr<const ReportFiles>;
SharedReportFiles ShareReportFiles(ReportFiles files);

}  // namespace whole_report
