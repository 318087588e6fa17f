// The report template file and its sections. The file is CP932 text; a section starts at the
// first line equal to its key and runs to the line "End". Each line of a section holds its index
// (1–50) in characters 1–3, its level (0 body text, 1–5 heading) in character 5 and its text from
// character 6; lines starting with "'" are comments. A program run reads the file once, through
// the cache its owner keeps, and again only when the file has changed; a report run takes the file
// at its first section and every later section of the run from that copy.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace basResOutPrn {

class ReportRun;

inline constexpr long kMaxTemplateLines = 50;  // line indexes of a section: 1–50

// A loaded section, indexed by line index 1–50 (element 0 unused): level 0 body text, 1–5 heading.
using TemplateLevels = std::array<long, kMaxTemplateLines + 1>;
using TemplateTexts = std::array<std::string, kMaxTemplateLines + 1>;

// A report template file read and decoded once: its lines without line ends, as UTF-8 text and
// as the file's CP932 bytes (line i of each is the same line), and, for each distinct line, the
// position of its first occurrence, which is where the section whose key equals that line starts.
struct TemplateFile {
  // One line of a section as LoadTemplateCp932 takes it: index, level and text (CP932, inside
  // LinesCp932).
  struct SectionLine {
    long Index = 0;
    long Level = 0;
    std::string_view TextCp932;
  };

  TemplateFile() = default;
  TemplateFile(const TemplateFile&) = delete;  // its lines are views of its own text
  TemplateFile& operator=(const TemplateFile&) = delete;

  std::string Path;
  // The file's text, decoded and as read, and its lines within each: a fresh program reads the
  // file before its first report, and some three thousand strings of their own would cost it
  // more than the rest of the reading.
  std::string Text;
  std::string TextCp932;
  std::vector<std::string_view> Lines;
  std::vector<std::string_view> LinesCp932;
  // The lines' places in the order of their texts, equal texts in file order: the first line
  // of a text is found by a binary search, with no table beside the lines.
  std::vector<std::size_t> ByText;
  // The place of the first line whose text is `text`; npos when none is.
  std::size_t FirstLine(std::string_view text) const;
  // The sections loaded so far, by key, each split into its lines once: a report loads the same
  // sections on every run. Entries are only added; reports are written on one thread.
  mutable std::unordered_map<std::string, std::vector<SectionLine>> Sections;
};

// The template file at fmtPath, read whole now. Errors: 53 no file, 75 unreadable, 13 not CP932
// text.
std::shared_ptr<const TemplateFile> ReadTemplateFile(const std::string& fmtPath);

// The template files a program run has read, by path, each with what the file was when it was
// read: a report loads some ninety sections and the summary a dozen, and a program run writes many
// of both from one file. Its owner passes it to every report it writes (the main window keeps the
// program's for as long as the program runs); a report run without one reads the file itself.
class TemplateCache {
 public:
  // The template file at fmtPath: the copy read before while the file at the path is the one it
  // was read from, unchanged (the same file, size, modification and change time: a file rewritten
  // in place keeps its inode but takes a new change time); else read anew, and kept when the file
  // did not change while it was read. Errors as ReadTemplateFile.
  std::shared_ptr<const TemplateFile> Read(const std::string& fmtPath);

 private:
  // What tells a file at a path from another or from itself changed.
  struct Stamp {
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    long long Size = 0;
    long long ModifiedSeconds = 0, ModifiedNanoseconds = 0;
    long long ChangedSeconds = 0, ChangedNanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Kept {
    Stamp FileStamp;
    std::shared_ptr<const TemplateFile> File;
  };
  // The stamp of the file at path; false when there is none.
  static bool StampOf(const std::string& path, Stamp& stamp);

  std::unordered_map<std::string, Kept> files_;
};

// Loads the section `key` (UTF-8) of the template file at fmtPath: its lines (indexes and levels
// in characters, as the file holds them) with their texts in the file's CP932 bytes, as
// PrintTemplateLineCp932 fills them: a line is never converted again. Only the indexes the
// section holds are set; the others keep what the arrays held; when two lines carry the same index
// the later one wins. Returns the number of lines read. The run takes the file at its first
// section (through its template cache, when it has one) and every later section of the run from
// that copy. Errors: 53 no file, 62 no such key or no "End" after it, 9 an index outside 1–50; on
// any error nothing is stored.
long LoadTemplateCp932(ReportRun& run, const std::string& fmtPath, const std::string& key,
                       TemplateLevels& levels, TemplateTexts& textsCp932);

}  // namespace basResOutPrn
