#include "ui/shell/results_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/design_rules.h"
#include "core/held_folder.h"
#include "core/input_model.h"
#include "design/calculation_results.h"
#include "ui/shell/margin_chart_data.h"
#include "ui/shell/margin_chart_view.h"
#include "ui/shell/message_boxes.h"
#include "ui/shell/process_start.h"
#include "ui/shell/product.h"
#include "ui/shell/run_temporary_folder.h"
#include "ui/toolkit/program_font.h"
#include "ui/toolkit/qt_text.h"

namespace {

constexpr char kPlacementSection[] = "ResOutAnt";

// The designed client area: the tab strip 9855 × 7575 twips at 120, 120 and the button column
// 1335 twips wide, 240 from the right edge.
constexpr long kDesignedWidthTwips = 11895;
constexpr long kDesignedHeightTwips = 7815;

}  // namespace

frmResOutAnt::frmResOutAnt(const InputDesign& design, const CalculationResults& results,
                           const ReportWindowServices& services, QWidget* parent)
    : QDialog(parent), design_(design), results_(results), services_(services) {
  setObjectName("frmResOutAnt");
  setWindowTitle(Text("結果の確認"));
  setFont(ProgramFont());
  setSizeGripEnabled(true);

  TabStrip1_ = new QTabWidget;
  TabStrip1_->setObjectName("TabStrip1");
  cmdClose_ = new QPushButton(Text("閉じる(&C)"));
  cmdClose_->setObjectName("cmdClose");
  cmdHelp_ = new QPushButton(Text("ﾍﾙﾌﾟ(&H)"));
  cmdHelp_->setObjectName("cmdHelp");
  cmdHelp_->setEnabled(false);  // the program has no help file
  cmdPreview_ = new QPushButton(Text("結果一覧(&P)"));
  cmdPreview_->setObjectName("cmdPreview");
  for (QPushButton* b : {cmdClose_, cmdHelp_, cmdPreview_}) b->setAutoDefault(false);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdPreview_, &QPushButton::clicked, this, [this] { PrintSummary(); });

  // One tab per part of the wall that was designed, in this order, each with its chart.
  const struct {
    const char* caption;
    const char* key;
    const char* chart;
    bool added;
    MarginChartData (*fill)(const CalculationResults&);
  } tabs[] = {
      {"安定計算", "Antei", "c2dAntei", true, AnteiChart},
      {"突起の照査", "Tokki", "c2dTokki", HasShearKey(design.Tokki), TokkiChart},
      {"たて壁の設計", "Tate", "c2dTate", StemChecksAreReported(design.Keijyo), TateChart},
      {"つま先の設計", "Mae", "c2dMae", HasToeSlab(design.Keijyo), MaeChart},
  };
  for (const auto& t : tabs) {
    if (!t.added) continue;
    auto* chart = new MarginChartView(t.fill(results));
    chart->setObjectName(t.chart);
    const int index = TabStrip1_->addTab(chart, Text(t.caption));
    TabStrip1_->tabBar()->setTabData(index, QString(t.key));
  }
  TabStrip1_->setCurrentIndex(0);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdClose_);
  buttons->addWidget(cmdHelp_);
  buttons->addSpacing(cmdClose_->sizeHint().height() / 2);
  buttons->addWidget(cmdPreview_);
  buttons->addStretch();
  auto* whole = new QHBoxLayout(this);
  whole->addWidget(TabStrip1_, 1);
  whole->addLayout(buttons);
  setTabOrder(cmdClose_, cmdHelp_);
  setTabOrder(cmdHelp_, cmdPreview_);
  setTabOrder(cmdPreview_, TabStrip1_);

  const window_placement::ScreenMetrics& screen = services_.screen;
  resize(window_placement::TwipsToPixels(kDesignedWidthTwips, screen.dpiX),
         window_placement::TwipsToPixels(kDesignedHeightTwips, screen.dpiY));
  window_placement::Restore(*this, screen, services_.paths.iniFile, kPlacementSection);
}

ViewerHandOff ShowInViewer(const ReportWindowServices& services, QWidget* owner,
                           const std::string& title, const std::string& printFile,
                           const std::string& what, const whole_report::SharedReportFiles& files,
                           bool sayReplaced, const InputDesign& design) {
  const HeldFolder* folder = files ? files->Folder.get() : nullptr;
  if (folder && !folder->NamedByPath()) {
    if (sayReplaced) {
      services.messages.Show(owner, MessageIcon::Critical, MessageButtons::Ok, title,
                             "一時ﾌｫﾙﾀﾞ「" + folder->Path() + "」が" + what +
                                 "の作成後に置き換えられたため，印刷ﾌﾟﾚﾋﾞｭｰを起動できません。");
    }
    return ViewerHandOff::FolderReplaced;
  }
  const ProgramCommand viewer = ViewerCommand(
      services.paths.exeFolder, services.paths.userDataFolder, printFile,
      ReportViewerNames(services.inputFile, what, services.untitledFolder, design.Jyoken));
  if (!services.system.StartViewer(viewer, files)) {
    services.messages.Show(owner, MessageIcon::Critical, MessageButtons::Ok, title,
                           ViewerStartFailure(viewer));
    return ViewerHandOff::NotStarted;
  }
  return ViewerHandOff::Started;
}

// Its files are let go with it: deleted now, or once the viewer started on them has read them.
frmResOutAnt::~frmResOutAnt() = default;

const whole_report::ReportFiles& frmResOutAnt::Files() const {
  static const whole_report::ReportFiles kNone;
  return files_ ? *files_ : kNone;
}

void frmResOutAnt::PrintSummary() {
  // A summary shown before is replaced: its files go once its viewer has read them.
  files_.reset();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    std::string folderFailure;
    std::shared_ptr<const HeldFolder> folder;
    if (services_.runFolder && !(folder = services_.runFolder->Prepare(folderFailure))) {
      services_.messages.Show(this, MessageIcon::Critical, MessageButtons::Ok, kProductTitle,
                              "\n" + folderFailure);
      return;
    }
    const whole_report::SummaryReport summary = whole_report::WriteSummary(
        design_, results_, services_.paths.fmtFile, ReadNumberingSettings(services_.paths.iniFile),
        nullptr, services_.reportTemplates, folder);
    files_ = whole_report::ShareReportFiles(summary.Files);
    if (!summary.Written) {
      // A print file that could not be made is said with its folder and reason.
      const std::string line = summary.FileFailure.empty()
                                   ? whole_report::ChapterErrorLine(whole_report::Chapter::Summary)
                                   : "･" + summary.FileFailure;
      services_.messages.Show(this, MessageIcon::Critical, MessageButtons::Ok, kProductTitle,
                              "\n" + line);
      return;
    }
    // A folder found replaced under its name is left alone; the summary is written anew in a new
    // one (Prepare makes it).
    if (ShowInViewer(services_, this, kProductTitle, summary.PrintFile, "結果一覧", files_,
                     attempt == 2, design_) != ViewerHandOff::FolderReplaced) {
      return;
    }
    files_.reset();
  }
}

void frmResOutAnt::done(int result) {
  window_placement::Store(*this, services_.screen, services_.paths.iniFile, kPlacementSection);
  files_.reset();  // deleted now, or once the viewer started on them has read them
  QDialog::done(result);
}
