#include "ui/shell/recent_files.h"

#include <cstddef>
#include <string_view>

#include "core/cp932.h"
#include "core/settings_file.h"

namespace {

constexpr char kSection[] = "FileName";
// Marks a stored path written byte by byte (StoredPath); no full path begins with it.
constexpr std::string_view kBytesMark = "utf8:";
constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string Key(int slot) { return "FileName" + std::string(1, static_cast<char>('1' + slot)); }

// Whether a byte stands for itself in a path written byte by byte.
bool Plain(unsigned char b) { return b >= 0x20 && b < 0x7F && b != '%'; }

// The path as the settings file stores it: as it stands when the file can hold it (it reads back as
// itself) and it cannot be taken for a path written byte by byte, otherwise kBytesMark and its
// bytes.
std::string StoredPath(const std::string& path) {
  std::string pathCp932;
  if (cp932::TryEncodeExactly(path, pathCp932) && path.find_first_of("\r\n") == std::string::npos &&
      !path.starts_with(kBytesMark)) {
    return path;
  }
  std::string stored(kBytesMark);
  for (const char c : path) {
    const auto b = static_cast<unsigned char>(c);
    if (Plain(b)) {
      stored += c;
    } else {
      stored += '%';
      stored += kHexDigits[b >> 4];
      stored += kHexDigits[b & 0xF];
    }
  }
  return stored;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The path a stored value names; a value marked but not written byte by byte stays as it is.
std::string PathStored(const std::string& stored) {
  if (!stored.starts_with(kBytesMark)) return stored;
  std::string path;
  for (std::size_t i = kBytesMark.size(); i < stored.size(); ++i) {
    if (stored[i] != '%') {
      path += stored[i];
      continue;
    }
    const int high = i + 2 < stored.size() ? HexValue(stored[i + 1]) : -1;
    const int low = high < 0 ? -1 : HexValue(stored[i + 2]);
    if (low < 0) return stored;
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return path;
}

}  // namespace

RecentFiles ReadRecentFiles(const std::string& iniFile) {
  return ReadRecentFiles(SettingsStore(iniFile));
}

RecentFiles ReadRecentFiles(const SettingsStore& settings) {
  RecentFiles files;
  for (int i = 0; i < kRecentFileCount; ++i) {
    files[i] = PathStored(settings.GetValueString(kSection, Key(i)));
  }
  return files;
}

void WriteRecentFiles(const std::string& iniFile, const RecentFiles& files) {
  SettingsStore settings(iniFile);
  WriteRecentFiles(settings, files);
  settings.Save();
}

void WriteRecentFiles(SettingsStore& settings, const RecentFiles& files) {
  for (int i = 0; i < kRecentFileCount; ++i) {
    settings.SetValueString(kSection, Key(i), StoredPath(files[i]));
  }
}

RecentFiles WithAtHead(const RecentFiles& files, const std::string& path) {
  int k = kRecentFileCount - 1;  // a new path takes the place of the last entry
  for (int i = 0; i < kRecentFileCount; ++i) {
    if (files[i] == path) k = i;
  }
  RecentFiles updated;
  updated[0] = path;
  int next = 1;
  for (int i = 0; i < kRecentFileCount; ++i) {
    if (i != k) updated[next++] = files[i];
  }
  return updated;
}

std::string ReadInitDir(const std::string& iniFile) {
  return PathStored(Win32API::ReadIniString(kSection, "InitDir", iniFile));
}

std::string ReadInitDir(const SettingsStore& settings) {
  return PathStored(settings.GetValueString(kSection, "InitDir"));
}

void WriteInitDir(const std::string& iniFile, const std::string& folder) {
  CPrivateProfile::SetValueString(iniFile, kSection, "InitDir", StoredPath(folder));
}

void WriteInitDir(SettingsStore& settings, const std::string& folder) {
  settings.SetValueString(kSection, "InitDir", StoredPath(folder));
}
