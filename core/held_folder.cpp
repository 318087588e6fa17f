/*
 * Works on the files of a folder through its open descriptor. OpenUniqueFileAt makes the new file
 * behind the probe, the open file, the filled file and the replacement, and WriteAllTo fills the
 * last two. A step that fails after a file was made removes that file again. Failures reach the
 * caller in three ways: the New... methods throw, ProbeWritable, ReplaceFile and ReadFileMade
 * return a code, and the removals return false.
 */
#include "core/held_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/run_time_error.h"

namespace {

// Folders inside a folder removed whole, at most this deep: the program makes none; what is
// deeper was put there by another hand and stays.
constexpr int kMaxRemovedDepth = 8;

// Creates a new file "<prefix><random letters><suffix>" in the folder open as `folder`, never one
// that exists already nor through a link; its descriptor and its name in `name`; -1 when no file
// could be made (errno tells why).
int OpenUniqueFileAt(int folder, const std::string& prefix, const std::string& suffix, int flags,
                     std::string& name) {
  for (int attempt = 0; attempt < Win32API::kUniqueNameAttempts; ++attempt) {
    name = Win32API::RandomFileName(prefix, suffix);
    // O_EXCL makes the test for an existing name and the creation one step, so two programs cannot
    // both get the same name. O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd =
        ::openat(folder, name.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;  // a removed or refused folder: another name will not help
  }
  name.clear();
  return -1;
}

// Writes bytes whole through a descriptor; false (errno telling why) when they could not all be
// written.
bool WriteAllTo(int fd, std::string_view bytes) {
  // A write may take only part of the bytes: if 6 of 10 are taken, the view keeps the last 4 for
  // the next round. Empty input succeeds without a write.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // A write that takes nothing sets no errno, so EIO is put there to give the caller a reason
    // and end the loop.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool RemoveContents(int folder, int depth) {
  // Opening "." gives the listing a descriptor and reading position of its own; closedir closes
  // that one, and the caller's `folder` stays open.
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return false;
  DIR* dir = ::fdopendir(listed);
  if (!dir) {
    ::close(listed);
    return false;
  }
  bool all = true;
  while (const dirent* entry = ::readdir(dir)) {
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    // Tried as a file first: this also removes a link itself, not what it points to. A folder is
    // refused with EISDIR or EPERM, depending on the system, and goes on below.
    if (::unlinkat(folder, name, 0) == 0) continue;
    if (errno != EISDIR && errno != EPERM) {
      all = false;
      continue;
    }
    // A folder: emptied through its own descriptor, never through a link at its name.
    const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The outermost call has depth 0, so folders are emptied down to the eighth level. One at the
    // ninth stays, even if empty, and with it the folders that hold it; the other entries are
    // still removed.
    const bool emptied = inner >= 0 && depth < kMaxRemovedDepth && RemoveContents(inner, depth + 1);
    if (inner >= 0) ::close(inner);
    if (!emptied || ::unlinkat(folder, name, AT_REMOVEDIR) != 0) all = false;
  }
  ::closedir(dir);
  return all;
}

RunTimeError NoFileIn(const std::string& folder, int err) {
  return RunTimeError(kErrInvalidCall, folder + ": " + std::strerror(err));
}

}  // namespace

bool RemoveFolderContents(int folder) { return RemoveContents(folder, 0); }

std::shared_ptr<HeldFolder> HeldFolder::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_shared<HeldFolder>(fd, path);
}

HeldFolder::HeldFolder(int descriptor, std::string path) : fd_(descriptor), path_(std::move(path)) {
  // The identity comes from the descriptor, not from the path, so NamedByPath has the folder
  // really held to compare with.
  IdentityOf(fd_, identity_);
}

HeldFolder::~HeldFolder() { ::close(fd_); }

std::string HeldFolder::PathOf(std::string_view name) const {
  // A path that ends in "/" gets no second one: "/" and "a" give "/a", "/tmp" and "a" give
  // "/tmp/a".
  if (path_.empty() || path_.back() == '/') return path_ + std::string(name);
  return path_ + "/" + std::string(name);
}

std::string HeldFolder::NameOf(std::string_view path) const {
  const std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return "";
  const std::string name(path.substr(slash + 1));
  // Rebuilding the path proves the file lies directly here: for the folder "/tmp", "/tmp/x/a"
  // yields the name "a", but PathOf gives "/tmp/a", so the answer is "".
  return !name.empty() && PathOf(name) == path ? name : "";
}

bool HeldFolder::NamedByPath() const {
  struct stat named {};
  // stat follows links, so a link at the path that leads to this same folder still counts; device
  // and inode decide.
  return ::stat(path_.c_str(), &named) == 0 && S_ISDIR(named.st_mode) &&
         FileIdentity{named.st_dev, named.st_ino} == identity_;
}

bool HeldFolder::Private() const {
  struct stat held {};
  // The mask 077 covers the rights of group and others: mode 0700 passes, 0750 does not.
  return ::fstat(fd_, &held) == 0 && held.st_uid == ::getuid() && (held.st_mode & 077) == 0;
}

int HeldFolder::ProbeWritable() const {
  std::string name;
  const int fd = OpenUniqueFileAt(fd_, Win32API::kTempFilePrefix, ".tmp", O_WRONLY, name);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlinkat(fd_, name.c_str(), 0);
  return 0;
}

Win32API::OpenTempFile HeldFolder::NewOpenFile(const std::string& prefix,
                                               const std::string& suffix) const {
  Win32API::OpenTempFile file;
  std::string name;
  file.Descriptor = OpenUniqueFileAt(fd_, prefix, suffix, O_WRONLY | O_APPEND, name);
  if (file.Descriptor < 0) throw NoFileIn(path_, errno);
  if (!IdentityOf(file.Descriptor, file.Identity)) {
    // Kept before the clean-up, because close and unlinkat may overwrite errno.
    const int err = errno;
    ::close(file.Descriptor);
    ::unlinkat(fd_, name.c_str(), 0);
    throw NoFileIn(path_, err);
  }
  file.Path = PathOf(name);
  return file;
}

std::string HeldFolder::NewFileWith(const std::string& prefix, const std::string& suffix,
                                    std::string_view bytes) const {
  std::string name;
  const int fd = OpenUniqueFileAt(fd_, prefix, suffix, O_WRONLY, name);
  if (fd < 0) throw NoFileIn(path_, errno);
  const bool written = WriteAllTo(fd, bytes);
  // close can report a write error that write itself did not, so its result counts too.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlinkat(fd_, name.c_str(), 0);  // nothing half-written is left under a name a reader may get
    throw RunTimeError(kErrDiskFull, "could not write " + PathOf(name) + " whole");
  }
  return PathOf(name);
}

int HeldFolder::ReadFileMade(std::string_view name, const FileIdentity& made, std::size_t maxBytes,
                             std::string& bytes) const {
  // A "/" in the name could lead out of the folder, since openat resolves a whole relative path.
  // The buffer is emptied so that no earlier content passes for the file's.
  if (name.empty() || name.find('/') != std::string_view::npos) {
    bytes.clear();
    return kErrBadFileName;
  }
  return ReadFileMadeAt(fd_, std::string(name), made, maxBytes, bytes);
}

int HeldFolder::ReplaceFile(std::string_view name, std::string_view bytes) const {
  if (name.empty() || name.find('/') != std::string_view::npos) return EINVAL;
  std::string temp;
  const int fd = OpenUniqueFileAt(fd_, Win32API::kTempFilePrefix, ".tmp", O_WRONLY, temp);
  if (fd < 0) return errno;
  int err = WriteAllTo(fd, bytes) ? 0 : errno;
  // The file is closed whatever happened, but the first error is the one kept.
  if (::close(fd) != 0 && err == 0) err = errno;
  // The rename comes only after a complete write and close, and swaps the name in one step: a
  // reader finds the old file or the new one, never a part.
  if (err == 0 && ::renameat(fd_, temp.c_str(), fd_, std::string(name).c_str()) != 0) err = errno;
  if (err != 0) ::unlinkat(fd_, temp.c_str(), 0);
  return err;
}

bool HeldFolder::RemoveFile(std::string_view name) const {
  if (name.empty() || name.find('/') != std::string_view::npos) return false;
  return ::unlinkat(fd_, std::string(name).c_str(), 0) == 0;
}

bool HeldFolder::RemoveContents() const { return RemoveFolderContents(fd_); }
