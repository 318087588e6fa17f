/*
 * Lays out the about box, fixes its size and centres it on the screen it is given. The constructor
 * does all the work in an order that matters: font first, then widgets and layouts, then the size,
 * and the position last, since each step relies on the one before. After that only the two buttons
 * act: OK closes the box, and the other shows a notice through the MessageBoxes passed in.
 */
#include "ui/shell/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/shell/message_boxes.h"
#include "ui/shell/product.h"
#include "ui/toolkit/program_font.h"
#include "ui/toolkit/qt_text.h"

namespace {

constexpr char kLegalNotice[] = "Copyright (C) 2011 Tovimark. All rights reserved.";
constexpr char kDisclaimer[] =
    "警告：このプログラムは著作権法により保護されています。無断で複製・配布することを禁じます。";

// Made without a parent: the layout it is added to hands it to the dialog, which then owns it.
QFrame* Separator() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

std::string VersionLine(const ProgramVersion& version) {
  std::string revision = std::to_string(version.Revision);
  // Pads with zeros on the left only when there are fewer than three digits: 1 becomes 001, 12
  // becomes 012 and 1234 stays as it is.
  if (revision.size() < 3) revision.insert(0, 3 - revision.size(), '0');
  return "Version " + std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." +
         revision + "(" + version.Date + ")";
}

// messages is kept by reference for the button's later use, so it must outlive the box.
frmAbout::frmAbout(MessageBoxes& messages, const window_placement::ScreenMetrics& screen,
                   QWidget* parent)
    : QDialog(parent), messages_(messages) {
  setObjectName("frmAbout");
  setWindowTitle(Text("ﾊﾞｰｼﾞｮﾝ情報"));
  setFont(ProgramFont());

  auto* picIcon = new QLabel;
  picIcon->setObjectName("picIcon");
  picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
  lblTitle_ = new QLabel(Text(kProductTitle));
  lblTitle_->setObjectName("lblTitle");
  QFont titleFont = font();
  // Multiplies before dividing because this is integer arithmetic: 15 pixels give 24, whereas 8 /
  // 5 alone would be 1. It needs a font whose size is set in pixels, as pixelSize() is -1 for one
  // set in points.
  titleFont.setPixelSize(titleFont.pixelSize() * 8 / 5);
  titleFont.setBold(true);
  lblTitle_->setFont(titleFont);
  lblVersion_ = new QLabel(Text(VersionLine(ProgramVersion{})));
  lblVersion_->setObjectName("lblVersion");
  auto* lblLegal = new QLabel(Text(kLegalNotice));
  lblLegal->setObjectName("lblLegal");
  auto* lblDisclaimer = new QLabel(Text(kDisclaimer));
  lblDisclaimer->setObjectName("lblDisclaimer");
  cmdOK_ = new QPushButton(Text("OK"));
  cmdOK_->setObjectName("cmdOK");
  cmdOK_->setDefault(true);
  cmdSysInfo_ = new QPushButton(Text("ｼｽﾃﾑ情報(&S)..."));
  cmdSysInfo_->setObjectName("cmdSysInfo");
  // A push button in a dialog otherwise becomes the default when it has the focus; this keeps
  // Enter on OK.
  cmdSysInfo_->setAutoDefault(false);
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo_, &QPushButton::clicked, this, [this] { StartSysInfo(); });

  auto* head = new QHBoxLayout;
  head->addWidget(picIcon, 0, Qt::AlignTop);
  auto* titles = new QVBoxLayout;
  titles->addWidget(lblTitle_);
  titles->addWidget(lblVersion_);
  titles->addWidget(Separator());
  titles->addWidget(lblLegal);
  head->addLayout(titles, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdSysInfo_);
  buttons->addStretch();
  auto* foot = new QHBoxLayout;
  foot->addWidget(lblDisclaimer, 1);
  auto* column = new QVBoxLayout;
  column->addLayout(head);
  column->addWidget(Separator());
  column->addLayout(foot);
  auto* whole = new QHBoxLayout(this);
  whole->addLayout(column, 1);
  whole->addLayout(buttons);
  // The size must be settled after the last widget is in the layout and before the centring below,
  // which measures it.
  adjustSize();
  setFixedSize(sizeHint());

  // Centred; a box larger than the screen opens at its top left corner.
  const QRect& area = screen.area;
  // On a screen 1024 wide a box of 400 starts at 312; for a wider box the difference turns
  // negative and max keeps the left edge at the screen's own.
  const int left = std::max(0, (area.width() - frameGeometry().width()) / 2);
  const int top = std::max(0, (area.height() - frameGeometry().height()) / 2);
  move(area.left() + left, area.top() + top);
}

void frmAbout::StartSysInfo() {
  messages_.Show(this, MessageIcon::Information, MessageButtons::Ok, kProductTitle,
                 "現時点ではｼｽﾃﾑ情報を使用できません");
}
