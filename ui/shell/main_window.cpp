/*
 * Builds the main window and turns clicks on its menu, toolbar and buttons into commands on one
 * design session. A panel button carries a tag, and the tag picks either an input dialog or a
 * calculation followed by a modal window on its results. Commands hold a CommandScope, which keeps
 * the window disabled while they run and brings the caption's changed mark up to date when the
 * outermost one ends. The input flags of the session's design then decide which buttons are
 * enabled and how they are coloured. The menus and the panel must be built before anything fills
 * in recent files or refreshes buttons, because both work on the stored actions and buttons.
 */
#include "ui/shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/design_rules.h"
#include "core/settings_file.h"
#include "ui/dialogs/window_placement.h"
#include "ui/shell/about_box.h"
#include "ui/shell/file_messages.h"
#include "ui/shell/message_boxes.h"
#include "ui/shell/modal_windows.h"
#include "ui/shell/page_setup.h"
#include "ui/shell/print_menu.h"
#include "ui/shell/results_window.h"
#include "ui/shell/screen_geometry.h"
#include "ui/shell/toolbar_icons.h"
#include "ui/toolkit/qt_text.h"

namespace {

struct MenuButton {
  const char* caption;
  const char* tag;  // MenuButtonTag: the command follows from the tag, not from the index
};

// The position here is the index into cmdMenu_, and the panel layout and RefreshMenuButtons
// address buttons by that number. Moving a row therefore changes its place and its enabling rule,
// while its command still follows the tag.
constexpr MenuButton kMenuButtons[kMenuButtonCount] = {
    {"設計条件の入力", "InpJyoken"},
    {"地盤の許容支持力の入力", "InpQa"},
    {"材料条件の入力", "InpZairyo"},
    {"躯体形状の入力", "InpKeijyo"},
    {"盛土形状の入力", "InpMorido"},
    {"突起の入力", "InpTokki"},
    {"適用土圧公式の入力", "InpSpMethod"},
    {"常時土圧分布の入力", "InpSp1"},
    {"地震時土圧分布の入力", "InpSp2"},
    {"その他の外力の入力", "InpSonota"},
    {"計算実行および結果の確認", "InpKekka"},
    {"　　計算結果の印刷", "MenuPrint"},
    {"連番条件設定", "InpRenban"},
};

// Must stay the position of the "MenuPrint" row in kMenuButtons, counted from 0.
constexpr int kPrintButton = 11;
// This tag and the next are compared as text in RunMenuCommand, so they must match the table's
// spelling exactly; otherwise the button would fall through to OpenInputDialog.
constexpr char kTagCalculate[] = "InpKekka";
constexpr char kTagPrint[] = "MenuPrint";
// The constructor restores the placement from this section and closeEvent stores it there, so both
// must use the same name.
constexpr char kPlacementSection[] = "MenuMain";

// Pixel sizes of the menu panel at the program's 10-point font.
constexpr int kButtonWidth = 250;
constexpr int kButtonHeight = 34;
constexpr int kPanelSpacing = 8;

}  // namespace

// Only the step from depth 0 to 1 disables the window; a command started inside another just
// raises the count.
frmMenuMain::CommandScope::CommandScope(frmMenuMain& window) : window_(window) {
  if (window_.commandDepth_++ == 0) window_.setEnabled(false);
}

// Runs on an early return and while an exception unwinds as well, so a failed command does not
// leave the window disabled. With two scopes open, the inner one takes the depth from 2 to 1 and
// returns here, and the outer one reaches 0 and restores the window.
frmMenuMain::CommandScope::~CommandScope() {
  if (--window_.commandDepth_ > 0) return;
  window_.setEnabled(true);
  // Every change of the design and every save runs as a command: the caption's mark follows them.
  window_.setWindowModified(window_.session_.Changed());
}

frmMenuMain::frmMenuMain(const ProgramPaths& paths, const ShellServices& services, QWidget* parent)
    : QMainWindow(parent), paths_(paths), services_(services) {
  SetCaption("");
  setObjectName("frmMenuMain");

  BuildMenus();
  BuildMenuPanel();
  adjustSize();
  // The size is frozen once menus, toolbar and panel are in place, and before the placement is
  // restored, so the restore works on a window of its final size.
  setFixedSize(size());
  // The settings file read once for everything the start needs from it.
  const SettingsStore settings(paths_.iniFile);
  window_placement::Restore(*this, services_.screen.Metrics(), settings, kPlacementSection);
  ShowRecentFiles(ReadRecentFiles(settings));
  currentFolder_ = ReadInitDir(settings);

  RefreshMenuButtons();
  // Settings that are not kept are said once, here.
  if (!paths_.settingsNotKept.empty() || settings.Unreadable()) {
    // One message at most: when settingsNotKept has a text it wins, and a read error of the
    // settings file is reported only without it.
    const MessageText message = paths_.settingsNotKept.empty()
                                    ? SettingsFileMessage(paths_.iniFile, settings.ReadError())
                                    : SettingsNotKeptMessage(paths_.settingsNotKept);
    services_.messages.Show(this, MessageIcon::Information, MessageButtons::Ok, message.title,
                            message.text);
  }
}

void frmMenuMain::BuildMenus() {
  QMenu* mnuFile = menuBar()->addMenu(Text("ﾌｧｲﾙ(&F)"));
  mnuFile->setObjectName("mnuFile");
  // Each action is owned by the menu, and the connection has this window as its context, so it
  // ends with the window. The returned action lets the recent-file entries be kept for later.
  const auto item = [&](const char* name, const char* caption, auto command) {
    QAction* action = mnuFile->addAction(Text(caption));
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, command);
    return action;
  };
  item("mnuFileNew", "新規作成(&N)", [this] { FileNew(); });
  item("mnuFileOpen", "ﾌｧｲﾙを開く(&O)...", [this] { FileOpen(); });
  item("mnuFileSaveAs", "ﾌｧｲﾙに名前を付けて保存(&A)...", [this] { FileSaveAs(); });
  item("mnuFileSave", "ﾌｧｲﾙの上書き保存(&S)...", [this] { FileSave(); });
  mnuFile->addSeparator();
  // The entries start with only their access digit, "&1" for index 0; the constructor calls
  // ShowRecentFiles after the menus exist. The lambda captures i by value because the loop
  // variable is gone when the click comes.
  for (int i = 0; i < kRecentFileCount; ++i) {
    const std::string name = "mnuFileName" + std::to_string(i);
    const std::string caption = "&" + std::to_string(i + 1);
    mnuFileName_[i] = item(name.c_str(), caption.c_str(), [this, i] { OpenRecentFile(i); });
  }
  mnuFile->addSeparator();
  item("mnuFileExit", "ﾌﾟﾛｸﾞﾗﾑ終了(&X)", [this] { close(); });

  QAction* mnuAbout = menuBar()->addAction(Text("&?"));
  mnuAbout->setObjectName("mnuAbout");
  connect(mnuAbout, &QAction::triggered, this, [this] { ShowAbout(); });

  tbrMenu_ = addToolBar(Text("tbrMenu"));
  tbrMenu_->setObjectName("tbrMenu");
  tbrMenu_->setMovable(false);
  tbrMenu_->setFloatable(false);
  // Without this a right click would bring up the main window's own popup, where the toolbar can
  // be hidden.
  tbrMenu_->setContextMenuPolicy(Qt::PreventContextMenu);
  const struct {
    const char* key;
    const char* tip;
    ShellPicture picture;
  } keys[] = {
      {"New", "新規作成", ShellPicture::New},
      {"Open", "ﾌｧｲﾙを開く...", ShellPicture::Open},
      {"SaveAs", "ﾌｧｲﾙに名前を付けて保存...", ShellPicture::SaveAs},
      {"Save", "ﾌｧｲﾙの上書き保存", ShellPicture::Save},
      {"Printer", "ﾍﾟｰｼﾞの設定", ShellPicture::Printer},
  };
  for (const auto& k : keys) {
    if (std::string(k.key) == "Printer") tbrMenu_->addSeparator();
    QAction* action = tbrMenu_->addAction(ShellIcon(k.picture), Text(k.tip));
    action->setObjectName(k.key);
    action->setToolTip(Text(k.tip));
    // A copy for the lambda to own, since the keys array is local to this method. ToolbarButton
    // compares the same text.
    const std::string key = k.key;
    connect(action, &QAction::triggered, this, [this, key] { ToolbarButton(key); });
  }
}

void frmMenuMain::BuildMenuPanel() {
  auto* frame = new QGroupBox(Text("ﾒｲﾝﾒﾆｭｰ"));
  frame->setObjectName("fraMenu");
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(2 * kPanelSpacing);
  grid->setVerticalSpacing(kPanelSpacing);
  grid->setContentsMargins(2 * kPanelSpacing, 2 * kPanelSpacing, 2 * kPanelSpacing,
                           2 * kPanelSpacing);
  for (int i = 0; i < kMenuButtonCount; ++i) {
    auto* button = new QPushButton(Text(kMenuButtons[i].caption));
    button->setObjectName("cmdMenu" + QString::number(i));
    button->setProperty("tag", kMenuButtons[i].tag);
    button->setAutoDefault(false);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    connect(button, &QPushButton::clicked, this, [this, i] { PressMenuButton(i); });
    cmdMenu_[i] = button;
  }
  // Left column: the inputs 0..6 from the top; right column: the distributions, other loads and
  // the calculation, the print button twice as tall, the numbering at the bottom.
  for (int i = 0; i <= 6; ++i) grid->addWidget(cmdMenu_[i], i, 0);
  // Index 7 goes to row 0 and index 10 to row 3 of the right column.
  for (int i = 7; i <= 10; ++i) grid->addWidget(cmdMenu_[i], i - 7, 1);
  // Two rows and the gap between them: 2 * 34 + 8 = 76 pixels, so the button fills rows 4 and 5
  // and the last button lines up with index 6 in row 6.
  cmdMenu_[kPrintButton]->setFixedHeight(2 * kButtonHeight + kPanelSpacing);
  cmdMenu_[kPrintButton]->setIcon(ShellIcon(ShellPicture::Printer));
  cmdMenu_[kPrintButton]->setIconSize(QSize(32, 32));
  grid->addWidget(cmdMenu_[kPrintButton], 4, 1, 2, 1);
  grid->addWidget(cmdMenu_[12], 6, 1);

  cmdExit_ = new QPushButton(ShellIcon(ShellPicture::Exit), Text("  ﾌﾟﾛｸﾞﾗﾑ終了"));
  cmdExit_->setObjectName("cmdExit");
  cmdExit_->setAutoDefault(false);
  cmdExit_->setIconSize(QSize(24, 24));
  // Integer arithmetic: 250 * 3 / 4 gives 187 pixels wide, and 34 + 8 gives 42 high.
  cmdExit_->setFixedSize(kButtonWidth * 3 / 4, kButtonHeight + kPanelSpacing);
  connect(cmdExit_, &QPushButton::clicked, this, [this] { close(); });

  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(2 * kPanelSpacing, kPanelSpacing, 2 * kPanelSpacing,
                             2 * kPanelSpacing);
  column->setSpacing(kPanelSpacing);
  column->addWidget(frame);
  auto* exitRow = new QHBoxLayout;
  exitRow->addStretch();
  exitRow->addWidget(cmdExit_);
  column->addLayout(exitRow);
  setCentralWidget(central);
}

void frmMenuMain::SetButtonConfirmed(QPushButton& button, bool confirmed) {
  // Only the enabled look changes: a disabled button shows the theme's grey whatever it held.
  QPalette palette = button.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    // The colour comes from the window's palette, not the button's, because an earlier call may
    // already have put the highlight colour into the button's own; this way false restores the
    // normal text colour.
    palette.setColor(
        group, QPalette::ButtonText,
        this->palette().color(group, confirmed ? QPalette::Highlight : QPalette::ButtonText));
  }
  button.setPalette(palette);
}

// Derives every state afresh from the design, so it can be called at any time after the panel is
// built: at start, after a button's command and on activation.
void frmMenuMain::RefreshMenuButtons() {
  const InputDesign& d = session_.Design();
  // The order must be that of buttons 0 to 6, since the loop below pairs flag and button by index.
  const bool confirmed[] = {d.Jyoken.InpFlg, d.Qa.InpFlg,    d.Zairyo.InpFlg,  d.Keijyo.InpFlg,
                            d.Morido.InpFlg, d.Tokki.InpFlg, d.SpMethod.InpFlg};
  for (int i = 0; i < 7; ++i) SetButtonConfirmed(*cmdMenu_[i], confirmed[i]);

  // The distributions are entered only for the user-distribution method, the seismic one only
  // for a seismic design. A disabled button keeps its last colour.
  const bool userDistribution = EntersUserDistribution(d.SpMethod);
  const bool seismic = userDistribution && HasSeismicCases(d.Jyoken);
  cmdMenu_[7]->setEnabled(userDistribution);
  if (userDistribution) SetButtonConfirmed(*cmdMenu_[7], d.Sp[kNormalState].InpFlg);
  cmdMenu_[8]->setEnabled(seismic);
  if (seismic) SetButtonConfirmed(*cmdMenu_[8], d.Sp[kSeismicState].InpFlg);

  // Other loads count as entered when there is one, whether or not the dialog was confirmed.
  SetButtonConfirmed(*cmdMenu_[9], d.Sonota.Gairyoku.Count() >= 1);

  // The shear key, the distributions and the other loads are not needed to calculate.
  const bool calculable = d.Jyoken.InpFlg && d.Qa.InpFlg && d.Zairyo.InpFlg && d.Keijyo.InpFlg &&
                          d.Morido.InpFlg && d.SpMethod.InpFlg;
  // Both buttons share one condition because printing also runs the calculation first.
  cmdMenu_[10]->setEnabled(calculable);
  cmdMenu_[kPrintButton]->setEnabled(calculable);
}

void frmMenuMain::PressMenuButton(int index) {
  if (index < 0 || index >= kMenuButtonCount) return;
  RunMenuCommand(cmdMenu_[index]->property("tag").toString().toStdString());
}

void frmMenuMain::RunMenuCommand(const std::string& tag) {
  {
    // The inner block ends the scope before the buttons are refreshed. The report windows are
    // shown within it, so this window stays disabled until they are closed.
    const CommandScope scope(*this);
    if (tag == kTagCalculate || tag == kTagPrint) {
      // The results window and the print menu show the results of this run; a failed run has
      // shown its reason and opens nothing.
      if (Calculate()) ShowReportWindow(tag == kTagCalculate);
    } else {
      OpenInputDialog(tag);
    }
  }
  RefreshMenuButtons();
}

bool frmMenuMain::Calculate() {
  std::string reason;
  if (session_.Calculate(reason)) return true;
  // An empty reason is replaced by a general text, so a failed run does not show a blank message.
  ShowMessage(kProductTitle, reason.empty() ? "計算を実行できませんでした。" : reason, true);
  return false;
}

void frmMenuMain::ToolbarButton(const std::string& key) {
  if (key == "New") {
    FileNew();
  } else if (key == "Open") {
    FileOpen();
  } else if (key == "SaveAs") {
    FileSaveAs();
  } else if (key == "Save") {
    FileSave();
  } else if (key == "Printer") {
    PrinterSetup();
  }
}

void frmMenuMain::PrinterSetup() {
  {
    const CommandScope scope(*this);
    RunPageSetup(services_.pageSetup, services_.messages, this, paths_.iniFile,
                 paths_.userDataFolder);
  }
  // Comes after the scope has ended, so the window is enabled again when it asks for activation.
  raise();
  activateWindow();
}

// Expects a calculation that has just succeeded, as RunMenuCommand ensures. The windows are locals
// built on the session's design and results, which is sound because the modal show returns only
// when they are done with.
void frmMenuMain::ShowReportWindow(bool results) {
  ReportWindowServices services{services_.messages,         services_.system,
                                services_.screen.Metrics(), paths_,
                                session_.InputFile(),       QDir::homePath().toStdString()};
  services.runFolder = services_.runFolder;
  // A pointer to the member, so the cached template survives this window and serves the next
  // report.
  services.reportTemplates = &reportTemplates_;
  if (results) {
    frmResOutAnt window(session_.Design(), session_.Results(), services, this);
    services_.windows.Show(window);
  } else {
    frmMenuPrint window(session_.Design(), session_.Results(), services, this);
    services_.windows.Show(window);
  }
}

void frmMenuMain::ShowAbout() {
  frmAbout about(services_.messages, services_.screen.Metrics(), this);
  services_.windows.Show(about);
}

// The exit button and the exit menu item both call close() and so arrive here. Without changes no
// question is asked.
void frmMenuMain::closeEvent(QCloseEvent* event) {
  {
    const CommandScope scope(*this);
    if (session_.Changed()) {
      const std::string question =
          "現在編集中の入力ﾃﾞｰﾀがあります。上書き保存してから終了しますか？\n\n編集中のﾌｧｲﾙ名：" +
          EditedFileName(session_.InputFile());
      if (!SaveOrDiscardUnsavedWork("ｱﾌﾟﾘｹｰｼｮﾝ終了", question)) {
        // Keeps the window open. The return also ends the scope, which enables the window again,
        // and skips storing the placement.
        event->ignore();
        return;
      }
    }
  }
  window_placement::Store(*this, services_.screen.Metrics(), paths_.iniFile, kPlacementSection);
  event->accept();
}

void frmMenuMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The event also comes when the window loses activation; the second test leaves that case out.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshMenuButtons();
}

void frmMenuMain::ShowMessage(const std::string& title, const std::string& text, bool critical) {
  services_.messages.Show(this, critical ? MessageIcon::Critical : MessageIcon::Information,
                          MessageButtons::Ok, title, text);
}

// For "a.kvx" the title is "a.kvx[*] - " followed by the product title. The toolkit hides the
// placeholder until CommandScope sets the modified state, then shows an asterisk in its place.
void frmMenuMain::SetCaption(const std::string& fileTitle) {
  // "[*]": where the toolkit shows that the design changed since it was made, read or saved.
  setWindowTitle(Text(fileTitle.empty() ? std::string(kProductTitle) + "[*]"
                                        : fileTitle + "[*] - " + kProductTitle));
}
