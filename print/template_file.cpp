#include "print/template_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "core/cp932.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/text_file.h"
#include "print/report_run.h"

namespace basResOutPrn {
namespace {

// Byte offset after the first n characters of a UTF-8 text (its length when it is shorter).
std::size_t Utf8CharsEnd(std::string_view utf8, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t count = 0; pos < utf8.size() && count < n; ++count) {
    ++pos;
    while (pos < utf8.size() && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) ++pos;
  }
  return pos;
}

// Byte offset after the first n characters of a CP932 line (its length when it is shorter; a lone
// lead byte at its end counts as a character).
std::size_t Cp932CharsEnd(std::string_view bytes, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t count = 0; pos < bytes.size() && count < n; ++count) {
    pos += cp932::CharBytes(bytes, pos);
  }
  return pos;
}

// Index of a template line from its characters 1–3: a whole number, blanks anywhere ignored;
// anything else is 0, which no section accepts.
long LineIndex(std::string_view indexChars) {
  std::string digits;
  for (char c : indexChars) {
    if (c != ' ' && c != '\t') digits += c;
  }
  double v = 0;
  if (digits.empty() || !number_text::Parse(digits, v) || !std::isfinite(v)) return 0;
  v = basToolsStd::RoundHalfUp(v, 0);
  if (v < 1 || v > kMaxTemplateLines) return 0;
  return static_cast<long>(v);
}

// The lines of a text split at CR LF, a lone CR or a lone LF (none of them is ever the second
// byte of a CP932 character), as TextFileReader splits them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++pos;
  }
  return lines;
}

// The lines of the section `key`, split from the file's lines. Errors as LoadTemplateCp932.
std::vector<TemplateFile::SectionLine> SplitSection(const TemplateFile& file,
                                                    const std::string& key) {
  const std::size_t start = file.FirstLine(key);
  if (start == std::string_view::npos) {
    throw RunTimeError(kErrInputPastEnd, "no template section " + key);
  }
  std::vector<TemplateFile::SectionLine> read;
  for (std::size_t i = start + 1;; ++i) {
    if (i >= file.Lines.size()) {
      throw RunTimeError(kErrInputPastEnd, "template section " + key + " has no End");
    }
    const std::string_view line = file.Lines[i];
    if (line == "End") break;
    if (!line.empty() && line[0] == '\'') continue;
    const std::size_t indexEnd = Utf8CharsEnd(line, 3);
    const long index = LineIndex(std::string_view(line).substr(0, indexEnd));
    if (index == 0) {
      throw RunTimeError(kErrSubscriptOutOfRange, "template line index outside 1-50 in " + key);
    }
    const std::size_t levelStart = Utf8CharsEnd(line, 4);
    const std::size_t textStart = Utf8CharsEnd(line, 5);
    const char levelChar = textStart - levelStart == 1 ? line[levelStart] : ' ';
    const long level = levelChar >= '0' && levelChar <= '9' ? levelChar - '0' : 0;
    const std::string_view bytes = file.LinesCp932[i];
    read.push_back({index, level, bytes.substr(Cp932CharsEnd(bytes, 5))});
  }
  return read;
}

}  // namespace

std::shared_ptr<const TemplateFile> ReadTemplateFile(const std::string& fmtPath) {
  std::string bytes;
  const int number = ReadRegularFile(fmtPath, kMaxTextFileBytes, bytes);
  if (number != 0) throw RunTimeError(number, "cannot read " + fmtPath);
  std::string text;
  try {
    if (!cp932::TryDecode(bytes, text)) throw RunTimeError(kErrTypeMismatch, "not CP932 text");
  } catch (const std::bad_alloc&) {
    throw RunTimeError(kErrOutOfMemory, "out of memory reading " + fmtPath);
  }
  auto file = std::make_shared<TemplateFile>();
  file->Path = fmtPath;
  file->Text = std::move(text);
  file->TextCp932 = std::move(bytes);
  file->Lines = SplitLines(file->Text);
  file->LinesCp932 = SplitLines(file->TextCp932);
  if (file->Lines.size() != file->LinesCp932.size()) {
    throw RunTimeError(kErrTypeMismatch, "not CP932 text");
  }
  file->ByText.resize(file->Lines.size());
  for (std::size_t i = 0; i < file->ByText.size(); ++i) file->ByText[i] = i;
  const std::vector<std::string_view>& lines = file->Lines;
  std::sort(file->ByText.begin(), file->ByText.end(), [&](std::size_t a, std::size_t b) {
    const int c = lines[a].compare(lines[b]);
    return c != 0 ? c < 0 : a < b;
  });
  return file;
}

std::size_t TemplateFile::FirstLine(std::string_view text) const {
  const auto it = std::lower_bound(ByText.begin(), ByText.end(), text,
                                   [&](std::size_t i, std::string_view t) { return Lines[i] < t; });
  return it != ByText.end() && Lines[*it] == text ? *it : std::string_view::npos;
}

bool TemplateCache::StampOf(const std::string& path, Stamp& stamp) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  stamp = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
           static_cast<long long>(st.st_size),         static_cast<long long>(st.st_mtim.tv_sec),
           static_cast<long long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_ctim.tv_sec),
           static_cast<long long>(st.st_ctim.tv_nsec)};
  return true;
}

std::shared_ptr<const TemplateFile> TemplateCache::Read(const std::string& fmtPath) {
  Stamp before;
  const bool stamped = StampOf(fmtPath, before);
  if (stamped) {
    const auto it = files_.find(fmtPath);
    if (it != files_.end() && it->second.FileStamp == before) return it->second.File;
  }
  std::shared_ptr<const TemplateFile> file = ReadTemplateFile(fmtPath);
  // Kept only when the file did not change while it was read.
  if (Stamp after; stamped && StampOf(fmtPath, after) && after == before) {
    files_[fmtPath] = {before, file};
  }
  return file;
}

long LoadTemplateCp932(ReportRun& run, const std::string& fmtPath, const std::string& key,
                       TemplateLevels& levels, TemplateTexts& textsCp932) {
  RunCaches& caches = run.Caches();
  if (!caches.Template || caches.Template->Path != fmtPath) {
    caches.Template =
        caches.Templates ? caches.Templates->Read(fmtPath) : ReadTemplateFile(fmtPath);
  }
  const TemplateFile& file = *caches.Template;
  // Split whole before anything is stored: a section that fails stores nothing (and is split
  // anew, failing the same way, when asked again).
  auto kept = file.Sections.find(key);
  if (kept == file.Sections.end()) {
    kept = file.Sections.try_emplace(key, SplitSection(file, key)).first;
  }
  // In file order: when two lines carry the same index the later one wins.
  for (const TemplateFile::SectionLine& r : kept->second) {
    levels[r.Index] = r.Level;
    textsCp932[r.Index].assign(r.TextCp932);
  }
  return static_cast<long>(kept->second.size());
}

}  // namespace basResOutPrn
