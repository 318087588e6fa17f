/*
 * Lets the user choose how earth pressure is found and keeps the controls in step with that
 * choice. The constructor builds the nested frames, sets the default choices and only then
 * connects the handlers. After that, a change of formula, friction option or cut-slope tick runs
 * its enabling rule; when the formula rule reopens its frames it calls the other two, so the
 * result depends on the current choices and not on the order of clicks. Disabled number boxes keep
 * their values, while the user distribution clears the cut-slope tick.
 */
#include "ui/dialogs/earth_pressure_method_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>
#include <cmath>

#include "core/angles.h"
#include "core/input_fields.h"
#include "ui/dialogs/check_box.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/option_group.h"
#include "ui/dialogs/sketch.h"

using input_fields::RangeOf;

namespace {

// A frame whose title is a check box sitting on its top border: the title is kept free by blanks
// as wide as the check box, which is laid over it.
class CheckTitledFrame : public QGroupBox {
 public:
  CheckTitledFrame(const QString& checkText, QWidget* parent)
      : QGroupBox(parent), check_(new CheckBox(checkText, this)) {
    const QFontMetrics metrics(font());
    // Integer division plus one makes the blanks at least as wide as the check box: with a box of
    // 150 pixels and blanks of 4, 150 / 4 + 1 = 38 blanks cover 152 pixels. The lower bound of 1
    // prevents a division by zero if the font reports no width for a blank.
    const int blanks =
        check_->sizeHint().width() / std::max(1, metrics.horizontalAdvance(QLatin1Char(' '))) + 1;
    setTitle(QString(blanks, QLatin1Char(' ')));
  }
  CheckBox* Check() const { return check_; }

 protected:
  // The style decides where the title lies, so the check box is placed again after each resize
  // from the label rectangle the style reports. It is centred on that rectangle: a title centred
  // at y = 9 and a box 16 high give a top edge of 1.
  void resizeEvent(QResizeEvent* event) override {
    QGroupBox::resizeEvent(event);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect title =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const QSize size = check_->sizeHint();
    check_->setGeometry(title.left(), title.center().y() - size.height() / 2, size.width(),
                        size.height());
  }

 private:
  CheckBox* check_;
};

// The wall, its backfill and a cut slope behind it: the cut face rises at θ from a toe at x behind
// the back edge of the base; the ground beyond it is marked φ'.
class CutSlopeSketch : public Sketch {
 public:
  explicit CutSlopeSketch(QWidget* parent) : Sketch(QSize(330, 160), "Image1", parent) {}

 protected:
  void Draw(QPainter& painter) const override {
    const QPointF toe(40, 128);
    constexpr double height = 96;
    const QPointF back = sketch::LeaningWall(painter, toe, height);
    const QPointF heel(toe.x() + 0.30 * height, toe.y());  // back edge of the base
    const QPointF cutToe = heel + QPointF(70, 0);
    constexpr double thetaDegrees = 60;
    // The run follows from the rise and the angle, so the cut face ends exactly at the level of
    // the ground line: a rise of 96 at 60° gives 96 / 1.732 = 55.4 pixels. Changing thetaDegrees
    // moves the face and the arc together.
    const double run = (cutToe.y() - back.y()) / std::tan(ToRad(thetaDegrees));
    const QPointF cutTop(cutToe.x() + run, back.y());
    const double right = 318;

    // The backfill between the wall and the cut face, and the ground surface beyond.
    painter.drawLine(back, QPointF(right, back.y()));
    sketch::GroundHatch(painter, QPolygonF({back + QPointF(8, 0), cutTop}));
    painter.drawLine(cutToe, cutTop);
    painter.save();
    painter.setPen(QPen(Qt::black, 0.8, Qt::DashLine));
    painter.drawLine(heel, cutToe);
    painter.restore();
    // The original ground beyond the cut face, hatched on its side of the face.
    sketch::GroundHatch(painter, QPolygonF({cutToe, cutTop}), QPointF(6, 0));
    sketch::GroundHatch(painter, QPolygonF({cutTop, QPointF(right, back.y())}), QPointF(2, 6));
    sketch::Text(painter, QPointF((cutTop.x() + right) / 2 + 10, (back.y() + cutToe.y()) / 2),
                 QStringLiteral("φ’"));

    // θ between the level of the base and the cut face.
    const double r = 20;
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so 60 × 16 = 960
    // sweeps from the level of the base up to the cut face. The rectangle is centred on the cut
    // toe.
    painter.drawArc(QRectF(cutToe.x() - r, cutToe.y() - r, 2 * r, 2 * r), 0,
                    static_cast<int>(thetaDegrees * 16));
    painter.drawLine(cutToe, cutToe + QPointF(r + 6, 0));
    sketch::Text(painter, cutToe + QPointF(r + 8, -10), QStringLiteral("θ"));

    const double yDim = toe.y() + 16;
    sketch::Extension(painter, heel + QPointF(0, 3), QPointF(heel.x(), yDim + 4));
    sketch::Extension(painter, cutToe + QPointF(0, 3), QPointF(cutToe.x(), yDim + 4));
    sketch::Dimension(painter, QPointF(heel.x(), yDim), QPointF(cutToe.x(), yDim),
                      QStringLiteral("ｘ"), true);
  }
};

QVBoxLayout* IndentedUnder(QVBoxLayout* parent, int indent) {
  auto* body = new QVBoxLayout;
  body->setContentsMargins(indent, 0, 0, 0);
  parent->addLayout(body);
  return body;
}

}  // namespace

frmInpSpMethod::frmInpSpMethod(const DialogEnvironment& env, QWidget* parent)
    : InputDialog(QStringLiteral("適用土圧公式の入力"), "InpSpMethod", env, parent) {
  fraMethod_ = new QGroupBox(QStringLiteral("■適用土圧公式の選択"), this);
  fraMethod_->setObjectName(QStringLiteral("fraMethod"));
  auto* method = new QVBoxLayout(fraMethod_);
  optMethod_ = new OptionGroup(this);
  method->addWidget(optMethod_->Add(1, QStringLiteral("適用基準通りとする（試行くさび法）"),
                                    QStringLiteral("optMethod"), fraMethod_));
  QVBoxLayout* underMethod1 = IndentedUnder(method, 22);
  chkPe_ = new CheckBox(
      QStringLiteral("地震時土圧に常時土圧を準用する（ただし，上載荷重を考慮しない）"), fraMethod_);
  chkPe_->setObjectName(QStringLiteral("chkPe"));
  underMethod1->addWidget(chkPe_);
  fraDelta_ = new QGroupBox(QStringLiteral("壁面摩擦角δ"), fraMethod_);
  fraDelta_->setObjectName(QStringLiteral("fraDelta"));
  auto* delta = new QVBoxLayout(fraDelta_);
  optDelta_ = new OptionGroup(this);
  delta->addWidget(
      optDelta_->Add(1, QStringLiteral("適用基準通りとする（常時；2/3･φ，地震時；1/2･φ）"),
                     QStringLiteral("optDelta"), fraDelta_));
  delta->addWidget(optDelta_->Add(2, QStringLiteral("指定したδを用いる"),
                                  QStringLiteral("optDelta"), fraDelta_));
  auto* deltaBoxes = new QHBoxLayout;
  deltaBoxes->setContentsMargins(22, 0, 0, 0);
  deltaBoxes->setSpacing(20);
  const QString deltaCaptions[3] = {QString(), QStringLiteral("常時"), QStringLiteral("地震時")};
  const InputRange deltaRanges[3] = {
      {}, RangeOf(&CInpSpMethod::Delta1), RangeOf(&CInpSpMethod::Delta2)};
  // Slot 0 of the arrays is left unused so that the state number itself is the index. numDelta_[0]
  // stays null and must not be reached.
  for (int state = 1; state <= 2; ++state) {
    numDelta_[state] = MakeBox(QStringLiteral("numDelta(%1)").arg(state), deltaCaptions[state],
                               "#0.00", deltaRanges[state], fraDelta_);
    // The caption names the state only; the frame above says what it is.
    numDelta_[state]->SetName(QStringLiteral("「壁面摩擦角δ」の「%1」").arg(deltaCaptions[state]));
    deltaBoxes->addWidget(numDelta_[state]);
  }
  deltaBoxes->addStretch();
  delta->addLayout(deltaBoxes);
  underMethod1->addWidget(fraDelta_);
  method->addWidget(optMethod_->Add(2, QStringLiteral("指定した土圧分布を用いる"),
                                    QStringLiteral("optMethod"), fraMethod_));
  Content()->addWidget(fraMethod_);

  fraBunpu_ = new QGroupBox(QStringLiteral("■土圧分布の形状について"), this);
  fraBunpu_->setObjectName(QStringLiteral("fraBunpu"));
  auto* bunpu = new QVBoxLayout(fraBunpu_);
  optBunpu_ = new OptionGroup(this);
  const QString shapes[4] = {
      QString(), QStringLiteral("適用基準通りとする（三角形分布）"),
      QStringLiteral("上載荷重Ｑを考慮し，台形分布とする"),
      QStringLiteral("非線形分布とする（土圧作用面を10等分し，逐次計算法で算定する）")};
  // The index given to Add is the code that SetBunpu and Bunpu exchange with the stored input, so
  // the order of the shapes fixes the meaning of saved values.
  for (long index = 1; index <= 3; ++index) {
    bunpu->addWidget(optBunpu_->Add(index, shapes[index], QStringLiteral("optBunpu"), fraBunpu_));
  }
  Content()->addWidget(fraBunpu_);

  auto* fraKirido = new CheckTitledFrame(QStringLiteral("切土面の影響を考慮する"), this);
  fraKirido_ = fraKirido;
  fraKirido_->setObjectName(QStringLiteral("fraKirido"));
  chkKirido_ = fraKirido->Check();
  chkKirido_->setObjectName(QStringLiteral("chkKirido"));
  auto* kirido = new QVBoxLayout(fraKirido_);
  numX_ = MakeBox(QStringLiteral("numX"), QStringLiteral("切土部境界面の位置ｘ(m)"), "#0.00",
                  RangeOf(&CInpSpMethod::X), fraKirido_);
  numTHT_ = MakeBox(QStringLiteral("numTHT"), QStringLiteral("切土部の勾配θ（度）"), "#0.0",
                    RangeOf(&CInpSpMethod::THT), fraKirido_);
  numFai_ = MakeBox(QStringLiteral("numFai"), QStringLiteral("切土部境界面の内部摩擦角φ’（度）"),
                    "#0.0", RangeOf(&CInpSpMethod::Fai), fraKirido_);
  AlignBoxes({numX_, numTHT_, numFai_});
  kirido->addWidget(numX_);
  kirido->addWidget(numTHT_);
  kirido->addWidget(numFai_);
  kirido->addWidget(new CutSlopeSketch(fraKirido_));
  Content()->addWidget(fraKirido_);

  // The defaults go in before the connections below, so no enabling rule runs while they are set.
  optMethod_->Select(1);
  optDelta_->Select(1);
  optBunpu_->Select(1);
  chkPe_->SetValue(1);
  chkKirido_->SetValue(0);
  connect(optMethod_, &OptionGroup::Selected, this, &frmInpSpMethod::optMethod_Click);
  connect(optDelta_, &OptionGroup::Selected, this, &frmInpSpMethod::optDelta_Click);
  connect(chkKirido_, &QCheckBox::stateChanged, this, &frmInpSpMethod::chkKirido_Click);
}

// The constructor's defaults ran no rule, so the δ and cut-slope rules are run outright for
// whatever is selected now. They may enable boxes inside a frame that the method rule has
// disabled; Qt still keeps such children inactive.
void frmInpSpMethod::AfterLoad() {
  optDelta_Click(optDelta_->SelectedOptionIndex());
  chkKirido_Click();
}

// Qt remembers an explicit disable on each child, so enabling a frame does not revive the buttons
// that the other branch disabled one by one; they are enabled by name here. The number boxes are
// left to optDelta_Click and chkKirido_Click, which open them only if the current choice uses
// them.
void frmInpSpMethod::optMethod_Click(long index) {
  if (index == 1) {
    chkPe_->setEnabled(true);
    fraDelta_->setEnabled(true);
    optDelta_->Button(1)->setEnabled(true);
    optDelta_->Button(2)->setEnabled(true);
    optDelta_Click(optDelta_->SelectedOptionIndex());
    fraBunpu_->setEnabled(true);
    for (long i = 1; i <= 3; ++i) optBunpu_->Button(i)->setEnabled(true);
    fraKirido_->setEnabled(true);
    chkKirido_->setEnabled(true);
    chkKirido_Click();
    return;
  }
  for (QWidget* w :
       {static_cast<QWidget*>(chkPe_), static_cast<QWidget*>(fraDelta_),
        static_cast<QWidget*>(optDelta_->Button(1)), static_cast<QWidget*>(optDelta_->Button(2)),
        static_cast<QWidget*>(numDelta_[1]), static_cast<QWidget*>(numDelta_[2]),
        static_cast<QWidget*>(fraBunpu_), static_cast<QWidget*>(optBunpu_->Button(1)),
        static_cast<QWidget*>(optBunpu_->Button(2)), static_cast<QWidget*>(optBunpu_->Button(3)),
        static_cast<QWidget*>(fraKirido_)}) {
    w->setEnabled(false);
  }
  // The tick is not put back on a return to method 1, while x, θ and φ' keep their numbers. The
  // boxes are disabled explicitly below because a tick that is already clear raises no
  // stateChanged and so runs no rule.
  chkKirido_->SetValue(0);  // runs the cut-slope rule when it was ticked
  chkKirido_->setEnabled(false);
  numX_->setEnabled(false);
  numTHT_->setEnabled(false);
  numFai_->setEnabled(false);
}

// Under option 1 the two boxes are closed but their numbers stay in place, and Delta still returns
// them, so SaveData stores them as well.
void frmInpSpMethod::optDelta_Click(long index) {
  numDelta_[1]->setEnabled(index != 1);
  numDelta_[2]->setEnabled(index != 1);
}

// Anything but 0 counts as on, so the partly ticked state 2 also opens the boxes. stateChanged
// passes an int, which Qt drops for a slot without parameters.
void frmInpSpMethod::chkKirido_Click() {
  const bool cut = chkKirido_->Value() != 0;
  numX_->setEnabled(cut);
  numTHT_->setEnabled(cut);
  numFai_->setEnabled(cut);
}

void frmInpSpMethod::SetMethod(long code) { optMethod_->Select(code); }
long frmInpSpMethod::Method() const { return optMethod_->SelectedOptionIndex(); }
void frmInpSpMethod::SetPe(long value) { chkPe_->SetValue(value); }
long frmInpSpMethod::Pe() const { return chkPe_->Value(); }
void frmInpSpMethod::SetDeltaSW(long code) { optDelta_->Select(code); }
long frmInpSpMethod::DeltaSW() const { return optDelta_->SelectedOptionIndex(); }
// state must be 1 or 2, as slot 0 holds no box.
void frmInpSpMethod::SetDelta(int state, double degrees) { numDelta_[state]->SetValue(degrees); }
double frmInpSpMethod::Delta(int state) const { return numDelta_[state]->Number(); }
void frmInpSpMethod::SetBunpu(long code) { optBunpu_->Select(code); }
long frmInpSpMethod::Bunpu() const { return optBunpu_->SelectedOptionIndex(); }
void frmInpSpMethod::SetKirido(long value) { chkKirido_->SetValue(value); }
long frmInpSpMethod::Kirido() const { return chkKirido_->Value(); }
void frmInpSpMethod::SetX(double x) { numX_->SetValue(x); }
double frmInpSpMethod::X() const { return numX_->Number(); }
void frmInpSpMethod::SetTHT(double degrees) { numTHT_->SetValue(degrees); }
double frmInpSpMethod::THT() const { return numTHT_->Number(); }
void frmInpSpMethod::SetFai(double degrees) { numFai_->SetValue(degrees); }
double frmInpSpMethod::Fai() const { return numFai_->Number(); }
