// Sequential text files in code page 932 with CR LF line ends, as the input data file, the settings
// file and the print files are written. Text passes in and out as UTF-8; every failure throws
// RunTimeError with its number, for the enclosing procedure to catch.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class TextFileWriter {
 public:
  enum class Mode { Output, Append };
  // Opens (Output: creates or empties) the file; kErrPathNotFound / kErrPathAccess when it cannot.
  // A link at path is never followed (kErrPathAccess): the files written by name are the
  // program's own, made beside their target or in its own folder, never another file a link names.
  TextFileWriter(const std::string& path, Mode mode = Mode::Output);
  // Writes through an open descriptor, which it takes over (closed with the writer, also when the
  // construction fails: kErrPathAccess then), with a buffer of kWholeFileBuffer bytes: a file
  // written by many small pieces goes out in few writes.
  explicit TextFileWriter(int descriptor);
  static constexpr std::size_t kWholeFileBuffer = std::size_t{64} << 10;
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // The text in CP932 followed by CR LF; kErrInvalidCall for a character CP932 cannot hold.
  void WriteLine(std::string_view utf8);
  // The text in CP932 with no line end.
  void Write(std::string_view utf8);
  // Bytes as they stand (already CP932, or a control byte such as a form feed).
  void WriteBytes(std::string_view bytes);
  // Writes out what was written so far and stays open; kErrDiskFull when it could not.
  void Flush();
  // Flushes and closes; kErrDiskFull when the data could not be written out whole.
  // A failed write, flush or close throws with the system's reason as its text ("No space left on
  // device", "File too large").
  void Close();

 private:
  std::unique_ptr<char[]> buffer_;  // declared before file_: freed after it is closed
  std::FILE* file_ = nullptr;
};

// Largest file read whole unless the reader names a bound of its own, bytes. The input data file,
// the settings file and the report template are tens of kilobytes; print/ bounds its report files
// (print, figure and page files) by their formats, all well below this ceiling.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

class TextFileReader {
 public:
  // Reads the whole file as ReadRegularFile does and decodes it; RunTimeError with
  // ReadRegularFile's number when it cannot be read, kErrTypeMismatch when its bytes are not CP932.
  explicit TextFileReader(const std::string& path, std::size_t maxBytes = kMaxTextFileBytes);

  // The next line without its end (CR LF, a lone CR or a lone LF); false at the end of the file.
  bool ReadLine(std::string& utf8);
  bool AtEnd() const { return pos_ >= text_.size(); }

  // The decoded text and the read position, for tokenising readers.
  const std::string& Text() const { return text_; }
  size_t& Position() { return pos_; }

 private:
  std::string text_;
  size_t pos_ = 0;
};

// The error number of a failed open or create, from its errno: a missing folder kErrPathNotFound, a
// full disk kErrDiskFull, anything else kErrPathAccess.
int FileErrorNumber(int err);

// Reads the file at path whole into bytes, as raw bytes, when it is a regular file of at most
// maxBytes. 0 then, else the run-time error number: kErrFileNotFound when it does not exist,
// kErrPathAccess when it is no regular file (a folder, a device, a FIFO, a socket) or cannot be
// read, kErrSubscriptOutOfRange when it holds more than maxBytes, kErrOutOfMemory when memory ran
// out; bytes is then empty. It never waits for a FIFO's writer, never reads a device, and never
// holds more than maxBytes, even of a file that grows while it is read.
int ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Which file a descriptor or a path names, as the system tells one file from every other: the same
// identity is the same file, whatever name it is reached by.
struct FileIdentity {
  unsigned long long Device = 0;
  unsigned long long Number = 0;
  bool operator==(const FileIdentity&) const = default;
};
// The identity of the open file fd; false when the system cannot tell it.
bool IdentityOf(int fd, FileIdentity& identity);

// ReadRegularFile of a file the program made itself, known by its identity: a link at path is not
// followed, and a file at path that is not the one made (replaced since, or a link) is refused with
// kErrPathAccess, so that nothing another hand put at the name is ever taken for it.
int ReadFileMade(const std::string& path, const FileIdentity& made, std::size_t maxBytes,
                 std::string& bytes);

// ReadFileMade of the file `name` in the folder open as the descriptor `folder`: the file is
// looked at and opened relative to that folder, whatever its path names by now.
int ReadFileMadeAt(int folder, const std::string& name, const FileIdentity& made,
                   std::size_t maxBytes, std::string& bytes);

// ReadRegularFile as a yes or no.
bool ReadFileBytes(const std::string& path, std::string& bytes,
                   std::size_t maxBytes = kMaxTextFileBytes);
