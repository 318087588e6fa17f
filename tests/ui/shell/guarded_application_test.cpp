// The last guard where the toolkit delivers events (these tests run under the program's own
// application object): an exception thrown from a slot becomes a message naming the window and
// what failed, not the end of the program; in the main window the design and its file stay as
// they were and the user can save.
#include "ui/shell/guarded_application.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <new>
#include <stdexcept>

#include "core/run_time_error.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace {

GuardedApplication& Application() { return *dynamic_cast<GuardedApplication*>(qApp); }

// Sets the program's handler for one test and takes it away afterwards.
class ScopedFailureHandler {
 public:
  explicit ScopedFailureHandler(GuardedApplication::FailureHandler handler) {
    Application().SetFailureHandler(std::move(handler));
  }
  ~ScopedFailureHandler() { Application().SetFailureHandler(nullptr); }
};

TEST(GuardedApplication, AnExceptionFromASlotBecomesAMessageNamingTheWindowAndWhatFailed) {
  ASSERT_NE(dynamic_cast<GuardedApplication*>(qApp), nullptr);
  RecordingMessageBoxes messages;
  QDialog window;
  window.setWindowTitle(QStringLiteral("躯体形状の入力"));
  auto* button = new QPushButton(QStringLiteral("OK"), &window);
  window.show();
  const ScopedFailureHandler handler(ShowFailureIn(messages, nullptr));
  const struct {
    std::function<void()> fail;
    const char* says;
  } cases[] = {
      {[] { throw RunTimeError(kErrOverflow, "overflow"); }, "数値が大きすぎます（ｴﾗｰｺｰﾄﾞ 6）"},
      {[] { throw std::bad_alloc(); }, "ﾒﾓﾘが足りなくなりました。"},
      {[] { throw std::out_of_range("vector::at"); }, "ﾌﾟﾛｸﾞﾗﾑ内部のｴﾗｰです（vector::at）。"},
      {[] { throw 42; }, "ﾌﾟﾛｸﾞﾗﾑ内部のｴﾗｰです。"},
  };
  for (const auto& c : cases) {
    messages.shown.clear();
    const QMetaObject::Connection slot = QObject::connect(button, &QPushButton::clicked, c.fail);
    QTest::mouseClick(button, Qt::LeftButton);
    QObject::disconnect(slot);
    ASSERT_EQ(messages.shown.size(), 1u) << c.says;
    const ShownMessage& m = messages.shown[0];
    EXPECT_EQ(m.icon, MessageIcon::Critical);
    EXPECT_EQ(m.title, "Brenholt");
    EXPECT_EQ(m.text,
              std::string("「躯体形状の入力」でｴﾗｰが発生したため，その操作を中止しました。\n") +
                  c.says +
                  "\n\n編集中の入力ﾃﾞｰﾀとﾌｧｲﾙはそのままです。上書き保存してから作業を続け"
                  "て下さい。");
  }
  EXPECT_TRUE(window.isVisible()) << "the window goes on";
}

// An exception from deep inside a command of the main window (here: while an input dialog is
// open) ends that command only: the window is enabled again, the design and its file are as they
// were, and Save writes the design.
TEST_F(MainWindowTest, AnExceptionInACommandLeavesTheDesignAndItsFileAndTheUserCanSave) {
  frmMenuMain& window = Start();
  window.show();
  InputDesign design = ConfirmedDesign("擁壁A");
  design.Keijyo.H2 = 3.5;
  SaveDesign(Wall("a.kvx"), design);
  OpenThroughDialog(Wall("a.kvx"));
  SetChanged(true);  // unsaved work that must survive
  const InputDesign before = Window().Session().Design();
  const std::string fileBefore = ReadText(Wall("a.kvx"));

  const ScopedFailureHandler handler(ShowFailureIn(messages_, &window));
  inputDialogs_.act = [](InputDialog&) { throw RunTimeError(kErrOverflow, "overflow"); };
  messages_.shown.clear();
  QTest::mouseClick(Button(3), Qt::LeftButton);
  inputDialogs_.act = nullptr;

  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
  EXPECT_NE(messages_.shown[0].text.find("数値が大きすぎます"), std::string::npos);
  EXPECT_TRUE(window.isEnabled()) << "the command's end enabled the window again";
  EXPECT_EQ(Window().Session().Design(), before);
  EXPECT_TRUE(Window().Session().Changed()) << "the unsaved work is still unsaved";
  EXPECT_EQ(ReadText(Wall("a.kvx")), fileBefore);

  EXPECT_TRUE(Window().FileSave());
  EXPECT_EQ(ReadDesign(Wall("a.kvx")), before);
}

}  // namespace
