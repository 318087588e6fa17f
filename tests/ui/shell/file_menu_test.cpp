// The File menu: what each command leaves (design, file name and caption, changed flag, recent
// list, dialog folder) row by row, the tests before a read, the messages with their numbers, the
// recent-file commands, the question before unsaved work is replaced, and Save As's extension.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <functional>
#include <utility>

#include "tests/ui/shell/main_window_fixture.h"
#include "ui/shell/file_dialog.h"

namespace {

class FileMenu : public MainWindowTest {
 public:
  // A window whose current file is a.kvx (design "A"), with b.kvx and c.kvx also in the recent
  // list, nothing changed, and no message or dialog recorded yet.
  void SetUp() override {
    SaveDesign(Wall("c.kvx"), ConfirmedDesign("C"));
    SaveDesign(Wall("b.kvx"), ConfirmedDesign("B"));
    SaveDesign(Wall("a.kvx"), ConfirmedDesign("A"));
    WriteRecentFiles(Ini(), {Wall("b.kvx"), Wall("c.kvx"), "", ""});
    Start();
    OpenThroughDialog(Wall("a.kvx"));
    messages_.shown.clear();
    dialogs_.shown.clear();
  }
  RecentFiles Recent(const std::string& first, const std::string& second,
                     const std::string& third) {
    return {first.empty() ? "" : Wall(first), second.empty() ? "" : Wall(second),
            third.empty() ? "" : Wall(third), ""};
  }
  void ExpectMessages(const std::vector<std::string>& titles) {
    std::vector<std::string> shown;
    for (const ShownMessage& m : messages_.shown) shown.push_back(m.title);
    EXPECT_EQ(shown, titles);
  }
};

TEST_F(FileMenu, EachCommandLeavesTheStateOfItsRow) {
  const ShellState start = State();
  ASSERT_EQ(start.design.Jyoken.Title, "A");
  ASSERT_EQ(start.inputFile, Wall("a.kvx"));
  ASSERT_EQ(start.caption, "a.kvx - Brenholt");
  ASSERT_EQ(start.recent, Recent("a.kvx", "b.kvx", "c.kvx"));
  ASSERT_EQ(start.initDir, scratch_.In("walls"));
  SaveDesign(Wall("d.kvx"), ConfirmedDesign("D"));
  std::filesystem::create_directories(scratch_.In("other"));
  SaveDesign(scratch_.In("other/e.kvx"), ConfirmedDesign("E"));
  WriteText(Wall("short.kvx"), "TOVIMARK INPUT FILE FORMAT V1：x\r\n");

  struct Row {
    const char* name;
    const char* choice;  // the file dialog's answer under the scratch folder; "" cancels it
    MessageAnswer firstAnswer;
    void (*command)(frmMenuMain&);
    void (*expect)(ShellState&, const FileMenu&);  // start state → expected state
  };
  const Row rows[] = {
      {"New, OK: default design, untitled; recent list and folder unchanged", nullptr,
       MessageAnswer::Ok, [](frmMenuMain& w) { w.FileNew(); },
       [](ShellState& s, const FileMenu&) {
         s.design = InputDesign{};
         s.inputFile = "";
         s.caption = "Brenholt";
       }},
      {"New, Cancel: nothing", nullptr, MessageAnswer::Cancel, [](frmMenuMain& w) { w.FileNew(); },
       [](ShellState&, const FileMenu&) {}},
      {"Open, file read: its design and title, head of the list, its folder", "other/e.kvx",
       MessageAnswer::Ok, [](frmMenuMain& w) { w.FileOpen(); },
       [](ShellState& s, const FileMenu& t) {
         s.design = t.ReadDesign(t.scratch_.In("other/e.kvx"));
         s.inputFile = t.scratch_.In("other/e.kvx");
         s.caption = "e.kvx - Brenholt";
         s.recent = {s.inputFile, t.Wall("a.kvx"), t.Wall("b.kvx"), t.Wall("c.kvx")};
         s.initDir = t.scratch_.In("other");
       }},
      {"Open refused by its extension: everything kept, the folder of the current file",
       "other/e.txt", MessageAnswer::Ok, [](frmMenuMain& w) { w.FileOpen(); },
       [](ShellState&, const FileMenu&) {}},
      {"Open refused by its version (a short file): everything kept", "walls/short.kvx",
       MessageAnswer::Ok, [](frmMenuMain& w) { w.FileOpen(); },
       [](ShellState&, const FileMenu&) {}},
      {"Open cancelled: everything kept", "", MessageAnswer::Ok,
       [](frmMenuMain& w) { w.FileOpen(); }, [](ShellState&, const FileMenu&) {}},
      {"Save As written: new name and title, head of the list, its folder", "other/f.kvx",
       MessageAnswer::Ok, [](frmMenuMain& w) { w.FileSaveAs(); },
       [](ShellState& s, const FileMenu& t) {
         s.inputFile = t.scratch_.In("other/f.kvx");
         s.caption = "f.kvx - Brenholt";
         s.recent = {s.inputFile, t.Wall("a.kvx"), t.Wall("b.kvx"), t.Wall("c.kvx")};
         s.initDir = t.scratch_.In("other");
       }},
      {"Save As failed (no such folder): everything kept", "other/missing/g.kvx", MessageAnswer::Ok,
       [](frmMenuMain& w) { w.FileSaveAs(); }, [](ShellState&, const FileMenu&) {}},
      {"Save As cancelled: everything kept", "", MessageAnswer::Ok,
       [](frmMenuMain& w) { w.FileSaveAs(); }, [](ShellState&, const FileMenu&) {}},
      {"Save written: caption and folder kept, the file at the head", nullptr, MessageAnswer::Ok,
       [](frmMenuMain& w) { w.FileSave(); }, [](ShellState&, const FileMenu&) {}},
      {"recent file read: its design, its name, the list not reordered, its folder", nullptr,
       MessageAnswer::Ok, [](frmMenuMain& w) { w.OpenRecentFile(2); },
       [](ShellState& s, const FileMenu& t) {
         s.design = t.ReadDesign(t.Wall("c.kvx"));
         s.inputFile = t.Wall("c.kvx");
         s.caption = "c.kvx - Brenholt";
       }},
  };
  for (const Row& row : rows) {
    SetUp();  // back to a.kvx current and the list a, b, c
    if (row.choice) {
      dialogs_.choices.push_back(*row.choice ? std::optional(scratch_.In(row.choice))
                                             : std::nullopt);
    }
    messages_.answers = {row.firstAnswer};
    ShellState want = State();
    row.expect(want, *this);
    row.command(Window());
    EXPECT_EQ(State().design, want.design) << row.name;
    EXPECT_EQ(State().inputFile, want.inputFile) << row.name;
    EXPECT_EQ(State().caption, want.caption) << row.name;
    EXPECT_EQ(State().dataChanged, want.dataChanged) << row.name;
    EXPECT_EQ(State().recent, want.recent) << row.name;
    EXPECT_EQ(State().initDir, want.initDir) << row.name;
  }
}

TEST_F(FileMenu, SaveClearsTheChangedFlagOnlyWhenTheFileWasWritten) {
  SetChanged(true);
  EXPECT_TRUE(Window().FileSave());
  EXPECT_FALSE(Window().Session().Changed());
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_TRUE(dialogs_.shown.empty()) << "a titled design saves without a dialog";

  // A folder now stands where the file was: the write fails with its number and keeps the flag.
  SetChanged(true);
  std::filesystem::remove(Wall("a.kvx"));
  std::filesystem::create_directories(Wall("a.kvx"));
  EXPECT_FALSE(Window().FileSave());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(messages_.shown[0].title, "ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ");
  EXPECT_NE(messages_.shown[0].text.find("（ｴﾗｰｺｰﾄﾞ ： 75）\n\nﾌｧｲﾙ名：" + Wall("a.kvx") +
                                         "\n書き込みが許可されていないか，同じ名前のﾌｫﾙﾀﾞ"),
            std::string::npos)
      << messages_.shown[0].text;
  EXPECT_TRUE(Window().Session().Changed());
  EXPECT_EQ(Window().Session().InputFile(), Wall("a.kvx"));

  // Untitled: Save asks for a name; cancelled, nothing is saved and the flag stays.
  messages_.answers = {MessageAnswer::No};  // New's one question: discard the changes
  Window().FileNew();
  SetChanged(true);
  dialogs_.shown.clear();
  EXPECT_FALSE(Window().FileSave());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_FALSE(dialogs_.shown[0].open);
  EXPECT_TRUE(Window().Session().Changed());
}

// Whatever keeps a file from being read, one message says so, naming the file and what is wrong
// with it; the design, its file name and the caption stay as they were.
TEST_F(FileMenu, OpenReadsOnlyKvxFilesOfVersionOneAndSaysWhyOtherwise) {
  const std::string v110 = Wall("v110.kvx");
  SaveDesign(v110, ConfirmedDesign("1.10"));
  std::string bytes = ReadText(v110);
  bytes.replace(bytes.find("[1.00]"), 6, "[1.10]");
  WriteText(v110, bytes);
  const std::string blank = Wall("blank.kvx");
  bytes.replace(bytes.find("[1.10]"), 6, "[1.00 ]");
  WriteText(blank, bytes);
  for (const char* name : {"upper.KVX", "mixed.Kvx", "lower.kvx", "nodotkvx"}) {
    SaveDesign(Wall(name), ConfirmedDesign(name));
  }
  SaveDesign(Wall("design.kv"), ConfirmedDesign("kv"));
  SaveDesign(Wall("design.txt"), ConfirmedDesign("txt"));
  // Cut after 60 of its 105 lines: the embankment's xe, on line 61, is the first field missing.
  std::string truncated = ReadText(Wall("lower.kvx"));
  size_t cut = 0;
  for (int line = 0; line < 60; ++line) cut = truncated.find("\r\n", cut) + 2;
  truncated.resize(cut);
  WriteText(Wall("truncated.kvx"), truncated);
  WriteText(Wall("empty.kvx"), "");
  WriteText(Wall("large.kvx"), truncated);
  std::filesystem::resize_file(Wall("large.kvx"), 100'000'000);  // sparse: nothing is written
  WriteText(Wall("picture.kvx"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20));

  const struct {
    std::string path;
    const char* title;   // design title afterwards: read, or "A" kept
    std::string reason;  // the line saying what is wrong; "" when the file is read
    const char* number;  // the error number of the message
  } cases[] = {
      {Wall("upper.KVX"), "upper.KVX", "", ""},
      {Wall("mixed.Kvx"), "mixed.Kvx", "", ""},
      {Wall("lower.kvx"), "lower.kvx", "", ""},
      {Wall("nodotkvx"), "nodotkvx", "", ""},
      {Wall("design.kv"), "A", "ﾌｧｲﾙ名が .kvx で終わっていません（入力ﾃﾞｰﾀﾌｧｲﾙではありません）。",
       "0"},
      {Wall("design.txt"), "A", "ﾌｧｲﾙ名が .kvx で終わっていません（入力ﾃﾞｰﾀﾌｧｲﾙではありません）。",
       "0"},
      {v110, "A", "入力ﾃﾞｰﾀﾌｧｲﾙの書式（Ver.1.10）には現在対応しておりません。", "0"},
      {blank, "A", "入力ﾃﾞｰﾀﾌｧｲﾙの書式（Ver.1.00 ）には現在対応しておりません。", "0"},
      {Wall("missing.kvx"), "A", "ﾌｧｲﾙが見つかりません。", "0"},
      {Wall("picture.kvx"), "A",
       "入力ﾃﾞｰﾀﾌｧｲﾙではありません（1 行目に入力ﾃﾞｰﾀﾌｧｲﾙの見出しがありません）。", "0"},
      {Wall("empty.kvx"), "A", "ﾌｧｲﾙが空です（0 ﾊﾞｲﾄ）。", "0"},
      {Wall("large.kvx"), "A",
       "ﾌｧｲﾙが大きすぎます（100,000,000 ﾊﾞｲﾄ，上限 67,108,864 ﾊﾞｲﾄ）。"
       "入力ﾃﾞｰﾀﾌｧｲﾙではありません。",
       "0"},
      {Wall("truncated.kvx"), "A",
       "ﾌｧｲﾙが途中で終わっています（61 行目：「盛土形状」の上載荷重の載荷位置X（地震時）から後が"
       "ありません）。",
       "62"},
  };
  for (const auto& c : cases) {
    SetUp();
    OpenThroughDialog(c.path);
    EXPECT_EQ(Window().Session().Design().Jyoken.Title, c.title) << c.path;
    if (c.reason.empty()) {
      EXPECT_TRUE(messages_.shown.empty()) << c.path;
      continue;
    }
    ExpectMessages({"ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ"});
    ASSERT_EQ(messages_.shown.size(), 1u) << c.path;
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Critical);
    // A file refused before any read has no error number to show.
    const bool numbered = std::string(c.number) != "0";
    EXPECT_EQ(messages_.shown[0].text,
              "指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。" +
                  (numbered ? "（ｴﾗｰｺｰﾄﾞ ： " + std::string(c.number) + "）" : std::string()) +
                  "\n\nﾌｧｲﾙ名：" + c.path + "\n" + c.reason +
                  "\n\nお問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞ" + (numbered ? "およびｴﾗｰｺｰﾄﾞ" : "") +
                  "をお知らせください。");
    EXPECT_EQ(Window().Session().InputFile(), Wall("a.kvx")) << "the file name stays";
    EXPECT_EQ(ShownCaption(), "a.kvx - Brenholt") << "so does the caption";
  }
}

TEST_F(FileMenu, OpenAndSaveAsAskAsTheFileMenuDoes) {
  dialogs_.choices = {std::nullopt};
  Window().FileOpen();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  const ShownFileDialog& d = dialogs_.shown[0];
  EXPECT_TRUE(d.open);
  EXPECT_EQ(d.title, "ﾌｧｲﾙを開く...");
  EXPECT_EQ(d.defaultExt, ".kvx");
  EXPECT_EQ(d.filter, "入力ﾃﾞｰﾀ(*.kvx)|*.kvx");
  EXPECT_EQ(d.filterIndex, 1);
  EXPECT_EQ(d.flags, 6148);
  EXPECT_EQ(d.fileName, "");
  EXPECT_EQ(d.owner, &Window());

  dialogs_.choices = {std::nullopt};
  Window().FileSaveAs();
  EXPECT_FALSE(dialogs_.shown.back().open);
  EXPECT_EQ(dialogs_.shown.back().title, "ﾌｧｲﾙに名前を付けて保存...");
  EXPECT_EQ(dialogs_.shown.back().flags, 6150);
}

// Open and Save As start in the design's folder, else the last folder used (in this run or, from
// the settings file, an earlier one), else the home folder: never the folder the program was
// started from. Save As's name box holds the design's name.
TEST_F(FileMenu, FileDialogsStartWhereTheDesignIs) {
  const std::string home = scratch_.In("home");
  std::filesystem::create_directories(home);
  const ScopedEnv homeEnv("HOME", home.c_str());
  std::filesystem::create_directories(scratch_.In("other"));
  // Where the dialog started and the name it held, the dialog cancelled.
  const auto startOf = [this](const std::function<void()>& command) {
    dialogs_.choices = {std::nullopt};
    command();
    return std::pair(dialogs_.shown.back().initialDir, dialogs_.shown.back().fileName);
  };
  const auto open = [&] { return startOf([this] { Window().FileOpen(); }); };
  const auto saveAs = [&] { return startOf([this] { Window().FileSaveAs(); }); };
  const std::string walls = scratch_.In("walls");

  // Saved in walls, the last folder used is other: the design's folder wins.
  WriteInitDir(Ini(), scratch_.In("other"));
  EXPECT_EQ(open(), std::pair(walls, std::string())) << "saved design, Open";
  EXPECT_EQ(saveAs(), std::pair(walls, Wall("a.kvx"))) << "saved design, Save As";

  // Unsaved (New): the last folder used, this run's.
  messages_.answers = {MessageAnswer::Ok};
  Window().FileNew();
  EXPECT_EQ(open().first, walls) << "unsaved design, Open";
  EXPECT_EQ(saveAs(), std::pair(walls, Wall("無題.kvx"))) << "unsaved design, Save As";

  // A new run: the folder remembered by the last one, then the home folder.
  window_.reset();
  WriteInitDir(Ini(), scratch_.In("other"));
  Start();
  EXPECT_EQ(open().first, scratch_.In("other")) << "remembered from the last run";
  EXPECT_EQ(saveAs(), std::pair(scratch_.In("other"), scratch_.In("other/無題.kvx")));
  for (const char* remembered : {"", "gone"}) {
    window_.reset();
    WriteInitDir(Ini(), *remembered ? scratch_.In(remembered) : "");
    Start();
    EXPECT_EQ(open().first, home) << "remembered: '" << remembered << "'";
    EXPECT_EQ(saveAs(), std::pair(home, home + "/無題.kvx"));
  }
}

TEST_F(FileMenu, RecentFilesOpenWithoutReorderingAndStayWhenTheirFileIsGone) {
  OpenThroughDialog(Wall("c.kvx"));  // list c, a, b
  ASSERT_EQ(ReadRecentFiles(Ini()), Recent("c.kvx", "a.kvx", "b.kvx"));
  Window().OpenRecentFile(2);  // b, the last entry
  EXPECT_EQ(Window().Session().Design().Jyoken.Title, "B");
  EXPECT_EQ(ReadRecentFiles(Ini()), Recent("c.kvx", "a.kvx", "b.kvx"));

  std::filesystem::remove(Wall("a.kvx"));
  Window().OpenRecentFile(1);
  ExpectMessages({"ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ"});
  EXPECT_NE(messages_.shown[0].text.find(Wall("a.kvx") + "\nﾌｧｲﾙが見つかりません。"),
            std::string::npos);
  EXPECT_EQ(Window().Session().Design().Jyoken.Title, "B");
  EXPECT_EQ(Window().Session().InputFile(), Wall("b.kvx"));
  EXPECT_EQ(ReadRecentFiles(Ini()), Recent("c.kvx", "a.kvx", "b.kvx")) << "the entry stays";
  EXPECT_TRUE(Window().findChild<QAction*>("mnuFileName1")->isEnabled());

  // The list is read again from the settings file, not from the menu caption.
  WriteRecentFiles(Ini(), {Wall("c.kvx"), "", "", ""});
  messages_.shown.clear();
  Window().OpenRecentFile(1);
  EXPECT_TRUE(messages_.shown.empty()) << "an empty slot opens nothing";
  EXPECT_EQ(Window().Session().Design().Jyoken.Title, "B");
}

TEST_F(FileMenu, RecentListComparesPathsExactly) {
  std::filesystem::create_directories(Wall("Case"));
  SaveDesign(Wall("Case/a.kvx"), ConfirmedDesign("a"));
  SaveDesign(Wall("Case/A.kvx"), ConfirmedDesign("A2"));
  OpenThroughDialog(Wall("Case/a.kvx"));
  OpenThroughDialog(Wall("Case/A.kvx"));
  EXPECT_EQ(ReadRecentFiles(Ini()),
            (RecentFiles{Wall("Case/A.kvx"), Wall("Case/a.kvx"), Wall("a.kvx"), Wall("b.kvx")}));
  EXPECT_EQ(Window().findChild<QAction*>("mnuFileName0")->text().toStdString(),
            "&1 " + Wall("Case/A.kvx"));
}

TEST_F(FileMenu, ADesignWhosePathTheSettingsFileCannotHoldIsKeptInTheListAndOpensAgain) {
  // Code page 932 has no "é", and a settings value is one line: such a path written as it stood
  // failed, and the list became [a, a, b, c], d lost and a twice.
  SaveDesign(Wall("d.kvx"), ConfirmedDesign("D"));
  OpenThroughDialog(Wall("d.kvx"));  // list d, a, b, c
  ASSERT_EQ(ReadRecentFiles(Ini()),
            (RecentFiles{Wall("d.kvx"), Wall("a.kvx"), Wall("b.kvx"), Wall("c.kvx")}));
  const struct { std::string name, title; } cases[] = {{"café.kvx", "E"}, {"two\nlines.kvx", "F"}};
  for (const auto& [name, title] : cases) {
    const RecentFiles before = ReadRecentFiles(Ini());
    SaveDesign(Wall(name), ConfirmedDesign(title));
    OpenThroughDialog(Wall(name));
    EXPECT_EQ(ReadRecentFiles(Ini()), (RecentFiles{Wall(name), before[0], before[1], before[2]}))
        << name << ": at the head, the others in order, the fourth dropped";
    OpenThroughDialog(Wall("a.kvx"));
    Window().OpenRecentFile(1);
    EXPECT_EQ(Window().Session().Design().Jyoken.Title, title) << name << ": read back, it opens";
    EXPECT_EQ(Window().Session().InputFile(), Wall(name));
    EXPECT_TRUE(messages_.shown.empty()) << messages_.shown[0].text;
  }
}

// "擁壁〜A.kvx": code page 932 writes the wave dash but reads it back as "～", so the list named
// another file ("ﾌｧｲﾙが見つかりません"), and opening it again listed the design twice.
TEST_F(FileMenu, ADesignNamedWithAWaveDashOpensAgainFromTheListAndIsListedOnce) {
  for (const std::string name : {"擁壁〜A.kvx", "壁¥1—2−3‖4¢5‾.kvx"}) {
    dialogs_.choices = {Wall(name)};
    ASSERT_TRUE(Window().FileSaveAs()) << name;
    const RecentFiles saved = ReadRecentFiles(Ini());
    EXPECT_EQ(saved[0], Wall(name)) << name;
    OpenThroughDialog(Wall("a.kvx"));
    Window().OpenRecentFile(1);
    EXPECT_TRUE(messages_.shown.empty()) << name << ": " << messages_.shown[0].text;
    EXPECT_EQ(Window().Session().InputFile(), Wall(name));
    EXPECT_EQ(Window().findChild<QAction*>("mnuFileName1")->text().toStdString(),
              "&2 " + Wall(name))
        << "the menu shows the name as it is";
    OpenThroughDialog(Wall(name));
    const RecentFiles again = ReadRecentFiles(Ini());
    EXPECT_EQ(std::count(again.begin(), again.end(), Wall(name)), 1) << name << ": listed once";
    EXPECT_EQ(again[0], Wall(name));
  }
}

// Unsaved work is replaced only after one question, answered: Yes saves first, No discards,
// Cancel keeps everything. New asks that one question in its own words (the design will be
// cleared), Open and the recent files in theirs.
TEST_F(FileMenu, UnsavedWorkIsReplacedOnlyAfterTheUserChoseToSaveOrDiscardIt) {
  const std::string openQuestion =
      "現在編集中の入力ﾃﾞｰﾀがあります。上書き保存しますか？\n\n編集中のﾌｧｲﾙ名：" + Wall("a.kvx");
  const std::string newQuestion =
      "現在編集中の入力ﾃﾞｰﾀを全て破棄し，入力ﾃﾞｰﾀを初期化します。\n"
      "編集中の入力ﾃﾞｰﾀは保存されていません。初期化の前に上書き保存しますか？\n\n"
      "編集中のﾌｧｲﾙ名：" +
      Wall("a.kvx");
  const struct {
    const char* name;
    void (*command)(FileMenu&);
    MessageAnswer answer;
    const std::string& question;
    const char* titleAfter;
    bool savedA;
  } cases[] = {
      {"Open, Cancel: kept", [](FileMenu& t) { t.OpenThroughDialog(t.Wall("b.kvx")); },
       MessageAnswer::Cancel, openQuestion, "changed A", false},
      {"Open, No: discarded", [](FileMenu& t) { t.OpenThroughDialog(t.Wall("b.kvx")); },
       MessageAnswer::No, openQuestion, "B", false},
      {"Open, Yes: saved, then opened", [](FileMenu& t) { t.OpenThroughDialog(t.Wall("b.kvx")); },
       MessageAnswer::Yes, openQuestion, "B", true},
      {"recent, Cancel: kept", [](FileMenu& t) { t.Window().OpenRecentFile(1); },
       MessageAnswer::Cancel, openQuestion, "changed A", false},
      {"recent, Yes: saved, then opened", [](FileMenu& t) { t.Window().OpenRecentFile(1); },
       MessageAnswer::Yes, openQuestion, "B", true},
      {"New, Cancel: kept", [](FileMenu& t) { t.Window().FileNew(); }, MessageAnswer::Cancel,
       newQuestion, "changed A", false},
      {"New, No: a new design, nothing saved", [](FileMenu& t) { t.Window().FileNew(); },
       MessageAnswer::No, newQuestion, "(未定義)", false},
      {"New, Yes: saved, then a new design", [](FileMenu& t) { t.Window().FileNew(); },
       MessageAnswer::Yes, newQuestion, "(未定義)", true},
  };
  for (const auto& c : cases) {
    SetUp();
    // The design as a dialog would leave it: edited ("changed A") and marked changed, while the
    // file a.kvx holds other data (B's), so that a save shows.
    SaveDesign(Wall("a.kvx"), ConfirmedDesign("changed A"));
    OpenThroughDialog(Wall("a.kvx"));
    std::filesystem::copy_file(Wall("b.kvx"), Wall("a.kvx"),
                               std::filesystem::copy_options::overwrite_existing);
    SetChanged(true);
    messages_.shown.clear();
    messages_.answers = {c.answer};

    c.command(*this);
    EXPECT_EQ(Window().Session().Design().Jyoken.Title, c.titleAfter) << c.name;
    ASSERT_EQ(messages_.shown.size(), 1u) << c.name << ": exactly one question";
    EXPECT_EQ(messages_.shown[0].buttons, MessageButtons::YesNoCancel) << c.name;
    EXPECT_EQ(messages_.shown[0].text, c.question) << c.name;
    long err = 0;
    InputDesign onDisk;
    ASSERT_TRUE(basIO::ReadInputFile(Wall("a.kvx"), onDisk, err));
    EXPECT_EQ(onDisk.Jyoken.Title, c.savedA ? "changed A" : "B") << c.name;
    EXPECT_EQ(Window().Session().Changed(), std::string(c.titleAfter) == "changed A") << c.name;
  }
}

// New without unsaved work asks only whether to clear the design; with unsaved work never saved,
// Yes asks for a name, and cancelling that keeps the design.
TEST_F(FileMenu, NewAsksOneQuestionAndEachAnswerDoesWhatItSays) {
  messages_.answers = {MessageAnswer::Cancel};
  Window().FileNew();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(messages_.shown[0].text, "現在編集中の入力ﾃﾞｰﾀを全て破棄し，入力ﾃﾞｰﾀを初期化します。");
  EXPECT_EQ(Window().Session().Design().Jyoken.Title, "A") << "Cancel keeps the design";

  messages_.shown.clear();
  messages_.answers = {MessageAnswer::Ok};
  Window().FileNew();
  EXPECT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(Window().Session().Design(), InputDesign{}) << "OK clears it";
  EXPECT_EQ(Window().Session().InputFile(), "");

  // An untitled design with changes: the question names it as untitled; Yes opens Save As.
  SetChanged(true);
  messages_.shown.clear();
  messages_.answers = {MessageAnswer::Yes};
  dialogs_.choices = {std::nullopt};
  Window().FileNew();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_NE(messages_.shown[0].text.find("編集中のﾌｧｲﾙ名：無題（まだ保存されていません）"),
            std::string::npos);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_FALSE(dialogs_.shown[0].open) << "the save dialog";
  EXPECT_TRUE(Window().Session().Changed()) << "not saved, so not cleared";
}

TEST_F(FileMenu, SaveAsAlwaysWritesANameThatOpensAgain) {
  dialogs_.choices = {Wall("plain")};
  ASSERT_TRUE(Window().FileSaveAs());
  EXPECT_EQ(Window().Session().InputFile(), Wall("plain.kvx"));
  EXPECT_EQ(ShownCaption(), "plain.kvx - Brenholt");
  EXPECT_TRUE(std::filesystem::exists(Wall("plain.kvx")));
  EXPECT_FALSE(std::filesystem::exists(Wall("plain")));

  dialogs_.choices = {Wall("UPPER.KVX")};
  ASSERT_TRUE(Window().FileSaveAs());
  EXPECT_EQ(Window().Session().InputFile(), Wall("UPPER.KVX")) << "any letter case is kept";

  // "b.v2" would become b.v2.kvx, which exists: the dialog comes back with that name, and the
  // file is replaced only when the user confirms it there.
  SaveDesign(Wall("b.v2.kvx"), ConfirmedDesign("keep"));
  dialogs_.shown.clear();
  dialogs_.choices = {Wall("b.v2"), std::nullopt};
  EXPECT_FALSE(Window().FileSaveAs());
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].fileName, Wall("b.v2.kvx"));
  long err = 0;
  InputDesign onDisk;
  ASSERT_TRUE(basIO::ReadInputFile(Wall("b.v2.kvx"), onDisk, err));
  EXPECT_EQ(onDisk.Jyoken.Title, "keep");

  dialogs_.choices = {Wall("b.v2"), Wall("b.v2.kvx")};
  EXPECT_TRUE(Window().FileSaveAs());
  EXPECT_EQ(Window().Session().InputFile(), Wall("b.v2.kvx"));
}

}  // namespace
