// The about box (title, version line, the system-information button's message) and the page setup
// (the two stored margins pre-fill the dialog and are stored in whole millimetres on OK only; the
// printer, the paper and the margins are kept for the print viewer, whole or not at all, and a
// page that cannot be kept is said; a failure shows the "Error:" box; the dialog is Qt's, with the
// printer choice disabled above it).
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <new>

#include "core/settings_file.h"
#include "core/text_file.h"
#include "print/printer_settings.h"
#include "tests/file_size_limit.h"
#include "tests/ui/shell/main_window_fixture.h"
#include "ui/shell/about_box.h"
#include "ui/shell/page_setup.h"

namespace {

// Revision is the one field set here, so the 1.1 and the date in each expected line come from the
// program's own defaults; changing those breaks all three rows. The padding is a minimum width and
// not a cut: 12 becomes 012, while 1234 keeps its four digits.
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
  // The callback works on the box while it is open and copies the texts into locals, so the checks
  // after trigger() need no box that may be gone by then.
  windows_.act = [&](QDialog& box) {
    caption = box.windowTitle().toStdString();
    title = box.findChild<QLabel*>("lblTitle")->text().toStdString();
    version = box.findChild<QLabel*>("lblVersion")->text().toStdString();
    // The system-information button has to be clicked before OK, as OK ends the box. Its message
    // is recorded in messages_ and checked further down.
    QTest::mouseClick(box.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  };
  Window().findChild<QAction*>("mnuAbout")->trigger();
  // The size is asserted before shown[0] is read: with an ASSERT the test stops here, where an
  // EXPECT would go on to index an empty list.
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
  // The box does not fit into 100 × 80, so plain centring would give a negative position and push
  // its title bar off the screen; the position is held at 0 instead.
  const frmAbout small(messages, {QRect(0, 0, 100, 80), 96, 96});
  EXPECT_EQ(small.pos(), QPoint(0, 0));
  const frmAbout centred(messages, {QRect(0, 0, 4000, 3000), 96, 96});
  // The frame's width counts, not the client area's, and the halving is an integer division on
  // both sides, so an odd remainder loses its half pixel alike.
  EXPECT_EQ(centred.pos().x(), (4000 - centred.frameGeometry().width()) / 2);
}

TEST(PageSetup, MarginsAreStoredInWholeMillimetresHalvesAwayFromZero) {
  const struct {
    // Hundredths of a millimetre become whole ones in a single rounding: 445 is 4.45 mm and gives
    // 4, where rounding first to 4.5 would end at 5. 450 and -450 tell the rule for halves:
    // rounding to the even neighbour would give 4 and -4 instead of 5 and -5.
    long hundredths;
    const char* want;
  } cases[] = {{0, "0"}, {445, "4"}, {450, "5"}, {449, "4"}, {1000, "10"}, {-450, "-5"}};
  for (const auto& c : cases) EXPECT_EQ(MarginText(c.hundredths), c.want) << c.hundredths;
}

TEST_F(MainWindowTest, PageSetupPreFillsTheStoredMarginsAndStoresOnlyWhatWasConfirmed) {
  Start();
  // No section yet: the dialog opens with zero margins; OK unchanged writes both as 0.
  pageSetup_.answer = CPageSetupDialog{};
  // An answer that holds a value plays the part of OK, an empty one that of Cancel. The button and
  // PrinterSetup() lead to the same request, so the requests are counted across both.
  Window().ToolbarButton("Printer");
  ASSERT_EQ(pageSetup_.requests.size(), 1u);
  EXPECT_EQ(pageSetup_.requests[0].Flags, 42) << "given margins, hundredths of mm, no printer";
  EXPECT_EQ(pageSetup_.requests[0].MarginTop, 0);
  EXPECT_FALSE(pageSetup_.ownerEnabled[0]) << "the main window is disabled meanwhile";
  // The state during the dialog was recorded by the fake; this one is read after it closed, so the
  // window has to be enabled again by then.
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
  // The stored whole millimetres come back times 100: 4.45 mm was confirmed, "4" was stored, and
  // the dialog now opens with 400. The fraction is lost at the first OK.
  EXPECT_EQ(pageSetup_.requests[2].MarginTop, 400);
  EXPECT_EQ(pageSetup_.requests[2].MarginLeft, 500);
  EXPECT_EQ(pageSetup_.requests[2].MarginBottom, 0);
  EXPECT_EQ(pageSetup_.requests[2].MarginRight, 0);
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Printer", "MarginTop(mm)"), "4");
}

TEST_F(MainWindowTest, AHandEditedMarginTheDialogCannotTakePreFillsNone) {
  Start();
  // 99999999 × 100 is 9999999900, past the 2147483647 a 32-bit integer holds. The left margin
  // would fit but is negative; it is turned into 0 too, each margin being judged by itself.
  CPrivateProfile::SetValueString(Ini(), "Printer", "MarginTop(mm)", "99999999");
  CPrivateProfile::SetValueString(Ini(), "Printer", "MarginLeft(mm)", "-3");
  Window().PrinterSetup();
  ASSERT_EQ(pageSetup_.requests.size(), 1u);
  EXPECT_EQ(pageSetup_.requests[0].MarginTop, 0) << "× 100 would not fit the dialog's integer";
  EXPECT_EQ(pageSetup_.requests[0].MarginLeft, 0);
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Printer", "MarginTop(mm)"), "99999999")
      << "Cancel leaves the file alone";
}

TEST_F(MainWindowTest, ThePrinterAndPaperConfirmedAreKeptForTheViewerAndPreFillTheNextDialog) {
  Start();
  const std::string viewerFolder = Window().Paths().userDataFolder;
  Window().PrinterSetup();
  ASSERT_EQ(pageSetup_.requests.size(), 1u);
  EXPECT_EQ(pageSetup_.requests[0].Orientation, kPortrait) << "nothing kept yet: A4 upright";
  // Paper sizes are in tenths of a millimetre, while the margins of the same request are in
  // hundredths.
  EXPECT_EQ(pageSetup_.requests[0].PaperWidth, 2100);
  EXPECT_EQ(pageSetup_.requests[0].PaperLength, 2970);
  EXPECT_EQ(pageSetup_.requests[0].hWndParent, &Window());

  CPageSetupDialog confirmed;  // A3 across, 10.00 mm from the top, 15.50 mm from the left
  confirmed.DeviceName = "設計室 プリンタ";
  confirmed.Orientation = kLandscape;
  // The width stays the shorter side although the page lies across: the size describes the sheet
  // upright, and Orientation alone carries the turn. Swapping the two as well would turn the page
  // twice.
  confirmed.PaperWidth = 2970;
  confirmed.PaperLength = 4200;
  confirmed.MarginTop = 1000;
  confirmed.MarginLeft = 1550;
  pageSetup_.answer = confirmed;
  Window().PrinterSetup();
  const PrinterSettings kept = ReadPrinterSettings(viewerFolder);
  // The units differ within one record: the paper stays in tenths of a millimetre, the last two
  // values are the top and left margins in whole ones, so 1000 gives 10 and 1550 gives 16.
  EXPECT_EQ(kept, (PrinterSettings{"設計室 プリンタ", kLandscape, 2970, 4200, 10, 16}))
      << "margins in whole millimetres, 15.5 mm halves away from zero";

  pageSetup_.answer.reset();
  Window().PrinterSetup();
  ASSERT_EQ(pageSetup_.requests.size(), 3u);
  EXPECT_EQ(pageSetup_.requests[2].Orientation, kLandscape) << "OK unchanged keeps the paper";
  EXPECT_EQ(pageSetup_.requests[2].PaperWidth, 2970);
  EXPECT_EQ(pageSetup_.requests[2].PaperLength, 4200);
  EXPECT_EQ(ReadPrinterSettings(viewerFolder), kept) << "Cancel keeps what was kept";
}

TEST_F(MainWindowTest, APageTheViewerCannotKeepWholeKeepsNothingAndIsSaid) {
  Start();
  const std::string viewerFile = Window().Paths().userDataFolder + "/" + kPrinterSettingsFileName;
  CPageSetupDialog a3;
  a3.DeviceName = "設計室 プリンタ";
  a3.Orientation = kLandscape;
  a3.PaperWidth = 2970;
  a3.PaperLength = 4200;
  a3.MarginTop = 1000;
  a3.MarginLeft = 1500;
  pageSetup_.answer = a3;
  // A page that can be kept is stored first, so that the failing cases below have earlier contents
  // in both files to preserve. The bytes are taken only after this succeeded without a message.
  Window().PrinterSetup();
  ASSERT_TRUE(messages_.shown.empty());
  std::string viewerBefore, iniBefore;
  ASSERT_TRUE(ReadFileBytes(viewerFile, viewerBefore));
  ASSERT_TRUE(ReadFileBytes(Ini(), iniBefore));

  CPageSetupDialog a4;  // A4 upright, 5 mm margins
  a4.Orientation = kPortrait;
  a4.PaperWidth = 2100;
  a4.PaperLength = 2970;
  a4.MarginTop = 500;
  a4.MarginLeft = 500;
  CPageSetupDialog foreignPrinter = a4;
  // ü has no place in code page 932. All else equals the A4 answer, so the name alone is what
  // makes this case fail.
  foreignPrinter.DeviceName = "Büro-Drucker";
  const struct {
    CPageSetupDialog answer;
    bool diskFull;
    std::string reason;
  } cases[] = {
      {a4, true, "ﾃﾞｨｽｸに空きがありません。"},
      {foreignPrinter, false,
       "ﾌﾟﾘﾝﾀ名「Büro-Drucker」にｺｰﾄﾞﾍﾟｰｼﾞ932（ｼﾌﾄJIS）で表せない文字があります。"},
  };
  for (const auto& c : cases) {
    messages_.shown.clear();
    pageSetup_.answer = c.answer;
    if (c.diskFull) {
      // The limit object lives just for this block, around the one call that must fail; the checks
      // and the next case run after its end.
      const FileSizeLimit full(16);  // the disk fills at the first bytes of the new file
      Window().PrinterSetup();
    } else {
      Window().PrinterSetup();
    }
    ASSERT_EQ(messages_.shown.size(), 1u) << c.reason;
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(messages_.shown[0].title, "ﾍﾟｰｼﾞの設定");
    // Position 0 means the text starts with this sentence; the file's path and the reason may
    // stand anywhere after it.
    EXPECT_EQ(messages_.shown[0].text.find("ﾍﾟｰｼﾞの設定を保存できませんでした。"), 0u);
    EXPECT_NE(messages_.shown[0].text.find(viewerFile), std::string::npos);
    EXPECT_NE(messages_.shown[0].text.find(c.reason), std::string::npos) << messages_.shown[0].text;
    std::string viewerAfter, iniAfter;
    ASSERT_TRUE(ReadFileBytes(viewerFile, viewerAfter));
    ASSERT_TRUE(ReadFileBytes(Ini(), iniAfter));
    EXPECT_EQ(viewerAfter, viewerBefore) << "the viewer prints on the page kept before, whole";
    // The order of the two writes shows here: were the margins stored before the viewer's file had
    // been written, the settings file would now say 5 and 5 instead of 10 and 15.
    EXPECT_EQ(iniAfter, iniBefore) << "nor are the margins of a page not kept stored";
    EXPECT_TRUE(Window().isEnabled());
  }
}

TEST_F(MainWindowTest, AFailedPageSetupShowsTheErrorBoxAndStoresNothing) {
  Start();
  pageSetup_.failure = PageSetupFailure{kErrPrinter, "プリンタを使用できません。"};
  Window().PrinterSetup();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Show");
  EXPECT_EQ(messages_.shown[0].text, "Error: 482. プリンタを使用できません。");
  EXPECT_EQ(messages_.shown[0].buttons, MessageButtons::Ok);
  // An empty value means the key was never written; an OK with zero margins would have left "0".
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "Printer", "MarginTop(mm)"), "");
  EXPECT_TRUE(Window().isEnabled());
}

// A platform that answers with what it is told and keeps what it was asked, or throws.
class AnsweringPlatform : public PageSetupPlatform {
 public:
  PageSetupAnswer answer = PageSetupAnswer::Confirmed;
  CPageSetupDialog reply;
  CPageSetupDialog asked;
  bool throwsBadAlloc = false;
  PageSetupAnswer Show(CPageSetupDialog& request, PageSetupFailure&) override {
    // The copy is taken before the throw and before the reply replaces the request, so asked holds
    // what was handed over in each outcome. On Cancel the request is left untouched.
    asked = request;
    if (throwsBadAlloc) throw std::bad_alloc();
    if (answer == PageSetupAnswer::Confirmed) request = reply;
    return answer;
  }
};

TEST(CPageSetupDialog, ShowHandsTheDialogItsFlagsAndTakesBackAllButWhatItIsNotAsked) {
  RecordingMessageBoxes messages;
  AnsweringPlatform platform;
  CPageSetupDialog dialog;
  dialog.Flags = 42 | 8192 | 32768 | 65536;  // with hook and template bits
  dialog.Copies = 3;
  dialog.TTOption = 2;
  // These three differ from the caller's values on purpose: the fake overwrites the whole request,
  // so a Show that copied everything back would end with 9 copies, option 1 and flags 1.
  platform.reply.Copies = 9;
  platform.reply.TTOption = 1;
  platform.reply.Flags = 1;
  platform.reply.Orientation = kLandscape;
  platform.reply.PaperWidth = 2159;
  platform.reply.DeviceName = "PDF";
  platform.reply.MarginMinTop = 423;
  ASSERT_TRUE(dialog.Show(platform, messages));
  EXPECT_EQ(platform.asked.Flags, 42) << "hook procedures and templates are never handed over";
  // The extra bits are taken out of what the platform sees only; the caller's own Flags keep them.
  EXPECT_EQ(dialog.Flags, 42 | 8192 | 32768 | 65536);
  EXPECT_EQ(dialog.Copies, 3) << "copies keep their value";
  EXPECT_EQ(dialog.TTOption, 2);
  EXPECT_EQ(dialog.Orientation, kLandscape);
  EXPECT_EQ(dialog.PaperWidth, 2159);
  EXPECT_EQ(dialog.DeviceName, "PDF");
  EXPECT_EQ(dialog.MarginMinTop, 423);

  const CPageSetupDialog before = dialog;
  platform.answer = PageSetupAnswer::Cancelled;
  EXPECT_FALSE(dialog.Show(platform, messages));
  EXPECT_EQ(dialog.Orientation, before.Orientation);
  EXPECT_TRUE(messages.shown.empty()) << "Cancel says nothing";

  // The exception must not leave Show: it becomes a false result and one message. The throw comes
  // before the answer is looked at, so the Cancelled set above plays no part.
  platform.throwsBadAlloc = true;
  EXPECT_FALSE(dialog.Show(platform, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Show");
  EXPECT_EQ(messages.shown[0].text, "Error: 7. メモリが足りません。");
}

// Qt's dialog is set up from the request and read back without being shown: the margins in the
// unit of the flags, the paper and its orientation, and the printer choice above it, disabled.
TEST(QtPageSetup, SetsThePrinterUpFromTheRequestAndReadsItBack) {
  CPageSetupDialog request;
  request.Flags = kPsdMargins | kPsdInHundredthsOfMillimeters | kPsdDisablePrinter;
  request.MarginTop = 445;
  request.MarginLeft = 1000;
  request.Orientation = kLandscape;
  request.PaperWidth = 2970;  // A3
  request.PaperLength = 4200;
  QPrinter printer;
  PageSetupFailure failure;
  ASSERT_TRUE(PreparePrinter(printer, request, failure)) << failure.Description;
  const QPageLayout layout = printer.pageLayout();
  // The size is given as plain numbers, 297 × 420 mm, and has to be recognised as the standard A3
  // and not end as a custom size.
  EXPECT_EQ(layout.pageSize().id(), QPageSize::A3);
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  EXPECT_NEAR(layout.margins(QPageLayout::Millimeter).top(), 4.45, 1e-9);
  EXPECT_NEAR(layout.margins(QPageLayout::Millimeter).left(), 10.0, 1e-9);

  QPageSetupDialog dialog(&printer);
  const QComboBox* choice = AddPrinterChoice(dialog, printer, request.Flags);
  EXPECT_FALSE(choice->isEnabled()) << "the printer cannot be chosen in the page setup";
  const auto* top = qobject_cast<QBoxLayout*>(dialog.layout());
  ASSERT_NE(top, nullptr);
  // The first item has to be a nested layout, and indexOf gives -1 unless the combo box sits
  // directly in it. This ties the test to the row being inserted at index 0 of Qt's own box
  // layout.
  ASSERT_NE(top->itemAt(0)->layout(), nullptr);
  EXPECT_NE(top->itemAt(0)->layout()->indexOf(const_cast<QComboBox*>(choice)), -1)
      << "above the dialog's own controls";

  CPageSetupDialog answer;
  // The flags go in before the read, since they tell in which unit the margins are to be returned.
  answer.Flags = request.Flags;
  ReadPageSetup(printer, answer);
  EXPECT_EQ(answer.Orientation, kLandscape);
  EXPECT_EQ(answer.PaperWidth, 2970) << "the sheet upright, tenths of a millimetre";
  EXPECT_EQ(answer.PaperLength, 4200);
  EXPECT_EQ(answer.MarginTop, 445);
  EXPECT_EQ(answer.MarginLeft, 1000);
  EXPECT_EQ(answer.PrintScale, 100);
  // Compared with the printer's own name and not a fixed one, so the result does not depend on
  // which printers the machine has.
  EXPECT_EQ(answer.DeviceName, printer.printerName().toStdString());

  // Thousandths of an inch: 1000 is 25.4 mm. Without the margins flag the printer's stay.
  CPageSetupDialog inches;
  inches.Flags = kPsdMargins | kPsdInThousandthsOfInches;
  inches.MarginTop = 1000;
  QPrinter second;
  ASSERT_TRUE(PreparePrinter(second, inches, failure));
  EXPECT_NEAR(second.pageLayout().margins(QPageLayout::Millimeter).top(), 25.4, 1e-9);
  CPageSetupDialog noMargins;
  noMargins.MarginTop = 5000;
  QPrinter third;
  // Read from the same printer before it is prepared, as its own margins are whatever Qt starts
  // with; the 50 mm in the request must leave no trace in them.
  const QMarginsF own = third.pageLayout().margins(QPageLayout::Millimeter);
  ASSERT_TRUE(PreparePrinter(third, noMargins, failure));
  EXPECT_EQ(third.pageLayout().margins(QPageLayout::Millimeter), own);
}

}  // namespace
