/*
 * Builds the shear-key form: a tick box, a side view of the slab with its key, and numeric boxes
 * under a heading for each shear surface. The limits of each box come from RangeOf on the record
 * member it edits. The tick box drives the enabled state of the boxes and headings through
 * chkTokki_Click, which runs on each state change and again from AfterLoad. The setters and
 * getters at the end go straight to the controls, so the getters read the boxes whether or not
 * they are enabled.
 */
#include "ui/dialogs/shear_key_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/input_fields.h"
#include "ui/dialogs/check_box.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/sketch.h"

using input_fields::RangeOf;

namespace {

// The base slab of width B seen from the side, front at the left, with the key of width B6 at B5
// from the front edge and H3 high, and the two shear surfaces along the underside: ① from the
// front edge to the key, ② from the key to the back edge.
class ShearKeySketch : public Sketch {
 public:
  // Draw works in fixed pixels for this canvas: its lowest dimension line lies at y 148, which
  // leaves 22 pixels for the labels below it. Making the key deeper means making the canvas taller
  // too.
  explicit ShearKeySketch(QWidget* parent) : Sketch(QSize(400, 170), "Image1", parent) {}

 protected:
  void Draw(QPainter& painter) const override {
    // A fixed example shape: the picture does not follow the values typed into the boxes.
    const double left = 70, right = 330, top = 58, bottom = 92;
    const double keyLeft = 150, keyRight = 182, keyBottom = 122;
    painter.setBrush(QColor(225, 225, 225));
    // Slab and key are one eight-cornered outline, so no line separates them where the key meets
    // the underside.
    painter.drawPolygon(
        QPolygonF({QPointF(left, top), QPointF(right, top), QPointF(right, bottom),
                   QPointF(keyRight, bottom), QPointF(keyRight, keyBottom),
                   QPointF(keyLeft, keyBottom), QPointF(keyLeft, bottom), QPointF(left, bottom)}));
    painter.setBrush(Qt::NoBrush);
    sketch::Text(painter, QPointF(left - 30, (top + bottom) / 2), QStringLiteral("前面側"));
    sketch::Text(painter, QPointF(right + 32, (top + bottom) / 2), QStringLiteral("背面側"));

    // Shear surfaces: ① from the front edge down to the foot of the key, ② from the key to the
    // back edge.
    painter.save();
    // The red pen stays between save and restore; the dimensions drawn after it set their own.
    painter.setPen(QPen(QColor(200, 0, 0), 1.2, Qt::DashLine));
    // Both surfaces run 2 pixels below the outline so that the dashes are not lost on its black
    // edge: ① from (70, 94) to (150, 124), ② at y 94 from x 182 to 330.
    painter.drawLine(QPointF(left, bottom + 2), QPointF(keyLeft, keyBottom + 2));
    painter.drawLine(QPointF(keyRight, bottom + 2), QPointF(right, bottom + 2));
    painter.setPen(QColor(200, 0, 0));
    // The midpoint of the sloping line, moved 8 left and 12 down to (102, 119), so that the number
    // stands below the slope and not on it.
    sketch::Text(painter, QPointF((left + keyLeft) / 2 - 8, (bottom + keyBottom) / 2 + 12),
                 QStringLiteral("①"));
    sketch::Text(painter, QPointF((keyRight + right) / 2, bottom + 12), QStringLiteral("②"));
    painter.restore();

    // The slab's width goes above it, at y 40. The extension lines leave a gap of 3 pixels at the
    // outline and pass the dimension line by 4, here from y 55 to y 36.
    const double yB = top - 18;
    sketch::Extension(painter, QPointF(left, top - 3), QPointF(left, yB - 4));
    sketch::Extension(painter, QPointF(right, top - 3), QPointF(right, yB - 4));
    sketch::Dimension(painter, QPointF(left, yB), QPointF(right, yB), QStringLiteral("底版幅B"));
    const double yKey = keyBottom + 26;
    // The slab's front edge ends higher than the key's foot, so its line starts at y 95 and the
    // key's two at y 125; all three end at y 152. The comparison with left is exact because x is a
    // copy of it.
    for (double x : {left, keyLeft, keyRight}) {
      sketch::Extension(painter, QPointF(x, (x == left ? bottom : keyBottom) + 3),
                        QPointF(x, yKey + 4));
    }
    sketch::Dimension(painter, QPointF(left, yKey), QPointF(keyLeft, yKey), QStringLiteral("Ｂ5"),
                      true);
    sketch::Dimension(painter, QPointF(keyLeft, yKey), QPointF(keyRight, yKey),
                      QStringLiteral("Ｂ6"), true);
    // The key's height is measured at x 204, behind the key, with the label on the right, away
    // from the key. Only the foot needs an extension line, as the slab's underside already reaches
    // the upper end.
    const double xH = keyRight + 22;
    sketch::Extension(painter, QPointF(keyRight + 3, keyBottom), QPointF(xH + 4, keyBottom));
    sketch::Dimension(painter, QPointF(xH, bottom), QPointF(xH, keyBottom), QStringLiteral("Ｈ3"),
                      true);
  }
};

// The label belongs to parent, which deletes it; the caller keeps only a pointer.
QLabel* Heading(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

}  // namespace

frmInpTokki::frmInpTokki(const DialogEnvironment& env, QWidget* parent)
    : InputDialog(QStringLiteral("突起の入力"), "InpTokki", env, parent) {
  chkTokki_ = new CheckBox(QStringLiteral("擁壁底面に突起を設ける"), this);
  chkTokki_->setObjectName(QStringLiteral("chkTokki"));
  Content()->addWidget(chkTokki_);
  Content()->addWidget(new ShearKeySketch(this));
  // The member given to RangeOf must be the one the binding stores this box in: B5 goes with X, B6
  // with B and H3 with H. A mismatch would compile and give the box another field's limits.
  numB5_ = MakeBox(QStringLiteral("numB5"), QStringLiteral("擁壁前面側から突起までの距離 Ｂ5 (m)"),
                   "#0.00", RangeOf(&CInpTokki::X), this);
  numB6_ = MakeBox(QStringLiteral("numB6"), QStringLiteral("突起幅 Ｂ6 (m)"), "#0.00",
                   RangeOf(&CInpTokki::B), this);
  numH3_ = MakeBox(QStringLiteral("numH3"), QStringLiteral("突起高 Ｈ3 (m)"), "#0.00",
                   RangeOf(&CInpTokki::H), this);
  lblItem1_ = Heading("lblItem1", QStringLiteral("（せん断面①に対して）"), this);
  numFai_ = MakeBox(QStringLiteral("numFai"), QStringLiteral("支持地盤のせん断抵抗角　φ(度)"),
                    "#0.0", RangeOf(&CInpTokki::Fai), this);
  numC_ = MakeBox(QStringLiteral("numC"), QStringLiteral("支持地盤の粘着力　C(kN/m2）"), "##0.0",
                  RangeOf(&CInpTokki::C), this);
  lblItem2_ = Heading("lblItem2", QStringLiteral("（せん断面②に対して）"), this);
  numMyu_ =
      MakeBox(QStringLiteral("numMyu"), QStringLiteral("基礎底面と地盤との間の摩擦係数　tanφB"),
              "#0.00", RangeOf(&CInpTokki::Myu), this);
  // Needs all six boxes to exist, so it follows the last MakeBox; they enter the layout only
  // afterwards, in the order shown on screen.
  AlignBoxes({numB5_, numB6_, numH3_, numFai_, numC_, numMyu_});
  for (QWidget* w : std::initializer_list<QWidget*>{numB5_, numB6_, numH3_})
    Content()->addWidget(w);
  Content()->addSpacing(4);
  Content()->addWidget(lblItem1_);
  Content()->addWidget(numFai_);
  Content()->addWidget(numC_);
  Content()->addSpacing(4);
  Content()->addWidget(lblItem2_);
  Content()->addWidget(numMyu_);

  // Ticked before the connection is made, so this does not run the handler; the boxes are enabled
  // from the start, which agrees with the tick. The connection comes last because the handler uses
  // every box and heading.
  chkTokki_->SetValue(1);
  connect(chkTokki_, &QCheckBox::stateChanged, this, &frmInpTokki::chkTokki_Click);
}

// stateChanged is emitted only when the state changes, so loading a value equal to the present
// tick would not run the rule; this call applies it in either case.
void frmInpTokki::AfterLoad() { chkTokki_Click(); }

void frmInpTokki::chkTokki_Click() {
  // Anything but 0 counts as a key, so the grey state 2 enables the boxes just as 1 does.
  const bool key = chkTokki_->Value() != 0;
  // The casts give the braced list one element type; NumberBox and QLabel pointers mixed would not
  // deduce one.
  for (QWidget* w : {static_cast<QWidget*>(numB5_), static_cast<QWidget*>(numB6_),
                     static_cast<QWidget*>(numH3_), static_cast<QWidget*>(lblItem1_),
                     static_cast<QWidget*>(numFai_), static_cast<QWidget*>(numC_),
                     static_cast<QWidget*>(lblItem2_), static_cast<QWidget*>(numMyu_)}) {
    w->setEnabled(key);
  }
}

void frmInpTokki::SetTokki(long value) { chkTokki_->SetValue(value); }
long frmInpTokki::Tokki() const { return chkTokki_->Value(); }
void frmInpTokki::SetB5(double x) { numB5_->SetValue(x); }
double frmInpTokki::B5() const { return numB5_->Number(); }
void frmInpTokki::SetB6(double b) { numB6_->SetValue(b); }
double frmInpTokki::B6() const { return numB6_->Number(); }
void frmInpTokki::SetH3(double h) { numH3_->SetValue(h); }
double frmInpTokki::H3() const { return numH3_->Number(); }
// The angle stays in degrees both ways; a caller that needs radians converts it. Myu, by contrast,
// is the coefficient tanφB itself and not an angle.
void frmInpTokki::SetFai(double degrees) { numFai_->SetValue(degrees); }
double frmInpTokki::Fai() const { return numFai_->Number(); }
void frmInpTokki::SetC(double c) { numC_->SetValue(c); }
double frmInpTokki::C() const { return numC_->Number(); }
void frmInpTokki::SetMyu(double myu) { numMyu_->SetValue(myu); }
double frmInpTokki::Myu() const { return numMyu_->Number(); }
