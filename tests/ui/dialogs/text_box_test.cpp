// The text box: what it lets the user type (the input data file stores text in code page 932
// between double quotes, one line), counted in CP932 bytes, and what it says when it refuses; the
// window tests drive it, and a load name's grid cell, shown as the user meets them.
#include "ui/dialogs/text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "core/input_model.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/grid_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/conditions_binding.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/other_loads_binding.h"
#include "ui/dialogs/other_loads_dialog.h"

TEST(TextBox, AcceptsWhatTheInputFileCanStoreWithinTheByteLimit) {
  const struct {
    QString text;
    bool accepted;
    const char* catches;
  } cases[] = {
      {QString(40, QChar(0x64CD)), true, "40 full-width characters are 80 bytes"},
      {QString(41, QChar(0x64CD)), false, "41 full-width characters exceed 80 bytes"},
      {QString(80, QLatin1Char('a')), true, "80 half-width characters"},
      {QString(81, QLatin1Char('a')), false, "one half-width character too many"},
      {QString(80, QChar(0xFF71)), true, "half-width katakana count one byte each"},
      {QStringLiteral("擁壁\"A\""), false, "a double quote ends the file's text item"},
      {QStringLiteral("擁壁\tA"), false, "a tab is a control character"},
      {QStringLiteral("擁壁\nA"), false, "a line break would split the file's line"},
      {QStringLiteral("Ä"), false, "code page 932 has no Ä"},
      {QStringLiteral("한"), false, "nor Hangul"},
      {QStringLiteral("①～㈱"), true, "the CP932 extensions are storable"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextBox::Accepts(c.text, 80), c.accepted) << c.catches;
}

TEST(TextBox, ShowsAnyTextTheProgramSetsAndLetsTheUserShortenIt) {
  RecordingMessages messages;
  TextBox box(QStringLiteral("件名"), 4, messages);
  box.SetText("ABCDEF");  // longer than the limit, as a file may hold it
  EXPECT_EQ(box.Text(), "ABCDEF");
  box.Edit()->end(false);
  QTest::keyClick(box.Edit(), Qt::Key_Backspace);
  EXPECT_EQ(box.Text(), "ABCDE") << "deleting is let through";
  TypeText(box.Edit(), QStringLiteral("G"));
  EXPECT_EQ(box.Text(), "ABCDE") << "but nothing more is added beyond the limit";
}

TEST(TextBoxInWindow, RefusesTypedCharactersTheFileCannotStore) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  RecordingMessages messages;
  auto* box = new TextBox(QStringLiteral("件名"), 6, messages, &window);
  auto* next = new QLineEdit(&window);
  layout->addWidget(box);
  layout->addWidget(next);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->Edit()->setFocus();
  QApplication::processEvents();
  TypeText(box->Edit(), QStringLiteral("擁\"한壁A"));
  EXPECT_EQ(box->Text(), "擁壁A") << "the quote and the Hangul character were refused";
  TypeText(box->Edit(), QStringLiteral("BC"));
  EXPECT_EQ(box->Text(), "擁壁AB") << "six bytes: C does not fit";
  QTest::keyClick(box->Edit(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(next->hasFocus()) << "Enter moves to the next control";
}

// 件名 in the conditions dialog, typed and pasted as a new user does: what code page 932 cannot
// hold ("Müller擁壁" would be saved "Mller擁壁") and what passes the byte limit is refused aloud,
// naming the characters or the limit, so that the design saved is the text the engineer sees.
TEST(TextBoxInWindow, TheTitleSaysWhichCharactersAndWhatLimitItRefuses) {
  RecordingMessages messages;
  CInpJyoken conditions;
  frmInpJyoken dialog({"", &messages});
  bool changed = false;
  BindInput(dialog, conditions, changed);
  dialog.Open();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* title = Find<TextBox>(dialog, QStringLiteral("txtTitle"));
  QLineEdit* edit = title->Edit();
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  const QString refused = QStringLiteral(
      "は入力できません。\nｺｰﾄﾞﾍﾟｰｼﾞ932（ｼﾌﾄJIS）で表せない文字，「\"」と制御文字は\n"
      "入力ﾃﾞｰﾀﾌｧｲﾙに保存できません。");

  TypeText(edit, QStringLiteral("Müller擁壁"));
  QApplication::processEvents();
  EXPECT_EQ(edit->text(), QStringLiteral("Mller擁壁"));
  ASSERT_EQ(messages.shown.size(), 1u) << "ü is not dropped without a word";
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("件名"));
  EXPECT_EQ(messages.shown[0].text, QStringLiteral("「件名」に「ü」") + refused);

  const struct {
    QString pasted;
    QString said;
    const char* catches;
  } pastes[] = {
      {QStringLiteral("Müller擁壁 한 \"A\""),
       QStringLiteral("「件名」に「ü」「한」「\"」") + refused,
       "each character once, in the order they stand"},
      {QStringLiteral("擁壁\tA"), QStringLiteral("「件名」に「ﾀﾌﾞ」") + refused,
       "a tab named, as no glyph shows it"},
      {QString(41, QChar(0x64CD)),
       QStringLiteral("「件名」は80ﾊﾞｲﾄ（全角40文字）までです。\n「") + QString(41, QChar(0x64CD)) +
           QStringLiteral("」は82ﾊﾞｲﾄあるため入力できません。"),
       "41 full-width characters: the limit, not the characters"},
  };
  for (const auto& p : pastes) {
    messages.shown.clear();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(p.pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("Mller擁壁")) << p.catches << ": nothing pasted";
    ASSERT_EQ(messages.shown.size(), 1u) << p.catches;
    EXPECT_EQ(messages.shown[0].text, p.said) << p.catches;
  }

  // Text the program sets is shown as it is, without a word; typing past the limit is said once
  // per refused key.
  messages.shown.clear();
  title->SetText(std::string(90, 'a'));
  QApplication::processEvents();
  EXPECT_TRUE(messages.shown.empty()) << "a loaded title beyond the limit is no refusal";
  title->SetText(std::string(80, 'a'));
  edit->end(false);
  TypeText(edit, QStringLiteral("b"));
  QApplication::processEvents();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith(
      QStringLiteral("「件名」は80ﾊﾞｲﾄ（全角40文字）までです。")));
  title->SetText("Mller擁壁");
  Press(dialog, "cmdOK");
  EXPECT_EQ(conditions.Title, "Mller擁壁") << "what the box shows is what is saved";
}

// A load name in the other-loads grid: typed into its cell, pasted into its editor, or in a pasted
// table; 24 bytes (12 full-width characters) at most, named by its column and row.
TEST(TextBoxInWindow, ALoadNameSaysItsLimitTypedOrPasted) {
  CInpSonota one;
  one.Gairyoku.Add({.Name = "A", .Pv = 1, .Ph = 1, .X = 1, .y = 1});
  const QString twelve = QString(12, QChar(0x8377));  // 荷 × 12: 24 bytes
  const QString limit = QStringLiteral("「荷重名称」列の1行目は24ﾊﾞｲﾄ（全角12文字）までです。\n「");
  {
    OpenGridDialog<frmInpSonota, CInpSonota> dialog(one);
    QLineEdit* editor = OpenEditor(*dialog, 1, 1);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    TypeText(editor, twelve + QStringLiteral("重"));
    QApplication::processEvents();
    EXPECT_EQ(editor->text(), twelve);
    ASSERT_EQ(dialog.Messages().shown.size(), 1u) << "the 13th character is refused aloud";
    EXPECT_EQ(dialog.Messages().shown[0].title, dialog->windowTitle());
    EXPECT_EQ(dialog.Messages().shown[0].text,
              limit + twelve + QStringLiteral("重」は26ﾊﾞｲﾄあるため入力できません。"));
    editor->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Müller"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(dialog.Messages().shown.size(), 2u) << "one message for a refused paste";
    EXPECT_TRUE(dialog.Messages().shown[1].text.startsWith(
        QStringLiteral("「荷重名称」列の1行目に「ü」は入力できません。")));
    EXPECT_EQ(editor->text(), twelve);
  }
  OpenGridDialog<frmInpSonota, CInpSonota> dialog(one);
  MakeActive(*dialog, 1, 1);
  GridOf(*dialog)->clearSelection();
  QGuiApplication::clipboard()->setText(twelve + QStringLiteral("重\t2\r\n"));
  CommandOf(*dialog, "mnuEditPaste")->trigger();
  ASSERT_EQ(dialog.Messages().shown.size(), 1u);
  EXPECT_EQ(dialog.Messages().shown[0].text,
            limit + twelve + QStringLiteral("重」は26ﾊﾞｲﾄあるため入力できません。"));
  EXPECT_EQ(dialog->Name(1), "A") << "nothing pasted";
}
