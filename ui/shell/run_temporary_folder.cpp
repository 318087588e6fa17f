#include "ui/shell/run_temporary_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/win32_api.h"
#include "print/report_run.h"

namespace {

// Whether the process with this id has ended (an unknown id); a process of another user that runs
// still counts as running.
bool HasEnded(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// A run folder's name: "<prefix><pid>", or "<prefix><pid>-<six letters or digits>" for one made
// when the first was taken (only by a copy that holds the lock file in its folder).
struct RunName {
  long Pid = -1;  // -1: no name of a run folder
  bool Suffixed = false;
};

RunName ParseRunName(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return {};
  long pid = -1;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, pid);
  if (error != std::errc() || pid <= 0) return {};
  if (end == last) return {pid, false};
  const std::string_view suffix(end, static_cast<std::size_t>(last - end));
  const bool letters = suffix.size() == 7 && suffix[0] == '-' &&
                       std::all_of(suffix.begin() + 1, suffix.end(), [](char c) {
                         return std::isalnum(static_cast<unsigned char>(c));
                       });
  return letters ? RunName{pid, true} : RunName{};
}

// The folder at path, never through a link; false when there is none.
bool NamedFolder(const std::string& path, struct stat& info) {
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The file in a run folder whose lock the running copy holds.
constexpr char kLockFileName[] = "run.lock";

// Opens the folder at path, never through a link; -1 when it is no folder of this user's.
int OpenOwnFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_uid != ::getuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Removes a folder of this user's runs that no running copy holds: a running copy holds the lock
// of the lock file in its folder until it ends, crash or not. A folder "<prefix><pid>" without one
// is a copy's from before the lock: while a process of that id runs (other than this one, which
// has made no folder yet) it is kept.
void RemoveWhenEnded(const std::filesystem::path& folder, const RunName& name) {
  const int fd = OpenOwnFolder(folder.string());
  if (fd < 0) return;
  bool ended = false;
  const int lock = ::openat(fd, kLockFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (lock >= 0) {
    ended = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
  } else if (errno == ENOENT) {
    ended = name.Suffixed || name.Pid == ::getpid() || HasEnded(name.Pid);
  }
  if (ended) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  if (lock >= 0) ::close(lock);  // lets go of the lock
  ::close(fd);
}

void RemoveEndedRuns(const std::string& base, const std::string& prefix) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
    const RunName name = ParseRunName(entry.path().filename().string(), prefix);
    if (name.Pid > 0) RemoveWhenEnded(entry.path(), name);
  }
}

// Renames the made folder to `to` unless something stands there already; false (errno EEXIST)
// when it does.
bool RenameIfFree(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a folder is never renamed over a full one.
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string SystemReason(int err) { return std::strerror(err); }

// A new private folder in base, its lock file locked through the descriptor returned in `lock`
// and the folder's identity in `made`, named "<prefix><pid>" or, when that is taken,
// "<prefix><pid>-<six letters>"; "" with the system's reason when it cannot be made. It is made
// under a hidden name and locked before it takes its name, so that no other copy ever sees it
// unlocked.
std::string MakeLockedFolder(const std::string& base, const std::string& prefix, int& lock,
                             FileIdentity& made, std::string& reason) {
  const std::string own = base + "/" + prefix + std::to_string(::getpid());
  std::string staging = base + "/." + prefix + std::to_string(::getpid()) + "-XXXXXX";
  if (!::mkdtemp(staging.data())) {  // made 0700
    reason = SystemReason(errno);
    return "";
  }
  const int folder = OpenOwnFolder(staging);
  lock = folder < 0 ? -1
                    : ::openat(folder, kLockFileName,
                               O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  const bool locked =
      lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0 && IdentityOf(folder, made);
  int err = errno;
  if (folder >= 0) ::close(folder);
  if (locked) {
    // "<prefix><pid>" may be taken by a running copy in another process-id namespace, or by
    // something not ours: the folder then keeps the letters it was made with.
    for (const std::string& name : {own, own + staging.substr(staging.size() - 7)}) {
      if (RenameIfFree(staging, name)) return name;
      err = errno;
      if (err != EEXIST && err != ENOTEMPTY) break;
    }
  }
  reason = SystemReason(err);
  if (lock >= 0) ::close(lock);
  lock = -1;
  std::error_code ignored;
  std::filesystem::remove_all(staging, ignored);
  return "";
}

}  // namespace

RunTemporaryFolder::RunTemporaryFolder(const std::string& programName)
    : RunTemporaryFolder(programName, {}) {}

RunTemporaryFolder::RunTemporaryFolder(const std::string& programName,
                                       std::vector<std::string> bases)
    : prefix_(programName + "-run-"), bases_(std::move(bases)) {
  if (bases_.empty()) {
    // The user's temporary folder first; the system's where its name cannot stand in a page file.
    const char* const candidates[] = {::getenv("TMPDIR"), "/tmp", "/var/tmp"};
    for (const char* base : candidates) {
      if (base && *base) bases_.emplace_back(base);
    }
  }
  for (const std::string& base : bases_) RemoveEndedRuns(base, prefix_);
  std::string ignored;
  Make(ignored);
}

RunTemporaryFolder::~RunTemporaryFolder() { Release(); }

bool RunTemporaryFolder::Make(std::string& reasons) {
  reasons.clear();
  for (const std::string& base : bases_) {
    std::string reason;
    if (!basResOutPrn::NameableInReport(base + "/" + prefix_)) {
      reason =
          "名前にｺｰﾄﾞﾍﾟｰｼﾞ932（ｼﾌﾄJIS）で表せない文字があり，図のﾌｧｲﾙを印刷ﾌｧｲﾙから参照できません";
    } else if (std::string made = MakeLockedFolder(base, prefix_, lock_, made_, reason);
               !made.empty()) {
      path_ = std::move(made);
      ::setenv("TMPDIR", path_.c_str(), 1);
      return true;
    }
    reasons += "\n･" + base + "：" + reason;
  }
  return false;
}

bool RunTemporaryFolder::StillOwn() const {
  struct stat named {};
  if (lock_ < 0 || !NamedFolder(path_, named)) return false;
  return FileIdentity{named.st_dev, named.st_ino} == made_ && named.st_uid == ::getuid() &&
         (named.st_mode & 077) == 0;
}

void RunTemporaryFolder::Release() {
  if (lock_ < 0) return;
  // Only the folder made goes: whatever another hand put at its name is left alone.
  struct stat named {};
  if (NamedFolder(path_, named) && FileIdentity{named.st_dev, named.st_ino} == made_) {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ::close(lock_);  // lets go of the lock once the folder is gone
  lock_ = -1;
  path_.clear();
}

bool RunTemporaryFolder::Prepare(std::string& message) {
  message.clear();
  if (!StillOwn()) {
    Release();
    std::string reasons;
    if (!Make(reasons)) {
      message = "計算書の一時ﾌｧｲﾙを作成するﾌｫﾙﾀﾞを用意できません。" + reasons;
      return false;
    }
  }
  if (Win32API::TempFolder() != path_) ::setenv("TMPDIR", path_.c_str(), 1);
  // A file made and removed again: the folder is there but may not be writable (read-only, full).
  const std::string probe = Win32API::NewUniqueFile(path_, Win32API::kTempFilePrefix, ".tmp", 0600);
  if (probe.empty()) {
    message = "一時ﾌｫﾙﾀﾞ「" + path_ + "」に計算書のﾌｧｲﾙを作成できません。\n" + SystemReason(errno);
    return false;
  }
  Win32API::RemoveFile(probe);
  return true;
}
