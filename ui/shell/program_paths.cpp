#include "ui/shell/program_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/win32_api.h"

namespace {

constexpr char kTemplateFileName[] = "Kelvadoran.FMT";

// Whether the home folder named is the file-system root (HOME "/"): per-user folders would lie at
// the root. The configuration and data homes named by XDG variables are taken as named.
bool HomeIsRoot() { return QDir::homePath() == QDir::rootPath(); }

// Where a per-user work folder may go, best first: the local application-data folder the
// environment names, the one under the home folder of the account (a program started without HOME
// still has an account).
std::vector<std::string> AppDataCandidates() {
  std::vector<std::string> bases;
  if (std::string base = mWin32_SHGetSpecialFolderPath::GetLocalAppDataPath();
      !base.empty() && (!HomeIsRoot() || !qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))) {
    bases.push_back(base);
  }
  if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
    const std::string home = account->pw_dir;
    const std::string base = home + "/.local/share";
    if (home.size() > 1 && home.front() == '/' && (bases.empty() || bases.front() != base)) {
      bases.push_back(base);
    }
  }
  return bases;
}

// Why the program cannot keep files in folder; "" when it can: it exists (made with its parents
// when missing; a fresh account may have no application-data folder yet) and can be written.
std::string UnusableFolder(const std::string& folder) {
  std::error_code made, looked;
  std::filesystem::create_directories(folder, made);
  if (!std::filesystem::is_directory(folder, looked)) {
    return made ? made.message() : std::strerror(ENOTDIR);
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}

}  // namespace

ProgramPaths StartUpPaths(const std::string& exeFolder, const std::string& exeName) {
  ProgramPaths paths;
  paths.exeFolder = exeFolder;
  paths.fmtFile = exeFolder + "/" + kTemplateFileName;
  // Each folder tried and why it cannot be used, for the message of settings not kept.
  std::string tried;
  const auto usable = [&tried](const std::string& folder) {
    const std::string reason = UnusableFolder(folder);
    if (!reason.empty()) tried += "\n･" + folder + "：" + reason;
    return reason.empty();
  };
  for (const std::string& base : AppDataCandidates()) {
    const std::string folder = base + "/" + kVendorName + "/" + exeName;
    if (usable(folder)) {
      paths.userDataFolder = folder;
      break;
    }
  }
  // Per-user settings, never beside the executable: an installed program's folder is shared by
  // every user and often read-only. Without a home folder the toolkit would answer a folder at
  // the file-system root: the work folder, which has the account's home, serves instead.
  const bool rootAsHome = HomeIsRoot() && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME");
  const std::string configFolder =
      rootAsHome
          ? std::string()
          : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
  const std::string settingsFolder =
      !configFolder.empty() && usable(configFolder) ? configFolder : paths.userDataFolder;
  if (settingsFolder.empty()) {
    paths.settingsNotKept = tried;
    return paths;
  }
  paths.iniFile = settingsFolder + "/" + Win32API::kSettingsFileName;
  // Settings an earlier version kept beside the executable are taken over once, not lost; the
  // file there is only read.
  std::error_code error;
  const std::string oldIniFile = exeFolder + "/" + Win32API::kSettingsFileName;
  if (!std::filesystem::exists(paths.iniFile, error) &&
      std::filesystem::is_regular_file(oldIniFile, error)) {
    std::filesystem::copy_file(oldIniFile, paths.iniFile, error);
  }
  return paths;
}
