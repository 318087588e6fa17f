// The file dialog: the filter list as QFileDialog takes it, what Show hands back on confirm and on
// cancel, and real QFileDialog runs (accepted from a timer): one lists and returns an upper-case
// name and appends the default extension to a name typed without one, one opens at a size where
// every column of the file list reads whole, one suggests and takes names holding double quotes.
#include "ui/shell/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/shell/shell_fakes.h"
#include "ui/toolkit/toolkit_translation.h"

namespace {

constexpr char kInputFilter[] = "入力ﾃﾞｰﾀ(*.kvx)|*.kvx";

// Whether QFileDialog's filter would list name: it matches the patterns in the filter's last
// bracket pair as wildcards, case-sensitively on this system.
bool Lists(const std::string& qtFilter, const QString& name) {
  const QString f = QString::fromStdString(qtFilter);
  const QString patterns = f.mid(f.lastIndexOf('(') + 1).chopped(1);
  for (const QString& p : patterns.split(' ', Qt::SkipEmptyParts)) {
    if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(p))
            .match(name)
            .hasMatch()) {
      return true;
    }
  }
  return false;
}

TEST(QtNameFilters, TurnsPairsIntoFiltersWhosePatternsMatchEitherCase) {
  const std::vector<std::string> input = QtNameFilters(kInputFilter);
  ASSERT_EQ(input.size(), 1u);
  const struct {
    const char* name;
    bool listed;
    const char* catches;
  } cases[] = {
      {"wall.kvx", true, "the lower-case name the program writes"},
      {"WALL.KVX", true, "a name copied from a system that writes upper case was hidden"},
      {"Wall.Kvx", true, "mixed case"},
      {"wall.kv", false, "a shorter extension"},
      {"wall.txt", false, "another extension"},
  };
  for (const auto& c : cases) EXPECT_EQ(Lists(input[0], c.name), c.listed) << c.catches;

  EXPECT_TRUE(QtNameFilters("").empty()) << "no filter: every file is listed";
  const std::vector<std::string> two = QtNameFilters("A|*.a|B|*.b;*.c|");
  ASSERT_EQ(two.size(), 2u) << "a trailing bar adds no pair";
  EXPECT_EQ(two[0], "A (*.[aA])");
  EXPECT_EQ(two[1], "B (*.[bB] *.[cC])");
}

TEST(CFileDialog, ConfirmedNameFillsFileNameAndTitleAndCancelKeepsThem) {
  ScriptedFileDialogs platform;
  platform.choices = {std::string("/data/walls/擁壁 A&B.kvx"), std::nullopt};
  CFileDialog dialog(platform);
  dialog.FileName = "/data/old.kvx";
  dialog.FileTitle = "old.kvx";

  ASSERT_TRUE(dialog.Show(false));
  EXPECT_EQ(dialog.FileName, "/data/walls/擁壁 A&B.kvx");
  EXPECT_EQ(dialog.FileTitle, "擁壁 A&B.kvx");

  EXPECT_FALSE(dialog.Show(true));
  EXPECT_EQ(dialog.FileName, "/data/walls/擁壁 A&B.kvx") << "a cancel leaves the name as it was";
  EXPECT_EQ(dialog.FileTitle, "擁壁 A&B.kvx");
  ASSERT_EQ(platform.shown.size(), 2u);
  EXPECT_FALSE(platform.shown[0].open);
  EXPECT_TRUE(platform.shown[1].open);
}

// Runs one real QFileDialog: when it is up, checks its filter list, types name and accepts it.
class RealFileDialog : public ::testing::Test {
 protected:
  bool RunAccepting(CFileDialog& dialog, bool open, const QString& name, QString& filterShown) {
    QTimer::singleShot(0, [&] {
      auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!qt) return;
      if (auto* combo = qt->findChild<QComboBox*>("fileTypeCombo"))
        filterShown = combo->currentText();
      qt->findChild<QLineEdit*>("fileNameEdit")->setText(name);
      QMetaObject::invokeMethod(qt, "accept");
    });
    return dialog.Show(open);
  }
  ScratchFolder folder_;
};

TEST_F(RealFileDialog, OpensAnUpperCaseNameAndSavesWithTheDefaultExtension) {
  WriteText(folder_.In("WALL.KVX"), "x");
  QtFileDialogs platform;
  CFileDialog open(platform);
  open.Filter = kInputFilter;
  open.FilterIndex = 1;
  open.Flags = kOpenFileFlags;
  open.DefaultExt = ".kvx";
  open.InitialDir = folder_.Path();
  QString filterShown;
  ASSERT_TRUE(RunAccepting(open, true, "WALL.KVX", filterShown));
  EXPECT_EQ(open.FileName, folder_.In("WALL.KVX"));
  EXPECT_EQ(open.FileTitle, "WALL.KVX");
  EXPECT_EQ(filterShown.toStdString(), "入力ﾃﾞｰﾀ(*.kvx)") << "the list shows the filter as written";

  CFileDialog save(platform);
  save.Filter = kInputFilter;
  save.Flags = kSaveFileFlags;
  save.DefaultExt = ".kvx";
  save.FileName = folder_.In("new");
  ASSERT_TRUE(RunAccepting(save, false, "new", filterShown));
  EXPECT_EQ(save.FileName, folder_.In("new.kvx"));
}

// The size, type and date of each file are shown whole, and the names of ordinary length too:
// nothing is cut to "773…tes" or "12 Dec…".
TEST_F(RealFileDialog, OpensWithEveryColumnOfTheFileListWhole) {
  WriteText(folder_.In("wall.kvx"), std::string(773, 'x'));
  WriteText(folder_.In("擁壁_第2工区_北側_標準断面_2024年度設計.kvx"), std::string(1234567, 'x'));
  QtFileDialogs platform;
  CFileDialog open(platform);
  open.Filter = kInputFilter;
  open.Flags = kOpenFileFlags;
  open.InitialDir = folder_.Path();
  std::vector<std::string> cut;
  int rows = 0;
  QTimer::singleShot(0, [&] {
    auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!qt) return;
    const auto close = qScopeGuard([qt] { QMetaObject::invokeMethod(qt, "reject"); });
    auto* list = qt->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list) {
      const QModelIndex root = list->rootIndex();
      // The file system model lists the folder in the background.
      if (!QTest::qWaitFor([&] { return list->model()->rowCount(root) == 2; }, 5000)) return;
      QApplication::processEvents();
      const QFontMetrics metrics(list->font());
      rows = list->model()->rowCount(root);
      for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < list->header()->count(); ++column) {
          const QString text = list->model()->index(row, column, root).data().toString();
          // The name column holds an icon before the text as well.
          const int needed =
              metrics.horizontalAdvance(text) + (column == 0 ? list->iconSize().width() + 8 : 0);
          if (list->columnWidth(column) < needed) cut.push_back(text.toStdString());
        }
      }
    }
  });
  EXPECT_FALSE(open.Show(true));
  EXPECT_EQ(rows, 2);
  EXPECT_TRUE(cut.empty()) << cut.front();
}

// The program is Japanese throughout, its file list too, whatever language the system runs in:
// the toolkit writes sizes and dates in the system's ("811 bytes", "13 Dec 2026" under a C or
// English one) and file types in its default language, which the program makes Japanese.
TEST_F(RealFileDialog, TheFileListWritesSizesDatesAndTypesInJapanese) {
  const QLocale before;
  UseJapaneseLocale();
  const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
  const struct {
    std::string name;
    std::size_t bytes;
    const char* size;
  } files[] = {
      {"wall1.kvx", 811, "811 バイト"},
      {"wall2.txt", 1023, "1,023 バイト"},
      // 3,500 / 1,024 = 3.418 KB; 1,234,567 / 1,024² = 1.177 MB.
      {"wall3.kvx", 3500, "3.4 KB"},
      {"wall4.kvx", 1234567, "1.2 MB"},
  };
  const QDateTime modified(QDate(2026, 12, 13), QTime(10, 5));
  for (const auto& f : files) {
    WriteText(folder_.In(f.name), std::string(f.bytes, 'x'));
    QFile file(QString::fromStdString(folder_.In(f.name)));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  }
  // The type of a text file as the system's file types name it in Japanese.
  const QString textType = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
  QtFileDialogs platform;
  CFileDialog open(platform);
  open.Filter = "すべて(*.*)|*.*";
  open.Flags = kOpenFileFlags;
  open.InitialDir = folder_.Path();
  std::map<std::string, std::vector<std::string>> shown;  // name: size, type, date
  QTimer::singleShot(0, [&] {
    auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!qt) return;
    const auto close = qScopeGuard([qt] { QMetaObject::invokeMethod(qt, "reject"); });
    auto* list = qt->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list) return;
    const QModelIndex root = list->rootIndex();
    // The file system model lists the folder, and finds the types, in the background.
    const auto row = [&](int r, int column) {
      return list->model()->index(r, column, root).data().toString().toStdString();
    };
    const bool listed = QTest::qWaitFor(
        [&] {
          const int rows = list->model()->rowCount(root);
          if (rows != static_cast<int>(std::size(files))) return false;
          for (int r = 0; r < rows; ++r) {
            if (row(r, 2).empty()) return false;
          }
          return true;
        },
        5000);
    if (!listed) return;
    for (int r = 0; r < list->model()->rowCount(root); ++r) {
      shown[row(r, 0)] = {row(r, 1), row(r, 2), row(r, 3)};
    }
    const QString grabbed = QDir::temp().filePath(QStringLiteral("brenholt_file_dialog.png"));
    qt->grab().save(grabbed);
  });
  EXPECT_FALSE(open.Show(true));
  ASSERT_EQ(shown.size(), std::size(files));
  for (const auto& f : files) {
    const std::vector<std::string>& columns = shown[f.name];
    ASSERT_EQ(columns.size(), 3u) << f.name;
    EXPECT_EQ(columns[0], f.size) << f.name;
    EXPECT_EQ(columns[2], "2026/12/13 10:05") << f.name;
  }
  EXPECT_EQ(shown["wall2.txt"][1], textType.toStdString());
  const bool typesInJapanese = textType != QStringLiteral("plain text document");
  EXPECT_TRUE(typesInJapanese) << "the system's file types name text/plain in Japanese";
}

}  // namespace

namespace {

// Accepts the dialog that is up with the text of its name box as it stands, or as typed when
// typed is given; a message box the dialog then shows is recorded and answered.
void AcceptWhenUp(QString& nameBox, std::vector<QString>& asked, QMessageBox::StandardButton answer,
                  const std::optional<QString>& typed = std::nullopt) {
  QTimer::singleShot(0, [&nameBox, &asked, answer, typed] {
    auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!qt) return;
    auto* box = qt->findChild<QLineEdit*>("fileNameEdit");
    nameBox = box->text();
    if (typed) {  // typed as the user does, the focus in the box
      QApplication::setActiveWindow(qt);
      box->setFocus();
      box->setText(*typed);
    }
    QTimer::singleShot(0, [&asked, answer] {
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        asked.push_back(m->text());
        m->button(answer)->click();
      }
    });
    QMetaObject::invokeMethod(qt, "accept");
  });
}

}  // namespace

// The toolkit reads a name holding double quotes as a list of quoted names: the design
// 擁壁 "A";$(echo x).kvx was saved as "A", and 擁壁 "wallA" 改訂.kvx replaced wallA.kvx. Suggested
// or typed, such a name is the one file it names.
TEST_F(RealFileDialog, ANameHoldingDoubleQuotesIsTheOneFileItNames) {
  const std::string quoted = "擁壁 \"A\";$(echo x).kvx";
  WriteText(folder_.In(quoted), "the design");
  WriteText(folder_.In("A.kvx"), "another design");
  WriteText(folder_.In("wallA.kvx"), "another design");
  QtFileDialogs platform;
  const auto saveDialog = [&](const std::string& name) {
    CFileDialog save(platform);
    save.Filter = kInputFilter;
    save.Flags = kSaveFileFlags;
    save.DefaultExt = ".kvx";
    save.FileName = name;
    return save;
  };

  CFileDialog suggested = saveDialog(folder_.In(quoted));
  QString nameBox;
  std::vector<QString> asked;
  AcceptWhenUp(nameBox, asked, QMessageBox::Yes);
  ASSERT_TRUE(suggested.Show(false));
  EXPECT_EQ(nameBox.toStdString(), quoted) << "suggested whole";
  EXPECT_EQ(suggested.FileName, folder_.In(quoted));
  EXPECT_EQ(suggested.FileTitle, quoted);
  ASSERT_EQ(asked.size(), 1u) << "the file exists: replacing it is asked";
  EXPECT_TRUE(asked[0].contains(QString::fromStdString(quoted))) << asked[0].toStdString();

  CFileDialog typed = saveDialog(folder_.In(quoted));
  asked.clear();
  AcceptWhenUp(nameBox, asked, QMessageBox::Yes, QStringLiteral("擁壁 \"wallA\" 改訂.kvx"));
  ASSERT_TRUE(typed.Show(false));
  EXPECT_EQ(typed.FileName, folder_.In("擁壁 \"wallA\" 改訂.kvx"));
  EXPECT_TRUE(asked.empty()) << "no question about wallA.kvx: " << asked.front().toStdString();

  CFileDialog withoutSuffix = saveDialog(folder_.In(quoted));
  AcceptWhenUp(nameBox, asked, QMessageBox::Yes, QStringLiteral("擁壁 \"B\""));
  ASSERT_TRUE(withoutSuffix.Show(false));
  EXPECT_EQ(withoutSuffix.FileName, folder_.In("擁壁 \"B\".kvx")) << "the default suffix added";

  CFileDialog open(platform);
  open.Filter = kInputFilter;
  open.Flags = kOpenFileFlags;
  open.InitialDir = folder_.Path();
  AcceptWhenUp(nameBox, asked, QMessageBox::Ok, QString::fromStdString(quoted));
  ASSERT_TRUE(open.Show(true));
  EXPECT_EQ(open.FileName, folder_.In(quoted));

  CFileDialog missing(platform);
  missing.Flags = kOpenFileFlags;
  missing.InitialDir = folder_.Path();
  asked.clear();
  QTimer::singleShot(500, [] {  // the dialog stays open after its message: the user gives up
    if (auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) qt->reject();
  });
  AcceptWhenUp(nameBox, asked, QMessageBox::Ok, QStringLiteral("擁壁 \"C\".kvx"));
  EXPECT_FALSE(missing.Show(true));
  ASSERT_EQ(asked.size(), 1u) << "a missing file is said to be missing";
  EXPECT_TRUE(asked[0].contains(QStringLiteral("擁壁 \"C\".kvx"))) << asked[0].toStdString();
  EXPECT_EQ(ReadText(folder_.In("wallA.kvx")), "another design");
}
