// The main window: start-up (paths, placement, recent files, caption), the refresh of the menu
// buttons from the input flags, the window disabled during every command, the calculation buttons
// and the exit question.
#include "ui/shell/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <chrono>
#include <fstream>
#include <iterator>

#include "core/run_time_error.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace {

// Settings and recent files are written before Start because the window reads them while it is
// being built. Nothing here shows the window, so every check is on the state the constructor
// leaves.
TEST_F(MainWindowTest, StartsWithItsPathsPlacementRecentFilesAndAnUntitledDefaultDesign) {
  // Left 3000 twips is on the 1280 × 1024 screen (19200 × 15360 twips at 96 DPI); Top 15360 is
  // the screen's height, as a larger screen leaves it: centred.
  CPrivateProfile::SetValueString(Ini(), "MenuMain", "Top", "15360");
  CPrivateProfile::SetValueString(Ini(), "MenuMain", "Left", "3000");
  // Four slots with the second and fourth empty: an empty slot keeps its number and shows a
  // disabled item, so the third file stays "&3" instead of moving up.
  WriteRecentFiles(Ini(), {"/w/a&b.kvx", "", "/w/擁壁.kvx", ""});

  frmMenuMain& window = Start();
  EXPECT_EQ(ShownCaption(), "Brenholt") << "caption before the first show";
  EXPECT_EQ(window.Paths().iniFile, Ini());
  EXPECT_EQ(window.Paths().fmtFile, exeFolder_ + "/Kelvadoran.FMT");
  EXPECT_EQ(window.Paths().userDataFolder, scratch_.In("data home/Tovimark/Brenholt"));
  // The fixture creates only the bin, walls and settings folders, so a data folder found here was
  // made by start-up itself.
  EXPECT_TRUE(std::filesystem::is_directory(window.Paths().userDataFolder));
  EXPECT_EQ(Window().Session().InputFile(), "");
  EXPECT_FALSE(Window().Session().Changed());
  EXPECT_EQ(window.Session().Design(), InputDesign{});

  EXPECT_EQ(window.pos().x(), 200) << "3000 twips at 15 twips a pixel";
  EXPECT_EQ(window.pos().y(), (1024 - window.frameGeometry().height()) / 2);

  const struct {
    const char* name;
    bool enabled;
    const char* caption;
  } items[] = {
      {"mnuFileName0", true, "&1 /w/a&&b.kvx"},  // "&&": the "&" is shown, not an access key
      {"mnuFileName1", false, "&2"},
      {"mnuFileName2", true, "&3 /w/擁壁.kvx"},
      {"mnuFileName3", false, "&4"},
  };
  for (const auto& item : items) {
    const QAction* action = window.findChild<QAction*>(item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
    EXPECT_EQ(action->text().toStdString(), item.caption) << item.name;
  }
  // The default design has no input confirmed, so no button is coloured and neither calculation
  // nor print is offered.
  for (int i = 0; i < kMenuButtonCount; ++i) EXPECT_FALSE(Highlighted(i)) << i;
  EXPECT_FALSE(Button(7)->isEnabled());
  EXPECT_FALSE(Button(8)->isEnabled());
  EXPECT_FALSE(Button(10)->isEnabled());
  EXPECT_FALSE(Button(11)->isEnabled());
  EXPECT_TRUE(Button(12)->isEnabled());
}

TEST_F(MainWindowTest, KeepsItsPlacementInTwipsAtTheScreensLogicalDpi) {
  // 1440 twips to the inch over 144 dots give 10 twips a pixel, so Left 3000 becomes x 300 and Top
  // 1500 becomes y 150. The metrics must be set before Start, which places the window.
  screen_.metrics = {QRect(0, 0, 1600, 1200), 144, 144};  // 10 twips a pixel: larger text
  CPrivateProfile::SetValueString(Ini(), "MenuMain", "Top", "1500");
  CPrivateProfile::SetValueString(Ini(), "MenuMain", "Left", "3000");
  frmMenuMain& window = Start();
  EXPECT_EQ(window.pos(), QPoint(300, 150)) << "at 96 DPI it would be (200, 100)";
  window.move(410, 220);
  EXPECT_TRUE(window.close());
  // Closing converts back at the same scale: y 220 × 10 = 2200 and x 410 × 10 = 4100. The design
  // is unchanged, so no exit question stands in the way.
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "MenuMain", "Top"), "2200");
  EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "MenuMain", "Left"), "4100");

  // A Left at the screen's width (16000 twips), as a larger screen leaves it, centres.
  CPrivateProfile::SetValueString(Ini(), "MenuMain", "Left", "16000");
  // Start replaces the fixture's window and destroys the previous one, so the reference `window`
  // above must not be used any more; the checks below go through Window().
  const int width = Start().frameGeometry().width();
  // Halving an odd difference in whole pixels drops a half, hence the tolerance of one pixel.
  EXPECT_NEAR(Window().pos().x(), (1600 - width) / 2.0, 1);
  // Only Left was overwritten, so Top still holds the 2200 stored at the close above: 2200 / 10 =
  // 220. Each axis is judged alone; a bad Left does not centre the window vertically.
  EXPECT_EQ(Window().pos().y(), 220);

  // A screen smaller than the window: centring would go negative, the window goes to 0.
  screen_.metrics.area = QRect(0, 0, 320, 240);
  CPrivateProfile::SetValueString(Ini(), "MenuMain", "Top", "0");
  CPrivateProfile::SetValueString(Ini(), "MenuMain", "Left", "0");
  EXPECT_EQ(Start().pos(), QPoint(0, 0));
}

// A settings file is a few kilobytes. One the program cannot use (larger than the bound, no
// regular file) is treated as absent: the window opens at once, centred and without recent files,
// says so once, and never writes over the file, which stays for the user as it was. One within the
// bound is read whatever it holds, also when it is nearly all line feeds.
TEST_F(MainWindowTest, StartsAtOnceWithDefaultsOnASettingsFileItCannotUse) {
  // Valid keys stand at the head of every file, so whether they took effect tells whether the file
  // was read: Left 3000 gives x 200, and FileName1 enables the first recent item.
  const std::string keys =
      "[MenuMain]\r\nTop=1500\r\nLeft=3000\r\n[FileName]\r\nFileName1=/w/a.kvx\r\n";
  const struct {
    std::string bytes;  // of the file; a folder stands there when empty
    int told;           // the error number the message names; 0 for no message
    const char* catches;
  } cases[] = {
      {keys + std::string(std::size_t{60} << 20, '\n'), kErrSubscriptOutOfRange,
       "60 MiB of line feeds, split into lines for each of six keys, kept the window away for "
       "minutes and gigabytes, and aborted under a memory limit"},
      {keys + std::string(kMaxSettingsFileBytes + 1 - keys.size(), '\n'), kErrSubscriptOutOfRange,
       "one byte over the bound"},
      {"", kErrPathAccess, "a folder in the settings file's place"},
      {keys + std::string(kMaxSettingsFileBytes - keys.size(), '\n'), 0,
       "a file at the bound is read: its keys apply and nothing is said"},
  };
  // A first window pays for the toolkit's fonts and styles once: started before the clock runs.
  Start();
  for (const auto& c : cases) {
    // The case before may have left a file or a folder; remove_all takes either away and does not
    // mind that nothing is there.
    std::filesystem::remove_all(Ini());
    if (c.bytes.empty()) {
      std::filesystem::create_directory(Ini());
    } else {
      // The temporary stream closes at the end of this statement, so all bytes are on disk before
      // Start reads them. Binary mode keeps the size exact, which the cases at the bound and one
      // byte over it depend on.
      std::ofstream(Ini(), std::ios::binary) << c.bytes;
    }
    messages_.shown.clear();

    // The measured time also covers destroying the window of the case before, which Start
    // replaces.
    const auto started = std::chrono::steady_clock::now();
    frmMenuMain& window = Start();
    // Within a second on a quiet machine; the bound leaves room for a test run that loads every
    // core, while the file read whole took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << c.catches;

    const bool read = c.told == 0;
    ASSERT_EQ(messages_.shown.size(), read ? 0u : 1u) << c.catches;
    if (!read) {
      EXPECT_EQ(messages_.shown[0].title, "設定ﾌｧｲﾙ読み込みｴﾗｰ") << c.catches;
      EXPECT_NE(messages_.shown[0].text.find(Ini()), std::string::npos) << c.catches;
      // The closing bracket belongs to the text searched for, so a message with code 75 would not
      // pass for code 7.
      EXPECT_NE(messages_.shown[0].text.find("（ｴﾗｰｺｰﾄﾞ ： " + std::to_string(c.told) + "）"),
                std::string::npos)
          << c.catches;
    }
    // Checked both ways: a file that is read must give x 200, any other must not. On the 1280
    // pixel screen a centred window would reach 200 only with a frame about 880 pixels wide.
    EXPECT_EQ(window.pos().x() == 200, read) << c.catches << ": 3000 twips, or centred";
    EXPECT_EQ(window.findChild<QAction*>("mnuFileName0")->isEnabled(), read) << c.catches;

    // The new place differs from the stored one (300 pixels are 4500 twips, not 3000), so a close
    // that writes the settings must change the file's bytes.
    window.move(300, 200);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(messages_.shown.size(), read ? 0u : 1u) << c.catches << ": said once";
    if (c.bytes.empty()) {
      EXPECT_TRUE(std::filesystem::is_directory(Ini())) << c.catches;
    } else {
      // Stream buffer iterators deliver every byte; formatted reading would skip the line feeds
      // that make up nearly the whole file.
      std::ifstream in(Ini(), std::ios::binary);
      const std::string after{std::istreambuf_iterator<char>(in), {}};
      // Equal bytes are demanded exactly when the file could not be used; a file that was read
      // must differ, since the close stored the new position.
      EXPECT_EQ(after == c.bytes, !read) << c.catches << ": kept as it was, or written";
    }
    // The one entry counted is the settings file itself, or the folder standing in its place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SettingsFolder()), {}), 1)
        << c.catches << ": no temporary file left beside it";
  }
}

TEST_F(MainWindowTest, LaysOutTheThirteenButtonsInTheirColumnsWithTheirTags) {
  frmMenuMain& window = Start();
  window.show();  // lays the panel out
  // The order is the button index: tags[i] belongs to the button named "cmdMenu" followed by i.
  const char* tags[] = {"InpJyoken", "InpQa",       "InpZairyo", "InpKeijyo", "InpMorido",
                        "InpTokki",  "InpSpMethod", "InpSp1",    "InpSp2",    "InpSonota",
                        "InpKekka",  "MenuPrint",   "InpRenban"};
  for (int i = 0; i < kMenuButtonCount; ++i) {
    EXPECT_EQ(Button(i)->property("tag").toString().toStdString(), tags[i]);
  }
  // Each button is compared with the one before it, so this loop starts at 1 and the next at 8.
  // Button 7 heads the right column and is never compared with button 6.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(Button(i)->x(), Button(0)->x()) << "left column";
    EXPECT_GT(Button(i)->y(), Button(i - 1)->y()) << "top to bottom";
  }
  for (int i = 8; i <= 12; ++i) {
    EXPECT_EQ(Button(i)->x(), Button(7)->x()) << "right column";
    EXPECT_GT(Button(i)->y(), Button(i - 1)->y());
  }
  EXPECT_GT(Button(7)->x(), Button(0)->x());
  EXPECT_GE(Button(11)->height(), 2 * Button(10)->height()) << "the print button is twice as tall";
  // Both columns add up to seven button heights: seven single ones on the left, five single ones
  // and the double print button on the right. A print button of another height would break this
  // alignment.
  EXPECT_EQ(Button(12)->geometry().bottom(), Button(6)->geometry().bottom());
  EXPECT_EQ(Button(11)->text().toStdString(), "　　計算結果の印刷");
  EXPECT_EQ(window.findChild<QPushButton*>("cmdExit")->text().toStdString(), "  ﾌﾟﾛｸﾞﾗﾑ終了");
}

TEST_F(MainWindowTest, RefreshesTheButtonsFromTheInputFlagsOfTheDesignRead) {
  Start();
  struct Row {
    const char* name;
    void (*edit)(InputDesign&);
    bool sp1Enabled, sp2Enabled, calculable;
  };
  // Each row edits a design with all seven flags confirmed and otherwise default values, so a
  // row's result comes from its edit alone.
  const Row rows[] = {
      {"trial wedge: no distribution to enter", [](InputDesign&) {}, false, false, true},
      {"user distribution, kH 0: the normal one only",
       [](InputDesign& d) { d.SpMethod.Method = 2; }, true, false, true},
      {"user distribution, kH 0.001: not seismic, so the normal one only",
       [](InputDesign& d) {
         // Exactly 0.001 still counts as not seismic: the limit itself is excluded, and 0.0011
         // below is the first value tried that enables the seismic button.
         d.SpMethod.Method = 2;
         d.Jyoken.KH = 0.001;
       },
       true, false, true},
      {"user distribution, kH just above 0.001: both",
       [](InputDesign& d) {
         d.SpMethod.Method = 2;
         d.Jyoken.KH = 0.0011;
       },
       true, true, true},
      {"user distribution, kH just below 0.001: the normal one only",
       [](InputDesign& d) {
         d.SpMethod.Method = 2;
         d.Jyoken.KH = 0.0009;
       },
       true, false, true},
      {"trial wedge with kH 0.2: none", [](InputDesign& d) { d.Jyoken.KH = 0.2; }, false, false,
       true},
      {"Method 0 (from a file), kH 0.2: the dialog offers no such method, no distribution",
       [](InputDesign& d) {
         // Methods 0 and 3 guard the comparison itself: a check for "not the trial wedge" would
         // enable the distributions here, while only method 2 may do so.
         d.SpMethod.Method = 0;
         d.Jyoken.KH = 0.2;
       },
       false, false, true},
      {"Method 3 (from a file), kH 0.2: none either",
       [](InputDesign& d) {
         d.SpMethod.Method = 3;
         d.Jyoken.KH = 0.2;
       },
       false, false, true},
      {"user distribution, kH 0.2: both",
       [](InputDesign& d) {
         d.SpMethod.Method = 2;
         d.Jyoken.KH = 0.2;
       },
       true, true, true},
      {"no shear key confirmed: still calculable", [](InputDesign& d) { d.Tokki.InpFlg = false; },
       false, false, true},
      {"bearing capacity not confirmed: not calculable",
       [](InputDesign& d) { d.Qa.InpFlg = false; }, false, false, false},
      {"earth-pressure method not confirmed: not calculable",
       [](InputDesign& d) { d.SpMethod.InpFlg = false; }, false, false, false},
  };
  // The counter gives each row a file of its own, so the check of the input file's name proves
  // that this row's design was opened and not the one before it.
  int n = 0;
  for (const Row& row : rows) {
    InputDesign d = ConfirmedDesign(row.name);
    row.edit(d);
    const std::string path = Wall("refresh" + std::to_string(n++) + ".kvx");
    SaveDesign(path, d);
    OpenThroughDialog(path);
    ASSERT_EQ(Window().Session().InputFile(), path) << row.name;
    EXPECT_EQ(Button(7)->isEnabled(), row.sp1Enabled) << row.name;
    EXPECT_EQ(Button(8)->isEnabled(), row.sp2Enabled) << row.name;
    EXPECT_EQ(Button(10)->isEnabled(), row.calculable) << row.name;
    EXPECT_EQ(Button(11)->isEnabled(), row.calculable) << row.name;
    // The expected colours come from the edited design, not from the table. Buttons 1, 5 and 6 are
    // checked because they are the ones whose flags some row clears.
    EXPECT_EQ(Highlighted(1), d.Qa.InpFlg) << row.name;
    EXPECT_EQ(Highlighted(5), d.Tokki.InpFlg) << row.name;
    EXPECT_EQ(Highlighted(6), d.SpMethod.InpFlg) << row.name;
  }
}

TEST_F(MainWindowTest, ColoursDistributionAndOtherLoadButtonsByWhatIsEntered) {
  Start();
  InputDesign d = ConfirmedDesign("分布");
  d.SpMethod.Method = 2;
  d.Jyoken.KH = 0.2;
  // Only the normal state is confirmed, although method 2 with kH 0.2 enables both distribution
  // buttons. Button 8 below is therefore enabled but not coloured.
  d.Sp[kNormalState].InpFlg = true;
  d.Sonota.Gairyoku.Add({"防護柵", 1, 2, 0.5, 4.0, 2});  // a load read, its dialog never confirmed
  SaveDesign(Wall("user.kvx"), d);
  OpenThroughDialog(Wall("user.kvx"));
  for (int i = 0; i <= 6; ++i) EXPECT_TRUE(Highlighted(i)) << "every input read as confirmed";
  EXPECT_TRUE(Highlighted(7));
  EXPECT_FALSE(Highlighted(8));
  EXPECT_TRUE(Highlighted(9)) << "an other load counts without its flag";

  // This design has neither a user distribution nor other loads. Button 9 loses its colour on the
  // refresh, while button 7, now disabled, is left as it was.
  SaveDesign(Wall("wedge.kvx"), ConfirmedDesign("くさび"));
  OpenThroughDialog(Wall("wedge.kvx"));
  EXPECT_FALSE(Button(7)->isEnabled());
  EXPECT_TRUE(Highlighted(7)) << "a disabled button keeps the colour it last had";
  EXPECT_FALSE(Highlighted(9));
}

// Records every change of a widget's enabled state.
class EnabledLog : public QObject {
 public:
  std::vector<bool> states;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) {
      // The event arrives after the change, so isEnabled already gives the new state. One command
      // therefore logs false, then true.
      states.push_back(static_cast<QWidget*>(watched)->isEnabled());
    }
    // Returning false passes the event on, so the window reacts to it as usual.
    return false;
  }
};

TEST_F(MainWindowTest, IsDisabledDuringEveryCommandAndEnabledAfterIt) {
  frmMenuMain& window = Start();
  InputDesign failing = ConfirmedDesign("失敗");
  // No wall body, a value its box takes: the run stops at its input check, and each dialog's OK
  // stores (a value outside a box's range would keep the dialog open at OK instead).
  failing.Keijyo.H2 = 0;
  SaveDesign(Wall("failing.kvx"), failing);
  OpenThroughDialog(Wall("failing.kvx"));

  EnabledLog log;
  window.installEventFilter(&log);
  // This design's method leaves buttons 7 and 8 disabled for the user, yet PressMenuButton runs
  // their commands too, so all thirteen are covered.
  for (int i = 0; i < kMenuButtonCount; ++i) {
    log.states.clear();
    messages_.shown.clear();
    window.PressMenuButton(i);
    EXPECT_EQ(log.states, (std::vector<bool>{false, true})) << "button " << i;
    EXPECT_TRUE(window.isEnabled()) << "button " << i;
    // A message raised by a command must appear before the window is enabled again; otherwise the
    // user could start a second command behind it.
    for (const ShownMessage& m : messages_.shown) EXPECT_FALSE(m.ownerEnabled) << "button " << i;
  }
  log.states.clear();
  window.RunMenuCommand("inpjyoken");  // tags match exactly: this one names nothing
  // A tag that names no command still goes through the same disable and enable pair, so the window
  // cannot stay locked.
  EXPECT_EQ(log.states, (std::vector<bool>{false, true}));
  window.RunMenuCommand("");
  EXPECT_TRUE(window.isEnabled());
  window.removeEventFilter(&log);
}

TEST_F(MainWindowTest, AFailedCalculationShowsItsReasonAndLeavesNoResults) {
  frmMenuMain& window = Start();
  InputDesign failing = ConfirmedDesign("失敗");
  // Every input stays confirmed, so the buttons are offered and it is the run itself that refuses
  // the value.
  failing.Jyoken.N = 0;
  SaveDesign(Wall("failing.kvx"), failing);
  OpenThroughDialog(Wall("failing.kvx"));
  // The print button calculates as well, so it has to fail with the same kind of message and leave
  // the results just as empty.
  for (const int button : {10, 11}) {
    messages_.shown.clear();
    window.PressMenuButton(button);
    ASSERT_EQ(messages_.shown.size(), 1u) << "button " << button;
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(messages_.shown[0].title, "Brenholt");
    EXPECT_NE(messages_.shown[0].text.find("ｎ"), std::string::npos)
        << "the reason names the input: " << messages_.shown[0].text;
    EXPECT_EQ(window.Session().Results(), CalculationResults{});
    EXPECT_TRUE(window.isEnabled());
  }
}

TEST_F(MainWindowTest, ASuccessfulCalculationKeepsItsResultsAndSaysNothing) {
  frmMenuMain& window = Start();
  InputDesign d = ConfirmedDesign("成功");
  SaveDesign(Wall("ok.kvx"), d);
  OpenThroughDialog(Wall("ok.kvx"));
  window.PressMenuButton(10);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_GE(window.Session().Results().gAnteiCount, 1);

  // Opening the very same file again must still drop the results: they belong to the design in the
  // session, not to the file's content.
  OpenThroughDialog(Wall("ok.kvx"));
  EXPECT_EQ(window.Session().Results(), CalculationResults{})
      << "results of the design just replaced are not kept for the new one";
}

class ExitQuestion : public MainWindowTest {
 public:
  // A window with a changed design, current file path (or untitled for "").
  frmMenuMain& StartChanged(const std::string& path) {
    // The order matters: opening a file leaves the design unchanged, so it is marked changed only
    // afterwards. The records are then cleared, so that the first message seen is the exit
    // question and the first file dialog is not the Open dialog used here.
    frmMenuMain& window = Start();
    if (!path.empty()) {
      SaveDesign(path, ConfirmedDesign("出口"));
      OpenThroughDialog(path);
    }
    SetChanged(true);
    messages_.shown.clear();
    dialogs_.shown.clear();
    // A test may call this several times on one settings file. Emptying both keys keeps a position
    // stored by an earlier close from passing for one stored by this window.
    CPrivateProfile::SetValueString(Ini(), "MenuMain", "Top", "");
    CPrivateProfile::SetValueString(Ini(), "MenuMain", "Left", "");
    window.move(300, 200);
    return window;
  }
  // The position set by StartChanged at 15 twips a pixel: y 200 gives Top 3000 and x 300 gives
  // Left 4500.
  bool PositionStored() const {
    return CPrivateProfile::GetValueString(Ini(), "MenuMain", "Top") == "3000" &&
           CPrivateProfile::GetValueString(Ini(), "MenuMain", "Left") == "4500";
  }
};

TEST_F(ExitQuestion, AsksWithTheFileNameAndCancelKeepsEverything) {
  frmMenuMain& window = StartChanged(Wall("a.kvx"));
  messages_.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(window.close());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(messages_.shown[0].title, "ｱﾌﾟﾘｹｰｼｮﾝ終了");
  EXPECT_EQ(messages_.shown[0].text,
            "現在編集中の入力ﾃﾞｰﾀがあります。上書き保存してから終了しますか？\n\n"
            "編集中のﾌｧｲﾙ名：" +
                Wall("a.kvx"));
  EXPECT_TRUE(Window().Session().Changed());
  EXPECT_FALSE(PositionStored()) << "the position is written only when the program ends";
  EXPECT_TRUE(window.isEnabled());
}

TEST_F(ExitQuestion, NamesADesignNeverSavedAsUntitled) {
  frmMenuMain& window = StartChanged("");
  messages_.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(window.close());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text,
            "現在編集中の入力ﾃﾞｰﾀがあります。上書き保存してから終了しますか？\n\n"
            "編集中のﾌｧｲﾙ名：無題（まだ保存されていません）");
}

TEST_F(ExitQuestion, NoEndsWithoutSavingAndStoresThePosition) {
  frmMenuMain& window = StartChanged(Wall("a.kvx"));
  // The bytes are taken after StartChanged, which writes the file itself, so a difference could
  // only come from the close.
  const std::string before = ReadText(Wall("a.kvx"));
  messages_.answers = {MessageAnswer::No};
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(PositionStored());
  EXPECT_EQ(ReadText(Wall("a.kvx")), before);
}

TEST_F(ExitQuestion, YesSavesAndEndsOrStaysWhenTheSaveDoesNotHappen) {
  {
    frmMenuMain& window = StartChanged(Wall("a.kvx"));
    // Marking the design changed does not alter its content, so a saved file would look like the
    // old one. With the file removed first, its return proves the save.
    std::filesystem::remove(Wall("a.kvx"));
    messages_.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(std::filesystem::exists(Wall("a.kvx"))) << "saved under its name";
    // close hides the window but the fixture still owns it, so its session can be read afterwards.
    EXPECT_FALSE(Window().Session().Changed());
    EXPECT_TRUE(PositionStored());
  }
  {
    // The file's folder is gone: the save fails, says so, and the program stays with the design.
    std::filesystem::create_directories(Wall("gone"));
    // The folder has to exist while StartChanged saves and opens the file, and is removed only
    // then, so that the save on exit is the one that fails.
    frmMenuMain& window = StartChanged(Wall("gone/b.kvx"));
    std::filesystem::remove_all(Wall("gone"));
    messages_.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(window.close());
    // The first message is the exit question, the second the write error.
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[1].title, "ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ");
    EXPECT_EQ(window.Session().Design().Jyoken.Title, "出口");
    EXPECT_TRUE(Window().Session().Changed());
    EXPECT_FALSE(PositionStored());
  }
  {
    // Untitled: Yes opens Save As; cancelling it keeps the program running.
    frmMenuMain& window = StartChanged("");
    messages_.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(window.close());
    // One dialog, and not an Open dialog: with no choice queued it is cancelled, which has to
    // count as a save that did not happen.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_FALSE(dialogs_.shown[0].open);
    EXPECT_TRUE(Window().Session().Changed());
    EXPECT_TRUE(window.isEnabled());

    // The same window is closed again. This works only because the cancelled attempt left the
    // design, its changed mark and the window as they were.
    dialogs_.choices = {Wall("c.kvx")};
    messages_.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(window.close()) << "the second time the Save As dialog names a file";
    EXPECT_TRUE(std::filesystem::exists(Wall("c.kvx")));
  }
}

TEST_F(ExitQuestion, NotAskedWithoutChanges) {
  frmMenuMain& window = StartChanged("");
  // Takes back the mark StartChanged set, leaving its cleared records and moved window. The close
  // then asks nothing but must still store the position.
  SetChanged(false);
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_TRUE(PositionStored());
}

}  // namespace
