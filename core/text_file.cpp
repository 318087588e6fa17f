/*
 * Writes CP932 text through a buffered C stream and reads whole files into memory under a size
 * limit. The writer's text methods encode and then meet in WriteBytes, and its failures surface as
 * RunTimeError. The readers all go through ReadWhole, which answers with an error number instead;
 * TextFileReader turns that number into an exception, decodes the bytes once and then hands out
 * lines by moving a position through the text.
 */
#include "core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include "core/cp932.h"
#include "core/run_time_error.h"

// Meant for opens that may create the file: there ENOENT points to a missing folder, since a
// missing file would simply have been made.
int FileErrorNumber(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return kErrPathNotFound;
    case ENOSPC:
      return kErrDiskFull;
    default:
      return kErrPathAccess;
  }
}

TextFileWriter::TextFileWriter(const std::string& path, Mode mode) {
  const int flags =
      O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (mode == Mode::Output ? O_TRUNC : O_APPEND);
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) throw RunTimeError(FileErrorNumber(errno), "cannot open " + path);
  file_ = ::fdopen(fd, mode == Mode::Output ? "wb" : "ab");
  if (!file_) {
    // Kept before close, which may set errno itself.
    const int err = errno;
    ::close(fd);
    throw RunTimeError(FileErrorNumber(err), "cannot open " + path);
  }
}

TextFileWriter::TextFileWriter(int descriptor) {
  file_ = ::fdopen(descriptor, "ab");
  if (!file_) {
    const int err = errno;
    ::close(descriptor);
    throw RunTimeError(FileErrorNumber(err), "cannot write through an open file");
  }
  buffer_ = std::make_unique_for_overwrite<char[]>(kWholeFileBuffer);
  // The buffer has to be set before anything else is done with the stream.
  std::setvbuf(file_, buffer_.get(), _IOFBF, kWholeFileBuffer);
}

// A failed close goes unreported here, so a caller that must know its data went out calls Close
// first; that leaves file_ null and nothing to do here.
TextFileWriter::~TextFileWriter() {
  if (file_) std::fclose(file_);
}

void TextFileWriter::WriteBytes(std::string_view bytes) {
  if (!file_) throw RunTimeError(kErrBadFileName, "file is closed");
  // Success means only that the stream took the bytes: with buffering, a full disk may first show
  // in Flush or Close.
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    throw RunTimeError(kErrDiskFull, std::strerror(errno));
  }
}

void TextFileWriter::Write(std::string_view utf8) { WriteBytes(cp932::Encode(utf8)); }

void TextFileWriter::WriteLine(std::string_view utf8) { WriteBytes(cp932::Encode(utf8) + "\r\n"); }

void TextFileWriter::Flush() {
  if (!file_) throw RunTimeError(kErrBadFileName, "file is closed");
  if (std::fflush(file_) != 0 || std::ferror(file_)) {
    throw RunTimeError(kErrDiskFull, std::strerror(errno));
  }
}

void TextFileWriter::Close() {
  if (!file_) return;
  // Each errno is saved straight after its call because fclose can overwrite the one from the
  // flush. The stream is closed even when the flush failed, and file_ is cleared before either
  // throw, so the destructor cannot close it a second time.
  const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
  const int flushError = errno;
  const bool closed = std::fclose(file_) == 0;
  const int closeError = errno;
  file_ = nullptr;
  // The system's reason is the exception's text, for a message that names the file.
  if (!flushed) throw RunTimeError(kErrDiskFull, std::strerror(flushError));
  if (!closed) throw RunTimeError(kErrDiskFull, std::strerror(closeError));
}

namespace {

FileIdentity IdentityIn(const struct stat& st) {
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

// ReadRegularFile, and with `made` ReadFileMade, of path relative to the folder open as `folder`
// (AT_FDCWD: the working folder, or an absolute path).
int ReadWhole(int folder, const std::string& path, const FileIdentity* made, std::size_t maxBytes,
              std::string& bytes) {
  bytes.clear();
  // Looked at before it is opened: opening a device can act on it.
  struct stat st;
  if (::fstatat(folder, path.c_str(), &st, made ? AT_SYMLINK_NOFOLLOW : 0) != 0) {
    // Unlike FileErrorNumber, a missing folder also counts as file not found here, since ENOENT
    // does not tell the two apart.
    return errno == ENOENT ? kErrFileNotFound : kErrPathAccess;
  }
  if (!S_ISREG(st.st_mode)) return kErrPathAccess;
  if (made && IdentityIn(st) != *made) return kErrPathAccess;
  // Non-blocking, so that a FIFO put in the file's place since cannot make the open wait for a
  // writer; the descriptor is then checked again, and the look above no longer counts.
  const int fd = ::openat(folder, path.c_str(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (made ? O_NOFOLLOW : 0));
  if (fd < 0) return errno == ENOENT ? kErrFileNotFound : kErrPathAccess;
  // Closes the descriptor on every way out below, the early returns and the exception included.
  const struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return kErrPathAccess;
  if (made && IdentityIn(st) != *made) return kErrPathAccess;
  // Refuses an oversized file before any memory is reserved for it; the loop tests again because
  // the file may have grown since.
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return kErrSubscriptOutOfRange;
  try {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) return 0;
      if (n < 0 && errno == EINTR) continue;
      // A file of exactly maxBytes passes. With a limit of 100, 90 bytes held and 20 more read
      // make 110, so everything is dropped and the size error returned.
      if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
        const int number = n < 0 ? kErrPathAccess : kErrSubscriptOutOfRange;
        bytes.clear();
        return number;
      }
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    // The swap gives the memory back, whereas clear() may keep the capacity.
    std::string().swap(bytes);
    return kErrOutOfMemory;
  }
}

}  // namespace

bool IdentityOf(int fd, FileIdentity& identity) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  identity = IdentityIn(st);
  return true;
}

int ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  return ReadWhole(AT_FDCWD, path, nullptr, maxBytes, bytes);
}

int ReadFileMade(const std::string& path, const FileIdentity& made, std::size_t maxBytes,
                 std::string& bytes) {
  return ReadWhole(AT_FDCWD, path, &made, maxBytes, bytes);
}

int ReadFileMadeAt(int folder, const std::string& name, const FileIdentity& made,
                   std::size_t maxBytes, std::string& bytes) {
  return ReadWhole(folder, name, &made, maxBytes, bytes);
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  return ReadRegularFile(path, maxBytes, bytes) == 0;
}

TextFileReader::TextFileReader(const std::string& path, std::size_t maxBytes) {
  std::string bytes;
  const int number = ReadRegularFile(path, maxBytes, bytes);
  if (number != 0) throw RunTimeError(number, "cannot read " + path);
  bool decoded = false;
  // Decoding fills a second string while bytes is still held, so memory can run out here even
  // after the read succeeded.
  try {
    decoded = cp932::TryDecode(bytes, text_);
  } catch (const std::bad_alloc&) {
    throw RunTimeError(kErrOutOfMemory, "out of memory reading " + path);
  }
  if (!decoded) throw RunTimeError(kErrTypeMismatch, "not CP932 text");
}

bool TextFileReader::ReadLine(std::string& utf8) {
  utf8.clear();
  if (AtEnd()) return false;
  // Takes whichever line end comes first. For "A\r\nB\n" the first call stops at index 1, steps
  // over both characters to 3 and gives "A"; the second gives "B" and leaves pos_ at 5, the size,
  // so a final line end adds no empty line.
  const size_t end = text_.find_first_of("\r\n", pos_);
  if (end == std::string::npos) {
    utf8 = text_.substr(pos_);
    pos_ = text_.size();
    return true;
  }
  utf8 = text_.substr(pos_, end - pos_);
  pos_ = end + 1;
  if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return true;
}
