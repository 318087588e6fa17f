// The four most recent input data files and the folder the Open dialog starts in, kept in the
// settings file: section "FileName", keys "FileName1" … "FileName4" (full paths, most recent first,
// "" an empty slot) and "InitDir" (the last folder used; "" none). A path the settings file cannot
// hold as it stands (a character outside code page 932 or one it reads back as another, such as
// "〜"; a line break) is kept as "utf8:" and its bytes, "%XX" for each byte outside printable ASCII
// and for "%", and read back as it was: the list never loses or doubles an entry for a name it
// cannot write.
#pragma once

#include <array>
#include <string>

class SettingsStore;

inline constexpr int kRecentFileCount = 4;
using RecentFiles = std::array<std::string, kRecentFileCount>;  // [0] is "FileName1", the head

RecentFiles ReadRecentFiles(const std::string& iniFile);
RecentFiles ReadRecentFiles(const SettingsStore& settings);
void WriteRecentFiles(const std::string& iniFile, const RecentFiles& files);
// Sets the keys in settings, which the caller saves.
void WriteRecentFiles(SettingsStore& settings, const RecentFiles& files);

// The list with path moved to its head: path replaces the last entry equal to it (compared
// exactly, letter case included) and the others keep their order; a new path drops the fourth.
RecentFiles WithAtHead(const RecentFiles& files, const std::string& path);

std::string ReadInitDir(const std::string& iniFile);
std::string ReadInitDir(const SettingsStore& settings);
void WriteInitDir(const std::string& iniFile, const std::string& folder);
void WriteInitDir(SettingsStore& settings, const std::string& folder);
