/*
 * Lays out the page once in the constructor and takes the range of each number box, like the
 * length limit of the title, from the model field behind it. After that the setters and getters
 * only pass values between the caller and the controls. One rule links two inputs: the
 * passive-resistance choice enables or disables the depth D. It runs whenever the option group
 * reports a selection, and from AfterLoad for the choice that was loaded.
 */
#include "ui/dialogs/conditions_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/input_fields.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/option_group.h"
#include "ui/dialogs/ruled_table.h"
#include "ui/dialogs/text_box.h"

using input_fields::RangeOf;

namespace {

constexpr int kTitleBytes = input_fields::TextBytesOf(&CInpJyoken::Title);
const QString kNormal = QStringLiteral("常　時");
const QString kSeismic = QStringLiteral("地震時");

}  // namespace

frmInpJyoken::frmInpJyoken(const DialogEnvironment& env, QWidget* parent)
    : InputDialog(QStringLiteral("設計条件の入力"), "InpJyoken", env, parent) {
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  Content()->addWidget(page);

  txtTitle_ = new TextBox(QStringLiteral("件名"), kTitleBytes, Messages(), page);
  txtTitle_->setObjectName(QStringLiteral("txtTitle"));
  // Makes room for a title of full-width characters at two bytes each, plus 60 pixels for the rest
  // of the box: a limit of 40 bytes would give the width of 20 characters.
  txtTitle_->setMinimumWidth(
      txtTitle_->fontMetrics().horizontalAdvance(QString(kTitleBytes / 2, QChar(0x3042))) + 60);
  column->addWidget(txtTitle_);

  // Seismic coefficient with its two notes; the second note's "ｋH" stands under the first one's.
  auto* khRow = new QHBoxLayout;
  khRow->addWidget(new QLabel(QStringLiteral("■設計水平震度"), page));
  numKh_ = MakeBox(QStringLiteral("numKh"), QStringLiteral("ｋH"), "#0.00",
                   RangeOf(&CInpJyoken::KH), page);
  numKh_->SetName(QStringLiteral("「設計水平震度　ｋH」"));
  khRow->addWidget(numKh_);
  khRow->addStretch();
  column->addLayout(khRow);
  auto* note1 = new QLabel(QStringLiteral("※　ｋH＝０　→常時のみ検討を行う"), page);
  auto* note2 = new QLabel(QStringLiteral(" ｋH＞０　→常時および地震時の検討を行う"), page);
  const int noteIndent = 24;
  note1->setContentsMargins(noteIndent, 0, 0, 0);
  // The second note starts with a space of its own, so its margin is the width of the first note's
  // mark less that space. With a mark of 28 pixels and a space of 4 the margin is 24 + 28 - 4 =
  // 48, and both symbols start at 52.
  note2->setContentsMargins(noteIndent +
                                note1->fontMetrics().horizontalAdvance(QStringLiteral("※　")) -
                                note2->fontMetrics().horizontalAdvance(QStringLiteral(" ")),
                            0, 0, 0);
  for (QLabel* note : {note1, note2}) {
    // Only the text colour changes, taken from the palette's highlight colour so that it follows
    // the desktop's theme.
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    note->setPalette(palette);
  }
  auto* notes = new QVBoxLayout;
  notes->setSpacing(2);
  notes->addWidget(note1);
  notes->addWidget(note2);
  column->addLayout(notes);

  // The two small tables side by side, each under its heading.
  auto* tables = new QHBoxLayout;
  tables->setSpacing(28);
  // Builds one heading with a table of one column and two rows, and fills boxes[1] and boxes[2].
  // The ranges and the table rows count from 0 but the states from 1, hence state - 1. The boxes
  // get no caption, because the table's row headings name the state.
  const auto addTable = [&](const QString& heading, const QString& symbol, const QString& name,
                            const InputRange(&ranges)[2], NumberBox** boxes) {
    auto* block = new QVBoxLayout;
    block->setSpacing(4);
    block->addWidget(new QLabel(heading, page));
    auto* table = new RuledTable({symbol}, {kNormal, kSeismic}, Messages(), page);
    // Drops the leading ■, which belongs to the heading on the page but not to the name.
    table->SetName(heading.mid(1));
    for (int state = 1; state <= 2; ++state) {
      // The object name carries the state, as in numN(1) and numN(2).
      boxes[state] = MakeBox(QStringLiteral("%1(%2)").arg(name).arg(state), QString(), "#0.0",
                             ranges[state - 1], table);
      table->SetCell(state - 1, 0, boxes[state]);
    }
    auto* indent = new QHBoxLayout;
    indent->addSpacing(16);
    indent->addWidget(table);
    indent->addStretch();
    block->addLayout(indent);
    tables->addLayout(block);
  };
  addTable(QStringLiteral("■許容偏心距離　Ｂ／ｎ"), QStringLiteral("ｎ"), QStringLiteral("numN"),
           {RangeOf(&CInpJyoken::N), RangeOf(&CInpJyoken::Ne)}, numN_);
  addTable(QStringLiteral("■滑動に対する安全率"), QStringLiteral("Ｆs"), QStringLiteral("NumFa"),
           {RangeOf(&CInpJyoken::Fa), RangeOf(&CInpJyoken::Fae)}, NumFa_);
  tables->addStretch();
  column->addLayout(tables);

  numMyu_ = MakeBox(QStringLiteral("numMyu"), QStringLiteral("擁壁底版と基礎地盤の間の摩擦係数　μ"),
                    "#0.00", RangeOf(&CInpJyoken::Myu), page);
  numCB_ = MakeBox(QStringLiteral("numCB"),
                   QStringLiteral("　　　　　　　　　　〃　　　　　粘着力　ＣB（kN/m2）"), "##0.0",
                   RangeOf(&CInpJyoken::CB), page);
  // Its caption says "〃" for the words of the line above.
  numCB_->SetName(QStringLiteral("「擁壁底版と基礎地盤の間の粘着力　ＣB（kN/m2）」"));
  AlignBoxes({numMyu_, numCB_});
  column->addWidget(numMyu_);
  column->addWidget(numCB_);

  auto* fraPp = new QGroupBox(QStringLiteral("■前面土の受働土圧について"), page);
  auto* pp = new QVBoxLayout(fraPp);
  optIsPp_ = new OptionGroup(this);
  auto* options = new QHBoxLayout;
  options->addWidget(
      optIsPp_->Add(1, QStringLiteral("考慮しない"), QStringLiteral("optIsPp"), fraPp));
  options->addSpacing(24);
  options->addWidget(
      optIsPp_->Add(2, QStringLiteral("考慮する"), QStringLiteral("optIsPp"), fraPp));
  options->addStretch();
  pp->addLayout(options);
  numD_ = MakeBox(QStringLiteral("numD"), QStringLiteral("地表面から仮想地表面までの深さ（ｍ）"),
                  "#0.00", RangeOf(&CInpJyoken::D), fraPp);
  pp->addWidget(numD_);
  column->addWidget(fraPp);

  // The default is selected before the signal is connected, so it cannot reach optIsPp_Click
  // during construction; AfterLoad applies the rule later.
  optIsPp_->Select(1);
  connect(optIsPp_, &OptionGroup::Selected, this, &frmInpJyoken::optIsPp_Click);
}

// Applies the rule to the current selection directly, so the state of D does not depend on a
// signal having been sent while loading.
void frmInpJyoken::AfterLoad() { optIsPp_Click(optIsPp_->SelectedOptionIndex()); }

// Code 1 disables D and any other code enables it. Disabling does not clear the box: D() still
// returns its number, and SaveData stores it with either choice.
void frmInpJyoken::optIsPp_Click(long index) { numD_->setEnabled(index != 1); }

void frmInpJyoken::SetTitle(const std::string& title) { txtTitle_->SetText(title); }
std::string frmInpJyoken::Title() const { return txtTitle_->Text(); }
void frmInpJyoken::SetKh(double kh) { numKh_->SetValue(kh); }
double frmInpJyoken::Kh() const { return numKh_->Number(); }
// For N and Fa the state must be 1 or 2: slot 0 of both arrays stays null and the index is not
// checked.
void frmInpJyoken::SetN(int state, double n) { numN_[state]->SetValue(n); }
double frmInpJyoken::N(int state) const { return numN_[state]->Number(); }
void frmInpJyoken::SetFa(int state, double fs) { NumFa_[state]->SetValue(fs); }
double frmInpJyoken::Fa(int state) const { return NumFa_[state]->Number(); }
void frmInpJyoken::SetMyu(double myu) { numMyu_->SetValue(myu); }
double frmInpJyoken::Myu() const { return numMyu_->Number(); }
void frmInpJyoken::SetCB(double cb) { numCB_->SetValue(cb); }
double frmInpJyoken::CB() const { return numCB_->Number(); }
void frmInpJyoken::SetIsPp(long code) { optIsPp_->Select(code); }
long frmInpJyoken::IsPp() const { return optIsPp_->SelectedOptionIndex(); }
void frmInpJyoken::SetD(double d) { numD_->SetValue(d); }
double frmInpJyoken::D() const { return numD_->Number(); }
