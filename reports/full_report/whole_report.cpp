#include "reports/full_report/whole_report.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "core/settings_file.h"
#include "core/text_file.h"
#include "core/win32_api.h"
#include "earth_pressure/wedge_setup.h"
#include "print/heading_numbering.h"
#include "print/print_file_format.h"
#include "reports/members/shear_key_report.h"
#include "reports/members/stem_stress_report.h"
#include "reports/members/stem_weight_report.h"
#include "reports/members/summary_report.h"
#include "reports/members/toe_slab_report.h"
#include "reports/stability/buoyancy_report.h"
#include "reports/stability/conditions_first_report.h"
#include "reports/stability/conditions_second_report.h"
#include "reports/stability/passive_report.h"
#include "reports/stability/stability_report.h"
#include "reports/stability/ten_slice_report.h"
#include "reports/stability/trial_wedge_report.h"
#include "reports/stability/user_distribution_report.h"
#include "reports/stability/water_report.h"
#include "reports/stability/weight_report.h"

namespace whole_report {
namespace {

using basResOutPrn::ReportRun;
using Writer = std::function<bool(ReportRun&)>;
using basResOutPrn::kFormFeed;
using wedge_setup::Frame;

// The earth-pressure sections by the design's method (SpMethodDispatch), of the stability results
// or of the stem's.
Writer EarthPressureReport(const InputDesign& design, Frame frame) {
  switch (SpMethodDispatch(design.SpMethod)) {
    case EarthPressureMethod::TrialWedge:
      return [=](ReportRun& run) { return basResOutAntSpTry::PrintTrialWedge(run, frame); };
    case EarthPressureMethod::TenSlices:
      return [=](ReportRun& run) { return basResOutAntSpTryX::PrintNonlinear(run, frame); };
    case EarthPressureMethod::UserDistribution:
      break;
  }
  return [=](ReportRun& run) { return basResOutAntSpInp::PrintDirectInput(run, frame); };
}

// The writers of a chapter, in the order they append to its print file.
std::vector<Writer> ChapterWriters(Chapter chapter, const InputDesign& design) {
  switch (chapter) {
    case Chapter::DesignConditions:
      return {
          [](ReportRun& run) { return basResOutJyoken1::PrintDesignConditions1(run); },
          [](ReportRun& run) { return basResOutJyoken2::PrintDesignConditions2(run); },
      };
    case Chapter::Stability: {
      std::vector<Writer> writers = {
          [](ReportRun& run) { return basResOutAntWeight::PrintStabilityWeights(run); },
          EarthPressureReport(design, Frame::Stability),
          [](ReportRun& run) { return basResOutAntWp::PrintWaterPressure(run, Frame::Stability); },
          [](ReportRun& run) { return basResOutAntUp::PrintBuoyancy(run); },
      };
      if (ConsidersPassiveResistance(design.Jyoken)) {
        writers.push_back(
            [](ReportRun& run) { return basResOutAntSpp::PrintPassiveResistance(run); });
      }
      writers.push_back([](ReportRun& run) { return basResOutAntAntei::PrintStability(run); });
      return writers;
    }
    case Chapter::ShearKey:
      return {[](ReportRun& run) { return basResOutTokki::PrintShearKey(run); }};
    case Chapter::Stem:
      return {
          [](ReportRun& run) { return basResOutTateWeight::PrintStemWeights(run); },
          EarthPressureReport(design, Frame::Stem),
          [](ReportRun& run) { return basResOutAntWp::PrintWaterPressure(run, Frame::Stem); },
          [](ReportRun& run) { return basResOutTateStress::PrintStemStresses(run); },
      };
    case Chapter::ToeSlab:
      return {[](ReportRun& run) { return basResOutMae::PrintToeSlab(run); }};
    case Chapter::Summary:
      break;
  }
  return {};
}

// A report run over the design, its results and the template, with the heading state of a new
// report.
ReportRun StartRun(const InputDesign& design, const CalculationResults& results,
                   const std::string& templatePath, const NumberingSettings& numbering,
                   basResOutPrn::TemplateLineObserver* observer,
                   basResOutPrn::TemplateCache* templates,
                   std::shared_ptr<const HeldFolder> folder) {
  ReportRun run;
  run.SetFolder(std::move(folder));
  run.SetLineObserver(observer);
  run.SetDesign(&design);
  run.SetResults(&results);
  run.SetTemplatePath(templatePath, templates);
  run.Headings().Reset(numbering.Method, numbering.Style, numbering.Margin, numbering.Init);
  return run;
}

// The failure of a report none of whose files can be made: the folder and the system's reason.
std::string NoFileIn(const std::string& what) {
  return "一時ﾌｫﾙﾀﾞに印刷ﾌｧｲﾙを作成できません：" + what;
}

// The folder the report's files are made in: `folder` when given, else the temporary folder, held
// from now on. Null when none can be had, or when its name cannot stand in the page files (the
// reason then in `failure`): no file of the report is made.
std::shared_ptr<const HeldFolder> HoldFolder(std::shared_ptr<const HeldFolder> folder,
                                             std::string& failure) {
  if (!folder) {
    const std::string temp = Win32API::TempFolder();
    folder = HeldFolder::Open(temp);
    if (!folder) {
      failure = NoFileIn(temp + ": " + std::strerror(errno));
      return nullptr;
    }
  }
  if (basResOutPrn::NameableInReport(folder->Path())) return folder;
  failure = "一時ﾌｫﾙﾀﾞ「" + folder->Path() +
            "」の名前にｺｰﾄﾞﾍﾟｰｼﾞ932（ｼﾌﾄJIS）で表せない文字があるため，図のﾌｧｲﾙを印刷ﾌｧｲﾙから"
            "参照できません。";
  return nullptr;
}

// The path of a new print file for the run to write into; "" (and no print file being written, so
// that no writer appends to an earlier file) when it cannot be made, with the first such failure's
// folder and reason in `failure`.
std::string NewPrintFileOrNone(ReportRun& run, std::string& failure) {
  try {
    run.NewPrintFile();
    return run.Print().Path();
  } catch (const RunTimeError& e) {
    if (failure.empty()) failure = NoFileIn(e.what());
    return "";
  }
}

// Closes the run's print file; false, with the system's reason in why when given, when it could not
// be written out whole.
bool ClosedWhole(ReportRun& run, std::string* why = nullptr) {
  try {
    run.Print().Close();
    return true;
  } catch (const RunTimeError& e) {
    if (why) *why = e.what();
    return false;
  }
}

// Why a chapter's file cannot be joined: it was never made, or the file at its name is gone or is
// not the one the report made.
std::string UnreadableChapter(Chapter item, int error) {
  const std::string file = "『" + ChapterName(item) + "』の印刷ﾌｧｲﾙ";
  if (error == kErrFileNotFound) return file + "がありません（作成後に削除されました）。";
  if (error == kErrPathAccess) {
    return file + "を読み込めません（作成後に置き換えられたか，読み取りが許可されていません）。";
  }
  return file + "を読み込めません。";
}

// The ticked chapters as CombineChapters joins them: each chapter's bytes in `pieces`, a form
// feed between two; false with `reason` when none is ticked, a chapter's file cannot be read or
// the report has no combined file. Kept apart, not joined into one string: a report's chapters
// together are far larger than any of them.
bool ReadChapters(const WholeReport& report, const ByChapter<bool>& ticked,
                  std::vector<std::string>& pieces, std::string& reason) {
  pieces.clear();
  for (Chapter item : kChapters) {
    if (!ticked[item]) continue;
    if (!pieces.empty()) pieces.emplace_back(1, kFormFeed);
    std::string& bytes = pieces.emplace_back();
    const HeldFolder* folder = report.Files.Folder.get();
    const int error =
        report.ChapterFiles[item].empty() || !folder
            ? kErrBadFileName
            : folder->ReadFileMade(folder->NameOf(report.ChapterFiles[item]),
                                   report.ChapterFileIdentities[item], kMaxTextFileBytes, bytes);
    if (error != 0) {
      reason = UnreadableChapter(item, error);
      return false;
    }
    // Every line of a chapter ends with its line end, also the last one.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != kFormFeed) bytes += "\r\n";
  }
  if (pieces.empty()) {
    reason = "印刷項目はひとつ以上選択して下さい。";
    return false;
  }
  if (report.CombinedFile.empty() || !report.Files.Folder) {
    reason = "印刷ﾌｧｲﾙを作成できません。";
    return false;
  }
  return true;
}

// Why the join could not be written in the report's folder: the folder and the system's reason,
// as the window's own check of the folder says it.
std::string UnwritableJoin(const HeldFolder& folder, const std::string& systemReason) {
  return "一時ﾌｫﾙﾀﾞ「" + folder.Path() + "」に印刷ﾌｧｲﾙを書き込めません。\n" + systemReason;
}

// The first join of a new report, into the combined file the run made last and is writing: written
// through the descriptor that made it, or removed when it cannot be written whole.
bool WriteFirstJoin(ReportRun& run, const WholeReport& report, const ByChapter<bool>& ticked,
                    std::string& reason) {
  std::vector<std::string> pieces;
  if (!ReadChapters(report, ticked, pieces, reason)) return false;
  std::string why;
  try {
    for (const std::string& piece : pieces) run.Print().WriteBytes(piece);
  } catch (const RunTimeError& e) {
    why = e.what();
  }
  std::string closeWhy;
  if (!ClosedWhole(run, &closeWhy) && why.empty()) why = closeWhy;
  if (why.empty()) return true;
  report.Files.Folder->RemoveFile(report.Files.Folder->NameOf(report.CombinedFile));
  reason = UnwritableJoin(*report.Files.Folder, why);
  return false;
}

void RecordFigureFailures(const ReportRun& run, std::size_t from, Chapter chapter,
                          std::vector<ChapterFigureFailure>& failures) {
  for (std::size_t i = from; i < run.FigureFailures().size(); ++i) {
    failures.push_back({chapter, run.FigureFailures()[i]});
  }
}

ReportFiles FilesOf(const ReportRun& run) {
  return {run.Folder(), run.PrintFiles(), run.FigureFiles()};
}

}  // namespace

std::string ChapterName(Chapter chapter) {
  static const char* const kNames[] = {"設計条件",     "安定計算",       "突起の照査",
                                       "たて壁の設計", "つま先版の設計", "結果一覧"};
  const int item = PrintItemIndex(chapter);
  if (item < 0 || item > PrintItemIndex(Chapter::Summary)) return "";
  return kNames[item];
}

std::string ChapterErrorLine(Chapter chapter) {
  return "･『" + ChapterName(chapter) + "』の印刷ﾌｧｲﾙ生成ｴﾗｰ";
}

bool ChapterApplies(Chapter chapter, const InputDesign& design) {
  switch (chapter) {
    case Chapter::ShearKey:
      return HasShearKey(design.Tokki);
    case Chapter::ToeSlab:
      return HasToeSlab(design.Keijyo);
    case Chapter::DesignConditions:
    case Chapter::Stability:
    case Chapter::Stem:
      return true;
    case Chapter::Summary:
      break;
  }
  return false;
}

bool ChapterOffered(Chapter chapter, const InputDesign& design) {
  if (chapter == Chapter::Stem) return StemChecksAreReported(design.Keijyo);
  return ChapterApplies(chapter, design);
}

std::string WholeReport::FailedChaptersMessage() const {
  // Files that could not be made in the temporary folder are said once, with the folder and the
  // reason, not again as every chapter that failed for it.
  const bool folderFailed = !FileFailure.empty();
  std::string message = folderFailed ? "\n･" + FileFailure : "";
  for (Chapter item : FailedChapters) {
    if (folderFailed && ChapterFiles[item].empty()) continue;
    message += "\n" + ChapterErrorLine(item);
  }
  return message;
}

WholeReport WriteWholeReport(const InputDesign& design, const CalculationResults& results,
                             const std::string& templatePath, const NumberingSettings& numbering,
                             const PrintFileWriter& writeFile,
                             basResOutPrn::TemplateLineObserver* observer,
                             basResOutPrn::TemplateCache* templates,
                             std::shared_ptr<const HeldFolder> folder) {
  WholeReport report;
  folder = HoldFolder(std::move(folder), report.FileFailure);
  if (!folder) {
    report.FailedChapters.assign(kChapters.begin(), kChapters.end());
    return report;
  }
  ReportRun run =
      StartRun(design, results, templatePath, numbering, observer, templates, std::move(folder));
  for (Chapter item : kChapters) {
    const std::size_t figuresBefore = run.FigureFailures().size();
    report.ChapterFiles[item] = NewPrintFileOrNone(run, report.FileFailure);
    bool written = !report.ChapterFiles[item].empty();
    if (written) report.ChapterFileIdentities[item] = run.Print().Identity();
    if (written && ChapterApplies(item, design)) {
      for (const Writer& writer : ChapterWriters(item, design)) {
        if (!writer(run)) written = false;  // the chapter's later writers still run
      }
    }
    if (!ClosedWhole(run)) written = false;
    if (!written) report.FailedChapters.push_back(item);
    RecordFigureFailures(run, figuresBefore, item, report.FigureFailures);
  }
  report.CombinedFile = NewPrintFileOrNone(run, report.FileFailure);
  report.Files = FilesOf(run);

  ByChapter<bool> offered;
  for (Chapter item : kChapters) offered[item] = ChapterOffered(item, design);
  const bool joined = writeFile ? CombineChapters(report, offered, report.CombineFailure, writeFile)
                                : WriteFirstJoin(run, report, offered, report.CombineFailure);
  if (!joined) report.CombinedFile.clear();  // it holds no joined report: nothing may be printed
  return report;
}

bool CombineChapters(const WholeReport& report, const ByChapter<bool>& ticked, std::string& reason,
                     const PrintFileWriter& writeFile) {
  reason.clear();
  std::vector<std::string> pieces;
  if (!ReadChapters(report, ticked, pieces, reason)) return false;
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  if (!writeFile) {
    const HeldFolder& folder = *report.Files.Folder;
    const int err = folder.ReplaceFile(folder.NameOf(report.CombinedFile), joined);
    if (err != 0) reason = UnwritableJoin(folder, std::strerror(err));
    return err == 0;
  }
  try {
    writeFile(report.CombinedFile, joined);
  } catch (const RunTimeError&) {
    reason = "印刷ﾌｧｲﾙを書き込めません。";
    return false;
  }
  return true;
}

SummaryReport WriteSummary(const InputDesign& design, const CalculationResults& results,
                           const std::string& templatePath, const NumberingSettings& numbering,
                           basResOutPrn::TemplateLineObserver* observer,
                           basResOutPrn::TemplateCache* templates,
                           std::shared_ptr<const HeldFolder> folder) {
  SummaryReport summary;
  folder = HoldFolder(std::move(folder), summary.FileFailure);
  if (!folder) return summary;
  ReportRun run =
      StartRun(design, results, templatePath, numbering, observer, templates, std::move(folder));
  summary.PrintFile = NewPrintFileOrNone(run, summary.FileFailure);
  summary.Written = !summary.PrintFile.empty() && basResOutIchiran::PrintSummary(run);
  if (!ClosedWhole(run)) summary.Written = false;
  summary.Files = FilesOf(run);
  return summary;
}

void RemoveReportFiles(const ReportFiles& files) {
  if (!files.Folder) return;
  for (const auto* list : {&files.PrintFiles, &files.FigureFiles}) {
    for (const std::string& f : *list) files.Folder->RemoveFile(files.Folder->NameOf(f));
  }
}

SharedReportFiles ShareReportFiles(ReportFiles files) {
  return SharedReportFiles(new ReportFiles(std::move(files)), [](const ReportFiles* held) {
    RemoveReportFiles(*held);
    delete held;
  });
}

}  // namespace whole_report
