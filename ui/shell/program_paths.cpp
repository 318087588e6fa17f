#include "ui/shell/program_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/win32_api.h"

namespace {

constexpr char kTemplateFileName[] = "Kelvadoran.FMT";

// Where a per-user work folder may go, best first: the local application-data folder the
// environment names, the one under the home folder of the account (a program started without HOME
// still has an account), the temporary folder.
std::vector<std::string> AppDataCandidates() {
  std::vector<std::string> bases;
  if (std::string base = mWin32_SHGetSpecialFolderPath::GetLocalAppDataPath(); !base.empty()) {
    bases.push_back(base);
  }
  if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
    const std::string home = account->pw_dir;
    if (home.size() > 1 && home.front() == '/') bases.push_back(home + "/.local/share");
  }
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  bases.push_back(error ? std::string("/tmp") : temp.string());
  return bases;
}

// A folder the program can keep files in: it exists (made with its parents when missing; a fresh
// account may have no application-data folder yet) and can be written.
bool UsableFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

ProgramPaths StartUpPaths(const std::string& exeFolder, const std::string& exeName) {
  ProgramPaths paths;
  paths.exeFolder = exeFolder;
  const std::vector<std::string> bases = AppDataCandidates();
  for (const std::string& base : bases) {
    const std::string folder = base + "/" + kVendorName + "/" + exeName;
    if (paths.userDataFolder.empty()) paths.userDataFolder = folder;  // kept if none is usable
    if (UsableFolder(folder)) {
      paths.userDataFolder = folder;
      break;
    }
  }
  // Per-user settings, never beside the executable: an installed program's folder is shared by
  // every user and often read-only. Without a home folder the toolkit would answer a folder at
  // the file-system root: the work folder, which has the account's home, serves instead.
  const bool rootAsHome =
      QDir::homePath() == QDir::rootPath() && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME");
  const std::string configFolder =
      rootAsHome
          ? std::string()
          : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
  const std::string settingsFolder =
      !configFolder.empty() && UsableFolder(configFolder) ? configFolder : paths.userDataFolder;
  paths.iniFile = settingsFolder + "/" + Win32API::kSettingsFileName;
  // Settings an earlier version kept beside the executable are taken over once, not lost; the
  // file there is only read.
  std::error_code error;
  const std::string oldIniFile = exeFolder + "/" + Win32API::kSettingsFileName;
  if (!std::filesystem::exists(paths.iniFile, error) &&
      std::filesystem::is_regular_file(oldIniFile, error)) {
    std::filesystem::copy_file(oldIniFile, paths.iniFile, error);
  }
  paths.fmtFile = exeFolder + "/" + kTemplateFileName;
  return paths;
}
