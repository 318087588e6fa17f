#include "core/settings_file.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "core/cp932.h"
#include "core/run_time_error.h"
#include "core/text_file.h"
#include "core/win32_api.h"

namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kNewLineEnd = "\r\n";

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

// One line of the file, as positions in its bytes: its text, then its own line end ("\r\n",
// "\n", or none for a last line without one). Lines are looked at in place, so that a file of
// many lines costs no memory per line, and lines we do not change are written back byte for byte.
struct LineSpan {
  size_t begin = 0;
  size_t textEnd = 0;
  size_t next = 0;  // where the next line begins; the file's size after the last line
  std::string_view Text(std::string_view bytes) const {
    return bytes.substr(begin, textEnd - begin);
  }
  bool HasEnd() const { return next > textEnd; }
};

LineSpan LineAt(std::string_view bytes, size_t begin) {
  const size_t lf = bytes.find('\n', begin);
  if (lf == kNone) return {begin, bytes.size(), bytes.size()};
  const size_t textEnd = lf > begin && bytes[lf - 1] == '\r' ? lf - 1 : lf;
  return {begin, textEnd, lf + 1};
}

// The last line of non-empty bytes.
LineSpan LastLine(std::string_view bytes) {
  const size_t searchEnd = bytes.back() == '\n' ? bytes.size() - 1 : bytes.size();
  const size_t previousLf = searchEnd == 0 ? kNone : bytes.rfind('\n', searchEnd - 1);
  return LineAt(bytes, previousLf == kNone ? 0 : previousLf + 1);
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
  bool hasSection = false;
  bool hasKey = false;
  LineSpan key;           // the key's line
  size_t valueStart = 0;  // where the key's value begins in the bytes
  LineSpan insertAfter;   // last key line of the section (its header when it has none)
};

Place Locate(std::string_view bytes, std::string_view section, std::string_view key) {
  Place place;
  for (size_t pos = 0; pos < bytes.size();) {
    const LineSpan line = LineAt(bytes, pos);
    pos = line.next;
    const std::string_view text = line.Text(bytes);
    std::string_view name;
    if (SectionName(text, name)) {
      if (place.hasSection) break;
      if (SameName(name, section)) {
        place.hasSection = true;
        place.insertAfter = line;
      }
      continue;
    }
    std::string_view k;
    size_t valueStart = 0;
    if (!place.hasSection || !KeyOf(text, k, valueStart)) continue;
    place.insertAfter = line;
    if (SameName(k, key)) {
      place.hasKey = true;
      place.key = line;
      place.valueStart = line.begin + valueStart;
      break;
    }
  }
  return place;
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

// The key's value as CP932 bytes; false when the section or key is missing.
bool ReadValue(std::string_view bytes, const std::string& section, const std::string& key,
               std::string& valueCp932) {
  std::string sectionCp932, keyCp932;
  if (!EncodeName(section, sectionCp932) || !EncodeName(key, keyCp932)) return false;
  const Place place = Locate(bytes, sectionCp932, keyCp932);
  if (!place.hasKey) return false;
  valueCp932 = StoredValue(bytes.substr(place.valueStart, place.key.textEnd - place.valueStart));
  return true;
}

// Replaces the file's contents through a temporary file and a rename: a failure at any point
// leaves the old file as it was. 0, or the run-time error number of the failure.
int ReplaceFile(const std::string& path, const std::string& bytes) {
  try {
    Win32API::ReplaceFile(path, [&bytes](const std::string& tempPath) {
      TextFileWriter file(tempPath);
      file.WriteBytes(bytes);
      file.Close();
    });
    return 0;
  } catch (const RunTimeError& e) {
    return e.Number();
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

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  readError_ = ReadRegularFile(path_, kMaxSettingsFileBytes, bytes_);
  if (readError_ != 0) bytes_.clear();
}

bool SettingsStore::Unreadable() const { return readError_ != 0 && readError_ != kErrFileNotFound; }

long SettingsStore::GetValueLong(const std::string& section, const std::string& key) const {
  std::string valueCp932;
  if (!ReadValue(bytes_, section, key, valueCp932)) return 0;
  return LeadingInteger(valueCp932);  // digits and signs are the same bytes in CP932
}

std::string SettingsStore::GetValueString(const std::string& section,
                                          const std::string& key) const {
  std::string valueCp932, value;
  if (!ReadValue(bytes_, section, key, valueCp932)) return "";
  if (!cp932::TryDecode(valueCp932, value)) return "";
  return value;
}

bool SettingsStore::SetValueString(const std::string& section, const std::string& key,
                                   const std::string& value) {
  if (Unreadable()) return false;
  std::string sectionCp932, keyCp932, valueCp932;
  if (!EncodeName(section, sectionCp932) || !EncodeName(key, keyCp932)) return false;
  if (!cp932::TryEncode(value, valueCp932)) return false;
  // What the line format cannot hold would corrupt the file or read back as something else.
  if (HasLineBreak(sectionCp932) || HasLineBreak(keyCp932) || HasLineBreak(valueCp932)) {
    return false;
  }
  if (keyCp932.find('=') != kNone || keyCp932.front() == '[' || keyCp932.front() == ';') {
    return false;
  }

  const Place place = Locate(bytes_, sectionCp932, keyCp932);
  const std::string valueText = ValueText(valueCp932);
  const std::string keyLine = keyCp932 + "=" + valueText;
  if (place.hasKey) {
    bytes_.replace(place.valueStart, place.key.textEnd - place.valueStart, valueText);
  } else if (place.hasSection) {
    std::string inserted = place.insertAfter.HasEnd() ? "" : std::string(kNewLineEnd);
    inserted += keyLine;
    inserted += kNewLineEnd;
    bytes_.insert(place.insertAfter.next, inserted);
  } else {
    if (!bytes_.empty()) {
      const LineSpan last = LastLine(bytes_);
      const bool blank = Trim(last.Text(bytes_)).empty();
      if (!last.HasEnd()) bytes_ += kNewLineEnd;
      if (!blank) bytes_ += kNewLineEnd;  // a blank line before the new section
    }
    bytes_ += "[" + sectionCp932 + "]";
    bytes_ += kNewLineEnd;
    bytes_ += keyLine;
    bytes_ += kNewLineEnd;
  }
  return true;
}

bool SettingsStore::Save() const {
  int ignored = 0;
  return Save(ignored);
}

bool SettingsStore::Save(int& error) const {
  error = 0;
  if (path_.empty()) {
    error = kErrPathNotFound;  // settings not kept: nothing is written anywhere
  } else if (Unreadable()) {
    error = kErrPathAccess;
  } else if (bytes_.size() > kMaxSettingsFileBytes) {
    // A file larger than the bound would be refused at the next start: it is not written.
    error = kErrSubscriptOutOfRange;
  } else {
    error = ReplaceFile(path_, bytes_);
  }
  return error == 0;
}

long CPrivateProfile::GetValueLong(const std::string& strINIFileName, const std::string& strSection,
                                   const std::string& strKey) {
  return SettingsStore(strINIFileName).GetValueLong(strSection, strKey);
}

std::string CPrivateProfile::GetValueString(const std::string& strINIFileName,
                                            const std::string& strSection,
                                            const std::string& strKey) {
  return SettingsStore(strINIFileName).GetValueString(strSection, strKey);
}

bool CPrivateProfile::SetValueString(const std::string& strINIFileName,
                                     const std::string& strSection, const std::string& strKey,
                                     const std::string& strValue) {
  SettingsStore settings(strINIFileName);
  return settings.SetValueString(strSection, strKey, strValue) && settings.Save();
}

namespace Win32API {

std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& file) {
  return CPrivateProfile::GetValueString(file, section, key);
}

}  // namespace Win32API
