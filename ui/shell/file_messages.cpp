#include "ui/shell/file_messages.h"

#include <cctype>
#include <charconv>

namespace {

constexpr char kContactLine[] =
    "お問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞおよびｴﾗｰｺｰﾄﾞをお知らせください。";

// n with a comma between every three digits: 12345 → "12,345".
std::string GroupedDigits(long n) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
  const bool negative = n < 0;
  const std::string digits(buffer + (negative ? 1 : 0), end);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& lowerEnd) {
  if (text.size() < lowerEnd.size()) return false;
  const size_t start = text.size() - lowerEnd.size();
  for (size_t i = 0; i < lowerEnd.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[start + i])) != lowerEnd[i]) return false;
  }
  return true;
}

}  // namespace

MessageText FileErrorMessage(FileAccess access, long errorNumber) {
  const bool read = access == FileAccess::Read;
  const std::string sentence = read ? "指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。"
                                    : "入力ﾃﾞｰﾀﾌｧｲﾙを作成することができませんでした。";
  return {read ? "ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ" : "ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ",
          sentence + "（ｴﾗｰｺｰﾄﾞ ： " + GroupedDigits(errorNumber) + "）\n\n" + kContactLine};
}

MessageText UnsupportedVersionMessage(const std::string& version) {
  return {"ﾌｧｲﾙを開く", "入力ﾃﾞｰﾀﾌｧｲﾙの書式（Ver." + version + "）には現在対応しておりません。"};
}

bool HasInputFileExtension(const std::string& path) { return EndsWithIgnoringCase(path, "kvx"); }

std::string WithInputFileExtension(const std::string& path) {
  return EndsWithIgnoringCase(path, ".kvx") ? path : path + ".kvx";
}
