#include "ui/shell/run_temporary_folder.h"

#include <dirent.h>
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
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/held_folder.h"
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

// The file in a run folder whose lock the running copy holds.
constexpr char kLockFileName[] = "run.lock";

std::string SystemReason(int err) { return std::strerror(err); }

FileIdentity IdentityIn(const struct stat& info) { return {info.st_dev, info.st_ino}; }

// Opens the folder `name` in the folder open as `base`, never through a link; -1 when it is no
// folder of this user's.
int OpenOwnFolderAt(int base, const std::string& name) {
  const int fd = ::openat(base, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_uid != ::getuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Removes the folder `name` in `base`, open as `fd`: what it holds through its descriptor, then the
// name, when it still names that folder.
void RemoveFolderAt(int base, const std::string& name, int fd) {
  RemoveFolderContents(fd);
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) == 0 && ::fstatat(base, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISDIR(named.st_mode) && IdentityIn(named) == IdentityIn(held)) {
    ::unlinkat(base, name.c_str(), AT_REMOVEDIR);
  }
}

// Removes a folder of this user's runs that no running copy holds: a running copy holds the lock
// of the lock file in its folder until it ends, crash or not. A folder "<prefix><pid>" without one
// is a copy's from before the lock: while a process of that id runs (other than this one, which
// has made no folder yet) it is kept.
void RemoveWhenEnded(int base, const std::string& name, const RunName& run) {
  const int fd = OpenOwnFolderAt(base, name);
  if (fd < 0) return;
  bool ended = false;
  const int lock = ::openat(fd, kLockFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (lock >= 0) {
    ended = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
  } else if (errno == ENOENT) {
    ended = run.Suffixed || run.Pid == ::getpid() || HasEnded(run.Pid);
  }
  if (ended) RemoveFolderAt(base, name, fd);
  if (lock >= 0) ::close(lock);  // lets go of the lock
  ::close(fd);
}

void RemoveEndedRuns(const std::string& base, const std::string& prefix) {
  const int folder = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  std::vector<std::string> names;
  if (DIR* dir = ::fdopendir(::dup(folder))) {
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  for (const std::string& name : names) {
    const RunName run = ParseRunName(name, prefix);
    if (run.Pid > 0) RemoveWhenEnded(folder, name, run);
  }
  ::close(folder);
}

// Renames `from` to `to` in the folder `base` unless something stands there already; false (errno
// EEXIST) when it does.
bool RenameIfFree(int base, const std::string& from, const std::string& to) {
  if (::renameat2(base, from.c_str(), base, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a folder is never renamed over a full one.
  struct stat info {};
  if (::fstatat(base, to.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(base, from.c_str(), base, to.c_str()) == 0;
}

// Whether no other user can change what the path `folder` (absolute, without links) names: each
// folder on the way is the user's or the system's, and writable by others only with the sticky
// bit, which keeps them from renaming or removing what is not theirs. "" when none can; else why.
std::string OpenToOthersOnTheWay(const std::string& folder) {
  std::vector<std::string> ways{"/"};
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    if (slash == std::string::npos) {
      if (folder.size() > 1) ways.push_back(folder);
      break;
    }
    ways.push_back(folder.substr(0, slash));
  }
  for (const std::string& way : ways) {
    struct stat info {};
    if (::lstat(way.c_str(), &info) != 0) return SystemReason(errno);
    if (info.st_uid != 0 && info.st_uid != ::getuid()) {
      return "途中のﾌｫﾙﾀﾞ「" + way + "」が他のﾕｰｻﾞｰのものです";
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0) {
      return "途中のﾌｫﾙﾀﾞ「" + way + "」の中の名前を他のﾕｰｻﾞｰも変更できます";
    }
  }
  return "";
}

// Locks the new folder `staging` in `parent`, open as `folder`, through its lock file (its
// descriptor in `lock`), and gives it its name: `own` or, when that is taken, `own` and the six
// letters of the staging name. The name given; "" (errno telling why) when it could not be.
std::string LockAndName(int parent, const std::string& staging, const std::string& own, int folder,
                        int& lock) {
  lock = ::openat(folder, kLockFileName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (::fchmod(folder, 0700) != 0 || lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) return "";
  // `own` may be taken by a running copy in another process-id namespace, or by something not
  // ours: the folder then keeps the letters it was made with.
  for (const std::string& name : {own, own + staging.substr(own.size() + 1)}) {
    if (RenameIfFree(parent, staging, name)) return name;
    if (errno != EEXIST && errno != ENOTEMPTY) break;
  }
  return "";
}

// A new private folder in `base` (absolute, without links), held, its lock file locked through
// the descriptor returned in `lock`, named "<prefix><pid>" or, when that is taken,
// "<prefix><pid>-<six letters>"; null with the system's reason when it cannot be made. It is made
// under a hidden name and locked before it takes its name, so that no other copy ever sees it
// unlocked; it is held from the moment it is made.
std::shared_ptr<HeldFolder> MakeLockedFolder(const std::string& base, const std::string& prefix,
                                             int& lock, std::string& reason) {
  lock = -1;
  const int parent = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (parent < 0) {
    reason = SystemReason(errno);
    return nullptr;
  }
  const std::string own = prefix + std::to_string(::getpid());
  std::string staging;
  int err = EEXIST;
  for (int attempt = 0; attempt < Win32API::kUniqueNameAttempts && err == EEXIST; ++attempt) {
    staging = Win32API::RandomFileName("." + own + "-", "");
    err = ::mkdirat(parent, staging.c_str(), 0700) == 0 ? 0 : errno;
  }
  std::shared_ptr<HeldFolder> made;
  if (err == 0) {
    const int folder = OpenOwnFolderAt(parent, staging);
    const std::string name = folder < 0 ? "" : LockAndName(parent, staging, own, folder, lock);
    err = name.empty() ? (errno ? errno : EACCES) : 0;
    if (!name.empty()) {
      made = std::make_shared<HeldFolder>(folder, base + "/" + name);
    } else if (folder >= 0) {
      RemoveFolderAt(parent, staging, folder);
      ::close(folder);
    } else {
      ::unlinkat(parent, staging.c_str(), AT_REMOVEDIR);  // empty: nothing was made in it
    }
  }
  if (!made) {
    reason = SystemReason(err);
    if (lock >= 0) ::close(lock);
    lock = -1;
  }
  ::close(parent);
  return made;
}

// Removes a folder this run made, wherever its name now is: what it holds through its descriptor,
// then the folder itself, under its name when that still names it, else under the name the system
// knows it by now; then lets go of its lock.
void RemoveMade(const HeldFolder& folder, int lock) {
  RemoveFolderContents(folder.Descriptor());
  std::error_code error;
  const std::filesystem::path now =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder.Descriptor()), error);
  for (const std::string& name : {folder.Path(), error ? std::string() : now.string()}) {
    struct stat named {};
    if (!name.empty() && ::lstat(name.c_str(), &named) == 0 && S_ISDIR(named.st_mode) &&
        IdentityIn(named) == folder.Identity() && ::rmdir(name.c_str()) == 0) {
      break;
    }
  }
  if (lock >= 0) ::close(lock);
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

RunTemporaryFolder::~RunTemporaryFolder() {
  for (const Made& made : made_) RemoveMade(*made.Folder, made.Lock);
}

const std::string& RunTemporaryFolder::Path() const {
  static const std::string kNone;
  return current_ ? made_.back().Folder->Path() : kNone;
}

bool RunTemporaryFolder::Make(std::string& reasons) {
  reasons.clear();
  for (const std::string& base : bases_) {
    std::string reason;
    // The path the page files and the viewer are given: absolute, without links.
    char* resolved = ::realpath(base.c_str(), nullptr);
    const std::string canonical = resolved ? resolved : "";
    std::free(resolved);
    Made made;
    if (canonical.empty()) {
      reason = SystemReason(errno);
    } else if (!basResOutPrn::NameableInReport(canonical + "/" + prefix_)) {
      reason =
          "名前にｺｰﾄﾞﾍﾟｰｼﾞ932（ｼﾌﾄJIS）で表せない文字があり，図のﾌｧｲﾙを印刷ﾌｧｲﾙから参照できません";
    } else if (reason = OpenToOthersOnTheWay(canonical); reason.empty()) {
      made.Folder = MakeLockedFolder(canonical, prefix_, made.Lock, reason);
    }
    if (made.Folder) {
      made_.push_back(std::move(made));
      current_ = true;
      ::setenv("TMPDIR", Path().c_str(), 1);
      return true;
    }
    reasons += "\n･" + base + "：" + reason;
  }
  return false;
}

bool RunTemporaryFolder::StillOwn() const {
  if (!current_) return false;
  const HeldFolder& folder = *made_.back().Folder;
  struct stat named {};
  return ::lstat(folder.Path().c_str(), &named) == 0 && S_ISDIR(named.st_mode) &&
         IdentityIn(named) == folder.Identity() && folder.Private();
}

std::shared_ptr<const HeldFolder> RunTemporaryFolder::Prepare(std::string& message) {
  message.clear();
  if (!StillOwn()) {
    // Whatever stands at the name now is left alone; the folder made stays held, and what it
    // holds goes at exit.
    current_ = false;
    std::string reasons;
    if (!Make(reasons)) {
      message = "計算書の一時ﾌｧｲﾙを作成するﾌｫﾙﾀﾞを用意できません。" + reasons;
      return nullptr;
    }
  }
  const std::shared_ptr<HeldFolder>& folder = made_.back().Folder;
  if (Win32API::TempFolder() != folder->Path()) ::setenv("TMPDIR", folder->Path().c_str(), 1);
  // The folder is there but may not be writable (read-only, full).
  if (const int err = folder->ProbeWritable(); err != 0) {
    message =
        "一時ﾌｫﾙﾀﾞ「" + folder->Path() + "」に計算書のﾌｧｲﾙを作成できません。\n" + SystemReason(err);
    return nullptr;
  }
  return folder;
}
