/*
 * Builds the materials dialog from a two-column soil table, two concrete boxes above a two-column
 * stress table, and one box for water. Each box takes its range from the CInpZairyo field whose
 * value it shows. The setters and getters at the end pass values straight to and from the boxes.
 * The boxes are independent except for the design strength, whose change signal refills the stress
 * table.
 */
#include "ui/dialogs/materials_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/design_rules.h"
#include "core/input_fields.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/ruled_table.h"

using input_fields::RangeOf;

namespace {

// A heading with its content indented under it.
QVBoxLayout* Indented(QVBoxLayout* parent, const QString& heading, QWidget* owner) {
  parent->addWidget(new QLabel(heading, owner));
  auto* body = new QVBoxLayout;
  body->setContentsMargins(16, 0, 0, 0);
  body->setSpacing(6);
  // The parent layout takes ownership of body, so the caller just fills the layout it gets back.
  parent->addLayout(body);
  return body;
}

}  // namespace

// The frame argument stays at its default, Fixed; in a resizable frame Content() would be null and
// nothing below could be added to it.
frmInpZairyo::frmInpZairyo(const DialogEnvironment& env, QWidget* parent)
    : InputDialog(QStringLiteral("材料条件の入力"), "InpZairyo", env, parent) {
  // Soil: the boxes are made column by column, the tab order the user types them in.
  QVBoxLayout* soil = Indented(Content(), QStringLiteral("■ 土砂"), this);
  auto* soilTable = new RuledTable(
      {QStringLiteral("裏込土"), QStringLiteral("前面土")},
      {QStringLiteral("湿潤単位体積重量 γs(kN/m3)"), QStringLiteral("飽和単位体積重量 γsat(kN/m3)"),
       QStringLiteral("水中単位体積重量 γｓ’(kN/m3)"), QStringLiteral("内部摩擦角　φ(度)"),
       QStringLiteral("粘着力　C(kN/m2)")},
      Messages(), this);
  soilTable->SetName(QStringLiteral("土砂"));
  // i is the soil number used by the setters and getters, while table columns and ranges count
  // from 0. Soil 2 therefore sits in boxes[2], column 1, with ranges[1], and element 0 of the box
  // arrays gets no box here.
  for (int i = 1; i <= 2; ++i) {
    const auto cell = [&](NumberBox** boxes, const char* name, int row, const char* format,
                          const InputRange(&ranges)[2]) {
      // For "numGs" and i = 2 the object name becomes "numGs(2)". The caption is empty because the
      // table's headings label the box.
      boxes[i] = MakeBox(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), QString(),
                         format, ranges[i - 1], soilTable);
      soilTable->SetCell(row, i - 1, boxes[i]);
    };
    cell(numGs_, "numGs", 0, "#0.0", {RangeOf(&CInpZairyo::Gs), RangeOf(&CInpZairyo::Gsf)});
    cell(numGsat_, "numGsat", 1, "#0.0", {RangeOf(&CInpZairyo::Gsat), RangeOf(&CInpZairyo::Gsatf)});
    cell(numGsd_, "numGsd", 2, "#0.0", {RangeOf(&CInpZairyo::Gsd), RangeOf(&CInpZairyo::Gsdf)});
    cell(numFai_, "numFai", 3, "#0.0", {RangeOf(&CInpZairyo::Fai), RangeOf(&CInpZairyo::Faif)});
    cell(numC_, "numC", 4, "##0.0", {RangeOf(&CInpZairyo::C), RangeOf(&CInpZairyo::Cf)});
  }
  soil->addWidget(soilTable);

  QVBoxLayout* concrete = Indented(Content(), QStringLiteral("■ コンクリート"), this);
  numGc_ = MakeBox(QStringLiteral("numGc"), QStringLiteral("単位体積重量　γｃ(ｋN/m3)"), "#0.0",
                   RangeOf(&CInpZairyo::Gc), this);
  numSck_ = MakeBox(QStringLiteral("numSck"), QStringLiteral("設計基準強度　σｃｋ(N/mm2)"), "#0",
                    RangeOf(&CInpZairyo::Sck), this);
  AlignBoxes({numGc_, numSck_});
  concrete->addWidget(numGc_);
  concrete->addWidget(numSck_);
  auto* stressTable = new RuledTable({QStringLiteral("常　時"), QStringLiteral("地震時")},
                                     {QStringLiteral("許容曲げ圧縮応力度 σca(N/mm2)"),
                                      QStringLiteral("許容曲げ引張応力度 σcat(N/mm2)"),
                                      QStringLiteral("許容せん断応力度 τc(N/mm2)")},
                                     Messages(), this);
  stressTable->SetName(QStringLiteral("コンクリート"));
  for (int state = 1; state <= 2; ++state) {
    const auto cell = [&](NumberBox** boxes, const char* name, int row, const char* format,
                          const InputRange(&ranges)[2]) {
      boxes[state] = MakeBox(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(state),
                             QString(), format, ranges[state - 1], stressTable);
      stressTable->SetCell(row, state - 1, boxes[state]);
    };
    // Each pair gives the field of state 1, then that of state 2. The order has to agree with the
    // binding, which stores Sca(1) in Sca and Sca(2) in Scae; swapped, a value would be checked
    // against the other field's range.
    cell(numSca_, "numSca", 0, "#0.00", {RangeOf(&CInpZairyo::Sca), RangeOf(&CInpZairyo::Scae)});
    cell(numScat_, "numScat", 1, "#0.00",
         {RangeOf(&CInpZairyo::Scat), RangeOf(&CInpZairyo::Scate)});
    cell(numTca_, "numTca", 2, "#0.000", {RangeOf(&CInpZairyo::Tca), RangeOf(&CInpZairyo::Tcae)});
  }
  concrete->addWidget(stressTable);

  numGw_ = MakeBox(QStringLiteral("numGw"), QStringLiteral("■ 水の単位体積重量 γw(ｋN/m3)"), "#0.0",
                   RangeOf(&CInpZairyo::Gw), this);
  Content()->addWidget(numGw_);
  // Connected after the stress table is filled, because the handler dereferences all six of its
  // boxes.
  connect(numSck_, &NumberBox::Changed, this, &frmInpZairyo::numSck_Change);
}

// The allowables proposed for the design strength σck (ConcreteAllowablesOf). An emptied box
// leaves the allowables as they are, and so does a strength outside the box's range (only a
// loaded one can be): allowables of 1E+308 N/mm2 mean nothing and would not even round.
void frmInpZairyo::numSck_Change() {
  const std::optional<double> sck = numSck_->Value();
  // The empty test comes first, so *sck is read only when the box holds a value.
  if (!sck || !RangeOf(&CInpZairyo::Sck).Holds(*sck)) return;
  // Each pass fills one column of the stress table. Allowables typed by hand are overwritten too,
  // so they have to be entered after the strength.
  for (int state : {kNormalState, kSeismicState}) {
    const ConcreteAllowables allowables = ConcreteAllowablesOf(*sck, state);
    numSca_[state]->SetValue(allowables.Sca);
    numScat_[state]->SetValue(allowables.Scat);
    numTca_[state]->SetValue(allowables.Tca);
  }
}

// soil must be 1 or 2: it indexes the array directly, and only those elements were given a box.
void frmInpZairyo::SetGs(int soil, double g) { numGs_[soil]->SetValue(g); }
// Number() returns a plain double, not the optional that Value() gives. OnOK checks the numeric
// boxes before it raises SaveData, so a save reads boxes that have passed.
double frmInpZairyo::Gs(int soil) const { return numGs_[soil]->Number(); }
void frmInpZairyo::SetGsat(int soil, double g) { numGsat_[soil]->SetValue(g); }
double frmInpZairyo::Gsat(int soil) const { return numGsat_[soil]->Number(); }
void frmInpZairyo::SetGsd(int soil, double g) { numGsd_[soil]->SetValue(g); }
double frmInpZairyo::Gsd(int soil) const { return numGsd_[soil]->Number(); }
void frmInpZairyo::SetFai(int soil, double degrees) { numFai_[soil]->SetValue(degrees); }
double frmInpZairyo::Fai(int soil) const { return numFai_[soil]->Number(); }
void frmInpZairyo::SetC(int soil, double c) { numC_[soil]->SetValue(c); }
double frmInpZairyo::C(int soil) const { return numC_[soil]->Number(); }
void frmInpZairyo::SetGc(double g) { numGc_->SetValue(g); }
double frmInpZairyo::Gc() const { return numGc_->Number(); }
// A strength within its range also replaces the six allowables through numSck_Change, so a caller
// with allowables of its own sets them after this.
void frmInpZairyo::SetSck(double sck) { numSck_->SetValue(sck); }
double frmInpZairyo::Sck() const { return numSck_->Number(); }
// state is 1 or 2, as in the constructor's loop, and selects the column of the stress table.
void frmInpZairyo::SetSca(int state, double s) { numSca_[state]->SetValue(s); }
double frmInpZairyo::Sca(int state) const { return numSca_[state]->Number(); }
void frmInpZairyo::SetScat(int state, double s) { numScat_[state]->SetValue(s); }
double frmInpZairyo::Scat(int state) const { return numScat_[state]->Number(); }
void frmInpZairyo::SetTca(int state, double t) { numTca_[state]->SetValue(t); }
double frmInpZairyo::Tca(int state) const { return numTca_[state]->Number(); }
void frmInpZairyo::SetGw(double g) { numGw_->SetValue(g); }
double frmInpZairyo::Gw() const { return numGw_->Number(); }
