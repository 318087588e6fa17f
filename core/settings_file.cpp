#include "core/settings_file.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "core/cp932.h"
#include "core/run_time_error.h"
#include "core/text_file.h"
#include "core/win32_api.h"

namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr char kNewLineEnd[] = "\r\n";

// One line of the file: its bytes (CP932) and its own line end ("\r\n", "\n", or "" for a last line
// without one), kept apart so that lines we do not change are written back byte for byte.
struct Line {
  std::string text;
  std::string end;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != kNone; }

// Position of the last byte c in CP932 text s that is a character of its own, not the second byte
// of a double-byte character ("ゾ" is 0x83 0x5D, and 0x5D is "]").
size_t FindLastSingleByte(std::string_view s, char c) {
  size_t found = kNone;
  for (size_t i = 0; i < s.size(); ++i) {
    if (cp932::IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
      ++i;
    } else if (s[i] == c) {
      found = i;
    }
  }
  return found;
}

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Names equal without regard to the case of ASCII letters; the second byte of a double-byte
// character may look like a letter and is compared exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (cp932::IsLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
      return false;
    }
  }
  return true;
}

std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    const size_t lf = bytes.find('\n', pos);
    if (lf == kNone) {
      lines.push_back({std::string(bytes.substr(pos)), ""});
      break;
    }
    Line line{std::string(bytes.substr(pos, lf - pos)), "\n"};
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.end = "\r\n";
    }
    lines.push_back(std::move(line));
    pos = lf + 1;
  }
  return lines;
}

// The name of a section header "[name]"; false for any other line.
bool SectionName(std::string_view text, std::string_view& name) {
  const std::string_view t = Trim(text);
  if (t.empty() || t.front() != '[') return false;
  const size_t close = FindLastSingleByte(t, ']');
  if (close == kNone) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

// The key of a "key=value" line and the position just after its "="; false for comments, headers
// and other lines.
bool KeyOf(std::string_view text, std::string_view& key, size_t& valueStart) {
  const std::string_view t = Trim(text);
  if (t.empty() || t.front() == ';' || t.front() == '[') return false;
  const size_t equals = text.find('=');  // 0x3D is never the second byte of a CP932 character
  if (equals == kNone) return false;
  key = Trim(text.substr(0, equals));
  valueStart = equals + 1;
  return !key.empty();
}

// Where a key is, or would go: the first section of that name only, as a second copy of a
// section is never read.
struct Place {
  size_t section = kNone;      // line of the section header
  size_t key = kNone;          // line of the key
  size_t valueStart = 0;       // where the key's value begins in its line
  size_t insertAfter = kNone;  // last key line of the section (its header when it has none)
};

Place Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Place place;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view name;
    if (SectionName(lines[i].text, name)) {
      if (place.section != kNone) break;
      if (SameName(name, section)) place.section = place.insertAfter = i;
      continue;
    }
    std::string_view k;
    size_t valueStart = 0;
    if (place.section == kNone || !KeyOf(lines[i].text, k, valueStart)) continue;
    place.insertAfter = i;
    if (SameName(k, key)) {
      place.key = i;
      place.valueStart = valueStart;
      break;
    }
  }
  return place;
}

enum class Loaded { Ok, Missing, Failed };

Loaded LoadBytes(const std::string& path, std::string& bytes) {
  switch (ReadRegularFile(path, kMaxTextFileBytes, bytes)) {
    case 0:
      return Loaded::Ok;
    case kErrFileNotFound:
      return Loaded::Missing;
    default:
      return Loaded::Failed;
  }
}

// A name as CP932 without its surrounding blanks; false when it cannot be converted or is empty.
bool EncodeName(const std::string& utf8, std::string& nameCp932) {
  if (!cp932::TryEncode(utf8, nameCp932)) return false;
  nameCp932 = std::string(Trim(nameCp932));
  return !nameCp932.empty();
}

// The value as the file stores it: blanks at its ends do not count, and one pair of enclosing
// double quotes is removed (they protect blanks at a value's ends).
std::string_view StoredValue(std::string_view raw) {
  std::string_view v = Trim(raw);
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return v;
}

// The text written for a value: quoted exactly when reading would otherwise change it.
std::string ValueText(const std::string& valueCp932) {
  const std::string_view v = valueCp932;
  const bool quote = !v.empty() && (IsBlank(v.front()) || IsBlank(v.back()) ||
                                    (v.size() >= 2 && v.front() == '"' && v.back() == '"'));
  return quote ? "\"" + valueCp932 + "\"" : valueCp932;
}

// The key's value as CP932 bytes; false when the file, section or key is missing or unreadable.
bool ReadValue(const std::string& file, const std::string& section, const std::string& key,
               std::string& valueCp932) {
  std::string sectionCp932, keyCp932, bytes;
  if (!EncodeName(section, sectionCp932) || !EncodeName(key, keyCp932)) return false;
  if (LoadBytes(file, bytes) != Loaded::Ok) return false;
  const std::vector<Line> lines = SplitLines(bytes);
  const Place place = Locate(lines, sectionCp932, keyCp932);
  if (place.key == kNone) return false;
  valueCp932 = StoredValue(std::string_view(lines[place.key].text).substr(place.valueStart));
  return true;
}

// Replaces the file's contents through a temporary file and a rename: a failure at any point
// leaves the old file as it was.
bool ReplaceFile(const std::string& path, const std::string& bytes) {
  try {
    Win32API::ReplaceFile(path, [&bytes](const std::string& tempPath) {
      TextFileWriter file(tempPath);
      file.WriteBytes(bytes);
      file.Close();
    });
    return true;
  } catch (const RunTimeError&) {
    return false;
  }
}

long LeadingInteger(std::string_view v) {
  v = Trim(v);
  std::string digits;
  size_t i = 0;
  if (i < v.size() && (v[i] == '+' || v[i] == '-')) {
    if (v[i] == '-') digits = "-";
    ++i;
  }
  const size_t first = i;
  while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
  if (i == first) return 0;
  digits += v.substr(first, i - first);
  long value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return result.ec == std::errc() ? value : 0;
}

}  // namespace

long CPrivateProfile::GetValueLong(const std::string& strINIFileName, const std::string& strSection,
                                   const std::string& strKey) {
  std::string valueCp932;
  if (!ReadValue(strINIFileName, strSection, strKey, valueCp932)) return 0;
  return LeadingInteger(valueCp932);  // digits and signs are the same bytes in CP932
}

std::string CPrivateProfile::GetValueString(const std::string& strINIFileName,
                                            const std::string& strSection,
                                            const std::string& strKey) {
  std::string valueCp932, value;
  if (!ReadValue(strINIFileName, strSection, strKey, valueCp932)) return "";
  if (!cp932::TryDecode(valueCp932, value)) return "";
  return value;
}

bool CPrivateProfile::SetValueString(const std::string& strINIFileName,
                                     const std::string& strSection, const std::string& strKey,
                                     const std::string& strValue) {
  std::string sectionCp932, keyCp932, valueCp932;
  if (!EncodeName(strSection, sectionCp932) || !EncodeName(strKey, keyCp932)) return false;
  if (!cp932::TryEncode(strValue, valueCp932)) return false;
  // What the line format cannot hold would corrupt the file or read back as something else.
  if (HasLineBreak(sectionCp932) || HasLineBreak(keyCp932) || HasLineBreak(valueCp932)) {
    return false;
  }
  if (keyCp932.find('=') != kNone || keyCp932.front() == '[' || keyCp932.front() == ';') {
    return false;
  }

  std::string bytes;
  if (LoadBytes(strINIFileName, bytes) == Loaded::Failed) return false;
  std::vector<Line> lines = SplitLines(bytes);
  const Place place = Locate(lines, sectionCp932, keyCp932);
  const std::string valueText = ValueText(valueCp932);
  if (place.key != kNone) {
    Line& line = lines[place.key];
    line.text = line.text.substr(0, place.valueStart) + valueText;
  } else if (place.section != kNone) {
    Line& before = lines[place.insertAfter];
    if (before.end.empty()) before.end = kNewLineEnd;
    lines.insert(lines.begin() + static_cast<long>(place.insertAfter) + 1,
                 Line{keyCp932 + "=" + valueText, kNewLineEnd});
  } else {
    if (!lines.empty()) {
      if (lines.back().end.empty()) lines.back().end = kNewLineEnd;
      if (!Trim(lines.back().text).empty()) lines.push_back({"", kNewLineEnd});
    }
    lines.push_back({"[" + sectionCp932 + "]", kNewLineEnd});
    lines.push_back({keyCp932 + "=" + valueText, kNewLineEnd});
  }

  std::string out;
  for (const Line& line : lines) out += line.text + line.end;
  return ReplaceFile(strINIFileName, out);
}

namespace Win32API {

std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& file) {
  return CPrivateProfile::GetValueString(file, section, key);
}

}  // namespace Win32API
