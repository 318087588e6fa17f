// The file messages with their numbers, the extension test and the extension a save adds.
#include "ui/shell/file_messages.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"

namespace {

// Closing lines for a message that carries an error number: they ask the user to report both the
// message and the code. The row with number 0 spells out its own ending, because that one asks for
// the message alone.
constexpr char kContact[] =
    "\n\nお問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞおよびｴﾗｰｺｰﾄﾞをお知らせください。";

// The number decides two places in the text. With 0, both the bracketed code and the request to
// report it are absent; otherwise the code is grouped in thousands, so 1234567 reads 1,234,567. An
// empty reason adds no line after the file name.
TEST(FileErrorMessage, NamesTheFailureItsNumberTheFileAndWhatIsWrong) {
  const struct {
    FileAccess access;
    long number;
    const char* reason;
    const char* title;
    // Owns its text, since two rows are joined with kContact at run time and a plain pointer into
    // that temporary would dangle.
    std::string text;
  } cases[] = {
      {FileAccess::Read, 0, "ﾌｧｲﾙが空です（0 ﾊﾞｲﾄ）。", "ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ",
       "指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。\n\n"
       "ﾌｧｲﾙ名：/w/擁壁.kvx\nﾌｧｲﾙが空です（0 ﾊﾞｲﾄ）。\n\n"
       "お問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞをお知らせください。"},
      {FileAccess::Read, 1000, "", "ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ",
       std::string("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。（ｴﾗｰｺｰﾄﾞ ： 1,000）\n\n"
                   "ﾌｧｲﾙ名：/w/擁壁.kvx") +
           kContact},
      {FileAccess::Write, 1234567, "", "ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ",
       std::string("入力ﾃﾞｰﾀﾌｧｲﾙを作成することができませんでした。（ｴﾗｰｺｰﾄﾞ ： 1,234,567）\n\n"
                   "ﾌｧｲﾙ名：/w/擁壁.kvx") +
           kContact},
  };
  for (const auto& c : cases) {
    const MessageText m = FileErrorMessage(c.access, c.number, "/w/擁壁.kvx", c.reason);
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.text, c.text);
  }
}

// What is wrong with a file, in words an engineer can act on: the field where a damaged file
// stops, by its dialog's name, and the line to look at.
TEST(FileErrorMessage, SaysWhatIsWrongWithTheFile) {
  using P = basIO::InputPart;
  using R = basIO::RefusedFile;
  // A stop position is given as part, row, field key and line. Row 0 names no row, while row 2 of
  // Sonota reads 2 件目 and row 3 of Sp1 reads 3 層目. Tcae appears under its label, but InpFlg and
  // Name appear as their keys. Of the texts passed for refused files, only the version shows up in
  // the expected words.
  const struct {
    std::string reason;
    const char* want;
  } cases[] = {
      {ExtensionReason(), "ﾌｧｲﾙ名が .kvx で終わっていません（入力ﾃﾞｰﾀﾌｧｲﾙではありません）。"},
      {RefusedFileReason(R::Missing, "error"), "ﾌｧｲﾙが見つかりません。"},
      {RefusedFileReason(R::NotInputFile, "error"),
       "入力ﾃﾞｰﾀﾌｧｲﾙではありません（1 行目に入力ﾃﾞｰﾀﾌｧｲﾙの見出しがありません）。"},
      {RefusedFileReason(R::OtherVersion, "1.10"),
       "入力ﾃﾞｰﾀﾌｧｲﾙの書式（Ver.1.10）には現在対応しておりません。"},
      {RefusedFileReason(R::TooLarge, "error", 1234567890),
       "ﾌｧｲﾙが大きすぎます（1,234,567,890 ﾊﾞｲﾄ，上限 67,108,864 ﾊﾞｲﾄ）。"
       "入力ﾃﾞｰﾀﾌｧｲﾙではありません。"},
      {RefusedFileReason(R::Unreadable, "error"),
       "ﾌｧｲﾙを読み取れません（ﾌｫﾙﾀﾞや特殊なﾌｧｲﾙであるか，読み取りが許可されていません）。"},
      {ReadStopReason(kErrInputPastEnd, {P::Zairyo, 0, "Tcae", 42}),
       "ﾌｧｲﾙが途中で終わっています（42 行目：「材料条件」の許容せん断応力度τc（地震時）から後が"
       "ありません）。"},
      {ReadStopReason(kErrInputPastEnd, {P::Morido, 0, "InpFlg", 61}),
       "ﾌｧｲﾙが途中で終わっています（61 行目：「盛土形状」の InpFlg から後がありません）。"},
      {ReadStopReason(kErrInputPastEnd, {P::Sonota, 2, "Name", 107}),
       "ﾌｧｲﾙが途中で終わっています（107 行目：「その他外力」2 件目の Name から後がありません）。"},
      {ReadStopReason(kErrTypeMismatch, {P::Sp2, 0, "Count", 1200}),
       "ﾌｧｲﾙが壊れています（1,200 行目：「地震時土圧分布」の件数の値を読めません）。"},
      {ReadStopReason(kErrTypeMismatch, {P::Sp1, 3, "PU", 99}),
       "ﾌｧｲﾙが壊れています（99 行目：「常時土圧分布」3 層目の土圧分布の上側の土圧強度PUの値を"
       "読めません）。"},
      {ReadStopReason(kErrFileNotFound, {P::Header, 0, "", 0}), "ﾌｧｲﾙを読み取れませんでした。"},
      {WriteErrorReason(kErrPathNotFound), "保存先のﾌｫﾙﾀﾞがありません。"},
      {WriteErrorReason(0), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.reason, c.want);
}

TEST(SettingsFileMessage, SaysTheProgramStartsWithDefaultsAndKeepsTheFile) {
  // Expected after each reason, whichever number is given, so the rows below differ only in number
  // and reason.
  const std::string tail =
      "\n\nこのﾌｧｲﾙは変更しません。このﾌｧｲﾙを直すか取り除くまで，\n"
      "ｳｨﾝﾄﾞｳの位置，最近使ったﾌｧｲﾙ，連番条件などの設定は保存されません。";
  const struct {
    int number;
    std::string reason;
  } cases[] = {
      {kErrSubscriptOutOfRange, "ﾌｧｲﾙが大きすぎます（上限 1,048,576 ﾊﾞｲﾄ）。"},
      {kErrPathAccess,
       "ﾌｧｲﾙを読み取れません（ﾌｫﾙﾀﾞや特殊なﾌｧｲﾙであるか，読み取りが許可されていません）。"},
      {kErrOutOfMemory, "読み込み中にﾒﾓﾘが足りなくなりました。"},
  };
  for (const auto& c : cases) {
    const MessageText m = SettingsFileMessage("/c/Kelvadoran.INI", c.number);
    EXPECT_EQ(m.title, "設定ﾌｧｲﾙ読み込みｴﾗｰ");
    // std::to_string writes the digits without thousands separators, so the code is expected
    // ungrouped here.
    EXPECT_EQ(m.text, "設定ﾌｧｲﾙを読み込めないため，標準の設定で起動します。（ｴﾗｰｺｰﾄﾞ ： " +
                          std::to_string(c.number) + "）\n\nﾌｧｲﾙ名：/c/Kelvadoran.INI\n" +
                          c.reason + tail);
  }
}

// A path comes back whole, folder included; an empty one stands for a design not yet saved.
TEST(EditedFileName, IsTheFileOrUntitled) {
  EXPECT_EQ(EditedFileName("/w/a.kvx"), "/w/a.kvx");
  EXPECT_EQ(EditedFileName(""), "無題（まだ保存されていません）");
}

// Saving keeps an existing .kvx ending in its own case and appends to any other ending instead of
// replacing it, so a.txt becomes a.txt.kvx.
TEST(InputFileExtension, AcceptsKvxInAnyCaseAndSavesWithIt) {
  const struct {
    const char* path;
    bool opens;
    const char* saved;
  } cases[] = {
      {"/w/a.kvx", true, "/w/a.kvx"},
      {"/w/a.KVX", true, "/w/a.KVX"},
      {"/w/a.Kvx", true, "/w/a.Kvx"},
      {"/w/aKVX", true, "/w/aKVX.kvx"},  // passes the test without a dot; saved with one
      {"/w/a.kv", false, "/w/a.kv.kvx"},
      {"/w/a.txt", false, "/w/a.txt.kvx"},
      {"/w/a", false, "/w/a.kvx"},
      {"kvx", true, "kvx.kvx"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasInputFileExtension(c.path), c.opens) << c.path;
    EXPECT_EQ(WithInputFileExtension(c.path), c.saved) << c.path;
    // Ties the two functions together: a name that a save produces must pass the test for opening,
    // or the user could not open the saved file again.
    EXPECT_TRUE(HasInputFileExtension(WithInputFileExtension(c.path))) << c.path;
  }
}

}  // namespace
