// The results window (a tab and a chart per designed part, the summary in the print viewer) and
// the print menu (the whole report written once, the chapter ticks, the combined file, the print
// viewer), each owning the temporary files it had made until it closes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/run_time_error.h"
#include "core/settings_file.h"
#include "core/text_file.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "fixtures/realistic_wall.h"
#include "tests/scoped_env.h"
#include "tests/settings_writes.h"
#include "tests/ui/shell/main_window_fixture.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/shell/margin_chart_view.h"
#include "ui/shell/print_menu.h"
#include "ui/shell/results_window.h"
#include "ui/shell/run_temporary_folder.h"

namespace {

// Fixture of the report window tests. Its constructor calculates wall_ into results_, and the
// tests build the windows directly from these two, or go through the main window of the base
// fixture. What the windows say is read back from messages_, and the viewers they start from
// system_.
class ReportWindows : public MainWindowTest {
 protected:
  ReportWindows() {
    // The shipped report template beside the scratch executable, as beside the program.
    std::filesystem::copy_file("Kelvadoran.FMT", exeFolder_ + "/Kelvadoran.FMT");
    // RunCalculation hands back its failure text through reason. EXPECT is used because
    // GoogleTest's ASSERT macros return from the function and cannot stand in a constructor, so
    // after a failed calculation the test body still runs, on whatever results_ holds.
    std::string reason;
    EXPECT_TRUE(basCalcMain::RunCalculation(wall_, results_, reason)) << reason;
  }
  // The services of a design in inputFile ("" for one never saved).
  ReportWindowServices Services(const std::string& inputFile = "") {
    // Filled in member order. The optional services not named here, such as runFolder and
    // writePrintFile, keep their defaults; a test that needs one sets it on the returned copy.
    // Template and viewer are both looked for in exeFolder_, so removing or adding a file there
    // steers the failure tests.
    return {messages_, system_,   screen_.Metrics(), StartUpPaths(exeFolder_, "Brenholt"),
            inputFile, Untitled()};
  }
  // The folder suggested for the PDF of a design without a file of its own: such a summary is
  // expected to be offered as 無題_結果一覧.pdf in it.
  std::string Untitled() const { return scratch_.In("home"); }
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
  // Print files first, then the figures, as one list by value. The copy matters: the tests keep
  // the names and check the disk after the window has replaced or deleted its files.
  static std::vector<std::string> All(const whole_report::ReportFiles& files) {
    std::vector<std::string> all = files.PrintFiles;
    all.insert(all.end(), files.FigureFiles.begin(), files.FigureFiles.end());
    return all;
  }
  // The print file the viewer was started on: its last argument.
  std::string StartedFile(std::size_t i) const { return system_.started.at(i).Arguments.back(); }
  // The wall without its shear key, calculated into noKey_ and noKeyResults_.
  bool CalculateWithoutKey() {
    // Only the key code differs from wall_, so what changes in the menu comes from the missing
    // key. The design is calculated again so that noKeyResults_ belongs to noKey_. The result is
    // returned for the caller's ASSERT_TRUE, which can end the test where the EXPECT here only
    // reports the reason.
    noKey_ = wall_;
    noKey_.Tokki.IsTokki = 0;
    std::string reason;
    const bool calculated = basCalcMain::RunCalculation(noKey_, noKeyResults_, reason);
    EXPECT_TRUE(calculated) << reason;
    return calculated;
  }

  // Initialised before the constructor's body runs, which the calculation there relies on. noKey_
  // and noKeyResults_ stay at their defaults until CalculateWithoutKey is called.
  InputDesign wall_ = RealisticLeaningWall();
  CalculationResults results_;
  InputDesign noKey_;
  CalculationResults noKeyResults_;
};

// Reads the data attached to each tab, not its visible label, in tab order, so a wrong order fails
// as well as a missing tab. The window must contain a TabStrip1.
std::vector<std::string> TabKeys(const QDialog& window) {
  std::vector<std::string> keys;
  const auto* tabs = window.findChild<QTabWidget*>("TabStrip1");
  for (int i = 0; i < tabs->count(); ++i) {
    keys.push_back(tabs->tabBar()->tabData(i).toString().toStdString());
  }
  return keys;
}

// The table pins the limits of each part. H1 = 0.001 gives no stem tab and 0.0011 does, so the
// height must exceed 0.001. With B1 = 1 but H1 = 0.001 the toe tab is missing too: it takes a stem
// as well as a toe length.
TEST_F(ReportWindows, TheResultsWindowHasATabForEveryPartThatWasDesigned) {
  const struct {
    long isTokki;
    double h1, b1;
    std::vector<std::string> tabs;
  } cases[] = {
      {0, 0, 0, {"Antei"}},
      {1, 0, 0, {"Antei", "Tokki"}},
      {2, 0, 0, {"Antei"}},  // only code 1 provides a key
      {0, 0.001, 1, {"Antei"}},
      {0, 0.0011, 0, {"Antei", "Tate"}},
      {1, 0.6, 1, {"Antei", "Tokki", "Tate", "Mae"}},
  };
  for (const auto& c : cases) {
    InputDesign d;
    d.Tokki.IsTokki = c.isTokki;
    d.Keijyo.H1 = c.h1;
    d.Keijyo.B1 = c.b1;
    // Empty results on purpose: the tabs must follow from the design's inputs alone, whatever was
    // calculated.
    const CalculationResults none;
    const frmResOutAnt window(d, none, Services());
    EXPECT_EQ(TabKeys(window), c.tabs) << c.isTokki << " " << c.h1 << " " << c.b1;
    EXPECT_EQ(window.windowTitle().toStdString(), "結果の確認");
    EXPECT_FALSE(window.findChild<QPushButton*>("cmdHelp")->isEnabled());
  }
}

TEST_F(ReportWindows, EachChartDrawsTheBarsOfItsData) {
  frmResOutAnt window(wall_, results_, Services());
  window.resize(900, 600);
  window.show();
  EXPECT_EQ(TabKeys(window), (std::vector<std::string>{"Antei", "Tokki", "Tate", "Mae"}));
  for (const char* name : {"c2dAntei", "c2dTokki", "c2dTate", "c2dMae"}) {
    SCOPED_TRACE(name);
    const auto* view = window.findChild<MarginChartView*>(name);
    ASSERT_NE(view, nullptr);
    const MarginChartData& data = view->Data();
    const auto series = view->Chart()->series();
    // The order of the two series counts: the bars are taken from index 0 and the limit line from
    // index 1 below. The count is an ASSERT because both are indexed right after it.
    ASSERT_EQ(series.size(), 2) << "the bars and the line at margin 1.0";
    EXPECT_EQ(series[1], view->LimitLine());
    const auto* bars = qobject_cast<QBarSeries*>(series[0]);
    ASSERT_EQ(bars->count(), static_cast<int>(data.Series.size()));
    for (int s = 0; s < bars->count(); ++s) {
      const QBarSet* set = bars->barSets()[s];
      EXPECT_EQ(set->label().toStdString(), data.Series[s].Legend);
      ASSERT_EQ(set->count(), static_cast<int>(data.Categories.size()));
      for (int i = 0; i < set->count(); ++i) {
        // A value that is absent from the data is expected as a bar of height 0, not left out.
        // Otherwise the later bars of the set would move to the wrong category.
        EXPECT_EQ(set->at(i), data.Series[s].Values[i].value_or(0.0));
      }
    }
  }
  const auto* antei = window.findChild<MarginChartView*>("c2dAntei");
  // The loop above compares each chart only with the data its own view holds. This ties the
  // stability chart's data to the calculated results, so a view filled from the wrong source would
  // be noticed.
  EXPECT_EQ(antei->Data(), AnteiChart(results_));
  EXPECT_EQ(antei->Data().Categories.size(), 4u);
}

// Every value over a bar stands apart from its neighbours, at the window's designed size, the
// least it takes (asked for less) and larger: side by side at least a blank's width apart (two
// values closer read as one number, as the shear key's capped margins, "5.00" over bar after bar,
// once did), or one above the other. Each still stands over its own bar, inside the plot.
TEST_F(ReportWindows, NoValueOverABarTouchesAnother) {
  frmResOutAnt window(wall_, results_, Services());
  window.show();
  auto* tabs = window.findChild<QTabWidget*>("TabStrip1");
  // The pictures of each chart at each size are kept here for looking at. The test does not delete
  // them, and a later run writes over those of the same chart and size.
  const QString folder = QDir::temp().filePath(QStringLiteral("brenholt_charts"));
  QDir().mkpath(folder);
  const QSize designed = window.size();
  for (const QSize asked : {designed, QSize(1, 1), QSize(1200, 800)}) {
    window.resize(asked);
    // Read back instead of using the size asked for: a resize below the window's minimum is raised
    // to it, so asking for 1 × 1 tests the least size the window takes.
    const QSize size = window.size();
    for (const char* name : {"c2dAntei", "c2dTokki", "c2dTate", "c2dMae"}) {
      auto* view = window.findChild<MarginChartView*>(name);
      ASSERT_NE(view, nullptr);
      // The chart has to be the current tab, with the pending events handled, before label
      // positions are read. Until then its layout may still be that of the former size.
      tabs->setCurrentWidget(view);
      QApplication::processEvents();
      const std::string where = std::string(name) + " at " + std::to_string(size.width()) + " × " +
                                std::to_string(size.height());
      view->grab().save(QDir(folder).filePath(QString::fromStdString(where) + ".png"));
      const auto& labels = view->BarLabels();
      ASSERT_FALSE(labels.empty());
      // The least gap is the width of a space in the labels' own font, so it follows the font in
      // use and is no fixed number of pixels.
      const double blank =
          QFontMetricsF(labels[0].Item->font()).horizontalAdvance(QLatin1Char(' '));
      // Each label's rectangle is in its own coordinates; mapped to the scene, two labels can be
      // compared with each other.
      const auto sceneRect = [](const QGraphicsSimpleTextItem* item) {
        return item->mapToScene(item->boundingRect()).boundingRect();
      };
      for (std::size_t a = 0; a < labels.size(); ++a) {
        const QRectF p = sceneRect(labels[a].Item);
        const std::string text = labels[a].Item->text().toStdString();
        EXPECT_TRUE(view->Chart()->plotArea().contains(p)) << where << ": " << text;
        const QPointF bar = view->BarPoint(labels[a].Series, labels[a].Case, 0);
        EXPECT_TRUE(p.left() < bar.x() && p.right() > bar.x()) << where << ": " << text;
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
          const QRectF q = sceneRect(labels[b].Item);
          // The gap between the facing edges, whichever label is on the left; it is negative when
          // they overlap. Labels from 10 to 30 and from 35 to 55 give max(5, -45) = 5; from 10 to
          // 30 and from 25 to 45 give max(-5, -35) = -5. The next line does the same for the
          // height.
          const double sideways = std::max(q.left() - p.right(), p.left() - q.right());
          const double upright = std::max(q.top() - p.bottom(), p.top() - q.bottom());
          // One direction is enough: labels at different heights may share the same columns. The
          // 0.01 absorbs rounding in the measured widths.
          EXPECT_TRUE(sideways >= blank - 0.01 || upright >= 1)
              << where << ": \"" << text << "\" at " << p.left() << ", " << p.top() << " and \""
              << labels[b].Item->text().toStdString() << "\" at " << q.left() << ", " << q.top()
              << ", " << sideways << " apart";
        }
      }
    }
  }
}

TEST_F(ReportWindows, TheSummaryReplacesThePreviousOneAndItsFilesGoWithTheWindow) {
  auto window = std::make_unique<frmResOutAnt>(wall_, results_, Services());
  window->show();
  window->PrintSummary();
  ASSERT_EQ(system_.started.size(), 1u);
  EXPECT_EQ(system_.started[0].Program, exeFolder_ + "/Paxolet");
  // The names are copied now because the second PrintSummary replaces what Files() returns, and
  // the first summary's files could no longer be looked up.
  const std::vector<std::string> first = All(window->Files());
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(StartedFile(0), window->Files().PrintFiles.front());
  EXPECT_FALSE(ReadText(StartedFile(0)).empty()) << "the summary is written";

  window->PrintSummary();
  ASSERT_EQ(system_.started.size(), 2u);
  for (const std::string& f : first) EXPECT_FALSE(Exists(f)) << f << ": the first summary's";
  const std::vector<std::string> second = All(window->Files());
  for (const std::string& f : second) EXPECT_TRUE(Exists(f)) << f;

  // The window object lives on after close(), so the files must go at closing and not only with
  // the destructor. Closing also stores the window's placement, checked through the key Top.
  window->close();
  for (const std::string& f : second) EXPECT_FALSE(Exists(f)) << f << ": deleted at closing";
  EXPECT_NE(CPrivateProfile::GetValueString(Ini(), "ResOutAnt", "Top"), "");
  EXPECT_TRUE(messages_.shown.empty());
}

// The viewer names what it shows after the design and the report: its window title and the PDF
// it suggests beside the design, as the main window passes the design's file to the windows.
TEST_F(ReportWindows, TheViewerIsTitledAfterTheDesignAndWhatItShows) {
  const std::string design = Wall("擁壁A.kvx");
  SaveDesign(design, Confirmed(wall_));
  Start();
  OpenThroughDialog(design);
  // Runs on each window as it is shown. The print menu gets its chapters ticked first, since a
  // press of cmdPreview with none ticked starts no viewer; the results window has the same button
  // name but no ticks.
  windows_.act = [](QDialog& window) {
    if (window.objectName() == "frmMenuPrint") {
      QTest::mouseClick(window.findChild<QPushButton*>("cmdCheck(0)"), Qt::LeftButton);
    }
    QTest::mouseClick(window.findChild<QPushButton*>("cmdPreview"), Qt::LeftButton);
  };
  Window().RunMenuCommand("MenuPrint");
  Window().RunMenuCommand("InpKekka");
  ASSERT_EQ(system_.started.size(), 2u);
  // The arguments are one leading argument, the options, "--" and the print file. The first one
  // and the last two are cut off, so that only the options are compared.
  const auto names = [&](std::size_t i) {
    const std::vector<std::string>& a = system_.started[i].Arguments;
    EXPECT_EQ(a.end()[-2], "--") << "the print file after the options";
    return std::vector<std::string>(a.begin() + 1, a.end() - 2);
  };
  // The window is named after the file, the PDF after the design's 件名.
  const std::string subject = "/PDFTITLE=" + wall_.Jyoken.Title;
  // For 擁壁A.kvx the title keeps the extension, while the PDF name drops it, adds _計算書.pdf and
  // stays in the design's own folder.
  EXPECT_EQ(names(0), (std::vector<std::string>{"/TITLE=擁壁A.kvx - 計算書",
                                                "/PDFNAME=" + Wall("擁壁A_計算書.pdf"), subject}));
  EXPECT_EQ(names(1),
            (std::vector<std::string>{"/TITLE=擁壁A.kvx - 結果一覧",
                                      "/PDFNAME=" + Wall("擁壁A_結果一覧.pdf"), subject}));
  EXPECT_EQ(system_.waited, (std::vector<bool>{false, false})) << "the viewer is never waited for";

  // A design without a file: 無題 takes the place of the name and the PDF goes to the Untitled()
  // folder. The subject is the same as before, since it comes from the design's own title and not
  // from a file name.
  frmResOutAnt untitled(wall_, results_, Services());
  untitled.PrintSummary();
  ASSERT_EQ(system_.started.size(), 3u);
  EXPECT_EQ(names(2),
            (std::vector<std::string>{"/TITLE=無題 - 結果一覧",
                                      "/PDFNAME=" + Untitled() + "/無題_結果一覧.pdf", subject}));
}

TEST_F(ReportWindows, ASummaryThatCannotBeWrittenSaysSoAndStartsNothing) {
  // Without the report template the summary cannot be generated. The message has the same form as
  // one chapter's line in the print menu's list of failures.
  std::filesystem::remove(exeFolder_ + "/Kelvadoran.FMT");
  frmResOutAnt window(wall_, results_, Services());
  window.PrintSummary();
  EXPECT_TRUE(system_.started.empty());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(messages_.shown[0].title, "Brenholt");
  EXPECT_EQ(messages_.shown[0].text, "\n･『結果一覧』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
}

// The number in the box's name is the chapter's number in the menu, which is also its key in the
// settings file.
QCheckBox* Box(QDialog& menu, int i) {
  return menu.findChild<QCheckBox*>(QStringLiteral("chkPrintItem(%1)").arg(i));
}

// The checked states are stored as 1 and 0 in menu order, so a whole menu can be compared with one
// list.
std::vector<int> Ticks(QDialog& menu) {
  std::vector<int> ticks;
  for (int i = 0; i < 5; ++i) ticks.push_back(Box(menu, i)->isChecked());
  return ticks;
}

TEST_F(ReportWindows, ThePrintMenuWritesEveryChapterAndOffersOnlyThoseTheDesignHas) {
  // Each tick is stored as set beforehand, so the cleared box 2 can only come from the design
  // having no key, not from the settings.
  for (int i = 0; i < 5; ++i)
    CPrivateProfile::SetValueString(Ini(), "MenuPrint", std::to_string(i), "1");
  ASSERT_TRUE(CalculateWithoutKey());
  frmMenuPrint menu(noKey_, noKeyResults_, Services());
  for (const ShownMessage& m : messages_.shown) ADD_FAILURE() << m.text;
  EXPECT_EQ(Ticks(menu), (std::vector<int>{1, 1, 0, 1, 1})) << "no key: its box cleared";
  EXPECT_FALSE(Box(menu, 2)->isEnabled());
  EXPECT_TRUE(menu.findChild<QPushButton*>("cmdPreview")->isEnabled());
  const whole_report::WholeReport& report = menu.Report();
  using whole_report::Chapter;
  EXPECT_EQ(ReadText(report.ChapterFiles[Chapter::ShearKey]), "")
      << "the key chapter is left empty";
  for (Chapter c :
       {Chapter::DesignConditions, Chapter::Stability, Chapter::Stem, Chapter::ToeSlab}) {
    EXPECT_FALSE(ReadText(report.ChapterFiles[c]).empty()) << whole_report::ChapterName(c);
  }
}

// The ticks are kept in the settings file under each chapter's number in the menu (0 設計条件 …
// 4 つま先版の設計), the keys they are read back from: a moved key would tick another chapter.
TEST_F(ReportWindows, ThePrintMenuKeepsEachTickUnderItsChapterNumber) {
  {
    frmMenuPrint menu(wall_, results_, Services());
    // Clears the boxes first, so the outcome does not depend on how a fresh menu is ticked. The
    // ticks are written when the menu is dismissed, even by reject().
    menu.CheckButton(1);
    Box(menu, 1)->setChecked(true);
    Box(menu, 3)->setChecked(true);
    menu.reject();
  }
  // Cleared boxes must be written as "0" too. If only the set ones were stored, an older "1" would
  // come back at the next opening.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "MenuPrint", std::to_string(i)),
              i == 1 || i == 3 ? "1" : "0")
        << "key " << i;
  }
  frmMenuPrint again(wall_, results_, Services());
  EXPECT_EQ(Ticks(again), (std::vector<int>{0, 1, 0, 1, 0}));
}

TEST_F(ReportWindows, TheReportAndTheSummaryStartAtTheChapterNumberTheNumberingDialogSet) {
  // Section "Chapter" as the numbering dialog stores it: chapters "n." from Init = 4.
  CPrivateProfile::SetValueString(Ini(), "Chapter", "Method", "2");
  CPrivateProfile::SetValueString(Ini(), "Chapter", "Style1", "1");
  CPrivateProfile::SetValueString(Ini(), "Chapter", "Init", "4");
  // A prefix test: rfind from position 0 can match only at the start. The file is decoded first
  // because the headings are stored in code page 932.
  const auto starts = [](const std::string& file, const std::string& heading) {
    return cp932::Decode(ReadText(file)).rfind(heading, 0) == 0;
  };
  frmMenuPrint menu(wall_, results_, Services());
  // "?R1" marks a heading of level 1 and the number follows at once, so "?R14." is chapter 4, not
  // 14.
  EXPECT_TRUE(starts(menu.Report().ChapterFiles[whole_report::Chapter::DesignConditions],
                     "?R14. 設計条件"));
  frmResOutAnt window(wall_, results_, Services());
  window.PrintSummary();
  ASSERT_EQ(system_.started.size(), 1u);
  EXPECT_TRUE(starts(StartedFile(0), "?R14. 結果一覧"));
}

// The headings of levels 1 and 2 the design conditions' chapter prints, in order.
std::vector<std::string> ChapterAndSectionHeadings(const std::string& chapterFile) {
  std::vector<std::string> headings;
  std::istringstream lines(cp932::Decode(ReadText(chapterFile)));
  for (std::string line; std::getline(lines, line);) {
    // getline leaves the carriage return of a CR LF line end, and with it no heading would equal
    // the expected text.
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with("?R1") || line.starts_with("?R2")) headings.push_back(line);
  }
  return headings;
}

// A new user chooses "(章)．(節)…" in 連番条件設定 on a fresh settings file and presses OK without
// visiting the style tab; and a settings file that stored the method without styles ("0"). Every
// level the method numbers gets its number: the chapter "1.", its first section "1.1", never "1."
// twice.
TEST_F(ReportWindows, ANumberingMethodChosenInTheDialogNumbersEveryLevelItJoins) {
  Start();
  // Called while the dialog is open. A failed ASSERT in here leaves only this callback; the test
  // itself goes on after PressMenuButton.
  inputDialogs_.act = [](InputDialog& dialog) {
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("TabStrip1"));
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("optMethod(3)")),
                      Qt::LeftButton);
    tabs->setCurrentIndex(1);
    for (int level = 0; level < 4; ++level) {
      const auto* list = dialog.findChild<QComboBox*>(QStringLiteral("cboStyle(%1)").arg(level));
      EXPECT_FALSE(list->currentText().isEmpty()) << "the list shows the style in force " << level;
    }
  };
  Window().PressMenuButton(12);
  ASSERT_TRUE(inputDialogs_.shown.back().accepted);
  for (const char* key : {"Method", "Style1", "Style2", "Style3", "Style4"}) {
    EXPECT_NE(CPrivateProfile::GetValueLong(Ini(), "Chapter", key), 0) << key;
  }
  // After the level marks "?R1" and "?R2" come the numbers "1." and "1.1". A level without a style
  // would lose its part of the joined number.
  const std::vector<std::string> want = {"?R11. 設計条件", "?R21.1 形状寸法"};
  {
    frmMenuPrint menu(wall_, results_, Services());
    const std::vector<std::string> headings = ChapterAndSectionHeadings(
        menu.Report().ChapterFiles[whole_report::Chapter::DesignConditions]);
    ASSERT_GE(headings.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(headings.begin(), headings.begin() + 2), want);
  }

  // Only the styles are reset; the method chosen in the dialog stays stored. The report is written
  // when a menu opens, so a new menu is needed to see the change, and it must give the same
  // headings.
  for (const char* key : {"Style1", "Style2", "Style3", "Style4"}) {
    CPrivateProfile::SetValueString(Ini(), "Chapter", key, "0");
  }
  frmMenuPrint menu(wall_, results_, Services());
  const std::vector<std::string> headings = ChapterAndSectionHeadings(
      menu.Report().ChapterFiles[whole_report::Chapter::DesignConditions]);
  ASSERT_GE(headings.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(headings.begin(), headings.begin() + 2), want)
      << "a level stored without a style takes its default style";
}

TEST_F(ReportWindows, FailedChaptersAreListedInOneMessageAndNothingCanBePrinted) {
  // One missing template fails the five chapters at once. They share a single message with a line
  // each, and no further line about joining them.
  std::filesystem::remove(exeFolder_ + "/Kelvadoran.FMT");
  frmMenuPrint menu(wall_, results_, Services());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(messages_.shown[0].title, "Brenholt");
  EXPECT_EQ(messages_.shown[0].text,
            "\n･『設計条件』の印刷ﾌｧｲﾙ生成ｴﾗｰ\n･『安定計算』の印刷ﾌｧｲﾙ生成ｴﾗｰ"
            "\n･『突起の照査』の印刷ﾌｧｲﾙ生成ｴﾗｰ\n･『たて壁の設計』の印刷ﾌｧｲﾙ生成ｴﾗｰ"
            "\n･『つま先版の設計』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
  EXPECT_FALSE(menu.findChild<QPushButton*>("cmdPreview")->isEnabled());
}

TEST_F(ReportWindows, AJoinThatFailsIsSaidAtOnceAndNothingCanBePrinted) {
  // The disk fills just as the chapters are joined: every chapter is whole, but the combined file
  // is not, and printing it would show an empty report.
  ReportWindowServices services = Services();
  // Replaces only the writing of the combined file: the chapters are expected not to fail. The
  // thrown text "disk full" does not appear in the message, which has its own wording.
  services.writePrintFile = [](const std::string&, const std::string&) {
    throw RunTimeError(kErrDiskFull, "disk full");
  };
  frmMenuPrint menu(wall_, results_, services);
  EXPECT_TRUE(menu.Report().FailedChapters.empty());
  ASSERT_EQ(messages_.shown.size(), 1u) << "said while the menu opens, not at the first print";
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(messages_.shown[0].text,
            "\n･各章をまとめた印刷ﾌｧｲﾙの生成ｴﾗｰ：印刷ﾌｧｲﾙを書き込めません。");
  EXPECT_FALSE(menu.findChild<QPushButton*>("cmdPreview")->isEnabled());
}

TEST_F(ReportWindows, TheReportIsWrittenInTheRunsOwnFolderMadeAnewWhenItWentMeanwhile) {
  ScratchFolder temp(std::filesystem::temp_directory_path());
  // Declared before run, so it is destroyed after it: TMPDIR, which a run folder points at itself,
  // is put back once that folder's object is gone.
  const ScopedEnv tmpdir("TMPDIR", temp.Path().c_str());
  RunTemporaryFolder run("Brenholt", {temp.Path()});
  std::filesystem::remove_all(run.Path());  // a cleaner of temporary files took it
  ReportWindowServices services = Services();
  services.runFolder = &run;
  frmMenuPrint menu(wall_, results_, services);
  EXPECT_TRUE(messages_.shown.empty()) << messages_.shown[0].text;
  EXPECT_TRUE(menu.findChild<QPushButton*>("cmdPreview")->isEnabled());
  const std::vector<std::string> files = All(menu.Report().Files);
  ASSERT_GE(files.size(), 6u);
  for (const std::string& f : files) {
    // run.Path() is asked after the menu has opened, since the folder made anew need not have the
    // old name.
    EXPECT_EQ(std::filesystem::path(f).parent_path().string(), run.Path());
  }
}

TEST_F(ReportWindows, WhereNoFolderForTheReportCanBeHadOneMessageSaysWhichAndWhy) {
  ScratchFolder temp(std::filesystem::temp_directory_path());
  const ScopedEnv tmpdir("TMPDIR", temp.Path().c_str());
  WriteText(temp.In("file"), "");
  RunTemporaryFolder run("Brenholt", {temp.In("file/tmp")});  // below a file: never a folder
  ReportWindowServices services = Services();
  services.runFolder = &run;
  // Both windows must give this same text: the folder tried, then the system's reason. ENOTDIR
  // arises because "file" in the middle of the path is a plain file.
  const std::string expected = "\n計算書の一時ﾌｧｲﾙを作成するﾌｫﾙﾀﾞを用意できません。\n･" +
                               temp.In("file/tmp") + "：" + std::strerror(ENOTDIR);
  frmMenuPrint menu(wall_, results_, services);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(messages_.shown[0].text, expected);
  EXPECT_FALSE(menu.findChild<QPushButton*>("cmdPreview")->isEnabled());
  EXPECT_TRUE(All(menu.Report().Files).empty());

  frmResOutAnt window(wall_, results_, services);
  window.PrintSummary();
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[1].text, expected);
  EXPECT_TRUE(system_.started.empty());
}

TEST_F(ReportWindows, PrintFilesThatCannotBeMadeAreSaidOnceWithTheFolderAndWhy) {
  // Five chapter lines and a join blamed on the first chapter said nothing of the cause.
  const ScopedEnv noTemp("TMPDIR", "/nonexistent-brenholt-folder");
  const std::string expected =
      std::string("\n･一時ﾌｫﾙﾀﾞに印刷ﾌｧｲﾙを作成できません：/nonexistent-brenholt-folder: ") +
      std::strerror(ENOENT);
  // No run folder is passed, so the files go straight to the folder TMPDIR names. The cause is
  // said once for the whole report and replaces the line for each chapter.
  frmMenuPrint menu(wall_, results_, Services());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, expected);
  EXPECT_FALSE(menu.findChild<QPushButton*>("cmdPreview")->isEnabled());
  frmResOutAnt window(wall_, results_, Services());
  window.PrintSummary();
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[1].text, expected);
  EXPECT_TRUE(system_.started.empty());
}

TEST_F(ReportWindows, AViewerThatCannotBeStartedIsSaidWithWhereItWasLookedFor) {
  // The program's own start, on a viewer missing and on one that may not be run: both windows
  // said nothing, as if the report were shown.
  QtSystem system;
  // Built by hand because Services() would pass system_, while this test needs the start that
  // QtSystem really attempts.
  const ReportWindowServices services{
      messages_, system, screen_.Metrics(), StartUpPaths(exeFolder_, "Brenholt"), "", Untitled()};
  const std::string viewer = exeFolder_ + "/Paxolet";
  const struct {
    bool present;
    const char* reason;
  } cases[] = {
      {false, "このﾌｧｲﾙがありません。"},
      {true, "このﾌｧｲﾙには実行が許可されていません。"},
  };
  // The order of the cases matters: the second turn creates the viewer file, which stays, so the
  // case without it has to come first.
  for (const auto& c : cases) {
    if (c.present) {
      WriteText(viewer, "#!/bin/sh\n");
      std::filesystem::permissions(
          viewer, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // The messages pile up over the turns. Cleared here, each turn counts exactly two: the menu's
    // first, then the results window's, with the same text under different titles.
    messages_.shown.clear();
    const std::string expected =
        "印刷ﾌﾟﾚﾋﾞｭｰ（Paxolet）を起動できませんでした。\n" + viewer + "\n" + c.reason;
    frmMenuPrint menu(wall_, results_, services);
    menu.CheckButton(0);
    menu.Preview();
    frmResOutAnt window(wall_, results_, services);
    window.PrintSummary();
    ASSERT_EQ(messages_.shown.size(), 2u) << c.reason;
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(messages_.shown[0].title, "検討結果の印刷");
    EXPECT_EQ(messages_.shown[0].text, expected);
    EXPECT_EQ(messages_.shown[1].title, "Brenholt");
    EXPECT_EQ(messages_.shown[1].text, expected);
  }
}

TEST_F(ReportWindows, TheSelectionButtonsTickClearAndInvertTheEnabledBoxes) {
  ASSERT_TRUE(CalculateWithoutKey());
  frmMenuPrint menu(noKey_, noKeyResults_, Services());
  menu.CheckButton(0);
  EXPECT_EQ(Ticks(menu), (std::vector<int>{1, 1, 0, 1, 1})) << "a disabled box stays cleared";
  Box(menu, 1)->setChecked(false);
  // Before this press the boxes are 1, 0, 0, 1, 1. Inverting the enabled ones gives 0, 1, 0, 0, 0,
  // and box 2, which is disabled, still reads as cleared.
  menu.CheckButton(2);
  EXPECT_EQ(Ticks(menu), (std::vector<int>{0, 1, 0, 0, 0})) << "inverted, the disabled box too";
  menu.CheckButton(7);
  EXPECT_EQ(Ticks(menu), (std::vector<int>{0, 1, 0, 0, 0})) << "an unknown button does nothing";
  menu.CheckButton(1);
  EXPECT_EQ(Ticks(menu), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(ReportWindows, PrintingJoinsTheTickedChaptersAndStartsTheViewerAtEachPress) {
  frmMenuPrint menu(wall_, results_, Services());
  menu.CheckButton(1);
  menu.Preview();
  EXPECT_TRUE(system_.started.empty());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "検討結果の印刷");
  EXPECT_EQ(messages_.shown[0].text, "印刷項目はひとつ以上選択して下さい。");

  // Held by reference, so the file names and contents read after each press are the current ones.
  const whole_report::WholeReport& report = menu.Report();
  Box(menu, 1)->setChecked(true);
  Box(menu, 3)->setChecked(true);
  menu.Preview();
  ASSERT_EQ(system_.started.size(), 1u);
  EXPECT_EQ(StartedFile(0), report.CombinedFile);
  EXPECT_EQ(ReadText(report.CombinedFile),
            ReadText(report.ChapterFiles[whole_report::Chapter::Stability]) + "\f" +
                ReadText(report.ChapterFiles[whole_report::Chapter::Stem]))
      << "one form feed between two chapters, none before or after";

  Box(menu, 3)->setChecked(false);
  menu.Preview();
  ASSERT_EQ(system_.started.size(), 2u);
  EXPECT_EQ(ReadText(report.CombinedFile),
            ReadText(report.ChapterFiles[whole_report::Chapter::Stability]))
      << "the combined file is rebuilt at each press";
}

TEST_F(ReportWindows, ClosingThePrintMenuKeepsTheTicksAndDeletesTheReport) {
  auto menu = std::make_unique<frmMenuPrint>(wall_, results_, Services());
  menu->show();
  menu->CheckButton(0);
  Box(*menu, 4)->setChecked(false);
  const std::vector<std::string> files = All(menu->Report().Files);
  ASSERT_GE(files.size(), 6u) << "five chapters, the combined file and the figures";
  // Set up after the ticks are changed, so that only the writes made by closing are counted.
  // Without the check on the next line, a watch that failed to start would be mistaken for a wrong
  // number of writes.
  SettingsWrites writes(Ini());
  ASSERT_TRUE(writes.Watching());
  menu->close();
  // Five ticks and the placement, written once (each value a write of its own took 5–10 ms).
  EXPECT_EQ(writes.Count(), 1);
  for (const std::string& f : files) EXPECT_FALSE(Exists(f)) << f;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(CPrivateProfile::GetValueString(Ini(), "MenuPrint", std::to_string(i)),
              i == 4 ? "0" : "1")
        << i;
  }
  EXPECT_NE(CPrivateProfile::GetValueString(Ini(), "MenuPrint", "Top"), "");
}

TEST_F(ReportWindows, TheCalculationButtonsOpenTheResultsWindowAndThePrintMenu) {
  const std::string path = Wall("wall.kvx");
  SaveDesign(path, Confirmed(wall_));
  Start();
  OpenThroughDialog(path);
  Window().PressMenuButton(10);
  Window().PressMenuButton(11);
  ASSERT_EQ(windows_.shown.size(), 2u);
  EXPECT_EQ(windows_.shown[0].name, "frmResOutAnt");
  EXPECT_EQ(windows_.shown[1].name, "frmMenuPrint");
  // ownerEnabled is the main window's state recorded while the results window was shown; the line
  // after it checks that the main window can be used again once both have closed.
  EXPECT_FALSE(windows_.shown[0].ownerEnabled) << "the main window waits, disabled";
  EXPECT_TRUE(Window().isEnabled());
}

}  // namespace
