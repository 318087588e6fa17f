#include "core/win32_api.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>

#include "core/held_folder.h"
#include "core/run_time_error.h"
#include "core/text_file.h"

namespace {

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// path without its trailing separators; "/" stays "/".
std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// `count` characters drawn at random for a temporary file's name. The generator is the
// thread's own, seeded from the system's entropy at its first name, and kept as a justified
// remainder of per-thread state: every writer of a temporary file names it through the free
// functions of this layer, so no caller has a generator to hand down; drawing from the system's
// entropy for every name would cost a system call per file, and one generator for all threads a
// lock per name. What it holds changes only which free name is tried first, never whether a
// file is made (O_EXCL refuses a name taken).
std::string RandomCharacters(int count) {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  std::string s;
  for (int i = 0; i < count; ++i) s += kAlphabet[pick(generator)];
  return s;
}

// Creates a new file named prefix + random characters + suffix in folder, never one that exists
// already, opened with `flags` (O_WRONLY, with O_APPEND when wanted); its descriptor, and its
// path in `path`; -1 when no file could be made there (errno tells why).
int OpenUniqueFile(const std::string& folder, const std::string& prefix, const std::string& suffix,
                   unsigned mode, int flags, std::string& path) {
  for (int attempt = 0; attempt < Win32API::kUniqueNameAttempts; ++attempt) {
    path = JoinPath(folder, Win32API::RandomFileName(prefix, suffix));
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;  // a missing or refused folder: another name will not help
  }
  path.clear();
  return -1;
}

}  // namespace

namespace Win32API {

std::string NewUniqueFile(const std::string& folder, const std::string& prefix,
                          const std::string& suffix, unsigned mode) {
  std::string path;
  const int fd = OpenUniqueFile(folder, prefix, suffix, mode, O_WRONLY, path);
  if (fd < 0) return "";
  if (::close(fd) == 0) return path;
  ::unlink(path.c_str());
  return "";
}

std::string TempFolder() {
  const std::string folder = EnvironmentValue("TMPDIR");
  return folder.empty() ? "/tmp" : folder;
}

namespace {

// The temporary folder, held for the making of one file.
std::shared_ptr<HeldFolder> HeldTempFolder() {
  const std::string folder = TempFolder();
  std::shared_ptr<HeldFolder> held = HeldFolder::Open(folder);
  if (!held) throw RunTimeError(kErrInvalidCall, folder + ": " + std::strerror(errno));
  return held;
}

}  // namespace

std::string RandomFileName(const std::string& prefix, const std::string& suffix) {
  return prefix + RandomCharacters(6) + suffix;
}

OpenTempFile NewOpenTempFile() { return HeldTempFolder()->NewOpenFile(kTempFilePrefix, ".tmp"); }

std::string NewTempFileWith(std::string_view bytes) {
  return HeldTempFolder()->NewFileWith(kTempFilePrefix, ".tmp", bytes);
}

double TwipsToMm(long twips) { return twips / 1440.0 * 25.4; }

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool MakeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; }

namespace {

// The running executable as the system names it when first asked: it stays the program's for the
// whole run (every report run asks), also should the file be replaced meanwhile. Empty when the
// system cannot tell.
const std::filesystem::path& RunningExecutable() {
  static const std::filesystem::path exe = [] {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : path;
  }();
  return exe;
}

}  // namespace

std::string ExeFolder() {
  const std::filesystem::path& exe = RunningExecutable();
  if (exe.empty()) return "";
  return WithoutTrailingSeparator(exe.parent_path().string());
}

std::string ExeTitle() {
  const std::filesystem::path& exe = RunningExecutable();
  if (exe.empty()) return "";
  return exe.stem().string();
}

}  // namespace Win32API

namespace {

// Puts the written file's data on the disk before it replaces the target.
void SyncToDisk(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw RunTimeError(FileErrorNumber(errno), "cannot reopen the written file");
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced) throw RunTimeError(kErrDiskFull, "could not write the file out");
}

}  // namespace

namespace Win32API {

void ReplaceFile(const std::string& path,
                 const std::function<void(const std::string& tempPath)>& write, FileKind kind) {
  namespace fs = std::filesystem;
  const bool usersFile = kind == FileKind::UsersFile;
  std::string tempPath;
  try {
    fs::path target(path);
    std::error_code ec;
    // Saving through a link replaces the file it points to, not the link; a run's file is never
    // reached through a link.
    if (usersFile && fs::is_symlink(fs::symlink_status(target, ec))) {
      const fs::path real = fs::canonical(target, ec);
      if (!ec) target = real;
    }
    const fs::file_status existing =
        usersFile ? fs::status(target, ec) : fs::symlink_status(target, ec);
    const bool exists = !ec && fs::exists(existing);
    if (exists && fs::is_directory(existing)) {
      throw RunTimeError(kErrPathAccess, "the target is a folder");
    }
    // A file without write permission is not to be replaced (a rename would do it regardless).
    constexpr auto kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (usersFile && exists && (existing.permissions() & kAnyWrite) == fs::perms::none) {
      throw RunTimeError(kErrPathAccess, "the target is read-only");
    }
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    tempPath = NewUniqueFile(folder, kTempFilePrefix, ".tmp", usersFile ? 0666 : 0600);
    if (tempPath.empty()) throw RunTimeError(FileErrorNumber(errno), "cannot create a file there");

    write(tempPath);
    if (usersFile) SyncToDisk(tempPath);
    if (usersFile && exists) fs::permissions(tempPath, existing.permissions(), ec);
    if (std::rename(tempPath.c_str(), target.c_str()) != 0) {
      throw RunTimeError(FileErrorNumber(errno), "cannot replace " + target.string());
    }
  } catch (const RunTimeError&) {
    if (!tempPath.empty()) RemoveFile(tempPath);
    throw;
  }
}

}  // namespace Win32API

namespace mWin32_SHGetSpecialFolderPath {

std::string GetLocalAppDataPath() {
  // A relative XDG_DATA_HOME is invalid and to be ignored.
  const std::string xdg = EnvironmentValue("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return WithoutTrailingSeparator(xdg);
  const std::string home = EnvironmentValue("HOME");
  if (home.empty()) return "";
  return JoinPath(WithoutTrailingSeparator(home), ".local/share");
}

}  // namespace mWin32_SHGetSpecialFolderPath
