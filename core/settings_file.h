// Keys of the settings file, a plain INI text file in code page 932: "[Section]" lines, then
// "Key=Value" lines; lines beginning ";" are comments. Section and key names match without regard
// to case; around names and values blanks and tabs do not count, and a value written with blanks
// at its ends is stored in double quotes, which reading removes, so that every value reads back as
// written. Values have no length limit of their own; the file has one (kMaxSettingsFileBytes).
// Texts pass in and out as UTF-8.
#pragma once

#include <cstddef>
#include <string>

// Largest settings file read, bytes. The program's own sections take a few kilobytes; a larger
// file is no settings file of ours and is treated as absent: every key reads as missing and
// nothing is ever written over it, so the user keeps it as it is.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// The settings file read once: a window that reads several keys reads the file once and answers
// them from memory. Changes are made in memory and written by Save, the file replaced whole.
class SettingsStore {
 public:
  // Reads the file at path whole, when it is a regular file of at most kMaxSettingsFileBytes. A
  // path "" names no file: settings that are not kept (every key reads as missing, Save writes
  // nothing).
  explicit SettingsStore(std::string path);

  // 0 when the file was read, kErrFileNotFound when there is none, otherwise why it could not be
  // read as ReadRegularFile numbers it (kErrSubscriptOutOfRange: larger than the bound;
  // kErrPathAccess: no regular file, or refused; kErrOutOfMemory).
  int ReadError() const { return readError_; }
  // The file is there but could not be read: every key reads as missing, and Save refuses.
  bool Unreadable() const;
  const std::string& Path() const { return path_; }

  // The key's leading integer ("12abc" gives 12); 0 when the section or key is missing, or the
  // value does not start with a number or is beyond the range of long.
  long GetValueLong(const std::string& section, const std::string& key) const;
  // The key's value; "" when the section or key is missing or the value is not CP932 text.
  std::string GetValueString(const std::string& section, const std::string& key) const;
  // Sets the key in memory, adding the section when missing and keeping every other line byte for
  // byte. False, with nothing changed, when the file is unreadable, a text is not CP932, or a name
  // or value cannot be stored in the format (an empty name, a line break, "=" in a key name, a
  // key name beginning "[" or ";").
  bool SetValueString(const std::string& section, const std::string& key, const std::string& value);
  // Writes the keys as they now stand, creating the file when missing. The file is replaced
  // through a new file in its folder and a rename, so a failed write leaves it untouched. False
  // when nothing was written: the file is unreadable, would be larger than kMaxSettingsFileBytes
  // (and so unreadable at the next start), or cannot be replaced.
  bool Save() const;
  // Save, with why nothing was written in `error` (0 when written): kErrPathNotFound for a store
  // that names no file, kErrPathAccess for an unreadable file, kErrSubscriptOutOfRange for one that
  // would be too large, or the number the file could not be replaced with (Win32API::ReplaceFile).
  bool Save(int& error) const;

 private:
  std::string path_;
  int readError_ = 0;
  std::string bytes_;  // the file's bytes (CP932), with the changes made since it was read
};

// Reads and writes single keys; holds no state, every call names the file, section and key and
// reads the file (SettingsStore) for itself.
class CPrivateProfile {
 public:
  // SettingsStore::GetValueLong of the file; 0 also when the file is missing or unreadable.
  static long GetValueLong(const std::string& strINIFileName, const std::string& strSection,
                           const std::string& strKey);
  // SettingsStore::GetValueString of the file; "" also when the file is missing or unreadable.
  static std::string GetValueString(const std::string& strINIFileName,
                                    const std::string& strSection, const std::string& strKey);
  // Sets the key and saves the file at once (SettingsStore::SetValueString, then Save). False
  // when nothing was written.
  static bool SetValueString(const std::string& strINIFileName, const std::string& strSection,
                             const std::string& strKey, const std::string& strValue);
};

namespace Win32API {

// CPrivateProfile::GetValueString with the arguments in the order section, key, file.
std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& file);

}  // namespace Win32API
