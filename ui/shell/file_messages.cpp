/*
 * Builds the Japanese texts for failed reads and writes of input data and settings files, and
 * tests or completes the .kvx ending of a name. The functions keep no state and show nothing: the
 * caller gets strings back and puts them in a box. For an input file the text comes in two steps,
 * first a reason from ExtensionReason, RefusedFileReason, ReadStopReason or WriteErrorReason, then
 * FileErrorMessage, which sets it between the file name and the contact line. The settings
 * messages are built in one step.
 */
#include "ui/shell/file_messages.h"

#include <cctype>
#include <charconv>

#include "core/input_fields.h"
#include "core/run_time_error.h"
#include "core/settings_file.h"
#include "core/text_file.h"

namespace {

constexpr char kContactLine[] =
    "お問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞおよびｴﾗｰｺｰﾄﾞをお知らせください。";
constexpr char kContactLineWithoutCode[] = "お問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞをお知らせください。";

// n with a comma between every three digits: 12345 → "12,345".
std::string GroupedDigits(long long n) {
  // Large enough for the sign and 19 digits of the longest 64-bit number, so the conversion cannot
  // run out of room. to_chars writes no terminating null; its end pointer bounds the text.
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
  const bool negative = n < 0;
  // The sign is left out of the count; otherwise -123456 would come out as "-,123,456".
  const std::string digits(buffer + (negative ? 1 : 0), end);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where a multiple of three digits remains: for 12345 that is i = 2, with 3
    // left. i > 0 keeps 123456 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

// Compares byte by byte from the end; lowerEnd must already be lower case, as only text is folded.
bool EndsWithIgnoringCase(const std::string& text, const std::string& lowerEnd) {
  if (text.size() < lowerEnd.size()) return false;
  const size_t start = text.size() - lowerEnd.size();
  for (size_t i = 0; i < lowerEnd.size(); ++i) {
    // The cast matters for UTF-8 paths: where char is signed, bytes above 0x7F are negative, and
    // tolower is undefined for those.
    if (std::tolower(static_cast<unsigned char>(text[start + i])) != lowerEnd[i]) return false;
  }
  return true;
}

}  // namespace

MessageText FileErrorMessage(FileAccess access, long errorNumber, const std::string& path,
                             const std::string& reason) {
  const bool read = access == FileAccess::Read;
  const std::string sentence = read ? "指定された入力ﾃﾞｰﾀﾌｧｲﾙの読み込みができませんでした。"
                                    : "入力ﾃﾞｰﾀﾌｧｲﾙを作成することができませんでした。";
  // A file refused before any read has no error number: "0" would read as one.
  const bool numbered = errorNumber != 0;
  std::string text = sentence;
  if (numbered) text += "（ｴﾗｰｺｰﾄﾞ ： " + GroupedDigits(errorNumber) + "）";
  text += "\n\nﾌｧｲﾙ名：" + path + "\n";
  if (!reason.empty()) text += reason + "\n";
  return {read ? "ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ" : "ﾃﾞｰﾀﾌｧｲﾙ書き込みｴﾗｰ",
          text + "\n" + (numbered ? kContactLine : kContactLineWithoutCode)};
}

MessageText SettingsFileMessage(const std::string& path, int errorNumber) {
  std::string reason;
  switch (errorNumber) {
    // The settings reader's number for a file over the size limit, hence the limit in the text.
    case kErrSubscriptOutOfRange:
      reason = "ﾌｧｲﾙが大きすぎます（上限 " +
               GroupedDigits(static_cast<long>(kMaxSettingsFileBytes)) + " ﾊﾞｲﾄ）。";
      break;
    case kErrOutOfMemory:
      reason = "読み込み中にﾒﾓﾘが足りなくなりました。";
      break;
    default:
      reason = "ﾌｧｲﾙを読み取れません（ﾌｫﾙﾀﾞや特殊なﾌｧｲﾙであるか，読み取りが許可されていません）。";
      break;
  }
  return {"設定ﾌｧｲﾙ読み込みｴﾗｰ",
          "設定ﾌｧｲﾙを読み込めないため，標準の設定で起動します。（ｴﾗｰｺｰﾄﾞ ： " +
              GroupedDigits(errorNumber) + "）\n\nﾌｧｲﾙ名：" + path + "\n" + reason +
              "\n\nこのﾌｧｲﾙは変更しません。このﾌｧｲﾙを直すか取り除くまで，\n"
              "ｳｨﾝﾄﾞｳの位置，最近使ったﾌｧｲﾙ，連番条件などの設定は保存されません。"};
}

// folders follows the sentence directly, so its own leading line break has to separate the two.
MessageText SettingsNotKeptMessage(const std::string& folders) {
  return {
      "設定ﾌｧｲﾙ作成ｴﾗｰ",
      "設定ﾌｧｲﾙを置くﾌｫﾙﾀﾞを用意できないため，標準の設定で起動します。" + folders +
          "\n\nｳｨﾝﾄﾞｳの位置，最近使ったﾌｧｲﾙ，連番条件，ﾍﾟｰｼﾞの設定などの設定は保存されません。"};
}

std::string ExtensionReason() {
  return "ﾌｧｲﾙ名が .kvx で終わっていません（入力ﾃﾞｰﾀﾌｧｲﾙではありません）。";
}

// version is used only for OtherVersion and fileBytes only for TooLarge; the other kinds ignore
// both.
std::string RefusedFileReason(basIO::RefusedFile kind, const std::string& version,
                              std::uintmax_t fileBytes) {
  using R = basIO::RefusedFile;
  switch (kind) {
    case R::Missing:
      return "ﾌｧｲﾙが見つかりません。";
    case R::Unreadable:
      return "ﾌｧｲﾙを読み取れません（ﾌｫﾙﾀﾞや特殊なﾌｧｲﾙであるか，読み取りが許可されていません）。";
    case R::TooLarge:
      return "ﾌｧｲﾙが大きすぎます（" + GroupedDigits(static_cast<long long>(fileBytes)) +
             " ﾊﾞｲﾄ，上限 " + GroupedDigits(static_cast<long long>(kMaxTextFileBytes)) +
             " ﾊﾞｲﾄ）。入力ﾃﾞｰﾀﾌｧｲﾙではありません。";
    case R::Empty:
      return "ﾌｧｲﾙが空です（0 ﾊﾞｲﾄ）。";
    case R::NotInputFile:
      return "入力ﾃﾞｰﾀﾌｧｲﾙではありません（1 行目に入力ﾃﾞｰﾀﾌｧｲﾙの見出しがありません）。";
    case R::NotText:
      return "入力ﾃﾞｰﾀﾌｧｲﾙが壊れています（ｼﾌﾄJISの文字でないﾊﾞｲﾄがあります）。";
    case R::NoVersion:
      return "入力ﾃﾞｰﾀﾌｧｲﾙの見出しが壊れています（3 行目に書式のﾊﾞｰｼﾞｮﾝがありません）。";
    case R::OtherVersion:
      break;
  }
  return "入力ﾃﾞｰﾀﾌｧｲﾙの書式（Ver." + version + "）には現在対応しておりません。";
}

namespace {

// The input object of a part of the file, as its dialog names it.
std::string PartName(basIO::InputPart part) {
  using P = basIO::InputPart;
  switch (part) {
    case P::Header:
      return "見出し";
    case P::Jyoken:
      return "設計条件";
    case P::Qa:
      return "地盤の許容支持力度";
    case P::Zairyo:
      return "材料条件";
    case P::Keijyo:
      return "躯体形状";
    case P::Morido:
      return "盛土形状";
    case P::Tokki:
      return "突起";
    case P::SpMethod:
      return "適用土圧公式";
    case P::Sp1:
      return "常時土圧分布";
    case P::Sp2:
      return "地震時土圧分布";
    case P::Sonota:
      return "その他外力";
  }
  return "";
}

// "「材料条件」の許容せん断応力度τc（地震時）", "「その他外力」2 件目の Name ",
// "「常時土圧分布」の件数": a field by the caption the engineer knows it by; one without a caption
// (a flag, a code, a text) by its own (Latin) name, set apart from the Japanese that follows.
std::string FieldName(const basIO::ReadStop& where) {
  std::string field = "「" + PartName(where.part) + "」";
  // Row 0 means a field outside the rows. Rows count from 1 and go into the text unchanged.
  if (where.row > 0) {
    field +=
        GroupedDigits(where.row) + (where.part == basIO::InputPart::Sonota ? " 件目" : " 層目");
  }
  // Tested before the caption lookup, so a count is always worded this way.
  if (where.member == "Count") return field + "の件数";
  if (const char* caption = input_fields::FieldCaption(where.part, where.row > 0, where.member)) {
    return field + "の" + caption;
  }
  return field + "の " + where.member + " ";
}

}  // namespace

std::string ReadStopReason(long errorNumber, const basIO::ReadStop& where) {
  if (where.line == 0) return "ﾌｧｲﾙを読み取れませんでした。";
  const std::string line = GroupedDigits(where.line) + " 行目";
  // Comes before the end-of-file test: a header cut short is also reported as a damaged header, by
  // line alone.
  if (where.part == basIO::InputPart::Header) {
    return "入力ﾃﾞｰﾀﾌｧｲﾙの見出しが壊れています（" + line + "）。";
  }
  if (errorNumber == kErrInputPastEnd) {
    return "ﾌｧｲﾙが途中で終わっています（" + line + "：" + FieldName(where) +
           "から後がありません）。";
  }
  return "ﾌｧｲﾙが壊れています（" + line + "：" + FieldName(where) + "の値を読めません）。";
}

std::string WriteErrorReason(long errorNumber) {
  switch (errorNumber) {
    case kErrPathNotFound:
      return "保存先のﾌｫﾙﾀﾞがありません。";
    case kErrPathAccess:
      return "書き込みが許可されていないか，同じ名前のﾌｫﾙﾀﾞまたは読み取り専用のﾌｧｲﾙがあります。";
    case kErrDiskFull:
      return "ﾃﾞｨｽｸに空きがありません。";
    case kErrInvalidCall:
    case kErrOverflow:
      return "ﾌｧｲﾙに書けない文字または数値があります（表題やその他外力の名称の文字など）。";
    // With "" FileErrorMessage leaves out the reason line, and the error code alone tells the
    // cause.
    default:
      return "";
  }
}

std::string EditedFileName(const std::string& inputFile) {
  return inputFile.empty() ? "無題（まだ保存されていません）" : inputFile;
}

bool HasInputFileExtension(const std::string& path) { return EndsWithIgnoringCase(path, "kvx"); }

// Asks for the dot, unlike HasInputFileExtension: "wallkvx" becomes "wallkvx.kvx", while
// "WALL.KVX" stays as it is.
std::string WithInputFileExtension(const std::string& path) {
  return EndsWithIgnoringCase(path, ".kvx") ? path : path + ".kvx";
}
