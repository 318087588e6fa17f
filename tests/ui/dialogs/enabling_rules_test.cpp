// The enabling rules of the dialogs as they open on a stored design and as the user changes a
// choice: the passive-resistance depth, the shear key, the backfill shape (the level shape forces
// n = 999.9, the picture follows the shape) and the three rules of the earth-pressure method,
// including the state at open in which a box is enabled by its own flag inside a disabled frame and
// so takes no input.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include "core/input_model.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/backfill_binding.h"
#include "ui/dialogs/backfill_dialog.h"
#include "ui/dialogs/check_box.h"
#include "ui/dialogs/conditions_binding.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/earth_pressure_method_binding.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"
#include "ui/dialogs/shear_key_binding.h"
#include "ui/dialogs/shear_key_dialog.h"

namespace {

// Enabled by its own flag, whatever its frame.
bool OwnEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// Clicks 6 pixels from the left edge, halfway down: check boxes and radio buttons react on their
// indicator and label only, and the centre of a wide one can lie beyond its label.
void Click(const QWidget& dialog, const QString& name) {
  QAbstractButton* button = Find<QAbstractButton>(dialog, name);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Holds a dialog bound to its own copy of a design, opened and shown. Because of the copy, a test
// can change its design afterwards and open another dialog on it without touching the first.
template <class Dialog, class Input>
class Opened {
 public:
  explicit Opened(const Input& design) : in_(design), dialog_(DialogEnvironment{"", &messages_}) {
    // Bound before Open, since Open is what raises the load that fills the controls from in_.
    BindInput(dialog_, in_, changed_);
    dialog_.Open();
    // A child's isVisible() is true only while its window is shown, and the panel and picture
    // checks depend on it.
    dialog_.show();
  }
  Dialog& operator*() { return dialog_; }
  Dialog* operator->() { return &dialog_; }

 private:
  // The order of these members matters: dialog_ receives the address of messages_, and the binding
  // receives in_ and changed_, so all three are declared before it and are destroyed after it.
  RecordingMessages messages_;
  Input in_;
  bool changed_ = false;
  Dialog dialog_;
};

}  // namespace

// The option numbers match the stored IsPp: 1 disables the depth, 2 enables it. The first dialog
// tests the rule on clicks, the second at opening.
TEST(EnablingRules, PassiveDepthIsEnabledOnlyWhenThePassiveResistanceIsConsidered) {
  CInpJyoken design;
  design.IsPp = 1;
  design.D = 2.5;
  Opened<frmInpJyoken, CInpJyoken> dialog(design);
  NumberBox* numD = Box(*dialog, QStringLiteral("numD"));
  EXPECT_FALSE(numD->isEnabled());
  EXPECT_EQ(numD->Value(), 2.5) << "disabled, showing the stored depth";
  Click(*dialog, QStringLiteral("optIsPp(2)"));
  EXPECT_TRUE(numD->isEnabled()) << "considered: enabled at once";
  Click(*dialog, QStringLiteral("optIsPp(1)"));
  EXPECT_FALSE(numD->isEnabled());
  EXPECT_EQ(numD->Value(), 2.5) << "the value is kept";

  // Opened directly on 2, so the box must be enabled by loading alone, with no click to trigger
  // the rule.
  design.IsPp = 2;
  Opened<frmInpJyoken, CInpJyoken> considered(design);
  EXPECT_TRUE(Box(*considered, QStringLiteral("numD"))->isEnabled());
}

// Shapes 1 and 2 share their picture, drawn as the shape selected: the constant slope rises from
// the wall top toward the picture's upper right, where the level backfill has nothing.
TEST(EnablingRules, TheConstantSlopeIsDrawnRisingFromTheWallTop) {
  CInpMorido design;
  design.Morido = 1;
  Opened<frmInpMorido, CInpMorido> dialog(design);
  QWidget* picture = Find(*dialog, QStringLiteral("Image1"));
  // Dark pixels in the strip along the picture's right edge, above its middle.
  const auto inkUpperRight = [picture] {
    // grab() renders the widget as it is painted now, so the count tests the drawing itself and
    // not just which shape is selected.
    const QImage image = picture->grab().toImage();
    int ink = 0;
    // Scans six columns, from width − 8 to width − 3, and the rows from 2 to above a third of the
    // height. The outermost two pixels are left out, where a border line would count as ink. Each
    // pixel with a grey value below 128 adds 1.
    for (int x = image.width() - 8; x < image.width() - 2; ++x) {
      for (int y = 2; y < image.height() / 3; ++y) ink += qGray(image.pixel(x, y)) < 128;
    }
    return ink;
  };
  EXPECT_EQ(inkUpperRight(), 0) << "level";
  Click(*dialog, QStringLiteral("optMorido(2)"));
  EXPECT_TRUE(picture->isVisible());
  EXPECT_GT(inkUpperRight(), 0) << "the constant slope showed the level picture";
  // Going back shows that the slope is removed again, not only added.
  Click(*dialog, QStringLiteral("optMorido(1)"));
  EXPECT_EQ(inkUpperRight(), 0) << "level again";
}

TEST(EnablingRules, ShearKeyBoxesAndHeadingsFollowTheKeyTick) {
  // Two headings stand among the boxes, so the loop below looks each name up as a plain QWidget.
  const char* keyControls[] = {"numB5",  "numB6", "numH3",    "lblItem1",
                               "numFai", "numC",  "lblItem2", "numMyu"};
  const struct {
    long isTokki;
    bool enabled;
  } cases[] = {{0, false}, {1, true}, {2, true}};
  // Each row opens a new dialog, so the state comes from loading IsTokki; the stored 2 counts as
  // ticked just like 1.
  for (const auto& c : cases) {
    CInpTokki design;  // a new design: 0.3, 0.3, 0.3, 35, 0, 0.6
    design.IsTokki = c.isTokki;
    Opened<frmInpTokki, CInpTokki> dialog(design);
    for (const char* name : keyControls) {
      EXPECT_EQ(Find(*dialog, QLatin1String(name))->isEnabled(), c.enabled)
          << name << " with IsTokki " << c.isTokki;
    }
    EXPECT_EQ(Box(*dialog, QStringLiteral("numFai"))->Value(), 35) << "values shown while disabled";
  }
  CInpTokki design;
  Opened<frmInpTokki, CInpTokki> dialog(design);
  // The new design opens unticked: the first click ticks the key and enables the boxes, the second
  // clears it.
  Click(*dialog, QStringLiteral("chkTokki"));
  EXPECT_TRUE(Box(*dialog, QStringLiteral("numB5"))->isEnabled());
  // 1.25 is none of the new design's values, so a box reset when the tick is cleared would show.
  Type(*Box(*dialog, QStringLiteral("numB5")), QStringLiteral("1.25"));
  Click(*dialog, QStringLiteral("chkTokki"));
  EXPECT_FALSE(Box(*dialog, QStringLiteral("numB5"))->isEnabled());
  EXPECT_EQ(Box(*dialog, QStringLiteral("numB5"))->Value(), 1.25) << "clearing keeps the values";
}

// Frame1 and Image1 serve shapes 1 and 2, Frame2 and Image2 serve shape 3, and just one pair is
// visible and enabled at a time. The table tests this at opening; the single dialog after it walks
// through the shapes 2, 3, 2 and 1 by clicks.
TEST(EnablingRules, BackfillShapeShowsItsPanelAndTheLevelShapeForcesN) {
  const struct {
    long shape;
    double n;
    double shownN;
    // The effective state: with the trapezoid numN sits in the disabled Frame1, so it is disabled
    // whatever its own flag says.
    bool nEnabled;
    bool trapezoid;
    const char* catches;
  } cases[] = {
      {1, 5.0, 999.9, false, false, "level: n = 999.9 whatever was stored"},
      {2, 5.0, 5.0, true, false, "constant slope: the stored n, enabled"},
      {3, 5.0, 5.0, false, true, "trapezoid: n untouched in the hidden panel"},
      {0, 5.0, 999.9, false, false, "no such shape: the dialog's own level shape"},
  };
  for (const auto& c : cases) {
    CInpMorido design;
    design.Morido = c.shape;
    design.N = c.n;
    Opened<frmInpMorido, CInpMorido> dialog(design);
    NumberBox* numN = Box(*dialog, QStringLiteral("numN"));
    EXPECT_EQ(numN->Value(), c.shownN) << c.catches;
    EXPECT_EQ(numN->isEnabled(), c.nEnabled) << c.catches;
    QWidget* frame1 = Find(*dialog, QStringLiteral("Frame1"));
    QWidget* frame2 = Find(*dialog, QStringLiteral("Frame2"));
    EXPECT_EQ(frame1->isVisible(), !c.trapezoid) << c.catches;
    EXPECT_EQ(frame1->isEnabled(), !c.trapezoid) << c.catches;
    EXPECT_EQ(frame2->isVisible(), c.trapezoid) << c.catches;
    EXPECT_EQ(frame2->isEnabled(), c.trapezoid) << c.catches;
    EXPECT_EQ(Find(*dialog, QStringLiteral("Image1"))->isVisible(), !c.trapezoid) << c.catches;
    EXPECT_EQ(Find(*dialog, QStringLiteral("Image2"))->isVisible(), c.trapezoid) << c.catches;
  }

  CInpMorido design;
  Opened<frmInpMorido, CInpMorido> dialog(design);
  NumberBox* numN = Box(*dialog, QStringLiteral("numN"));
  Click(*dialog, QStringLiteral("optMorido(2)"));
  // The level shape writes 999.9 into the box itself, so selecting the slope afterwards finds that
  // number and no earlier n.
  EXPECT_EQ(numN->Value(), 999.9) << "slope after level keeps 999.9";
  EXPECT_TRUE(numN->isEnabled());
  // The 2.0 typed here survives the trapezoid, which leaves numN alone, but not the final return
  // to the level shape.
  Type(*numN, QStringLiteral("2.0"));
  Type(*Box(*dialog, QStringLiteral("numQ(1)")), QStringLiteral("7.5"));
  Click(*dialog, QStringLiteral("optMorido(3)"));
  Type(*Box(*dialog, QStringLiteral("numHo")), QStringLiteral("1.50"));
  Click(*dialog, QStringLiteral("optMorido(2)"));
  EXPECT_EQ(numN->Value(), 2.0) << "both panels keep their values";
  EXPECT_EQ(Box(*dialog, QStringLiteral("numQ(1)"))->Value(), 7.5);
  EXPECT_EQ(Box(*dialog, QStringLiteral("numHo"))->Value(), 1.5);
  Click(*dialog, QStringLiteral("optMorido(1)"));
  EXPECT_EQ(numN->Value(), 999.9) << "level again resets n";
}

// Three rules combine. Method 2 disables the frames and chkPe, δ option 2 enables the δ boxes, and
// the cut-slope tick enables numX, numTHT and numFai. With method 2, δ option 2 and the tick set,
// the boxes therefore have their own flags on and still take no input.
TEST(EnablingRules, MethodDialogOpensInTheStateItsRulesGiveTheStoredDesign) {
  // own is the widget's flag alone, effective is isEnabled(), which also needs every parent
  // enabled. A box with {true, false} becomes usable as soon as its frame is enabled.
  struct State {
    bool own;
    bool effective;
  };
  const struct {
    long method, deltaSW, kirido;
    // Some columns cover several controls: numDelta both δ boxes, chkKirido also the frame
    // fraKirido, cutBoxes the three cut-slope boxes.
    State chkPe, fraDelta, numDelta, fraBunpu, chkKirido, cutBoxes;
    long kiridoShown;
  } cases[] = {
      // Trial wedge: everything enabled except the δ boxes (δ option 2 only) and the cut-slope
      // boxes (cut slope ticked only).
      {1,
       1,
       0,
       {true, true},
       {true, true},
       {false, false},
       {true, true},
       {true, true},
       {false, false},
       0},
      {1,
       2,
       1,
       {true, true},
       {true, true},
       {true, true},
       {true, true},
       {true, true},
       {true, true},
       1},
      // User distribution: the method rule ran while loading; the δ and cut-slope boxes are
      // enabled by their own flags after loading but sit in disabled frames; the cut-slope tick
      // shows the stored value.
      {2,
       2,
       1,
       {false, false},
       {false, false},
       {true, false},
       {false, false},
       {false, false},
       {true, false},
       1},
      {2,
       1,
       0,
       {false, false},
       {false, false},
       {false, false},
       {false, false},
       {false, false},
       {false, false},
       0},
  };
  for (const auto& c : cases) {
    CInpSpMethod design;
    design.Method = c.method;
    design.DeltaSW = c.deltaSW;
    design.KiridoSW = c.kirido;
    design.THT = 60;
    Opened<frmInpSpMethod, CInpSpMethod> dialog(design);
    // Names the row in a failure, as this table has no description column.
    const std::string where = "method " + std::to_string(c.method) + ", δ option " +
                              std::to_string(c.deltaSW) + ", cut slope " + std::to_string(c.kirido);
    const auto expect = [&](const QString& name, State want) {
      const QWidget* w = Find(*dialog, name);
      EXPECT_EQ(OwnEnabled(w), want.own) << where << ": own flag of " << name.toStdString();
      EXPECT_EQ(w->isEnabled(), want.effective) << where << ": " << name.toStdString();
    };
    expect(QStringLiteral("chkPe"), c.chkPe);
    expect(QStringLiteral("fraDelta"), c.fraDelta);
    expect(QStringLiteral("numDelta(1)"), c.numDelta);
    expect(QStringLiteral("numDelta(2)"), c.numDelta);
    expect(QStringLiteral("fraBunpu"), c.fraBunpu);
    // Frame and tick share one expectation, own flag included: with method 2 each is disabled by
    // itself, so enabling the frame alone would not free the tick.
    expect(QStringLiteral("fraKirido"), c.chkKirido);
    expect(QStringLiteral("chkKirido"), c.chkKirido);
    for (const char* box : {"numX", "numTHT", "numFai"}) expect(QLatin1String(box), c.cutBoxes);
    // Opening on method 2 with a stored cut slope leaves the tick at 1, though disabled; a click
    // on method 2 clears it, as the next test shows.
    EXPECT_EQ(Find<CheckBox>(*dialog, QStringLiteral("chkKirido"))->Value(), c.kiridoShown)
        << where;
    // Method 2 must stay selectable whatever the stored method, so the options are not part of
    // what the rule disables.
    EXPECT_TRUE(Find(*dialog, QStringLiteral("optMethod(2)"))->isEnabled()) << where;
  }
}

// Here the method changes on a dialog that is already loaded, so no later load step sets the tick
// or the boxes' own flags again after the method rule.
TEST(EnablingRules, MethodRuleClearsTheCutSlopeAndSwitchingBackDoesNotRestoreIt) {
  CInpSpMethod design;
  design.KiridoSW = 1;
  design.DeltaSW = 2;
  design.THT = 60;
  Opened<frmInpSpMethod, CInpSpMethod> dialog(design);
  auto* chkKirido = Find<CheckBox>(*dialog, QStringLiteral("chkKirido"));
  Click(*dialog, QStringLiteral("optMethod(2)"));
  EXPECT_EQ(chkKirido->Value(), 0);
  // The own flag is asked because the frames are disabled by now and isEnabled() would be false in
  // any case; this shows that the rule reached the boxes themselves.
  EXPECT_FALSE(OwnEnabled(Box(*dialog, QStringLiteral("numX"))));
  EXPECT_FALSE(OwnEnabled(Box(*dialog, QStringLiteral("numDelta(1)"))));
  // Method 1 enables the frames again and each box then follows its own choice: δ option 2 is
  // still selected, so the δ boxes return, while the cleared tick keeps numX disabled.
  Click(*dialog, QStringLiteral("optMethod(1)"));
  EXPECT_TRUE(chkKirido->isEnabled());
  EXPECT_EQ(chkKirido->Value(), 0) << "stays clear";
  EXPECT_FALSE(Box(*dialog, QStringLiteral("numX"))->isEnabled()) << "and its boxes disabled";
  EXPECT_TRUE(Box(*dialog, QStringLiteral("numDelta(1)"))->isEnabled()) << "δ option 2 again";
  // With method 1 the δ frame stays enabled, so it is option 1 that disables both boxes here.
  Click(*dialog, QStringLiteral("optDelta(1)"));
  EXPECT_FALSE(Box(*dialog, QStringLiteral("numDelta(1)"))->isEnabled());
  EXPECT_FALSE(Box(*dialog, QStringLiteral("numDelta(2)"))->isEnabled());
}
