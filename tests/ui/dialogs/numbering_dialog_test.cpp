// The numbering dialog: its two previews and the keys of section "Chapter" that its binding reads
// and writes; it never marks the design as changed.
#include "ui/dialogs/numbering_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>

#include "core/settings_file.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/numbering_binding.h"

namespace {

// Each test works on its own settings file, which the dialog, its binding and the helpers below
// all share. Stored keys therefore have to be written with Set before Open, and Key shows what has
// reached the file, not what the dialog holds.
class NumberingTest : public ::testing::Test {
 protected:
  // The binding is attached before the dialog opens, so the stored values are in place when this
  // returns. The window is shown but not activated; a test that depends on the keyboard focus has
  // to activate it itself. The dialog keeps a pointer to messages_, so the caller must not let it
  // outlive the fixture.
  std::unique_ptr<frmInpRenban> Open() {
    auto dialog = std::make_unique<frmInpRenban>(DialogEnvironment{ini_, &messages_});
    BindNumbering(*dialog, ini_);
    dialog->Open();
    dialog->show();
    return dialog;
  }
  // An absent key and a key with an empty value both give "", so a test expecting "" has to know
  // which of the two it started from.
  std::string Key(const char* key) const {
    return CPrivateProfile::GetValueString(ini_, "Chapter", key);
  }
  void Set(const char* key, const char* value) {
    CPrivateProfile::SetValueString(ini_, "Chapter", key, value);
  }

  // ini_ is initialised from file_, and members are initialised in the order of declaration, so
  // file_ has to stay first.
  TempIni file_;
  const std::string& ini_ = file_.path();
  RecordingMessages messages_;
};

}  // namespace

// Nothing is numbered, but every level has its style ready for a method chosen later: "1", "1"
// (joined "1.1"), "(1)", "1)".
TEST_F(NumberingTest, WithoutSettingsNothingIsNumberedAndEveryLevelHasItsDefaultStyle) {
  auto dialog = Open();
  EXPECT_EQ(dialog->Method(), 0) << "なし";
  // These are list positions counted from 0; the file stores codes one higher, so the defaults are
  // written as 1, 1, 2 and 3.
  const long defaultListIndex[] = {0, 0, 1, 2};
  for (int level = 0; level < 4; ++level) {
    EXPECT_EQ(dialog->Style(level), defaultListIndex[level]) << "a style for every level";
    EXPECT_EQ(dialog->Margin(level), 0);
  }
  EXPECT_EQ(dialog->Init(), 0);
  // The indents of 2, 4 and 8 blanks belong to the method preview itself, since every margin was
  // just found to be 0. After the blank line the first two levels appear once more.
  EXPECT_EQ(dialog->MethodPreview(),
            "○○○\r\n  ○○○\r\n    ○○○\r\n        ○○○\r\n\r\n○○○\r\n  ○○○\r\n");
  EXPECT_FALSE(Find(*dialog, QStringLiteral("Frame2"))->isEnabled()) << "only the first tab";
}

// Methods 2 and 3 differ only in the joining sign, "-" or ".". The fourth level stays "(No)" under
// each method, never joined to the levels above it.
TEST_F(NumberingTest, MethodPreviewShowsTheJoinedNumbers) {
  auto dialog = Open();
  const struct {
    long method;
    const char* preview;
  } cases[] = {
      {1, "(章)○○○\r\n  (節)○○○\r\n    (項)○○○\r\n        (No)○○○\r\n\r\n(章)○○○\r\n  (節)○○○\r\n"},
      {2,
       "(章)○○○\r\n  (章)-(節)○○○\r\n    (章)-(節)-(項)○○○\r\n        (No)○○○\r\n\r\n(章)○○○\r\n"
       "  (章)-(節)○○○\r\n"},
      {3,
       "(章)○○○\r\n  (章).(節)○○○\r\n    (章).(節).(項)○○○\r\n        (No)○○○\r\n\r\n(章)○○○\r\n"
       "  (章).(節)○○○\r\n"},
  };
  for (const auto& c : cases) {
    dialog->SetMethod(c.method);
    EXPECT_EQ(dialog->MethodPreview(), c.preview) << c.method;
  }
}

TEST_F(NumberingTest, MarginPreviewIndentsEachLevelAndFollowsTheMethodWhenRebuilt) {
  auto dialog = Open();
  // The method is set before the margin tab is shown, because showing that tab is what brings its
  // preview up to date with the method.
  dialog->SetMethod(3);
  dialog->ShowTab(2);
  const char* margins[] = {"0", "2", "4", "6"};
  for (int level = 0; level < 4; ++level) {
    // Typing a margin updates the preview at once, with no change of tab. The last margin is 6 so
    // that its line can't be mistaken for the method preview's 8 blanks.
    Type(*Box(*dialog, QStringLiteral("numMargin(%1)").arg(level)), QLatin1String(margins[level]));
  }
  EXPECT_EQ(dialog->MarginPreview(),
            "(章)○○○\r\n  (章).(節)○○○\r\n    (章).(節).(項)○○○\r\n      (No)○○○\r\n\r\n"
            "(章)○○○\r\n  (章).(節)○○○\r\n");
  dialog->SetMethod(0);
  EXPECT_NE(dialog->MarginPreview().find("(章).(節)"), std::string::npos)
      << "choosing a method rebuilds only the method preview";
  dialog->ShowTab(0);
  dialog->ShowTab(2);
  EXPECT_TRUE(dialog->MarginPreview().starts_with("○○○\r\n  ○○○\r\n")) << "caught up on the tab";
}

TEST_F(NumberingTest, AStoredMarginOutsideItsRangeIsRefusedAtRead) {
  Set("Margin1", "99999");
  Set("Init", "100");
  auto dialog = Open();
  EXPECT_EQ(dialog->Margin(0), 0) << "the default, never a line of 99999 blanks";
  EXPECT_EQ(dialog->Init(), 0);
  Press(*dialog, "cmdOK");
  EXPECT_TRUE(messages_.shown.empty()) << "a value refused at read gives no message";
  // OK writes what the dialog holds, so the stored 99999 is replaced by the default.
  EXPECT_EQ(Key("Margin1"), "0");
}

// 99999 typed into a margin box must never be stored: a tab switch is refused while the box fails
// its check, and OK checks the box even when another tab was shown by other means (its frame then
// disabled), showing the box's tab again.
TEST_F(NumberingTest, ATypedMarginOutOfRangeIsRefusedAtATabSwitchAndAtOk) {
  auto dialog = Open();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  auto* tabs = Find<QTabWidget>(*dialog, QStringLiteral("TabStrip1"));
  dialog->ShowTab(2);
  NumberBox* margin = Box(*dialog, QStringLiteral("numMargin(0)"));
  margin->Edit()->setFocus();
  Type(*margin, QStringLiteral("99999"));

  QTabBar* bar = tabs->tabBar();
  // The click and the key press each run the range check and give one message, hence the two
  // expected below. The key goes to the margin's editor because the refused click left the focus
  // there.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
  QTest::keyClick(margin->Edit(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), 2) << "neither the click nor Ctrl+Tab turns the page";
  EXPECT_TRUE(margin->Edit()->hasFocus());
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("（章）レベルに対して"));
  EXPECT_EQ(messages_.shown[0].text,
            QStringLiteral("「（章）レベルに対して」に入力した「99999」は入力範囲の外です。\n"
                           "入力範囲：0 ～ 10"));

  // ShowTab turns the page without the check that held back the user's click, which leaves the bad
  // value in a disabled box for OK to find.
  dialog->ShowTab(0);
  ASSERT_FALSE(margin->isEnabled()) << "its frame disabled with its page hidden";
  Press(*dialog, "cmdOK");
  EXPECT_TRUE(dialog->isVisible()) << "OK refused";
  // This test stores no margin beforehand, so an empty result means OK stopped before writing.
  EXPECT_EQ(Key("Margin1"), "") << "nothing written";
  EXPECT_EQ(messages_.shown.size(), 3u);
  EXPECT_EQ(tabs->currentIndex(), 2) << "the page of the box is shown again";
  EXPECT_TRUE(margin->Edit()->hasFocus());

  // 10 is the upper end of the range and still passes. The message count stays at 3 to the end, so
  // neither the tab switch nor OK complains again.
  Type(*margin, QStringLiteral("10"));
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(tabs->currentIndex(), 1) << "a value in range lets the page turn";
  Press(*dialog, "cmdOK");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Key("Margin1"), "10");
  EXPECT_EQ(messages_.shown.size(), 3u);
}

TEST_F(NumberingTest, LoadsTheStoredKeysAndWritesThemBackOnOk) {
  Set("Method", "2");
  Set("Init", "3");
  Set("Style1", "1");
  Set("Style2", "2");
  Set("Style3", "10");  // no such style: the level's default style, "(1)"
  Set("Margin2", "2");
  Set("Margin4", "x");  // not a number: 0
  auto dialog = Open();
  EXPECT_EQ(dialog->Method(), 2);
  EXPECT_EQ(dialog->Init(), 3);
  EXPECT_EQ(dialog->Style(0), 0);
  EXPECT_EQ(dialog->Style(1), 1);
  EXPECT_EQ(dialog->Style(2), 1) << "a stored code no style has";
  EXPECT_EQ(dialog->Style(3), 2) << "a missing key";
  EXPECT_EQ(dialog->Margin(1), 2);
  EXPECT_EQ(dialog->Margin(3), 0);
  dialog->ShowTab(1);
  // Position 8 is stored as code 9, the value expected for Style4 below.
  Find<QComboBox>(*dialog, QStringLiteral("cboStyle(3)"))->setCurrentIndex(8);
  Press(*dialog, "cmdOK");
  EXPECT_FALSE(dialog->isVisible());
  const struct {
    const char* key;
    const char* want;
  } keys[] = {{"Method", "2"},  {"Init", "3"},   {"Style1", "1"},  {"Style2", "2"},
              {"Style3", "2"},  {"Style4", "9"}, {"Margin1", "0"}, {"Margin2", "2"},
              {"Margin3", "0"}, {"Margin4", "0"}};
  // Keys absent from the file, such as Margin1, are written too, and unusable values are replaced
  // by what was used instead: Style3 goes from 10 to 2, the code of position 1, and Margin4 from x
  // to 0.
  for (const auto& k : keys) EXPECT_EQ(Key(k.key), k.want) << k.key;
}

TEST_F(NumberingTest, NoMethodSelectedWritesAnEmptyMethodAndCancelWritesNothing) {
  Set("Method", "7");  // no such option: none is selected
  auto dialog = Open();
  EXPECT_FALSE(dialog->Method().has_value());
  EXPECT_TRUE(dialog->MethodPreview().starts_with("○○○\r\n  ○○○\r\n")) << "previewed as なし";
  Press(*dialog, "cmdOK");
  // The file held 7 before, so the empty value shows that OK overwrote it rather than skipping a
  // method that isn't selected.
  EXPECT_EQ(Key("Method"), "");
  EXPECT_EQ(CPrivateProfile::GetValueLong(ini_, "Chapter", "Method"), 0) << "reads back as なし";

  // The first dialog's OK has already written its own Init, so 5 is stored after it and before the
  // second dialog opens. Had Cancel saved the edit, the key would read 9.
  Set("Init", "5");
  auto cancelled = Open();
  cancelled->SetInit(9);
  Press(*cancelled, "cmdCancel");
  EXPECT_EQ(Key("Init"), "5");
  EXPECT_NE(CPrivateProfile::GetValueString(ini_, "InpRenban", "Top"), "")
      << "the placement is written all the same";
}
