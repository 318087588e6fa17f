/*
 * Sets up the grid of other external loads, with a sketch and notes on the sign rules above or
 * beside it as the base class places them. The base class holds the cells; the setters and getters
 * here map one load value each to a column of a row. The column numbers and the column list given
 * to the constructor have to agree.
 */
#include "ui/dialogs/other_loads_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/input_fields.h"
#include "ui/dialogs/grid_model.h"
#include "ui/dialogs/sketch.h"

using input_fields::RangeOf;

namespace {

// Numbered from 1 in the order of the GridColumn list in the constructor. Moving or inserting a
// column there means changing this enum too, or values land under the wrong heading.
enum Column { kName = 1, kPv, kPh, kX, kY, kTekiyou };

// The signs of the loads: the wall with the toe at the left as the origin, the backfill at the
// right; PV down at X from the toe, PH toward the toe at Y above the base.
class OtherLoadsSketch : public Sketch {
 public:
  // The coordinates in Draw are laid out by hand for this 227 by 151 area; another size means
  // adjusting them.
  explicit OtherLoadsSketch(QWidget* parent) : Sketch(QSize(227, 151), "Image1", parent) {}

 protected:
  // Painted from back to front: fill, wall, ground lines, origin, forces, dimensions. y grows
  // downward, so a point above the base has a smaller y than 110.
  void Draw(QPainter& painter) const override {
    const QPointF toe(26, 110);
    const double base = toe.y();
    // Backfill behind the wall, level with its crest: the wall is drawn once to find its crest,
    // then again over the fill, whose left edge runs inside the wall.
    const QPointF crest = sketch::LeaningWall(painter, toe, 82);
    // The missing outline and the fill colour hold for the backfill alone; without the restore the
    // second wall would be drawn with them.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 232, 214));
    const QPointF insideFooting(toe.x() + 30, base);
    painter.drawPolygon(
        QPolygonF({crest, QPointF(222, crest.y()), QPointF(222, base), insideFooting}));
    painter.restore();
    sketch::LeaningWall(painter, toe, 82);
    painter.drawLine(crest, QPointF(222, crest.y()));
    sketch::GroundHatch(painter, {crest + QPointF(4, 0), QPointF(222, crest.y())});
    painter.drawLine(QPointF(6, base), QPointF(222, base));
    sketch::GroundHatch(painter, {QPointF(6, base), QPointF(222, base)});

    // The origin at the toe.
    painter.save();
    // The white fill hides the wall and base lines that meet at the toe, so the circle has to come
    // after them.
    painter.setBrush(Qt::white);
    painter.drawEllipse(toe, 2.5, 2.5);
    painter.restore();
    sketch::Text(painter, toe + QPointF(-12, -9), QStringLiteral("O"));

    painter.save();
    // The 1.4 wide pen is for the arrows. Setting a pen by colour alone brings the width back to 1
    // for the letters, so the wide pen is set again before the second arrow.
    painter.setPen(QPen(QColor(200, 0, 0), 1.4));
    const double xPv = 66;
    // Runs down at x = 66 and stops 2 short of the crest, so that the tip does not touch the
    // ground line.
    sketch::Arrow(painter, QPointF(xPv, 4), QPointF(xPv, crest.y() - 2));
    painter.setPen(QColor(200, 0, 0));
    sketch::Text(painter, QPointF(xPv - 14, 12), QStringLiteral("Pv"));
    painter.setPen(QPen(QColor(200, 0, 0), 1.4));
    const double yPh = 66;
    // Runs from right to left, that is from the backfill toward the toe, the direction in which PH
    // counts as positive.
    sketch::Arrow(painter, QPointF(150, yPh), QPointF(96, yPh));
    painter.setPen(QColor(200, 0, 0));
    sketch::Text(painter, QPointF(124, yPh - 9), QStringLiteral("PH"));
    painter.restore();

    // X is measured below the base, from the toe at 26 to the line of Pv at 66; the extension
    // lines pass the dimension line by 4.
    const double yX = 134;
    sketch::Extension(painter, toe + QPointF(0, 3), QPointF(toe.x(), yX + 4));
    sketch::Extension(painter, QPointF(xPv, crest.y() + 2), QPointF(xPv, yX + 4));
    sketch::Dimension(painter, QPointF(toe.x(), yX), QPointF(xPv, yX), QStringLiteral("X"), true);
    // y is measured at the right, from the line of PH at 66 down to the base at 110, starting from
    // the same yPh as the arrow so the two stay level.
    const double xY = 200;
    sketch::Extension(painter, QPointF(152, yPh), QPointF(xY + 4, yPh));
    sketch::Dimension(painter, QPointF(xY, yPh), QPointF(xY, base), QStringLiteral("y"), true);
  }
};

}  // namespace

// The text length and the number ranges are looked up by the member each column stores, so no
// limits are written here. The last argument of each column is the value a new row starts with.
frmInpSonota::frmInpSonota(const DialogEnvironment& env, QWidget* parent)
    : GridDialog(QStringLiteral("その他外力の入力"), "InpSonota", env,
                 {GridColumn::Text(QStringLiteral("荷重名称"),
                                   input_fields::TextBytesOf(&clsInpSonota::Name),
                                   QStringLiteral("(未定義)")),
                  GridColumn::Decimal(QStringLiteral("PV(kN/m)"), RangeOf(&clsInpSonota::Pv), 0),
                  GridColumn::Decimal(QStringLiteral("PH(kN/m)"), RangeOf(&clsInpSonota::Ph), 0),
                  GridColumn::Decimal(QStringLiteral("X(m)"), RangeOf(&clsInpSonota::X), 0),
                  GridColumn::Decimal(QStringLiteral("Y(m)"), RangeOf(&clsInpSonota::y), 0),
                  GridColumn::List(QStringLiteral("適用"),
                                   {QStringLiteral("常時のみ"), QStringLiteral("地震時のみ"),
                                    QStringLiteral("常時･地震時")},
                                   0)},
                 parent) {
  auto* notes = new QFrame(this);
  notes->setFrameShape(QFrame::NoFrame);
  auto* row = new QHBoxLayout(notes);
  row->setContentsMargins(0, 6, 0, 6);
  row->setSpacing(12);
  row->addWidget(new OtherLoadsSketch(notes), 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(MakeNote(0, QStringLiteral("■鉛直力の符号"), notes));
  texts->addWidget(MakeNote(
      5, QStringLiteral("鉛直力の作用方向は重力方向を正とし，作用位置は擁壁つま先から距離とする。"),
      notes));
  texts->addSpacing(6);
  texts->addWidget(MakeNote(1, QStringLiteral("■水平力の符号"), notes));
  texts->addWidget(MakeNote(
      2,
      QStringLiteral(
          "水平力の作用方向は図示の方向を正とし，作用位置は擁壁底面からの鉛直距離とする。"),
      notes));
  texts->addSpacing(10);
  texts->addWidget(MakeNote(7, QStringLiteral("※ 10個以内でその他荷重を入力して下さい。"), notes));
  texts->addStretch();
  row->addLayout(texts);
  // Runs once all the notes are in place; a label added later would get neither the wrapping nor
  // the common width.
  for (QLabel* label : notes->findChildren<QLabel*>()) {
    label->setWordWrap(true);
    label->setFixedWidth(300);
  }
  SetNotes(notes);
  FinishDesign();
}

void frmInpSonota::SetName(long row, const std::string& name) {
  // Text crosses between std::string and QString as UTF-8 in both directions.
  SetCell(row, kName, QString::fromStdString(name));
}
std::string frmInpSonota::Name(long row) const { return Cell(row, kName).toString().toStdString(); }
void frmInpSonota::SetPv(long row, double pv) { SetCell(row, kPv, pv); }
double frmInpSonota::Pv(long row) const { return Number(row, kPv); }
void frmInpSonota::SetPh(long row, double ph) { SetCell(row, kPh, ph); }
double frmInpSonota::Ph(long row) const { return Number(row, kPh); }
void frmInpSonota::SetX(long row, double x) { SetCell(row, kX, x); }
double frmInpSonota::X(long row) const { return Number(row, kX); }
void frmInpSonota::SetY(long row, double y) { SetCell(row, kY, y); }
double frmInpSonota::Y(long row) const { return Number(row, kY); }

void frmInpSonota::SetTekiyou(long row, long code) {
  // The code is the index of the item in the column's list: 2 is "常時･地震時", while −1 or 3 changes
  // nothing.
  if (code >= 0 && code <= 2) SetCell(row, kTekiyou, static_cast<int>(code));
}

// A cell whose content does not convert to a number reads as 0, "常時のみ".
long frmInpSonota::Tekiyou(long row) const { return Cell(row, kTekiyou).toInt(); }
