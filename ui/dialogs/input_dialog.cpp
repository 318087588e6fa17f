#include "ui/dialogs/input_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/dialogs/number_box.h"
#include "ui/dialogs/program_font.h"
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
  cmdOK_ = MakeButton("cmdOK", QStringLiteral("OK(&O)"), QStyle::SP_DialogOkButton, this);
  cmdCancel_ =
      MakeButton("cmdCancel", QStringLiteral("ｷｬﾝｾﾙ(&C)"), QStyle::SP_DialogCancelButton, this);
  cmdHelp_ = MakeButton("cmdHelp", QStringLiteral("ﾍﾙﾌﾟ(&H)"), QStyle::SP_DialogHelpButton, this);
  cmdOK_->setProperty(kSkipsRangeCheck, true);
  cmdCancel_->setProperty(kSkipsRangeCheck, true);
  connect(cmdOK_, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { OnCancel(); });
  if (frame == Frame::Resizable) {
    content_ = nullptr;
    return;
  }

  content_ = new QVBoxLayout;
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdCancel_);
  buttons->addWidget(cmdHelp_);
  buttons->addStretch();
  auto* root = new QHBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);
  root->setContentsMargins(12, 12, 12, 12);
  root->setSpacing(16);
  content_->setSpacing(10);
  root->addLayout(content_);
  root->addLayout(buttons);
}

NumberBox* InputDialog::MakeBox(const QString& name, const QString& caption, const char* format,
                                double minimum, double maximum, QWidget* parent) {
  auto* box = new NumberBox(caption, format, minimum, maximum, *env_.messages, parent);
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
      if (!box->CheckBeforeSave()) return;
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
  window_placement::Store(*this, env_.iniFile, section_);
  QDialog::done(result);
}
