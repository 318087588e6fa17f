/*
 * Builds the wall-shape dialog and paints the sketch beside its boxes. The constructor makes a
 * NumberBox for each dimension, water level and soil height, with the range of the matching
 * CInpKeijyo field. The setters and getters then pass straight through to those boxes, so the
 * dialog keeps no second copy of the values. The sketch is drawn from fixed model dimensions and
 * does not follow what is typed.
 */
#include "ui/dialogs/wall_shape_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/input_fields.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/ruled_table.h"
#include "ui/dialogs/sketch.h"

using input_fields::RangeOf;

namespace {

// The wall body of a leaning wall with its dimensions: the toe at the left, both faces leaning
// back, the footing under the body, water levels and the front soil. Drawn from a model wall in
// metres (x from the toe, y up from the base).
class WallShapeSketch : public Sketch {
 public:
  explicit WallShapeSketch(QWidget* parent) : Sketch(QSize(320, 250), "Image1", parent) {}

 protected:
  void Draw(QPainter& painter) const override {
    constexpr double H1 = 0.7, H2 = 3.3, B1 = 0.9, B2 = 1.1, B3 = 0.5, B4 = 0.7;
    // The model's base is 0.9 + 1.1 + 0.5 − 0.7 = 1.8 m wide and its top lies at 0.7 + 3.3 = 4.0
    // m.
    constexpr double base = B1 + B2 + B3 - B4;
    constexpr double top = H1 + H2;
    // Metres to pixels: 50 per metre across, 40 per metre up, with y turned over because the
    // painter's y grows downwards. The toe (0, 0) lands at (105, 200) and the top at y = 40. The
    // rightmost point used, x = 4.1, lands at 310, just inside the width of 320.
    const auto at = [](double x, double y) { return QPointF(105 + x * 50, 200 - y * 40); };

    // The faces at a height y: front from (B1, H1) to (B1 + B2, top), back from
    // (B1 + B2 + B3 − B4, H1) to (B1 + B2 + B3, top).
    const auto front = [&](double y) { return B1 + (y - H1) / H2 * B2; };
    // At y = H1 this gives 1.8, the rear end of the base, and at the top 2.5, so B4 is the
    // horizontal lean of the back face as B2 is that of the front face.
    const auto back = [&](double y) { return B1 + B2 + B3 - B4 + (y - H1) / H2 * B4; };
    constexpr double Hs = 1.5, Hwf = 0.95, Hwb = 2.0;

    // Backfill behind the wall and the front soil, then the body over them.
    painter.drawLine(at(B1 + B2 + B3, top), at(B1 + B2 + B3 + 1.6, top));
    sketch::GroundHatch(painter,
                        QPolygonF({at(B1 + B2 + B3 + 0.2, top), at(B1 + B2 + B3 + 1.6, top)}));
    // The soil surface ends on the leaning front face: front(1.5) = 0.9 + 0.8 / 3.3 × 1.1, about
    // 1.17 m from the toe.
    painter.drawLine(at(-1.3, Hs), at(front(Hs), Hs));
    sketch::GroundHatch(painter, QPolygonF({at(-1.2, Hs), at(front(Hs) - 0.1, Hs)}));
    painter.setBrush(QColor(225, 225, 225));
    // Runs from the toe along the base, up the back face, over the top and down the front face to
    // the footing. back(H1) equals base, so the third and fourth corners coincide: the footing has
    // no step behind the wall.
    painter.drawPolygon(
        QPolygonF({at(0, 0), at(base, 0), at(base, H1), at(back(H1), H1), at(B1 + B2 + B3, top),
                   at(B1 + B2, top), at(B1, H1), at(0, H1)}));
    // The brush stays set on the painter, so without this reset closed shapes drawn later would be
    // filled grey too.
    painter.setBrush(Qt::NoBrush);
    // Only one coordinate of each at() result is used here, so the other argument is a plain 0.
    // The front level ends at the front face and the rear one starts at the back face, each at its
    // own height.
    sketch::WaterLevel(painter, at(-0.6, 0).x(), at(front(Hwf), 0).x(), at(0, Hwf).y(),
                       QStringLiteral("Hwf"));
    sketch::WaterLevel(painter, at(back(Hwb), 0).x(), at(B1 + B2 + B3 + 1.6, 0).x(), at(0, Hwb).y(),
                       QStringLiteral("Hwb"));
    const double hsX = at(-1.0, 0).x();
    sketch::Dimension(painter, QPointF(hsX, at(0, 0).y()), QPointF(hsX, at(0, Hs).y()),
                      QStringLiteral("Ｈs"), true);

    // Heights at the left, widths over the top and under the base.
    const double xDim = 22;
    // Extension lines start 4 pixels clear of the body and run 4 pixels past the dimension line,
    // here from x = 101 to x = 18 with the dimension line at 22.
    sketch::Extension(painter, at(0, 0) - QPointF(4, 0), QPointF(xDim - 4, at(0, 0).y()));
    sketch::Extension(painter, at(0, H1) - QPointF(4, 0), QPointF(xDim - 4, at(0, H1).y()));
    sketch::Extension(painter, at(B1 + B2, top) - QPointF(4, 0), QPointF(xDim - 4, at(0, top).y()));
    sketch::Dimension(painter, QPointF(xDim, at(0, 0).y()), QPointF(xDim, at(0, H1).y()),
                      QStringLiteral("Ｈ1"), true);
    sketch::Dimension(painter, QPointF(xDim, at(0, H1).y()), QPointF(xDim, at(0, top).y()),
                      QStringLiteral("Ｈ2"), true);
    const double yTop = at(0, top).y() - 16;
    for (double x : {B1, B1 + B2, B1 + B2 + B3}) {
      // The line for B1 starts at the footing's top, where the front face begins; the other two
      // start at the top of the wall. Comparing doubles with == holds because x is a copy of the
      // same constant.
      sketch::Extension(painter, at(x, x == B1 ? H1 : top) - QPointF(0, 4),
                        QPointF(at(x, 0).x(), yTop - 4));
    }
    sketch::Dimension(painter, QPointF(at(B1, 0).x(), yTop), QPointF(at(B1 + B2, 0).x(), yTop),
                      QStringLiteral("Ｂ2"));
    sketch::Dimension(painter, QPointF(at(B1 + B2, 0).x(), yTop),
                      QPointF(at(B1 + B2 + B3, 0).x(), yTop), QStringLiteral("Ｂ3"));
    const double yBottom = at(0, 0).y() + 14;
    for (double x : {0.0, B1, B1 + B2 + B3 - B4, B1 + B2 + B3}) {
      // Each line starts at the height of its own corner: 0 for the toe and the rear end of the
      // base, H1 for the foot of the front face, the top for the upper back edge. The last
      // expression must stay written as in the list above, so that == finds the same value.
      const double from = x == 0.0 || x == B1 + B2 + B3 - B4 ? 0 : (x == B1 ? H1 : top);
      sketch::Extension(painter, at(x, from) + QPointF(0, 4), QPointF(at(x, 0).x(), yBottom + 4));
    }
    sketch::Dimension(painter, QPointF(at(0, 0).x(), yBottom), QPointF(at(B1, 0).x(), yBottom),
                      QStringLiteral("Ｂ1"), true);
    // B4 is measured from the rear end of the base (1.8) to the upper back edge (2.5), so it lies
    // beyond the base and beside B1 on the same line.
    sketch::Dimension(painter, QPointF(at(B1 + B2 + B3 - B4, 0).x(), yBottom),
                      QPointF(at(B1 + B2 + B3, 0).x(), yBottom), QStringLiteral("Ｂ4"), true);
  }
};

}  // namespace

frmInpKeijyo::frmInpKeijyo(const DialogEnvironment& env, QWidget* parent)
    : InputDialog(QStringLiteral("躯体形状の入力"), "InpKeijyo", env, parent) {
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(new WallShapeSketch(this), 0, Qt::AlignTop);
  auto* dimensions = new QVBoxLayout;
  dimensions->setSpacing(6);
  // Makes one box and appends it below the earlier ones, so the order of the calls below is the
  // order on screen. The range comes from the model field the box stands for; a new dimension
  // needs its own RangeOf here and its own line in LoadData and SaveData.
  const auto box = [&](const char* name, const QString& caption, const InputRange& range) {
    NumberBox* b = MakeBox(QLatin1String(name), caption, "#0.00", range, this);
    dimensions->addWidget(b);
    return b;
  };
  numH1_ = box("numH1", QStringLiteral("Ｈ1　(m)"), RangeOf(&CInpKeijyo::H1));
  numH2_ = box("numH2", QStringLiteral("Ｈ2　(m)"), RangeOf(&CInpKeijyo::H2));
  dimensions->addSpacing(18);
  numB1_ = box("numB1", QStringLiteral("Ｂ1　(m)"), RangeOf(&CInpKeijyo::B1));
  numB2_ = box("numB2", QStringLiteral("Ｂ2　(m)"), RangeOf(&CInpKeijyo::B2));
  numB3_ = box("numB3", QStringLiteral("Ｂ3　(m)"), RangeOf(&CInpKeijyo::B3));
  numB4_ = box("numB4", QStringLiteral("Ｂ4　(m)"), RangeOf(&CInpKeijyo::B4));
  dimensions->addStretch();
  // Takes the box pointers themselves, so all six must have been made by now.
  AlignBoxes({numH1_, numH2_, numB1_, numB2_, numB3_, numB4_});
  top->addLayout(dimensions);
  Content()->addLayout(top);

  Content()->addWidget(new QLabel(QStringLiteral("■　水位条件"), this));
  auto* water =
      new RuledTable({QStringLiteral("前面側 （ｍ）"), QStringLiteral("背面側 （ｍ）")},
                     {QStringLiteral("常　時"), QStringLiteral("地震時")}, Messages(), this);
  water->SetName(QStringLiteral("水位条件"));
  // Index 0 is an unused filler, so that the ranges are indexed by state 1 and 2 exactly as
  // numHwf_ and numHwb_ are.
  const InputRange front[3] = {{}, RangeOf(&CInpKeijyo::Hwf), RangeOf(&CInpKeijyo::Hwfe)};
  const InputRange back[3] = {{}, RangeOf(&CInpKeijyo::Hwb), RangeOf(&CInpKeijyo::Hwbe)};
  for (int state = 1; state <= 2; ++state) {  // row by row, the tab order
    // These boxes get an empty caption because the table's row and column headings name them.
    // States count from 1 but table rows from 0, hence state - 1: numHwf(2) sits in the second
    // row, first column.
    numHwf_[state] =
        MakeBox(QStringLiteral("numHwf(%1)").arg(state), QString(), "#0.00", front[state], water);
    water->SetCell(state - 1, 0, numHwf_[state]);
    numHwb_[state] =
        MakeBox(QStringLiteral("numHwb(%1)").arg(state), QString(), "#0.00", back[state], water);
    water->SetCell(state - 1, 1, numHwb_[state]);
  }
  auto* waterRow = new QHBoxLayout;
  waterRow->setContentsMargins(16, 0, 0, 0);
  waterRow->addWidget(water);
  waterRow->addStretch();
  Content()->addLayout(waterRow);
  numHs_ = MakeBox(QStringLiteral("numHs"), QStringLiteral("■　前面土砂高さ　Ｈs(m)"), "#0.00",
                   RangeOf(&CInpKeijyo::Hs), this);
  Content()->addWidget(numHs_);
}

void frmInpKeijyo::SetH1(double h) { numH1_->SetValue(h); }
double frmInpKeijyo::H1() const { return numH1_->Number(); }
void frmInpKeijyo::SetH2(double h) { numH2_->SetValue(h); }
double frmInpKeijyo::H2() const { return numH2_->Number(); }
void frmInpKeijyo::SetB1(double b) { numB1_->SetValue(b); }
double frmInpKeijyo::B1() const { return numB1_->Number(); }
void frmInpKeijyo::SetB2(double b) { numB2_->SetValue(b); }
double frmInpKeijyo::B2() const { return numB2_->Number(); }
void frmInpKeijyo::SetB3(double b) { numB3_->SetValue(b); }
double frmInpKeijyo::B3() const { return numB3_->Number(); }
void frmInpKeijyo::SetB4(double b) { numB4_->SetValue(b); }
double frmInpKeijyo::B4() const { return numB4_->Number(); }
// state must be 1 or 2: the constructor leaves element 0 of both arrays null, and the index is not
// checked here or in the three methods below.
void frmInpKeijyo::SetHwf(int state, double h) { numHwf_[state]->SetValue(h); }
double frmInpKeijyo::Hwf(int state) const { return numHwf_[state]->Number(); }
void frmInpKeijyo::SetHwb(int state, double h) { numHwb_[state]->SetValue(h); }
double frmInpKeijyo::Hwb(int state) const { return numHwb_[state]->Number(); }
void frmInpKeijyo::SetHs(double h) { numHs_->SetValue(h); }
double frmInpKeijyo::Hs() const { return numHs_->Number(); }
