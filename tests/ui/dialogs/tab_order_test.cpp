// The order in which Tab visits the controls of each dialog: the order the engineer types the
// values in, as the dialogs are designed (a table column by column in the materials dialog, row by
// row elsewhere), the buttons last; and where the focus starts when a dialog opens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/backfill_dialog.h"
#include "ui/dialogs/bearing_capacity_dialog.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/earth_pressure_distribution_dialog.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"
#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/numbering_dialog.h"
#include "ui/dialogs/other_loads_dialog.h"
#include "ui/dialogs/shear_key_dialog.h"
#include "ui/dialogs/text_box.h"
#include "ui/dialogs/wall_shape_dialog.h"

namespace {

// The control a focusable widget belongs to: a box for its edit field, else the widget itself.
const QWidget* Control(const QWidget* w) {
  if (auto* box = qobject_cast<NumberBox*>(w->parentWidget()); box && w == box->Edit()) return box;
  if (auto* text = qobject_cast<TextBox*>(w->parentWidget()); text && w == text->Edit()) {
    return text;
  }
  return w;
}

// Names of the named input controls (boxes by their own name, option buttons, check boxes, grids)
// in the dialog's focus chain; with buttons, the push buttons too.
QStringList FocusOrder(const QWidget& dialog, bool buttons = false) {
  QStringList names;
  for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
    const QWidget* named = Control(w);
    const bool input = qobject_cast<QAbstractItemView*>(w) ||
                       (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QToolButton*>(w));
    if (named == w && !input) continue;  // no input control, or a tab bar's scroll button
    if (!named->objectName().isEmpty() &&
        (buttons || !named->objectName().startsWith(QLatin1String("cmd")))) {
      names << named->objectName();
    }
  }
  return names;
}

std::vector<std::unique_ptr<InputDialog>> EveryDialog(const DialogEnvironment& env) {
  std::vector<std::unique_ptr<InputDialog>> dialogs;
  dialogs.push_back(std::make_unique<frmInpJyoken>(env));
  dialogs.push_back(std::make_unique<frmInpQa>(env));
  dialogs.push_back(std::make_unique<frmInpZairyo>(env));
  dialogs.push_back(std::make_unique<frmInpKeijyo>(env));
  dialogs.push_back(std::make_unique<frmInpMorido>(env));
  dialogs.push_back(std::make_unique<frmInpTokki>(env));
  dialogs.push_back(std::make_unique<frmInpSpMethod>(env));
  dialogs.push_back(std::make_unique<frmInpRenban>(env));
  dialogs.push_back(std::make_unique<frmInpSp>(env));
  dialogs.push_back(std::make_unique<frmInpSonota>(env));
  return dialogs;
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
      {std::make_unique<frmInpQa>(env), {"numQa(1)", "numQa(2)"}},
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
      {std::make_unique<frmInpRenban>(env),
       {"numInit", "optMethod(0)", "optMethod(1)", "optMethod(2)", "optMethod(3)", "numMargin(0)",
        "numMargin(1)", "numMargin(2)", "numMargin(3)"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FocusOrder(*c.dialog).join(' ').toStdString(), c.order.join(' ').toStdString())
        << c.dialog->windowTitle().toStdString();
  }
}

// An opened dialog's buttons come after its inputs, so that Enter or Space in a dialog the engineer
// has not touched yet confirms nothing: the focus starts in the first input, where Enter moves on
// and Space enters a value, and OK is only reached on purpose.
TEST(TabOrder, AnOpenedDialogStartsInItsFirstInputAndEnterOrSpaceThereStoresNothing) {
  RecordingMessages messages;
  const DialogEnvironment env{"", &messages};
  const char* const firstInputs[] = {"txtTitle",     "numQa(1)", "numGs(1)",     "numH1",
                                     "optMorido(1)", "chkTokki", "optMethod(1)", "numInit",
                                     "numXp",        "vaSpread1"};
  std::vector<std::unique_ptr<InputDialog>> dialogs = EveryDialog(env);
  for (size_t i = 0; i < dialogs.size(); ++i) {
    InputDialog& dialog = *dialogs[i];
    const std::string caption = dialog.windowTitle().toStdString();
    bool stored = false;
    dialog.SaveData = [&stored](bool&) { stored = true; };
    dialog.Open();
    // Every input before the first button.
    const QStringList order = FocusOrder(dialog, true);
    const qsizetype firstButton = order.indexOf(QRegularExpression(QStringLiteral("cmd.*")));
    ASSERT_GE(firstButton, 1) << caption;
    EXPECT_EQ(order.lastIndexOf(QRegularExpression(QStringLiteral("(?!cmd).*"))), firstButton - 1)
        << caption << ": " << order.join(' ').toStdString();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << caption;
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << caption;
    EXPECT_EQ(Control(focused)->objectName().toStdString(), firstInputs[i]) << caption;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
      focused->setFocus();
      QTest::keyClick(focused, key);
    }
    EXPECT_TRUE(dialog.isVisible()) << caption;
    EXPECT_FALSE(stored) << caption;
    EXPECT_EQ(dialog.UsrTag, "") << caption;
    dialog.close();
  }
}
