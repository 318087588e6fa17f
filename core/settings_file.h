// Keys of the settings file, a plain INI text file in code page 932: "[Section]" lines, then
// "Key=Value" lines; lines beginning ";" are comments. Section and key names match without regard
// to case; around names and values blanks and tabs do not count, and a value written with blanks
// at its ends is stored in double quotes, which reading removes, so that every value reads back as
// written. Values have no length limit. Texts pass in and out as UTF-8.
#pragma once

#include <string>

// Reads and writes single keys; holds no state, every call names the file, section and key.
class CPrivateProfile {
 public:
  // The key's leading integer ("12abc" gives 12); 0 when the file, section or key is missing, or
  // the value does not start with a number or is beyond the range of long.
  static long GetValueLong(const std::string& strINIFileName, const std::string& strSection,
                           const std::string& strKey);
  // The key's value; "" when the file, section or key is missing or cannot be read.
  static std::string GetValueString(const std::string& strINIFileName,
                                    const std::string& strSection, const std::string& strKey);
  // Writes the key, creating the file and the section when missing and keeping every other line
  // as it stands. The file is replaced through a new file in its folder and a rename, so a failed
  // write leaves it untouched. False when nothing was written: the file cannot be read or
  // replaced, a text is not CP932, or a name or value cannot be stored in the format (an empty
  // name, a line break, "=" in a key name, a key name beginning "[" or ";").
  static bool SetValueString(const std::string& strINIFileName, const std::string& strSection,
                             const std::string& strKey, const std::string& strValue);
};

namespace Win32API {

// CPrivateProfile::GetValueString with the arguments in the order section, key, file.
std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& file);

}  // namespace Win32API
