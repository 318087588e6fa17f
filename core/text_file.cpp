#include "core/text_file.h"

#include <cerrno>

#include "core/cp932.h"
#include "core/run_time_error.h"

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
  file_ = std::fopen(path.c_str(), mode == Mode::Output ? "wb" : "ab");
  if (!file_) throw RunTimeError(FileErrorNumber(errno), "cannot open " + path);
}

TextFileWriter::~TextFileWriter() {
  if (file_) std::fclose(file_);
}

void TextFileWriter::WriteBytes(std::string_view bytes) {
  if (!file_) throw RunTimeError(kErrBadFileName, "file is closed");
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    throw RunTimeError(kErrDiskFull, "write failed");
  }
}

void TextFileWriter::Write(std::string_view utf8) { WriteBytes(cp932::Encode(utf8)); }

void TextFileWriter::WriteLine(std::string_view utf8) { WriteBytes(cp932::Encode(utf8) + "\r\n"); }

void TextFileWriter::Close() {
  if (!file_) return;
  const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!flushed || !closed) throw RunTimeError(kErrDiskFull, "could not write the file out");
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  // stdio rather than a stream: a stream throws when asked to read a folder.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  if (!ok) bytes.clear();
  return ok;
}

TextFileReader::TextFileReader(const std::string& path) {
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe) {
    throw RunTimeError(errno == ENOENT ? kErrFileNotFound : kErrPathAccess, "cannot open " + path);
  }
  std::fclose(probe);
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) throw RunTimeError(kErrPathAccess, "cannot read " + path);
  if (!cp932::TryDecode(bytes, text_)) throw RunTimeError(kErrTypeMismatch, "not CP932 text");
}

bool TextFileReader::ReadLine(std::string& utf8) {
  utf8.clear();
  if (AtEnd()) return false;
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
