// Each dialog's binding round trip: a design with a non-default value in every member goes into
// the dialog and comes back unchanged through OK (catches a forgotten member or a control wired
// to the wrong one), OK confirms the input and marks the design changed, Cancel changes nothing,
// and what a dialog does not show stays as it was.
#include <gtest/gtest.h>

#include <functional>

#include "core/input_model.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/backfill_binding.h"
#include "ui/dialogs/backfill_dialog.h"
#include "ui/dialogs/bearing_capacity_binding.h"
#include "ui/dialogs/bearing_capacity_dialog.h"
#include "ui/dialogs/conditions_binding.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/earth_pressure_method_binding.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"
#include "ui/dialogs/materials_binding.h"
#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/shear_key_binding.h"
#include "ui/dialogs/shear_key_dialog.h"
#include "ui/dialogs/wall_shape_binding.h"
#include "ui/dialogs/wall_shape_dialog.h"

namespace {

struct Outcome {
  bool changed = false;
  std::vector<RecordedMessage> messages;
};

// Opens a Dialog on `in` as the main window does, lets `act` work on it, then presses `button`.
template <class Dialog, class Input>
Outcome Edit(Input& in, const char* button, const std::function<void(Dialog&)>& act = {}) {
  RecordingMessages messages;
  Outcome outcome;
  Dialog dialog(DialogEnvironment{"", &messages});
  BindInput(dialog, in, outcome.changed);
  dialog.Open();
  dialog.show();
  if (act) act(dialog);
  Press(dialog, button);
  outcome.messages = messages.shown;
  return outcome;
}

template <class Dialog, class Input>
void ExpectRoundTrip(const Input& design, const char* what) {
  Input in = design;
  const Outcome outcome = Edit<Dialog>(in, "cmdOK");
  Input want = design;
  want.InpFlg = true;
  EXPECT_EQ(in, want) << what;
  EXPECT_TRUE(outcome.changed) << what;
  EXPECT_TRUE(outcome.messages.empty()) << what;

  Input untouched = design;
  const Outcome cancelled = Edit<Dialog>(untouched, "cmdCancel");
  EXPECT_EQ(untouched, design) << what << ": Cancel stores nothing";
  EXPECT_FALSE(cancelled.changed) << what << ": Cancel leaves the design unchanged";
}

}  // namespace

TEST(Binding, EveryMemberGoesThroughItsDialogAndComesBackUnchanged) {
  CInpJyoken jyoken;
  jyoken.Title = "擁壁Ａ－１ (No.3)";
  jyoken.KH = 0.2;
  jyoken.N = 5.5;
  jyoken.Ne = 2.5;
  jyoken.Fa = 1.6;
  jyoken.Fae = 1.3;
  jyoken.Myu = 0.55;
  jyoken.CB = 12.5;
  jyoken.IsPp = 2;
  jyoken.D = 1.25;
  ExpectRoundTrip<frmInpJyoken>(jyoken, "design conditions");

  CInpZairyo zairyo;
  zairyo.Gs = 19.5;
  zairyo.Gsat = 20.5;
  zairyo.Gsd = 10.5;
  zairyo.Fai = 32.5;
  zairyo.C = 5.5;
  zairyo.Gsf = 17.5;
  zairyo.Gsatf = 18.5;
  zairyo.Gsdf = 8.5;
  zairyo.Faif = 27.5;
  zairyo.Cf = 3.5;
  zairyo.Gc = 24.5;
  zairyo.Sck = 24;   // loaded before the allowables, whose stored values differ from the
  zairyo.Sca = 5.1;  // ones σck 24 gives (5.50, 0.30, 0.39 / 8.25, 0.45, 0.59)
  zairyo.Scat = 0.27;
  zairyo.Tca = 0.37;
  zairyo.Scae = 7.65;
  zairyo.Scate = 0.345;  // shown as 0.35, kept as 0.345
  zairyo.Tcae = 0.555;
  zairyo.Gw = 10.1;
  ExpectRoundTrip<frmInpZairyo>(zairyo, "materials");

  CInpKeijyo keijyo;
  keijyo.H1 = 0.6;
  keijyo.H2 = 4.4;
  keijyo.B1 = 0.8;
  keijyo.B2 = 1.2;
  keijyo.B3 = 0.5;
  keijyo.B4 = 0.9;
  keijyo.Hwf = 0.3;
  keijyo.Hwb = 1.5;
  keijyo.Hwfe = 0.4;
  keijyo.Hwbe = 1.6;
  keijyo.Hs = 1.1;
  ExpectRoundTrip<frmInpKeijyo>(keijyo, "wall shape");

  CInpMorido morido;
  morido.Morido = 2;
  morido.N = 1.8;
  morido.X = 1.5;
  morido.Q = 12.5;
  morido.xe = 2.5;
  morido.Qe = 5.5;
  morido.X1 = 1.25;
  morido.X2 = 3.5;
  morido.Ho = 2.25;
  morido.Q1 = 1.5;
  morido.Q2 = 2.5;
  morido.Q3 = 3.5;
  morido.Q1e = 4.5;
  morido.Q2e = 5.5;
  morido.Q3e = 6.5;
  ExpectRoundTrip<frmInpMorido>(morido, "backfill, constant slope");
  morido.Morido = 3;
  ExpectRoundTrip<frmInpMorido>(morido, "backfill, trapezoid: n is not touched");

  CInpTokki tokki;
  tokki.IsTokki = 1;
  tokki.X = 1.1;
  tokki.B = 0.45;
  tokki.H = 0.55;
  tokki.Fai = 32.5;
  tokki.C = 15.5;
  tokki.Myu = 0.45;
  tokki.CB = 7.5;  // no control: kept
  ExpectRoundTrip<frmInpTokki>(tokki, "shear key");
  tokki.IsTokki = 2;
  ExpectRoundTrip<frmInpTokki>(tokki, "shear key with the grey check value 2");

  CInpSpMethod method;
  method.Method = 1;
  method.Pe = 0;
  method.DeltaSW = 2;
  method.Delta1 = 20.5;
  method.Delta2 = 15.25;
  method.Bunpu = 3;
  method.KiridoSW = 1;
  method.X = 2.5;
  method.THT = 62.5;
  method.Fai = 37.5;
  ExpectRoundTrip<frmInpSpMethod>(method, "earth-pressure method");
  method.Method = 2;
  method.Bunpu = 2;
  ExpectRoundTrip<frmInpSpMethod>(method, "user distribution: the stored cut-slope tick stays");
}

TEST(Binding, BearingCapacityStoresSijiOneAndLeavesTheFormulaInputsAlone) {
  CInpQa qa;
  qa.Siji = 3;
  qa.Qa = 250;
  qa.Qae = 0;  // a seismic capacity of 0 is accepted
  qa.C = 5;
  qa.Fai = 28;
  qa.G1 = 18;
  qa.G2 = 9;
  qa.Df = 1.5;
  CInpQa in = qa;
  EXPECT_TRUE(Edit<frmInpQa>(in, "cmdOK").changed);
  CInpQa want = qa;
  want.Siji = 1;
  want.InpFlg = true;
  EXPECT_EQ(in, want);
}

TEST(Binding, AnOptionCodeWithoutAButtonOpensTheDialogsOwnChoiceAndStoresIt) {
  CInpMorido morido;
  morido.Morido = 0;
  morido.N = 4;
  Edit<frmInpMorido>(morido, "cmdOK");
  EXPECT_EQ(morido.Morido, 1) << "the dialog opens with its own selection, the level shape";
  EXPECT_EQ(morido.N, 999.9) << "and the level shape's n";

  CInpJyoken jyoken;
  jyoken.IsPp = 7;
  Edit<frmInpJyoken>(jyoken, "cmdOK");
  EXPECT_EQ(jyoken.IsPp, 1);

  CInpTokki tokki;
  tokki.IsTokki = 5;  // no check value: the box stays as designed, ticked
  Edit<frmInpTokki>(tokki, "cmdOK");
  EXPECT_EQ(tokki.IsTokki, 1);
}

// A loaded value outside its box's range is shown as it is. OK stores it from a disabled box,
// which the user cannot mend, and refuses it from an enabled one with the range message, typed or
// not: the calculation would refuse it anyway, and the user is in the dialog to mend it.
TEST(Binding, AValueOutsideItsBoxsRangeIsKeptInADisabledBoxAndRefusedByOkInAnEnabledOne) {
  // A new design has θ = 35, below the θ box's minimum of 45.
  CInpSpMethod disabled;
  Edit<frmInpSpMethod>(disabled, "cmdOK");
  EXPECT_EQ(disabled.THT, 35) << "kept while the cut-slope box is disabled";
  EXPECT_TRUE(disabled.InpFlg);

  CInpSpMethod enabled;
  enabled.KiridoSW = 1;
  const Outcome loaded = Edit<frmInpSpMethod>(enabled, "cmdOK");
  EXPECT_FALSE(loaded.changed) << "an enabled box holding 35 is refused";
  EXPECT_EQ(enabled.THT, 35);
  EXPECT_FALSE(enabled.InpFlg);
  ASSERT_EQ(loaded.messages.size(), 1u);
  EXPECT_EQ(loaded.messages[0].text,
            QStringLiteral("「切土部の勾配θ（度）」の値「35.0」は入力範囲の外です。\n"
                           "入力範囲：45.0 ～ 90.0"))
      << "named, with the value it was loaded with";

  CInpSpMethod typed;
  typed.KiridoSW = 1;
  const Outcome refused = Edit<frmInpSpMethod>(typed, "cmdOK", [](frmInpSpMethod& d) {
    Type(*Box(d, QStringLiteral("numTHT")), QStringLiteral("35.0"));
  });
  EXPECT_FALSE(refused.changed) << "a typed 35 is out of range: OK stores nothing";
  EXPECT_FALSE(typed.InpFlg);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text,
            QStringLiteral("「切土部の勾配θ（度）」に入力した「35.0」は入力範囲の外です。\n"
                           "入力範囲：45.0 ～ 90.0"));
}

TEST(Binding, OkWithAnEmptyBoxStoresNoMemberAtAll) {
  CInpKeijyo keijyo;
  keijyo.H2 = 5;
  const CInpKeijyo before = keijyo;
  const Outcome outcome = Edit<frmInpKeijyo>(keijyo, "cmdOK", [](frmInpKeijyo& d) {
    Type(*Box(d, QStringLiteral("numH1")), QStringLiteral("0.5"));  // a member before the gap
    Type(*Box(d, QStringLiteral("numB3")), QString());
  });
  EXPECT_EQ(keijyo, before) << "not even the members before the empty box";
  EXPECT_FALSE(outcome.changed);
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_EQ(outcome.messages[0].title, QStringLiteral("Ｂ3　(m)"));
}
