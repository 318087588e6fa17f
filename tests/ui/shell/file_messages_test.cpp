// The file messages with their numbers, the extension test and the extension a save adds.
#include "ui/shell/file_messages.h"

#include <gtest/gtest.h>

namespace {

constexpr char kContact[] =
    "\n\nお問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞおよびｴﾗｰｺｰﾄﾞをお知らせください。";

TEST(FileErrorMessage, NamesTheFailureAndItsNumberWithThousandsSeparated) {
  const struct {
    FileAccess access;
    long number;
    const char* title;
    std::string text;
  } cases[] = {
      {FileAccess::Read, 0, "ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ",
       std::string("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。（ｴﾗｰｺｰﾄﾞ ： 0）") +
           kContact},
      {FileAccess::Read, 53, "ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ",
       std::string("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。（ｴﾗｰｺｰﾄﾞ ： 53）") +
           kContact},
      {FileAccess::Read, 1000, "ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ",
       std::string("指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。（ｴﾗｰｺｰﾄﾞ ： 1,000）") +
           kContact},
      {FileAccess::Write, 75, "ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ",
       std::string("入力ﾃﾞｰﾀﾌｧｲﾙを作成することができませんでした。（ｴﾗｰｺｰﾄﾞ ： 75）") + kContact},
      {FileAccess::Write, 1234567, "ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ",
       std::string("入力ﾃﾞｰﾀﾌｧｲﾙを作成することができませんでした。（ｴﾗｰｺｰﾄﾞ ： 1,234,567）") +
           kContact},
  };
  for (const auto& c : cases) {
    const MessageText m = FileErrorMessage(c.access, c.number);
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.text, c.text);
  }
}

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
    EXPECT_TRUE(HasInputFileExtension(WithInputFileExtension(c.path))) << c.path;
  }
}

TEST(UnsupportedVersionMessage, NamesTheVersionFound) {
  const MessageText m = UnsupportedVersionMessage("1.10");
  EXPECT_EQ(m.title, "ﾌｧｲﾙを開く");
  EXPECT_EQ(m.text, "入力ﾃﾞｰﾀﾌｧｲﾙの書式（Ver.1.10）には現在対応しておりません。");
}

}  // namespace
