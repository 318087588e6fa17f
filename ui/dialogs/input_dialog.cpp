#include "ui/dialogs/input_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/input_ranges.h"
#include "core/settings_file.h"
#include "ui/dialogs/number_box.h"
#include "ui/toolkit/program_font.h"
#include "ui/dialogs/window_placement.h"

namespace {

QPushButton* MakeButton(const char* name, const QString& text, QStyle::StandardPixmap icon,
                        QWidget* parent) {
  auto* button = new QPushButton(parent->style()->standardIcon(icon), text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setMinimumWidth(104);
  return button;
}

}  // namespace

InputDialog::InputDialog(const QString& ownCaption, const std::string& section,
                         const DialogEnvironment& env, QWidget* parent, Frame frame)
    : QDialog(parent), section_(section), env_(env) {
  setFont(ProgramFont());
  setWindowTitle(ownCaption);
  // A fixed dialog keeps its buttons in a column of their own, so that they can be moved behind
  // its controls in the tab order once these exist; a resizable one places them itself.
  QWidget* buttonParent = this;
  if (frame == Frame::Fixed) buttonParent = buttonColumn_ = new QWidget(this);
  cmdOK_ = MakeButton("cmdOK", QStringLiteral("OK(&O)"), QStyle::SP_DialogOkButton, buttonParent);
  cmdCancel_ = MakeButton("cmdCancel", QStringLiteral("ｷｬﾝｾﾙ(&C)"), QStyle::SP_DialogCancelButton,
                          buttonParent);
  cmdHelp_ =
      MakeButton("cmdHelp", QStringLiteral("ﾍﾙﾌﾟ(&H)"), QStyle::SP_DialogHelpButton, buttonParent);
  cmdOK_->setProperty(kSkipsRangeCheck, true);
  cmdCancel_->setProperty(kSkipsRangeCheck, true);
  connect(cmdOK_, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { OnCancel(); });
  if (frame == Frame::Resizable) return;

  content_ = new QVBoxLayout;
  auto* buttons = new QVBoxLayout(buttonColumn_);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdCancel_);
  buttons->addWidget(cmdHelp_);
  buttons->addStretch();
  root_ = new QHBoxLayout(this);
  root_->setSizeConstraint(QLayout::SetFixedSize);
  root_->setContentsMargins(12, 12, 12, 12);
  root_->setSpacing(16);
  content_->setSpacing(10);
  root_->addLayout(content_);
  root_->addWidget(buttonColumn_);
}

NumberBox* InputDialog::MakeBox(const QString& name, const QString& caption, const char* format,
                                const InputRange& range, QWidget* parent) {
  auto* box = new NumberBox(caption, format, range.Minimum, range.Maximum, *env_.messages, parent);
  box->setObjectName(name);
  return box;
}

void InputDialog::Open() {
  if (opened_) return;
  opened_ = true;
  if (!UsrCaption.empty()) setWindowTitle(QString::fromStdString(UsrCaption));
  if (layout()) layout()->activate();  // the designed size, for centring
  window_placement::Restore(*this, env_.iniFile, section_);
  // No help system is installed with the program: without a help file the button stays disabled.
  cmdHelp_->setEnabled(!UsrHelpFile.empty());
  BeforeLoad();
  if (LoadData) LoadData();
  AfterLoad();
  PutButtonsLastInTabOrder();
  FocusFirstInput();
}

void InputDialog::PutButtonsLastInTabOrder() {
  // The buttons are made before the dialog's own controls, so they head the focus chain. A widget
  // that joins a window is appended to the window's chain: the buttons leave and join again, in a
  // fixed dialog with their column, in a resizable one (which places them itself) one by one.
  if (buttonColumn_ == nullptr) {
    for (QPushButton* button : Buttons()) {
      button->setParent(nullptr);
      button->setParent(this);
      button->show();  // shown with the dialog
    }
    return;
  }
  root_->removeWidget(buttonColumn_);
  buttonColumn_->setParent(nullptr);
  root_->addWidget(buttonColumn_);
}

void InputDialog::FocusFirstInput() {
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
    // A push button, a tab widget with its bar and scroll buttons take the focus but are no input.
    const bool input = !qobject_cast<QPushButton*>(w) && !qobject_cast<QToolButton*>(w) &&
                       !qobject_cast<QTabBar*>(w) && !qobject_cast<QTabWidget*>(w);
    if (input && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

bool InputDialog::CheckFocusedBox() {
  QWidget* focused = focusWidget();
  auto* box = focused ? qobject_cast<NumberBox*>(focused->parentWidget()) : nullptr;
  return box == nullptr || focused != box->Edit() || box->CheckRange();
}

int InputDialog::ShowModal() {
  Open();
  return exec();
}

void InputDialog::OnOK() {
  // Every box in tab order before anything is stored: the first that fails is named and keeps
  // the dialog open.
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
    if (auto* box = qobject_cast<NumberBox*>(w->parentWidget()); box && w == box->Edit()) {
      if (!box->PassesBeforeSave()) {
        RevealBox(*box);
        box->CheckBeforeSave();
        return;
      }
    }
  }
  if (!CheckOtherControls()) return;
  bool cancel = false;
  if (SaveData) SaveData(cancel);
  UsrTag = "OK";
  if (!cancel) accept();
}

void InputDialog::OnCancel() {
  UsrTag = "ｷｬﾝｾﾙ";
  reject();
}

void InputDialog::done(int result) {
  SettingsStore settings(env_.iniFile);
  StorePlacement(settings);
  settings.Save();
  QDialog::done(result);
}

void InputDialog::StorePlacement(SettingsStore& settings) const {
  window_placement::Store(*this, settings, section_);
}
