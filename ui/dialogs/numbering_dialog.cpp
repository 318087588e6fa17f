/*
 * Builds the three tabs of the dialog and keeps two text previews in step with its input. Choosing
 * a method redraws the method preview; a changed margin redraws the margin preview, which also
 * depends on the method and is therefore redrawn when its tab opens. Just the current tab's frame
 * is enabled, so the event filter has the focused box checked before a tab switch can disable it.
 * AfterLoad brings both previews and the frames in line with the values in the boxes.
 */
#include "ui/dialogs/numbering_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/input_ranges.h"
#include "core/numbering_settings.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/option_group.h"

namespace {

constexpr int kLevels = 4;
// Both the length of the style list in the constructor and the upper bound in SetStyle; a new
// style needs this count raised with it.
constexpr int kStyles = 9;
// A margin beyond this many blanks adds nothing to the preview: a typed value awaiting its range
// check never makes a line of millions of blanks.
constexpr long kMaxPreviewMargin = 99;
const char* const kHeading = "○○○";

// The heading texts of levels 1 to 4 under a numbering method (0 to 3).
std::array<std::string, kLevels> LevelTexts(long method) {
  // The fourth level is "(No)" alone under methods 1 to 3, without the numbers of the levels above
  // it. Method 0 and any unknown code give four bare headings.
  const std::string h = kHeading;
  switch (method) {
    case 1:
      return {"(章)" + h, "(節)" + h, "(項)" + h, "(No)" + h};
    case 2:
      return {"(章)" + h, "(章)-(節)" + h, "(章)-(節)-(項)" + h, "(No)" + h};
    case 3:
      return {"(章)" + h, "(章).(節)" + h, "(章).(節).(項)" + h, "(No)" + h};
    default:
      return {h, h, h, h};
  }
}

// Seven lines, each ending in CR LF: levels 1 to 4 indented by their margins, an empty line, then
// levels 1 and 2 again (the next chapter).
std::string Preview(const std::array<std::string, kLevels>& texts,
                    const std::array<long, kLevels>& margins) {
  std::string lines;
  const auto line = [&](int level) {
    // A margin must not be negative here: as a string length it would turn into a huge unsigned
    // count. Both callers pass values from 0 to 99. With method 2 and margin 2, level 1 becomes "
    // (章)-(節)○○○".
    lines += std::string(margins[level], ' ') + texts[level] + "\r\n";
  };
  for (int level = 0; level < kLevels; ++level) line(level);
  lines += "\r\n";
  line(0);
  line(1);
  return lines;
}

// The stored preview keeps its CR LF; just the copy put in the box is turned to plain line feeds.
void Show(QPlainTextEdit& box, const std::string& crlfLines) {
  QString text = QString::fromStdString(crlfLines);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box.setPlainText(text);
}

QPlainTextEdit* PreviewBox(const char* name, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QLatin1String(name));
  box->setReadOnly(true);
  // The preview takes the focus neither by click nor by Tab, so a click on it does not pull the
  // focus out of the box being edited.
  box->setFocusPolicy(Qt::NoFocus);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Wide enough for 36 half-width digits and high enough for eight lines: the seven of the preview
  // and the empty one after its last line break. With wrapping and both scroll bars off, text
  // beyond this size is cut off, as with very large margins.
  const QFontMetrics metrics(box->font());
  box->setFixedSize(metrics.horizontalAdvance(QString(36, QLatin1Char('0'))) + 16,
                    metrics.lineSpacing() * 8 + 12);
  return box;
}

}  // namespace

frmInpRenban::frmInpRenban(const DialogEnvironment& env, QWidget* parent)
    : InputDialog(QStringLiteral("連番条件設定"), "InpRenban", env, parent) {
  TabStrip1_ = new QTabWidget(this);
  TabStrip1_->setObjectName(QStringLiteral("TabStrip1"));
  // The frames exist before their contents because each box is created with its frame as parent.
  // Their index is also the tab index, which TabStrip1_Click and RevealBox rely on.
  for (int i = 0; i < 3; ++i) {
    frames_[i] = new QWidget(TabStrip1_);
    frames_[i]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
  }

  // Tab 1: the first chapter number and the numbering method with its preview.
  auto* page1 = new QVBoxLayout(frames_[0]);
  numInit_ = MakeBox(QStringLiteral("numInit"), QStringLiteral("（章）に対する初期値"), "#0",
                     InputRange{0, kMaxNumberingInit}, frames_[0]);
  page1->addWidget(numInit_);
  auto* frame4 = new QGroupBox(QStringLiteral("表現方法"), frames_[0]);
  frame4->setObjectName(QStringLiteral("Frame4"));
  auto* methods = new QHBoxLayout(frame4);
  auto* options = new QVBoxLayout;
  optMethod_ = new OptionGroup(this);
  const QString captions[] = {QStringLiteral("なし"), QStringLiteral("(章)／(節)…"),
                              QStringLiteral("(章)－(節)…"), QStringLiteral("(章)．(節)…")};
  // The button indexes are the method codes LevelTexts takes. No button is checked here, so
  // Method() returns none until one is selected.
  for (long index = 0; index <= 3; ++index) {
    options->addWidget(
        optMethod_->Add(index, captions[index], QStringLiteral("optMethod"), frame4));
  }
  options->addStretch();
  methods->addLayout(options);
  methods->addSpacing(12);
  txtMethod_ = PreviewBox("txtMethod", frame4);
  methods->addWidget(txtMethod_);
  page1->addWidget(frame4);
  page1->addStretch();

  // Tab 2: the style of each level.
  auto* page2 = new QGridLayout(frames_[1]);
  page2->setColumnStretch(2, 1);
  page2->setRowStretch(kLevels, 1);
  const QString levelLabels[kLevels] = {
      QStringLiteral("（章）に対して"), QStringLiteral("（節）に対して"),
      QStringLiteral("（項）に対して"), QStringLiteral("（№）に対して")};
  const QString styles[kStyles] = {
      QStringLiteral("1,2,3,..99"),        QStringLiteral("(1),(2),(3) ...(99)"),
      QStringLiteral("1),2),3),.(99)"),    QStringLiteral("(a),(b),(c),...(z)"),
      QStringLiteral("a),b),c),...z)"),    QStringLiteral("(i),(ii),(iii),...(x)"),
      QStringLiteral("i),ii),iii),...x)"), QStringLiteral("①,②,③,...⑳"),
      QStringLiteral("・,・,・,...・")};
  for (int level = 0; level < kLevels; ++level) {
    page2->addWidget(new QLabel(levelLabels[level], frames_[1]), level, 0);
    cboStyle_[level] = new QComboBox(frames_[1]);
    cboStyle_[level]->setObjectName(QStringLiteral("cboStyle(%1)").arg(level));
    for (const QString& style : styles) cboStyle_[level]->addItem(style);
    // A combo box selects its first item as soon as it gets one. Setting −1 undoes that, so a
    // level that is given no style shows blank and Style returns −1.
    cboStyle_[level]->setCurrentIndex(-1);
    page2->addWidget(cboStyle_[level], level, 1);
  }

  // Tab 3: the margins with their preview and the note on the unit.
  auto* page3 = new QHBoxLayout(frames_[2]);
  auto* margins = new QVBoxLayout;
  const QString marginCaptions[kLevels] = {
      QStringLiteral("（章）レベルに対して"), QStringLiteral("（節）レベルに対して"),
      QStringLiteral("（項）レベルに対して"), QStringLiteral("（№）レベルに対して")};
  for (int level = 0; level < kLevels; ++level) {
    numMargin_[level] = MakeBox(QStringLiteral("numMargin(%1)").arg(level), marginCaptions[level],
                                "#0", InputRange{0, kMaxHeadingMargin}, frames_[2]);
    margins->addWidget(numMargin_[level]);
    // Each of the four boxes redraws the whole margin preview; the slot reads all margins again
    // and need not know which one changed.
    connect(numMargin_[level], &NumberBox::Changed, this, &frmInpRenban::numMargin_Change);
  }
  AlignBoxes({numMargin_[0], numMargin_[1], numMargin_[2], numMargin_[3]});
  auto* label5 = new QLabel(QStringLiteral("※ 半角１文字幅を１単位とします"), frames_[2]);
  label5->setObjectName(QStringLiteral("Label5"));
  margins->addSpacing(8);
  margins->addWidget(label5);
  margins->addStretch();
  page3->addLayout(margins);
  page3->addSpacing(12);
  txtMargin_ = PreviewBox("txtMargin", frames_[2]);
  page3->addWidget(txtMargin_, 0, Qt::AlignTop);

  // The tabs must be added in the order of frames_, since the tab index is used directly as the
  // frame index.
  TabStrip1_->addTab(frames_[0], QStringLiteral("表現方法"));
  TabStrip1_->addTab(frames_[1], QStringLiteral("連番種類"));
  TabStrip1_->addTab(frames_[2], QStringLiteral("左余白"));
  Content()->addWidget(TabStrip1_);

  // Connected after the tabs are added: the first addTab already raises currentChanged, which
  // would otherwise run TabStrip1_Click in the middle of construction. AfterLoad makes that call
  // instead.
  connect(optMethod_, &OptionGroup::Selected, this, &frmInpRenban::optMethod_Click);
  connect(TabStrip1_, &QTabWidget::currentChanged, this, &frmInpRenban::TabStrip1_Click);
  // Showing another tab disables the frame of the box being edited: its range check runs first.
  TabStrip1_->tabBar()->installEventFilter(this);
  // Clicks and wheel turns arrive at the tab bar, the paging keys at the tab widget, so both need
  // the filter.
  TabStrip1_->installEventFilter(this);
}

// Decides whether an event is about to turn the page and, if so, runs the check of the focused box
// first. Returning true swallows the event, so the tab stays where it is while the check fails;
// everything else goes on to the base class filter.
bool frmInpRenban::eventFilter(QObject* watched, QEvent* event) {
  bool switchesTab = false;
  if (watched == TabStrip1_->tabBar()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* press = static_cast<QMouseEvent*>(event);
      const int tab = TabStrip1_->tabBar()->tabAt(press->position().toPoint());
      // tabAt gives −1 beside the tabs. A press there or on the current tab turns no page and
      // needs no check.
      switchesTab = tab >= 0 && tab != TabStrip1_->currentIndex();
    } else {
      // Any wheel turn over the bar counts as a switch, without working out whether a page would
      // really turn.
      switchesTab = event->type() == QEvent::Wheel;
    }
  } else if (watched == TabStrip1_ && event->type() == QEvent::KeyPress) {
    // The keys with which the tab widget itself turns its pages.
    const auto* key = static_cast<QKeyEvent*>(event);
    switchesTab = (key->modifiers() & Qt::ControlModifier) &&
                  (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                   key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
  }
  if (switchesTab && !CheckFocusedBox()) return true;
  return InputDialog::eventFilter(watched, event);
}

void frmInpRenban::RevealBox(NumberBox& box) {
  // Finds the frame that holds the box at any depth and shows its tab. The resulting
  // currentChanged enables that frame, without which the box could not take the focus. A box
  // outside the three frames leaves the tab as it is.
  for (int i = 0; i < 3; ++i) {
    if (frames_[i]->isAncestorOf(&box)) ShowTab(i);
  }
}

void frmInpRenban::AfterLoad() {
  // With no method selected, 0 stands in and both previews show bare headings.
  optMethod_Click(optMethod_->SelectedIndex().value_or(0));
  numMargin_Change();
  // Without this call all three frames would stay enabled until the first tab switch, as no signal
  // has set them yet.
  TabStrip1_Click();
}

void frmInpRenban::optMethod_Click(long index) {
  // An index without a method empties the preview instead of falling back to bare headings. The
  // margins 0, 2, 4 and 8 are fixed sample values, independent of those the user enters on the
  // third tab.
  if (index < 0 || index > 3) {
    methodPreview_.clear();
  } else {
    methodPreview_ = Preview(LevelTexts(index), {0, 2, 4, 8});
  }
  Show(*txtMethod_, methodPreview_);
}

void frmInpRenban::numMargin_Change() {
  const long method = optMethod_->SelectedIndex().value_or(0);
  std::array<long, kLevels> margins{};
  for (int level = 0; level < kLevels; ++level) {
    const double value = numMargin_[level]->Number();  // an empty box counts as 0
    // Rounds to whole blanks, halves away from zero, then limits: 2.5 gives 3, 250 gives 99 and a
    // negative value 0. This affects the preview alone; Margin still returns the number in the
    // box.
    margins[level] = std::clamp<long>(std::lround(value), 0, kMaxPreviewMargin);
  }
  marginPreview_ = Preview(LevelTexts(method), margins);
  Show(*txtMargin_, marginPreview_);
}

void frmInpRenban::TabStrip1_Click() {
  const int current = TabStrip1_->currentIndex();
  for (int i = 0; i < 3; ++i) frames_[i]->setEnabled(i == current);
  // The method may have changed on the first tab, which redraws the method preview alone, so the
  // margin preview is rebuilt on entering its tab.
  if (current == 2) numMargin_Change();
}

void frmInpRenban::ShowTab(int index) { TabStrip1_->setCurrentIndex(index); }

// The result of Select is dropped: a code without a button leaves the former selection in place.
void frmInpRenban::SetMethod(long code) { optMethod_->Select(code); }
std::optional<long> frmInpRenban::Method() const { return optMethod_->SelectedIndex(); }
void frmInpRenban::SetInit(double init) { numInit_->SetValue(init); }
double frmInpRenban::Init() const { return numInit_->Number(); }

bool frmInpRenban::SetStyle(int level, long listIndex) {
  // −1 passes and clears the selection; 9 is refused and the list keeps its item. The level itself
  // is not checked here: callers must pass 0 to 3.
  if (listIndex < -1 || listIndex >= kStyles) return false;
  cboStyle_[level]->setCurrentIndex(static_cast<int>(listIndex));
  return true;
}

long frmInpRenban::Style(int level) const { return cboStyle_[level]->currentIndex(); }
void frmInpRenban::SetMargin(int level, double margin) { numMargin_[level]->SetValue(margin); }
double frmInpRenban::Margin(int level) const { return numMargin_[level]->Number(); }
