#include "ui/shell/recent_files.h"

#include "core/settings_file.h"

namespace {

constexpr char kSection[] = "FileName";

std::string Key(int slot) { return "FileName" + std::string(1, static_cast<char>('1' + slot)); }

}  // namespace

RecentFiles ReadRecentFiles(const std::string& iniFile) {
  return ReadRecentFiles(SettingsStore(iniFile));
}

RecentFiles ReadRecentFiles(const SettingsStore& settings) {
  RecentFiles files;
  for (int i = 0; i < kRecentFileCount; ++i) files[i] = settings.GetValueString(kSection, Key(i));
  return files;
}

void WriteRecentFiles(const std::string& iniFile, const RecentFiles& files) {
  SettingsStore settings(iniFile);
  WriteRecentFiles(settings, files);
  settings.Save();
}

void WriteRecentFiles(SettingsStore& settings, const RecentFiles& files) {
  for (int i = 0; i < kRecentFileCount; ++i) settings.SetValueString(kSection, Key(i), files[i]);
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
  return Win32API::ReadIniString(kSection, "InitDir", iniFile);
}

std::string ReadInitDir(const SettingsStore& settings) {
  return settings.GetValueString(kSection, "InitDir");
}

void WriteInitDir(const std::string& iniFile, const std::string& folder) {
  CPrivateProfile::SetValueString(iniFile, kSection, "InitDir", folder);
}

void WriteInitDir(SettingsStore& settings, const std::string& folder) {
  settings.SetValueString(kSection, "InitDir", folder);
}
