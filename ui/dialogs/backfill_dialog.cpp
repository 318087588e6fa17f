/*
 * Builds the dialog for the backfill shape: three shape buttons, a sketch of the chosen shape and
 * the number boxes that go with it. Two stacks, one of pictures and one of input panels, are
 * switched together by optMorido_Click, which also governs the gradient n. The level and
 * constant-slope shapes share a sketch and a panel; the trapezoid has its own. LoadData fills the
 * boxes through the setters, AfterLoad then applies the rule of the selected shape, and SaveData
 * reads the values back through the getters. Load boxes are indexed by state, 1 for 常時 and 2 for
 * 地震時.
 */
#include "ui/dialogs/backfill_dialog.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/design_rules.h"
#include "core/input_fields.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/option_group.h"
#include "ui/dialogs/ruled_table.h"
#include "ui/dialogs/sketch.h"

using input_fields::RangeOf;

namespace {

// A level surface: the flattest gradient 1:n the box holds.
constexpr double kLevelN = RangeOf(&CInpMorido::N).Maximum;
const QSize kPictureSize(300, 150);
// The y axis runs downwards, so the toe at y = 132 stands near the bottom of the 150 high picture,
// and the wall and the ground rise towards smaller y.
const QPointF kToe(30, 132);
constexpr double kWallHeight = 84;

}  // namespace

// The backfill of shapes 1 and 2 behind the wall: level, or rising from the wall top at the
// constant gradient 1:n; on it the uniform surcharge Q beginning at X from the back of the wall
// at its top.
class LevelOrSlopeSketch : public Sketch {
 public:
  explicit LevelOrSlopeSketch(QWidget* parent) : Sketch(kPictureSize, "Image1", parent) {}

  // Draw reads slope_ at the next paint, which update() requests; an unchanged shape returns early
  // and costs no repaint.
  void SetSlope(bool slope) {
    if (slope == slope_) return;
    slope_ = slope;
    update();
  }
  bool Slope() const { return slope_; }

 protected:
  void Draw(QPainter& painter) const override {
    if (slope_) {
      DrawSlope(painter);
    } else {
      DrawLevel(painter);
    }
  }

 private:
  // The surface runs level from the back of the wall top to x = 288, 12 short of the picture's
  // edge. The surcharge starts 70 along it, so that X has a visible length, and lies 1 above it to
  // keep the ground line clear.
  static void DrawLevel(QPainter& painter) {
    const QPointF back = sketch::LeaningWall(painter, kToe, kWallHeight);
    const double right = kPictureSize.width() - 12;
    painter.drawLine(back, QPointF(right, back.y()));
    sketch::GroundHatch(painter, QPolygonF({back + QPointF(8, 0), QPointF(right, back.y())}));
    const QPointF start = back + QPointF(70, 0);
    sketch::Surcharge(painter, start + QPointF(0, -1), QPointF(right - 6, back.y() - 1), 18,
                      QStringLiteral("Q"));
    DimensionX(painter, back, start);
  }

  // The slope is drawn at 1:3.5, rising from the back of the wall top to the picture's right
  // edge; the gradient is marked "1" over "n" on a small triangle under it.
  static void DrawSlope(QPainter& painter) {
    constexpr double kRun = 3.5;  // horizontal per unit rise, as drawn
    // The wall is drawn 20 lower than for the level shape, which leaves height for the surface
    // rising behind it.
    const QPointF back = sketch::LeaningWall(painter, kToe, kWallHeight - 20);
    // The height of the surface at x. The rise is subtracted because y grows downwards: 35 to the
    // right of the wall the ground is 35 / 3.5 = 10 higher. Taking every point on the slope from
    // here keeps the hatch, surcharge and triangle on the drawn line.
    const auto on = [&back](double x) { return QPointF(x, back.y() - (x - back.x()) / kRun); };
    const QPointF right = on(kPictureSize.width() - 1);
    painter.drawLine(back, right);
    const QPointF mark = on(back.x() + 140);  // where the gradient triangle stands
    sketch::GroundHatch(painter, QPolygonF({on(back.x() + 8), on(mark.x() - 8)}));
    const QPointF start = on(back.x() + 35);
    sketch::Surcharge(painter, start + QPointF(0, -1), on(back.x() + 128) + QPointF(0, -1), 14,
                      QStringLiteral("Q"));
    // The level leg is 49 long, so the upright leg up to the surface measures 49 / 3.5 = 14, and
    // the triangle shows the same gradient as the slope. A changed kRun alters only the upright
    // leg.
    const QPointF corner = mark + QPointF(49, 0);
    // The thin pen is for the triangle alone; without the restore it would carry over to the
    // labels and the dimension drawn after it.
    painter.save();
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawLine(mark, corner);
    painter.drawLine(corner, on(corner.x()));
    painter.restore();
    const QFontMetricsF metrics(painter.font());
    sketch::Text(painter, (mark + corner) / 2 + QPointF(0, metrics.height() / 2 + 1),
                 QStringLiteral("n"));
    sketch::Text(painter, (corner + on(corner.x())) / 2 + QPointF(8, 2), QStringLiteral("1"));
    DimensionX(painter, back, start);
  }

  // X from the back of the wall top to the start of the surcharge, under the surface.
  static void DimensionX(QPainter& painter, QPointF back, QPointF start) {
    // The dimension line lies 16 below the wall top, and both extension lines end 4 beyond it. On
    // the slope the surcharge starts 10 higher than the wall top, so its extension line is 30 long
    // against 20 at the wall.
    const double yDim = back.y() + 16;
    sketch::Extension(painter, back, QPointF(back.x(), yDim + 4));
    sketch::Extension(painter, start, QPointF(start.x(), yDim + 4));
    sketch::Dimension(painter, QPointF(back.x(), yDim), QPointF(start.x(), yDim),
                      QStringLiteral("X"), true);
  }

  bool slope_ = false;
};

namespace {

// Trapezoid backfill: a level berm X1 wide next to the wall carrying Q1, a slope X2 wide rising
// by Ho carrying Q2, and the upper level carrying Q3.
class TrapezoidBackfillSketch : public Sketch {
 public:
  explicit TrapezoidBackfillSketch(QWidget* parent) : Sketch(kPictureSize, "Image2", parent) {}

 protected:
  void Draw(QPainter& painter) const override {
    const QPointF back = sketch::LeaningWall(painter, kToe + QPointF(0, 0), kWallHeight - 14);
    const QPointF berm = back + QPointF(52, 0);
    // The slope is drawn 60 wide and 34 high; these are proportions of the picture and do not
    // follow the X2 and Ho entered.
    const QPointF crest = berm + QPointF(60, -34);
    const QPointF right(kPictureSize.width() - 12, crest.y());
    const QPolygonF surface({back, berm, crest, right});
    painter.drawPolyline(surface);
    sketch::GroundHatch(painter, QPolygonF({back + QPointF(6, 0), berm, crest, right}));
    sketch::Surcharge(painter, back + QPointF(6, -1), berm + QPointF(-2, -1), 14,
                      QStringLiteral("Q1"));
    // The end offsets follow the slope: 6 past the berm the ground has risen 6 · 34 / 60 = 3.4, so
    // −4 lies just above it, and 4 before the crest it is 2.3 below the crest, so +2 does too.
    sketch::Surcharge(painter, berm + QPointF(6, -4), crest + QPointF(-4, 2), 14,
                      QStringLiteral("Q2"));
    sketch::Surcharge(painter, crest + QPointF(6, -1), right + QPointF(-4, -1), 14,
                      QStringLiteral("Q3"));
    const double yDim = back.y() + 16;
    for (const QPointF& p : {back, berm, crest}) {
      sketch::Extension(painter, p + QPointF(0, 3), QPointF(p.x(), yDim + 4));
    }
    sketch::Dimension(painter, QPointF(back.x(), yDim), QPointF(berm.x(), yDim),
                      QStringLiteral("X1"), true);
    sketch::Dimension(painter, QPointF(berm.x(), yDim), QPointF(crest.x(), yDim),
                      QStringLiteral("X2"), true);
    // Ho is measured to the right of the crest. Only the berm's level needs an extension line,
    // since the upper surface itself runs at the crest's height.
    const double xHo = crest.x() + 38;
    sketch::Extension(painter, berm + QPointF(4, 0), QPointF(xHo + 4, berm.y()));
    sketch::Dimension(painter, QPointF(xHo, berm.y()), QPointF(xHo, crest.y()),
                      QStringLiteral("Ｈｏ"), true);
  }
};

// Returns a layout holding just the heading. The caller adds the table and then puts the layout
// into its panel's layout, which takes ownership of it.
QVBoxLayout* TableUnder(const QString& heading, QWidget* parent) {
  auto* block = new QVBoxLayout;
  block->setSpacing(4);
  block->addWidget(new QLabel(heading, parent));
  return block;
}

}  // namespace

frmInpMorido::frmInpMorido(const DialogEnvironment& env, QWidget* parent)
    : InputDialog(QStringLiteral("盛土形状の入力"), "InpMorido", env, parent) {
  auto* frame0 = new QGroupBox(QStringLiteral("壁背面の盛土形状"), this);
  frame0->setObjectName(QStringLiteral("Frame0"));
  auto* shapes = new QHBoxLayout(frame0);
  auto* options = new QVBoxLayout;
  optMorido_ = new OptionGroup(this);
  // Indexed by shape code; the empty first entry lets a code serve as the index without an offset.
  const QString captions[] = {QString(), QStringLiteral("水平"), QStringLiteral("一定勾配"),
                              QStringLiteral("台形")};
  for (long index = kEmbankmentLevel; index <= kEmbankmentTrapezoid; ++index) {
    options->addWidget(
        optMorido_->Add(index, captions[index], QStringLiteral("optMorido"), frame0));
  }
  options->addStretch();
  shapes->addLayout(options);
  shapes->addSpacing(12);
  // A stack takes the size of its largest page, so changing the shape does not resize the dialog.
  pictures_ = new QStackedWidget(frame0);
  image1_ = new LevelOrSlopeSketch(pictures_);
  image2_ = new TrapezoidBackfillSketch(pictures_);
  pictures_->addWidget(image1_);
  pictures_->addWidget(image2_);
  shapes->addWidget(pictures_);
  Content()->addWidget(frame0);

  panels_ = new QStackedWidget(this);
  frame1_ = new QGroupBox(QStringLiteral("■　水平および一定勾配"), panels_);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* level = new QVBoxLayout(frame1_);
  numN_ = MakeBox(QStringLiteral("numN"), QStringLiteral("盛土勾配(1:n)　ｎ"), "##0.0",
                  RangeOf(&CInpMorido::N), frame1_);
  level->addWidget(numN_);
  QVBoxLayout* loads = TableUnder(QStringLiteral("載荷重"), frame1_);
  auto* loadTable =
      new RuledTable({QStringLiteral("載荷位置X （ｍ）"), QStringLiteral("Q（ｋN/m2）")},
                     {QStringLiteral("常　時"), QStringLiteral("地震時")}, Messages(), frame1_);
  loadTable->SetName(QStringLiteral("載荷重"));
  // Entry 0 is a filler so that the state, 1 or 2, indexes the ranges and boxes directly; the
  // table's rows count from 0, hence state - 1 below.
  const InputRange starts[3] = {{}, RangeOf(&CInpMorido::X), RangeOf(&CInpMorido::xe)};
  const InputRange levelSurcharges[3] = {{}, RangeOf(&CInpMorido::Q), RangeOf(&CInpMorido::Qe)};
  for (int state = 1; state <= 2; ++state) {  // row by row, the tab order
    numX_[state] = MakeBox(QStringLiteral("numX(%1)").arg(state), QString(), "#0.00", starts[state],
                           loadTable);
    loadTable->SetCell(state - 1, 0, numX_[state]);
    numQ_[state] = MakeBox(QStringLiteral("numQ(%1)").arg(state), QString(), "#0.0",
                           levelSurcharges[state], loadTable);
    loadTable->SetCell(state - 1, 1, numQ_[state]);
  }
  loads->addWidget(loadTable);
  level->addLayout(loads);
  level->addStretch();
  panels_->addWidget(frame1_);

  frame2_ = new QGroupBox(QStringLiteral("■　台　形"), panels_);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto* trapezoid = new QVBoxLayout(frame2_);
  numX1_ = MakeBox(QStringLiteral("numX1"), QStringLiteral("壁背面からの盛土開始位置　X1(m)"),
                   "#0.00", RangeOf(&CInpMorido::X1), frame2_);
  numX2_ = MakeBox(QStringLiteral("numX2"), QStringLiteral("盛土傾斜部幅　X2(m)"), "#0.00",
                   RangeOf(&CInpMorido::X2), frame2_);
  numHo_ = MakeBox(QStringLiteral("numHo"), QStringLiteral("盛土高　Ｈｏ(m)"), "#0.00",
                   RangeOf(&CInpMorido::Ho), frame2_);
  AlignBoxes({numX1_, numX2_, numHo_});
  trapezoid->addWidget(numX1_);
  trapezoid->addWidget(numX2_);
  trapezoid->addWidget(numHo_);
  QVBoxLayout* surcharges = TableUnder(QStringLiteral("載荷重(kN/m2)"), frame2_);
  auto* surchargeTable =
      new RuledTable({QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3")},
                     {QStringLiteral("常　時"), QStringLiteral("地震時")}, Messages(), frame2_);
  surchargeTable->SetName(QStringLiteral("載荷重"));
  const InputRange surchargeRanges[3][3] = {
      {},
      {RangeOf(&CInpMorido::Q1), RangeOf(&CInpMorido::Q2), RangeOf(&CInpMorido::Q3)},
      {RangeOf(&CInpMorido::Q1e), RangeOf(&CInpMorido::Q2e), RangeOf(&CInpMorido::Q3e)}};
  for (int state = 1; state <= 2; ++state) {
    // The three member arrays as columns, so that one loop fills them all. For k = 1 and state = 2
    // the box is numQ2(2), takes the range of Q2e and goes to row 1, column 1.
    NumberBox** rows[] = {numQ1_, numQ2_, numQ3_};
    for (int k = 0; k < 3; ++k) {
      rows[k][state] = MakeBox(QStringLiteral("numQ%1(%2)").arg(k + 1).arg(state), QString(),
                               "#0.0", surchargeRanges[state][k], surchargeTable);
      surchargeTable->SetCell(state - 1, k, rows[k][state]);
    }
  }
  surcharges->addWidget(surchargeTable);
  trapezoid->addLayout(surcharges);
  trapezoid->addStretch();
  panels_->addWidget(frame2_);
  Content()->addWidget(panels_);

  // Selected before the signal is connected, so this first choice does not run optMorido_Click;
  // AfterLoad applies the rule once the data is in.
  optMorido_->Select(kEmbankmentLevel);
  connect(optMorido_, &OptionGroup::Selected, this, &frmInpMorido::optMorido_Click);
}

// Needed because LoadData sets n after the shape: a level backfill stored with n = 2.0 would
// otherwise show 2.0, and here it gets the level value back.
void frmInpMorido::AfterLoad() { optMorido_Click(optMorido_->SelectedOptionIndex()); }

// Any index other than level or constant slope shows the trapezoid. The panel left behind is
// disabled but keeps its numbers, and SaveData stores those too.
void frmInpMorido::optMorido_Click(long index) {
  const bool levelOrSlope = index == kEmbankmentLevel || index == kEmbankmentConstantSlope;
  pictures_->setCurrentWidget(levelOrSlope ? image1_ : image2_);
  image1_->SetSlope(index == kEmbankmentConstantSlope);
  panels_->setCurrentWidget(levelOrSlope ? frame1_ : frame2_);
  frame1_->setEnabled(levelOrSlope);
  frame2_->setEnabled(!levelOrSlope);
  if (index == kEmbankmentLevel) {
    numN_->SetValue(kLevelN);
    // The box's own lock outlasts the panel's: enabling frame1_ again does not unlock n, only
    // choosing the constant slope does. That choice leaves the number alone, so after the level
    // shape the box still holds kLevelN until another n is entered.
    numN_->setEnabled(false);
  } else if (index == kEmbankmentConstantSlope) {
    numN_->setEnabled(true);
  }
}

// The code is the option's index as given to Add, so it passes both ways without conversion.
void frmInpMorido::SetMorido(long code) { optMorido_->Select(code); }
long frmInpMorido::Morido() const { return optMorido_->SelectedOptionIndex(); }
void frmInpMorido::SetN(double n) { numN_->SetValue(n); }
double frmInpMorido::N() const { return numN_->Number(); }
// The state must be 1 or 2, here and in the other accessors that take one; the constructor makes
// boxes for those two only, and the index is used as it comes.
void frmInpMorido::SetX(int state, double x) { numX_[state]->SetValue(x); }
double frmInpMorido::X(int state) const { return numX_[state]->Number(); }
void frmInpMorido::SetQ(int state, double q) { numQ_[state]->SetValue(q); }
double frmInpMorido::Q(int state) const { return numQ_[state]->Number(); }
void frmInpMorido::SetX1(double x) { numX1_->SetValue(x); }
double frmInpMorido::X1() const { return numX1_->Number(); }
void frmInpMorido::SetX2(double x) { numX2_->SetValue(x); }
double frmInpMorido::X2() const { return numX2_->Number(); }
void frmInpMorido::SetHo(double h) { numHo_->SetValue(h); }
double frmInpMorido::Ho() const { return numHo_->Number(); }
// The digit in the name is the table's column and the state its row: SetQ3(2, q) fills the third
// column of the 地震時 row, which SaveData stores as Q3e.
void frmInpMorido::SetQ1(int state, double q) { numQ1_[state]->SetValue(q); }
double frmInpMorido::Q1(int state) const { return numQ1_[state]->Number(); }
void frmInpMorido::SetQ2(int state, double q) { numQ2_[state]->SetValue(q); }
double frmInpMorido::Q2(int state) const { return numQ2_[state]->Number(); }
void frmInpMorido::SetQ3(int state, double q) { numQ3_[state]->SetValue(q); }
double frmInpMorido::Q3(int state) const { return numQ3_[state]->Number(); }
