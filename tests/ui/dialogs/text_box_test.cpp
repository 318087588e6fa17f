// The text box: what it lets the user type (the input data file stores text in code page 932
// between double quotes, one line), counted in CP932 bytes; one test drives it shown in a window.
#include "ui/dialogs/text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "tests/ui/dialogs/dialog_test_support.h"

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
  TextBox box(QStringLiteral("件名"), 4);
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
  auto* box = new TextBox(QStringLiteral("件名"), 6, &window);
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
