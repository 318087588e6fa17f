// What the figure file, the page file and the style tables share: a reader of a CP932 text file
// by lines and by fields that names the line of every failure, the parsing of number fields, the
// report of a read that failed, print zones, and writing a file whole. Text is UTF-8 once read.
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/run_time_error.h"

namespace basResOutPrnZ {

// Longest text of a number in a report file, characters: a sign, the 309 whole digits of the
// largest double, a point and 6 decimals.
inline constexpr std::size_t kMaxNumberChars = 1 + 309 + 1 + 6;
// Longest path of a file, bytes (PATH_MAX of this system).
inline constexpr std::size_t kMaxPathBytes = 4096;

// Why a file could not be read: the run-time error number (53 no file, 75 no regular file or
// unreadable, 13 not CP932 text or a field that is not a number, 62 the file ends too early, 9 a
// bound exceeded, the file's size included, or a row out of order, 7 memory ran out) and a
// sentence naming the file and the line, for the engineer.
struct ReadFailure {
  int Number = 0;
  std::string Reason;
};

class FieldReader {
 public:
  // Reads the whole file, a regular file of at most maxBytes (ReadRegularFile); RunTimeError
  // 53, 75, 9, 7 or 13 with a sentence naming the file when it cannot.
  FieldReader(const std::string& path, std::size_t maxBytes);

  // The rest of the current line, and on to the next; kErrInputPastEnd at the end of the file.
  std::string Line();
  // The same as a view into the reader's text, valid as long as the reader.
  std::string_view LineView();
  // The next field: up to a comma or a line end (either is consumed), blanks around it dropped;
  // a field in double quotes runs to the closing quote. kErrInputPastEnd at the end of the file.
  std::string Field();
  // True when nothing but line ends and blanks is left.
  bool AtEnd() const;

  // Throws RunTimeError `number` with the file, the current line number and `what`.
  [[noreturn]] void Fail(int number, std::string_view what) const;

  // A finite decimal number; kErrTypeMismatch (with the line) otherwise.
  double Number(std::string_view field) const;
  // A whole number within 32 bits; kErrTypeMismatch otherwise.
  long Integer(std::string_view field) const;

 private:
  void SkipLineEnd();  // the CR LF, lone CR or lone LF at the read position

  std::string path_;
  std::string text_;
  std::size_t pos_ = 0;
  long line_ = 1;     // line number of the read position
  long current_ = 1;  // line of the last line or field read, for messages
};

// The fields of a line split at runs of blanks (" 125           80 " → 125, 80).
std::vector<std::string_view> BlankFields(std::string_view line);

// Blanks appended to line up to the start of the next 14-column print zone (columns 15, 29, 43,
// …); none when the line already ends just before a zone.
void PadToNextZone(std::string& line);
// The number of those blanks after a line of `columns` columns.
std::size_t BlanksToNextZone(std::size_t columns);

// Why a whole file could not be read, for the engineer: the sentence of a ReadRegularFile (or
// decoding) error number; maxBytes is the bound the file was read with.
std::string ReadFileFailure(int number, std::size_t maxBytes);

// Runs read() and turns whatever it throws into `failure`: a RunTimeError as it is, running out of
// memory as error 7, any other exception as error 51 (a fault of the program); nothing a file
// holds ends the program. True when read() returned.
template <class Read>
bool ReadReported(ReadFailure& failure, Read&& read) {
  failure = {};
  try {
    read();
    return true;
  } catch (const RunTimeError& e) {
    failure = {e.Number(), e.what()};
  } catch (const std::bad_alloc&) {
    failure = {kErrOutOfMemory, ReadFileFailure(kErrOutOfMemory, 0)};
  } catch (const std::length_error&) {  // a string or a list asked to grow past what it can hold
    failure = {kErrOutOfMemory, ReadFileFailure(kErrOutOfMemory, 0)};
  } catch (const std::exception& e) {
    failure = {kErrInternal, std::string("読み込み中のプログラムの誤り: ") + e.what()};
  }
  return false;
}

}  // namespace basResOutPrnZ
