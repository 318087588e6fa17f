#include "ui/shell/run_temporary_folder.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "core/win32_api.h"

namespace {

// Whether the process with this id has ended (an unknown id); a process of another user that runs
// still counts as running.
bool HasEnded(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// The process id in a folder name "<prefix><digits>"; -1 when the name is not one of ours.
long RunProcessId(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  long pid = -1;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, pid);
  if (error != std::errc() || end != last || pid <= 0) return -1;
  return pid;
}

}  // namespace

RunTemporaryFolder::RunTemporaryFolder(const std::string& programName) {
  const std::filesystem::path base = Win32API::TempFolder();
  const std::string prefix = programName + "-run-";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
    const long pid = RunProcessId(entry.path().filename().string(), prefix);
    struct stat info {};
    if (pid < 0 || ::lstat(entry.path().c_str(), &info) != 0) continue;
    // Only this user's own folders, never one behind a link, and never a running copy's.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || !HasEnded(pid)) continue;
    std::filesystem::remove_all(entry.path(), error);
  }
  const std::filesystem::path own = base / (prefix + std::to_string(::getpid()));
  std::filesystem::remove_all(own, error);  // a folder of an ended run that had this id
  if (::mkdir(own.c_str(), 0700) != 0) return;
  path_ = own.string();
  ::setenv("TMPDIR", path_.c_str(), 1);
}

RunTemporaryFolder::~RunTemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
