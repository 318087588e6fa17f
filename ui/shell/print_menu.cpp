#include "ui/shell/print_menu.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/held_folder.h"
#include "core/settings_file.h"
#include "ui/shell/message_boxes.h"
#include "ui/shell/product.h"
#include "ui/shell/run_temporary_folder.h"
#include "ui/toolkit/program_font.h"
#include "ui/toolkit/qt_text.h"

namespace {

using whole_report::Chapter;
using whole_report::kChapters;

constexpr char kSection[] = "MenuPrint";
constexpr char kCaption[] = "検討結果の印刷";

// The key of a chapter's tick in the settings file: its index among the print items.
std::string TickKey(Chapter chapter) {
  return std::to_string(whole_report::PrintItemIndex(chapter));
}

}  // namespace

frmMenuPrint::frmMenuPrint(const InputDesign& design, const CalculationResults& results,
                           const ReportWindowServices& services, QWidget* parent)
    : QDialog(parent), design_(design), results_(results), services_(services) {
  setObjectName("frmMenuPrint");
  setWindowTitle(Text(kCaption));
  setFont(ProgramFont());

  auto* frame = new QGroupBox(Text("印刷項目指定"));
  frame->setObjectName("Frame1");
  auto* inside = new QVBoxLayout(frame);
  auto* selection = new QHBoxLayout;
  const char* const checkCaptions[] = {"全項目選択", "全項目選択解除", "全項目選択反転"};
  for (int i = 0; i < 3; ++i) {
    cmdCheck_[i] = new QPushButton(Text(checkCaptions[i]));
    cmdCheck_[i]->setObjectName(QStringLiteral("cmdCheck(%1)").arg(i));
    cmdCheck_[i]->setAutoDefault(false);
    connect(cmdCheck_[i], &QPushButton::clicked, this, [this, i] { CheckButton(i); });
    selection->addWidget(cmdCheck_[i]);
  }
  inside->addLayout(selection);
  for (Chapter chapter : kChapters) {
    QCheckBox* box = new QCheckBox(Text(whole_report::ChapterName(chapter)));
    box->setObjectName(
        QStringLiteral("chkPrintItem(%1)").arg(whole_report::PrintItemIndex(chapter)));
    inside->addWidget(box);
    chkPrintItem_[chapter] = box;
  }
  cmdPreview_ = new QPushButton(Text("印刷(&P)"));
  cmdPreview_->setObjectName("cmdPreview");
  cmdPreview_->setDefault(true);
  cmdClose_ = new QPushButton(Text("閉じる(&C)"));
  cmdClose_->setObjectName("cmdClose");
  cmdClose_->setAutoDefault(false);
  connect(cmdPreview_, &QPushButton::clicked, this, [this] { Preview(); });
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdPreview_);
  buttons->addWidget(cmdClose_);
  buttons->addStretch();
  auto* whole = new QHBoxLayout(this);
  whole->addWidget(frame, 1);
  whole->addLayout(buttons);
  adjustSize();
  setFixedSize(sizeHint());
  window_placement::Restore(*this, services_.screen, services_.paths.iniFile, kSection);

  for (Chapter chapter : kChapters) {
    const long tick =
        CPrivateProfile::GetValueLong(services_.paths.iniFile, kSection, TickKey(chapter));
    chkPrintItem_[chapter]->setChecked(tick == 1);
  }

  // The whole report once, before the window shows.
  WriteReport();

  // A chapter the design has no part for cannot be ticked; what was written stays as it was.
  for (Chapter chapter : kChapters) {
    if (whole_report::ChapterOffered(chapter, design)) continue;
    chkPrintItem_[chapter]->setChecked(false);
    chkPrintItem_[chapter]->setEnabled(false);
  }
}

// The report's files are let go with it: deleted now, or once the viewer has read them.
frmMenuPrint::~frmMenuPrint() = default;

bool frmMenuPrint::WriteReport() {
  files_.reset();  // a report written before goes once no viewer reads it
  report_ = {};
  std::string message;
  std::shared_ptr<const HeldFolder> folder;
  if (!services_.runFolder || (folder = services_.runFolder->Prepare(message))) {
    report_ = whole_report::WriteWholeReport(
        design_, results_, services_.paths.fmtFile, ReadNumberingSettings(services_.paths.iniFile),
        services_.writePrintFile, nullptr, services_.reportTemplates, folder);
    files_ = whole_report::ShareReportFiles(report_.Files);
    message = FailureMessage();
  } else {
    message = "\n" + message;  // nothing was written
  }
  if (!message.empty()) {
    services_.messages.Show(this, MessageIcon::Critical, MessageButtons::Ok, kProductTitle,
                            message);
  }
  const bool printable = report_.FailedChapters.empty() && !report_.CombinedFile.empty();
  cmdPreview_->setEnabled(printable);
  return printable;
}

std::string frmMenuPrint::FailureMessage() const {
  std::string message = report_.FailedChaptersMessage();
  for (const whole_report::ChapterFigureFailure& f : report_.FigureFailures) {
    message += "\n･『" + whole_report::ChapterName(f.Chapter) + "』の図「" + f.Figure.Name +
               "」を作成できませんでした（ｴﾗｰｺｰﾄﾞ ： " + std::to_string(f.Figure.Error) + "）";
  }
  // A join that failed because no file could be made in the folder is said with the folder.
  if (!report_.CombineFailure.empty() && report_.FileFailure.empty()) {
    message += "\n･各章をまとめた印刷ﾌｧｲﾙの生成ｴﾗｰ：" + report_.CombineFailure;
  }
  return message;
}

void frmMenuPrint::CheckButton(int index) {
  for (QCheckBox* box : chkPrintItem_) {
    switch (index) {
      case 0:
        if (box->isEnabled()) box->setChecked(true);
        break;
      case 1:
        box->setChecked(false);
        break;
      case 2:
        box->setChecked(!box->isChecked() && box->isEnabled());
        break;
      default:
        return;
    }
  }
}

void frmMenuPrint::Preview() {
  whole_report::ByChapter<bool> ticked;
  bool any = false;
  for (Chapter chapter : kChapters) {
    ticked[chapter] = chkPrintItem_[chapter]->isChecked();
    any = any || ticked[chapter];
  }
  if (!any) {
    QApplication::beep();
    services_.messages.Show(this, MessageIcon::Information, MessageButtons::Ok, kCaption,
                            "印刷項目はひとつ以上選択して下さい。");
    return;
  }
  for (int attempt = 1; attempt <= 2; ++attempt) {
    std::string reason;
    if (!whole_report::CombineChapters(report_, ticked, reason, services_.writePrintFile)) {
      services_.messages.Show(this, MessageIcon::Critical, MessageButtons::Ok, kCaption,
                              "印刷ﾌｧｲﾙを作成できませんでした。\n" + reason);
      return;
    }
    if (ShowInViewer(services_, this, kCaption, report_.CombinedFile, "計算書", files_,
                     attempt == 2, design_) != ViewerHandOff::FolderReplaced) {
      return;
    }
    // The folder's name reaches another folder now: that one is left alone, and the report
    // written anew in a new private folder (the chapters joined there were read through the
    // descriptor of the folder they were written in, never through the name).
    if (!WriteReport()) return;
  }
}

void frmMenuPrint::StoreTicks(SettingsStore& settings) const {
  for (Chapter chapter : kChapters) {
    settings.SetValueString(kSection, TickKey(chapter),
                            chkPrintItem_[chapter]->isChecked() ? "1" : "0");
  }
}

void frmMenuPrint::done(int result) {
  SettingsStore settings(services_.paths.iniFile);
  StoreTicks(settings);
  window_placement::Store(*this, services_.screen, settings, kSection);
  settings.Save();
  files_.reset();  // deleted now, or once the viewer started on them has read them
  report_.Files = {};
  QDialog::done(result);
}
