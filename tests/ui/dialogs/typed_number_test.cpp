// Numbers as a Japanese engineer types them, with the input method on: full-width digits, point,
// minus and comma read as their ASCII forms in a number box (typed key by key, committed by the
// input method at once, or pasted) and in a grid cell (typed or pasted), commas that group by three
// read as digit groups, and digits that make no number refused as such.
#include "ui/dialogs/typed_number.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/input_model.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/grid_designs.h"
#include "tests/ui/dialogs/grid_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/conditions_binding.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/other_loads_binding.h"
#include "ui/dialogs/other_loads_dialog.h"

namespace {

// What an input method hands over when the engineer confirms what was typed: the whole text at
// once, not key by key.
void Commit(QLineEdit* edit, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(edit, &event);
}

void Erase(QLineEdit* edit) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
}

}  // namespace

TEST(TypedNumber, ReadsFullWidthFormsAndDigitGroupsAsAJapaneseEngineerWritesThem) {
  const struct {
    const char* text;
    bool number;
    double want;
    const char* catches;
  } cases[] = {
      {"０．２５", true, 0.25, "full-width digits and point, as the input method gives them"},
      {"－１．５", true, -1.5, "the full-width minus"},
      {"−１．５", true, -1.5, "the minus sign U+2212 some input methods give"},
      {"１，２３４", true, 1234, "a full-width comma groups the thousands"},
      {"1,234.5", true, 1234.5, "an ASCII comma the same"},
      {"-12,345,678", true, -12345678, "several groups, a sign before them"},
      {"　３　", true, 3, "full-width blanks around a pasted value"},
      {"1,5", false, 0, "a decimal comma is no digit group: never read as fifteen"},
      {"0,125", false, 0, "nor is a group led by 0"},
      {"1,2345", false, 0, "a group of four digits"},
      {"12,34", false, 0, "a group of two"},
      {"1.234,5", false, 0, "a comma among the decimals"},
      {",123", false, 0, "a comma before any digit"},
      {"１２ａ", false, 0, "a full-width letter"},
      {"ー１", false, 0, "the long-vowel mark is no minus"},
  };
  for (const auto& c : cases) {
    double value = -99;
    EXPECT_EQ(typed_number::Parse(QString::fromUtf8(c.text), value), c.number) << c.catches;
    if (c.number) {
      EXPECT_EQ(value, c.want) << c.catches;
    }
  }
}

// kH typed with the input method on: "０．２５" used to vanish. Each way the text can arrive:
// key by key, committed at once by the input method, or pasted.
TEST(TypedNumber, ANumberBoxTakesFullWidthInputHoweverItArrives) {
  RecordingMessages messages;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* box = new NumberBox(QStringLiteral("ｋH"), "####0.00", -9999, 9999, messages, &window);
  layout->addWidget(box);
  EXPECT_TRUE(box->Edit()->inputMethodHints() & Qt::ImhFormattedNumbersOnly)
      << "the input method is asked for plain digits";
  const struct {
    const char* text;
    double value;
    const char* shown;  // once the focus has left
  } forms[] = {
      {"０．２５", 0.25, "0.25"}, {"－１．５", -1.5, "-1.50"}, {"１，２３４", 1234, "1234.00"}};
  const std::function<void(QLineEdit*, const QString&)> ways[] = {
      [](QLineEdit* edit, const QString& text) { TypeText(edit, text); },
      [](QLineEdit* edit, const QString& text) { Commit(edit, text); },
      [](QLineEdit* edit, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        edit->paste();
      },
  };
  const char* wayNames[] = {"typed", "committed", "pasted"};
  for (const auto& form : forms) {
    for (int w = 0; w < 3; ++w) {
      box->SetValue(0);
      Erase(box->Edit());
      ways[w](box->Edit(), QString::fromUtf8(form.text));
      EXPECT_EQ(box->Value(), form.value) << form.text << " " << wayNames[w];
      EXPECT_TRUE(box->IsTyped());
      EXPECT_TRUE(box->CheckRange()) << form.text << " " << wayNames[w];
      QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
      QApplication::sendEvent(box->Edit(), &out);
      EXPECT_EQ(box->Edit()->text().toStdString(), form.shown) << wayNames[w];
    }
  }
  EXPECT_TRUE(messages.shown.empty());

  // In the design-conditions dialog, kH typed full-width is stored like any other.
  CInpJyoken conditions;
  conditions.KH = 0.2;
  RecordingMessages dialogMessages;
  frmInpJyoken dialog({"", &dialogMessages});
  bool changed = false;
  BindInput(dialog, conditions, changed);
  dialog.Open();
  dialog.show();
  NumberBox* kh = Box(dialog, QStringLiteral("numKh"));
  Erase(kh->Edit());
  Commit(kh->Edit(), QStringLiteral("０．２５"));
  Press(dialog, "cmdOK");
  EXPECT_TRUE(dialogMessages.shown.empty());
  EXPECT_TRUE(changed);
  EXPECT_EQ(conditions.KH, 0.25);
}

TEST(TypedNumber, DigitsThatMakeNoNumberAreRefusedAsNoNumber) {
  RecordingMessages messages;
  QWidget window;
  NumberBox box(QStringLiteral("qa"), "###0", 0, 9999, messages, &window);
  for (const bool atOk : {false, true}) {
    messages.shown.clear();
    Erase(box.Edit());
    TypeText(box.Edit(), QStringLiteral("１，２３"));
    EXPECT_EQ(box.Edit()->text(), QStringLiteral("1,23")) << "typed on its way to 1,234";
    EXPECT_FALSE(box.IsReadable());
    EXPECT_FALSE(atOk ? box.CheckBeforeSave() : box.CheckRange());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text,
        QStringLiteral("「qa」に入力した「1,23」は数値ではありません。\n小数点は「.」で入力して"
                       "下さい。\n入力範囲：0 ～ 9999"))
        << "not 'nothing entered': the engineer typed digits";
  }
  NumberBox decimals(QStringLiteral("μ"), "#0.00", 0, 1, messages, &window);
  Erase(decimals.Edit());
  TypeText(decimals.Edit(), QStringLiteral("０．２，"));
  EXPECT_EQ(decimals.Edit()->text(), QStringLiteral("0.2")) << "no comma among the decimals";
}

// The grid's decimal cells read typed and pasted text as the boxes do; a value read as a number but
// out of the column's range says the range, text that is no number says so.
TEST(TypedNumber, AGridCellTakesFullWidthInputTypedOrPasted) {
  CInpSonota one;
  one.Gairyoku.Add({.Name = "A", .Pv = 1, .Ph = 1, .X = 1, .y = 1});
  const QString range = QStringLiteral("入力範囲：-999.99 ～ 999.99");
  const struct {
    const char* text;
    bool taken;
    double want;
    QString said;
  } cases[] = {
      {"０．２５", true, 0.25, {}},
      {"－１．５", true, -1.5, {}},
      {"－９９９．９９", true, -999.99, {}},
      // Read as 1234: beyond the column's range.
      {"１，２３４", false, 0,
       QStringLiteral("「PV(kN/m)」列の1行目に入力した「１，２３４」は入力範囲の外です。\n") +
           range},
      {"1,5", false, 0,
       QStringLiteral(
           "「PV(kN/m)」列の1行目に入力した「1,5」は数値ではありません。\n小数点は「.」で"
           "入力して下さい。\n") +
           range},
      {"ａｂｃ", false, 0,
       QStringLiteral("「PV(kN/m)」列の1行目に入力した「ａｂｃ」は数値ではありません。\n") + range},
  };
  for (const auto& c : cases) {
    // Pasted.
    OpenGridDialog<frmInpSonota, CInpSonota> dialog(one);
    MakeActive(*dialog, 1, 2);
    GridOf(*dialog)->clearSelection();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text) + QStringLiteral("\r\n"));
    CommandOf(*dialog, "mnuEditPaste")->trigger();
    EXPECT_EQ(dialog->Pv(1), c.taken ? c.want : 1) << c.text << " pasted";
    ASSERT_EQ(dialog.Messages().shown.size(), c.taken ? 0u : 1u) << c.text << " pasted";
    if (!c.taken) {
      EXPECT_EQ(dialog.Messages().shown[0].title, dialog->windowTitle());
      EXPECT_EQ(dialog.Messages().shown[0].text, c.said) << c.text << " pasted";
    }
  }
  // Typed into a cell's editor, committed by the input method.
  OpenGridDialog<frmInpSonota, CInpSonota> dialog(one);
  QLineEdit* editor = OpenEditor(*dialog, 1, 3);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
  Erase(editor);
  Commit(editor, QStringLiteral("－１２．５"));
  EXPECT_EQ(editor->text(), QStringLiteral("-12.5"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Ph(1), -12.5);
  EXPECT_TRUE(dialog.Messages().shown.empty());
}
