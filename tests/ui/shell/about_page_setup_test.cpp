// The about box (title, version line, the system-information button's message) and the page setup
// (the two stored margins pre-fill the dialog and are stored in whole millimetres on OK only).
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/settings_file.h"
#include "tests/ui/shell/main_window_fixture.h"
#include "ui/shell/about_box.h"
#include "ui/shell/page_setup.h"

namespace {

TEST(AboutBox, VersionLineGivesTheRevisionAtLeastThreeDigits) {
  const struct {
    int revision;
    const char* want;
  } cases[] = {
      {1, "Version 1.1.001(2011/09/25)"},
      {12, "Version 1.1.012(2011/09/25)"},
      {1234, "Version 1.1.1234(2011/09/25)"},
  };
  for (const auto& c : cases) {
    ProgramVersion v;
    v.Revision = c.revision;
    EXPECT_EQ(VersionLine(v), c.want);
  }
}

TEST_F(MainWindowTest, TheAboutMenuShowsTheBoxAndItsSystemInformationButtonSaysItCannotBeUsed) {
  Start();
  std::string title, version, caption;
  windows_.act = [&](QDialog& box) {
    caption = box.windowTitle().toStdString();
    title = box.findChild<QLabel*>("lblTitle")->text().toStdString();
    version = box.findChild<QLabel*>("lblVersion")->text().toStdString();
    QTest::mouseClick(box.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  };
  Window().findChild<QAction*>("mnuAbout")->trigger();
  ASSERT_EQ(windows_.shown.size(), 1u);
  EXPECT_EQ(windows_.shown[0].name, "frmAbout");
  EXPECT_EQ(caption, "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(title, "Brenholt");
  EXPECT_EQ(version, "Version 1.1.001(2011/09/25)");
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "現時点ではｼｽﾃﾑ情報を使用できません");
  EXPECT_EQ(messages_.shown[0].buttons, MessageButtons::Ok);
}

TEST(AboutBox, ALargerBoxThanTheScreenOpensAtItsTopLeftCorner) {
  RecordingMessageBoxes messages;
  const frmAbout small(messages, {QRect(0, 0, 100, 80), 96, 96});
  EXPECT_EQ(small.pos(), QPoint(0, 0));
  const frmAbout centred(messages, {QRect(0, 0, 4000, 3000), 96, 96});
  EXPECT_EQ(centred.pos().x(), (4000 - centred.frameGeometry().width()) / 2);
}

TEST(PageSetup, MarginsAreStoredInWholeMillimetresHalvesAwayFromZero) {
  const struct {
    long hundredths;
    const char* want;
  } cases[] = {{0, "0"}, {445, "4"}, {450, "5"}, {449, "4"}, {1000, "10"}, {-450, "-5"}};
  for (const auto& c : cases) EXPECT_EQ(MarginText(c.hundredths), c.want) << c.hundredths;
}

TEST_F(MainWindowTest, PageSetupPreFillsTheStoredMarginsAndStoresOnlyWhatWasConfirmed) {
  Start();
  // No section yet: the dialog opens with zero margins; OK unchanged writes both as 0.
  pageSetup_.answer = CPageSetupDialog{};
  Window().ToolbarButton("Printer");
  ASSERT_EQ(pageSetup_.requests.size(), 1u);
  EXPECT_EQ(pageSetup_.requests[0].Flags, 42) << "given margins, hundredths of mm, no printer";
  EXPECT_EQ(pageSetup_.requests[0].MarginTop, 0);
  EXPECT_FALSE(pageSetup_.ownerEnabled[0]) << "the main window is disabled meanwhile";
  EXPECT_TRUE(Window().isEnabled());
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Printer", "MarginTop(mm)"), "0");
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Printer", "MarginLeft(mm)"), "0");

  // 4.45 mm and 4.5 mm confirmed; the bottom and right margins entered are not kept.
  CPageSetupDialog confirmed;
  confirmed.MarginTop = 445;
  confirmed.MarginLeft = 450;
  confirmed.MarginBottom = 1200;
  confirmed.MarginRight = 700;
  pageSetup_.answer = confirmed;
  Window().PrinterSetup();
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Printer", "MarginTop(mm)"), "4");
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Printer", "MarginLeft(mm)"), "5");

  // The next dialog starts from what was stored, with zero bottom and right; Cancel writes nothing.
  pageSetup_.answer.reset();
  Window().PrinterSetup();
  ASSERT_EQ(pageSetup_.requests.size(), 3u);
  EXPECT_EQ(pageSetup_.requests[2].MarginTop, 400);
  EXPECT_EQ(pageSetup_.requests[2].MarginLeft, 500);
  EXPECT_EQ(pageSetup_.requests[2].MarginBottom, 0);
  EXPECT_EQ(pageSetup_.requests[2].MarginRight, 0);
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Printer", "MarginTop(mm)"), "4");
}

TEST_F(MainWindowTest, AHandEditedMarginTheDialogCannotTakePreFillsNone) {
  Start();
  CPrivateProfile::SetValueString(Ini(), "Printer", "MarginTop(mm)", "99999999");
  CPrivateProfile::SetValueString(Ini(), "Printer", "MarginLeft(mm)", "-3");
  Window().PrinterSetup();
  ASSERT_EQ(pageSetup_.requests.size(), 1u);
  EXPECT_EQ(pageSetup_.requests[0].MarginTop, 0) << "× 100 would not fit the dialog's integer";
  EXPECT_EQ(pageSetup_.requests[0].MarginLeft, 0);
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Printer", "MarginTop(mm)"), "99999999")
      << "Cancel leaves the file alone";
}

}  // namespace
