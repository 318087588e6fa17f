/*
 * Builds the input window for the earth pressure of one load state: number boxes above a grid of
 * layers, a picture with notes below, and a button that asks the owner for default values. The
 * constructor hands the head, the extra button and the notes to GridDialog and ends with
 * FinishDesign, which measures the finished parts. Setters and getters pass values straight to and
 * from the widgets, which hold the only copy here. At OK, CheckOtherControls lets the base class
 * settle the cells before it compares the layer sum with the height.
 */
#include "ui/dialogs/earth_pressure_distribution_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "core/input_fields.h"
#include "ui/dialogs/grid_model.h"
#include "ui/dialogs/message_service.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/number_format.h"
#include "ui/dialogs/sketch.h"

using input_fields::RangeOf;

namespace {

// Column numbers count from 1, because SetCell and Number of GridDialog subtract 1 to reach the
// model. Their order must match the column list in the constructor below; moving a column in one
// place only would mix thickness and pressures.
enum Column { kLayerH = 1, kPU, kPL };

// The wall with its backfill and the pressure on its back face growing downward (dashed); one
// layer i of it between the arrows of PUi at its top and PLi at its bottom, Hi thick.
class DistributionSketch : public Sketch {
 public:
  explicit DistributionSketch(QWidget* parent) : Sketch(QSize(227, 151), "Image1", parent) {}

 protected:
  void Draw(QPainter& painter) const override {
    const QPointF toe(12, 136);
    const double h = 120;
    const QPointF crest = sketch::LeaningWall(painter, toe, h);
    const double base = toe.y();
    // Back face from the crest down to the top of the footing (0.16 h above the base), 0.22 h
    // back; the pressure grows linearly from 0 at the crest.
    const QPointF foot(crest.x() - 0.22 * h, base - 0.16 * h);
    // Interpolates between crest and foot to get the x of the back face at height y: halfway down,
    // 13.2 of the 26.4 pixels of set-back (0.22 × 120) are reached.
    const auto face = [&](double y) {
      return crest.x() + (foot.x() - crest.x()) * (y - crest.y()) / (foot.y() - crest.y());
    };
    const double spread = 90;  // pressure at the foot, pixels
    // Adds the pressure to the face at the same height: 0 at the crest, 45 pixels halfway down, 90
    // at the foot. Starting from face(y) keeps the pressure horizontal although the face leans.
    const auto pressure = [&](double y) {
      return face(y) + spread * (y - crest.y()) / (foot.y() - crest.y());
    };
    painter.drawLine(QPointF(crest.x(), crest.y()), QPointF(222, crest.y()));
    sketch::GroundHatch(painter, {crest + QPointF(4, 0), QPointF(222, crest.y())});

    const double y1 = crest.y() + 36, y2 = crest.y() + 70;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 226, 200));
    painter.drawPolygon(QPolygonF({QPointF(face(y1), y1), QPointF(pressure(y1), y1),
                                   QPointF(pressure(y2), y2), QPointF(face(y2), y2)}));
    painter.setPen(QPen(Qt::black, 0.9, Qt::DashLine));
    painter.drawLine(crest, QPointF(pressure(foot.y()), foot.y()));
    painter.setPen(QPen(QColor(200, 0, 0), 1.3));
    sketch::Arrow(painter, QPointF(pressure(y1), y1), QPointF(face(y1) + 1, y1));
    sketch::Arrow(painter, QPointF(pressure(y2), y2), QPointF(face(y2) + 1, y2));
    painter.setPen(QColor(200, 0, 0));
    // Labels above the tails, clear of the dashed line, which runs up to the left of them.
    sketch::Text(painter, QPointF(pressure(y1) + 20, y1 - 7), QStringLiteral("PUi"));
    sketch::Text(painter, QPointF(pressure(y2) + 20, y2 - 7), QStringLiteral("PLi"));
    painter.restore();
    sketch::Text(painter, QPointF((face(y1) + pressure(y2)) / 2 - 4, (y1 + y2) / 2),
                 QStringLiteral("i"));

    const double xH = 210;
    sketch::Extension(painter, QPointF(pressure(y1) + 2, y1), QPointF(xH + 4, y1));
    sketch::Extension(painter, QPointF(pressure(y2) + 30, y2), QPointF(xH + 4, y2));
    sketch::Dimension(painter, QPointF(xH, y1), QPointF(xH, y2), QStringLiteral("Ｈi"));
  }
};

}  // namespace

frmInpSp::frmInpSp(const DialogEnvironment& env, QWidget* parent)
    : GridDialog(QStringLiteral("土圧分布の入力"), "InpSp", env,
                 {GridColumn::Decimal(QStringLiteral("区分厚Ｈ(m)"), RangeOf(&clsInpSpPa::H), 1),
                  GridColumn::Decimal(QStringLiteral("PUi(kN/m2)"), RangeOf(&clsInpSpPa::PU), 0),
                  GridColumn::Decimal(QStringLiteral("PLi(kN/m2)"), RangeOf(&clsInpSpPa::PL), 0)},
                 parent) {
  auto* head = new QWidget(this);
  auto* boxes = new QVBoxLayout(head);
  boxes->setContentsMargins(0, 0, 0, 0);
  boxes->setSpacing(6);
  numXp_ =
      MakeBox(QStringLiteral("numXp"), QStringLiteral("擁壁つま先から土圧作用面までの距離 Ｘp(m)"),
              "#0.00", RangeOf(&CInpSp::Xp), head);
  numH_ =
      MakeBox(QStringLiteral("numH"), QStringLiteral("擁壁底面から土圧作用面天端までの高さ Ｈ(m)"),
              "#0.00", RangeOf(&CInpSp::H), head);
  numJei_ = MakeBox(QStringLiteral("numJei"), QStringLiteral("土圧作用面の傾き α（度）"), "#0.00",
                    RangeOf(&CInpSp::Jei), head);
  numDelta_ = MakeBox(QStringLiteral("numDelta"), QStringLiteral("壁面摩擦角 δ（度）"), "#0.00",
                      RangeOf(&CInpSp::Delta), head);
  AlignBoxes({numXp_, numH_, numJei_, numDelta_});
  for (NumberBox* box : {numXp_, numH_, numJei_, numDelta_}) boxes->addWidget(box);
  SetHead(head);

  auto* cmdDefault = new QPushButton(QStringLiteral("ﾃﾞﾌｫﾙﾄ値"), this);
  cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
  // The callback is empty until the owner sets it, and calling an empty std::function throws, so
  // it is tested at each click. Inside the class the name means this member, not the free function
  // of the binding.
  connect(cmdDefault, &QPushButton::clicked, this, [this] {
    if (CalcData) CalcData();
  });
  AddButton(cmdDefault);

  auto* notes = new QFrame(this);
  notes->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(notes);
  row->setContentsMargins(8, 8, 8, 8);
  row->setSpacing(12);
  row->addWidget(new DistributionSketch(notes), 0, Qt::AlignTop);
  auto* texts = new QGridLayout;
  texts->setHorizontalSpacing(4);
  texts->setVerticalSpacing(4);
  texts->addWidget(MakeNote(0, QStringLiteral("記号説明；"), notes), 0, 0, 1, 2);
  const char* symbols[] = {"Ｈi；", "PUi；", "PLi；"};
  const char* meanings[] = {"着目区分厚(m)", "区分上側の水平土圧強度(kN/m2)",
                            "区分下側の水平土圧強度(kN/m2)"};
  for (int i = 0; i < 3; ++i) {
    texts->addWidget(MakeNote(1 + i, QString::fromUtf8(symbols[i]), notes), 1 + i, 0);
    texts->addWidget(MakeNote(4 + i, QString::fromUtf8(meanings[i]), notes), 1 + i, 1);
  }
  texts->addWidget(MakeNote(7, QStringLiteral("※ 10層以内で土圧分布を入力して下さい。"), notes), 5,
                   0, 1, 2);
  // Row 4 holds no widget and serves as an 8-pixel gap above the last note. The stretch on the
  // empty row 6 takes up surplus height, so the rows above stay together.
  texts->setRowMinimumHeight(4, 8);
  texts->setRowStretch(6, 1);
  row->addLayout(texts);
  SetNotes(notes);
  FinishDesign();
}

// The base check must run first: it commits an open cell editor and refuses empty or out-of-range
// cells, so the sum reads settled numbers. A mismatch only asks, and the answer becomes the
// result. With no rows the sum is 0.00 and is compared like any other.
bool frmInpSp::CheckOtherControls() {
  if (!GridDialog::CheckOtherControls()) return false;
  double layers = 0;
  for (long i = 1; i <= RowCount(); ++i) layers += LayerH(i);
  // Compared as shown: thicknesses entered to 2 decimals add up without a rounding remainder.
  constexpr char kShown[] = "#0.00";
  // Ten layers of 0.1 add up to 0.9999999999999999 in binary, yet both sides read 1.00 here;
  // comparing the doubles would ask about a difference that is not visible.
  const std::string sum = number_format::Format(layers, kShown);
  const std::string height = number_format::Format(H(), kShown);
  if (sum == height) return true;
  const QString text = QString::fromStdString("区分厚の合計 ΣＨi = " + sum +
                                              " m が、土圧作用面天端までの高さ Ｈ = " + height +
                                              " m と一致しません。\n\nこのまま確定しますか？");
  return Messages().Question(this, windowTitle(), text);
}

void frmInpSp::SetXp(double xp) { numXp_->SetValue(xp); }
double frmInpSp::Xp() const { return numXp_->Number(); }
void frmInpSp::SetH(double h) { numH_->SetValue(h); }
double frmInpSp::H() const { return numH_->Number(); }
void frmInpSp::SetJei(double degrees) { numJei_->SetValue(degrees); }
double frmInpSp::Jei() const { return numJei_->Number(); }
void frmInpSp::SetDelta(double degrees) { numDelta_->SetValue(degrees); }
double frmInpSp::Delta() const { return numDelta_->Number(); }
void frmInpSp::SetLayerH(long row, double h) { SetCell(row, kLayerH, h); }
// An empty cell comes back as 0 through Number, so a caller cannot tell it from a typed 0; the
// base check refuses empty cells at OK.
double frmInpSp::LayerH(long row) const { return Number(row, kLayerH); }
void frmInpSp::SetPU(long row, double pu) { SetCell(row, kPU, pu); }
double frmInpSp::PU(long row) const { return Number(row, kPU); }
void frmInpSp::SetPL(long row, double pl) { SetCell(row, kPL, pl); }
double frmInpSp::PL(long row) const { return Number(row, kPL); }
