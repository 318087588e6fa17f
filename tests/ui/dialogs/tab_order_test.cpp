// The order in which Tab visits the controls of each dialog: the order the engineer types the
// values in, as the dialogs are designed (a table column by column in the materials dialog, row by
// row elsewhere).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/backfill_dialog.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"
#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/shear_key_dialog.h"
#include "ui/dialogs/text_box.h"
#include "ui/dialogs/wall_shape_dialog.h"

namespace {

// Names of the named controls in the dialog's focus chain, boxes by their own name.
QStringList FocusOrder(const QWidget& dialog) {
  QStringList names;
  for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
    QWidget* named = w;
    if (auto* box = qobject_cast<NumberBox*>(w->parentWidget()); box && w == box->Edit()) {
      named = box;
    } else if (auto* text = qobject_cast<TextBox*>(w->parentWidget()); text && w == text->Edit()) {
      named = text;
    } else if (!qobject_cast<QAbstractButton*>(w)) {
      continue;
    }
    if (!named->objectName().isEmpty() && !named->objectName().startsWith(QLatin1String("cmd"))) {
      names << named->objectName();
    }
  }
  return names;
}

}  // namespace

TEST(TabOrder, FollowsTheDesignedSequence) {
  RecordingMessages messages;
  const DialogEnvironment env{"", &messages};
  const struct {
    std::unique_ptr<QWidget> dialog;
    QStringList order;
  } cases[] = {
      {std::make_unique<frmInpJyoken>(env),
       {"txtTitle", "numKh", "numN(1)", "numN(2)", "NumFa(1)", "NumFa(2)", "numMyu", "numCB",
        "optIsPp(1)", "optIsPp(2)", "numD"}},
      {std::make_unique<frmInpZairyo>(env),
       {"numGs(1)", "numGsat(1)", "numGsd(1)", "numFai(1)", "numC(1)", "numGs(2)", "numGsat(2)",
        "numGsd(2)", "numFai(2)", "numC(2)", "numGc", "numSck", "numSca(1)", "numScat(1)",
        "numTca(1)", "numSca(2)", "numScat(2)", "numTca(2)", "numGw"}},
      {std::make_unique<frmInpKeijyo>(env),
       {"numH1", "numH2", "numB1", "numB2", "numB3", "numB4", "numHwf(1)", "numHwb(1)", "numHwf(2)",
        "numHwb(2)", "numHs"}},
      {std::make_unique<frmInpMorido>(env),
       {"optMorido(1)", "optMorido(2)", "optMorido(3)", "numN", "numX(1)", "numQ(1)", "numX(2)",
        "numQ(2)", "numX1", "numX2", "numHo", "numQ1(1)", "numQ2(1)", "numQ3(1)", "numQ1(2)",
        "numQ2(2)", "numQ3(2)"}},
      {std::make_unique<frmInpTokki>(env),
       {"chkTokki", "numB5", "numB6", "numH3", "numFai", "numC", "numMyu"}},
      {std::make_unique<frmInpSpMethod>(env),
       {"optMethod(1)", "chkPe", "optDelta(1)", "optDelta(2)", "numDelta(1)", "numDelta(2)",
        "optMethod(2)", "optBunpu(1)", "optBunpu(2)", "optBunpu(3)", "chkKirido", "numX", "numTHT",
        "numFai"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FocusOrder(*c.dialog).join(' ').toStdString(), c.order.join(' ').toStdString())
        << c.dialog->windowTitle().toStdString();
  }
}
