// The input data file (.kvx): one design as CP932 text with CR LF line ends. Three header lines
// (magic text and title, product name, format version "1.00"), then every member of every input
// object, one field per line, in the order of the field tables (core/input_fields.h). Numbers are
// written with 15 significant digits (cut toward zero next to the largest double, where rounding
// would leave the range) and a point, independent of the process locale; the reader takes the body
// as a stream of items, so the line layout after the header plays no part.
#pragma once

#include <string>
#include <string_view>

#include "core/input_fields.h"

namespace basIO {

// Writes design to path. The file is written beside path under a temporary name and renamed over
// path only when complete, so a failure leaves an existing file as it was and no temporary file
// behind. False: errOut holds the run-time error number (a missing folder, no access, a full disk,
// a text that code page 932 cannot hold, a read-only target).
bool WriteInputFile(const std::string& path, const InputDesign& design, long& errOut);

// Reads the design in path into design, replacing it whole only when the whole design was read; on
// False errOut holds the error number (the file is missing or unreadable, it ends before the last
// field, an item is not of its member's type) and design is untouched.
bool ReadInputFile(const std::string& path, InputDesign& design, long& errOut);

// The input objects of the file, in file order (the distributions by their LoadState).
using InputPart = input_fields::InputPart;

// Where a read stopped: the field that was missing (the file ended) or not of its type.
struct ReadStop {
  InputPart part = InputPart::Header;
  long row = 0;        // the distribution layer or other load, from 1; 0 outside the rows
  std::string member;  // the member's name ("B4", "PU"; "Count" for the number of rows)
  long line = 0;       // the line of the file the field stands on, from 1 (at the end of the
                       // file: its last line, or the one after a final line end); 0 when the
                       // file could not be read at all
};

// ReadInputFile, telling on False where the read stopped.
bool ReadInputFile(const std::string& path, InputDesign& design, long& errOut, ReadStop& where);

// What a file whose format version is not the one read is, for a message in words.
enum class RefusedFile {
  Missing,       // there is no such file
  Unreadable,    // a folder, a device, no permission
  TooLarge,      // larger than any text file the program reads (kMaxTextFileBytes)
  Empty,         // not a byte
  NotInputFile,  // it does not begin as an input data file does
  NotText,       // it begins as one, but holds bytes that are no code page 932 text
  NoVersion,     // it begins as an input data file but has no version on its third line
  OtherVersion,  // an input data file of another format version
};
RefusedFile ClassifyRefusedFile(const std::string& path);

// Whether bytes begin as an input data file does (its magic text in code page 932), whatever
// follows: how a reader of other files tells a design given in their place.
bool BeginsAsInputFile(std::string_view bytes);

}  // namespace basIO

namespace Win32API {

// The format version of an input data file: line 3 from its 33rd character without its last
// character, counted in characters, not CP932 bytes. "error" when the file cannot be read, has
// fewer than three lines or a third line shorter than 33 characters.
std::string ReadInputFileVersion(const std::string& path);

}  // namespace Win32API

// The item forms of the file body and the tokenizer that reads them back.
namespace input_file {

// Line forms. A number is its sign position (a blank, or "-" when negative), its decimal text and a
// blank, so "6" is written " 6 " and -2.25 "-2.25 "; a row is its fields one after another, with a
// comma after a text.
std::string FlagItem(bool value);             // #TRUE# or #FALSE#
std::string TextItem(std::string_view utf8);  // between double quotes; see StorableText
std::string NumberItem(double value);         // kErrOverflow / kErrInvalidCall when not finite
std::string WholeItem(long value);            // kErrOverflow beyond a 32-bit Long

// The format has no escape: a double quote becomes "＂" (U+FF02) and a CR or LF a blank, so that
// a text always reads back as one item and the header stays three lines.
std::string StorableText(std::string_view utf8);

// Reads the items of a file body in order. Items are separated by blanks, tabs, commas and line
// ends; an item is a text between double quotes, a flag (#TRUE# / #FALSE#) or a number (".6",
// "-.25", "1E-05", "0.6"). Each read throws RunTimeError kErrInputPastEnd at the end of the text
// and kErrTypeMismatch when the item is not of the asked type.
class ItemReader {
 public:
  explicit ItemReader(std::string_view utf8, size_t position = 0) : text_(utf8), pos_(position) {}

  bool ReadFlag();
  std::string ReadText();
  double ReadNumber();
  // A number with no fractional part within the range of a 32-bit Long; kErrOverflow beyond it.
  long ReadWhole();
  // Where the last item read (or looked for, at the end of the text) begins in the text.
  size_t ItemStart() const { return itemStart_; }

 private:
  struct Item {
    std::string text;
    bool quoted = false;
  };
  Item Next();

  std::string_view text_;
  size_t pos_;
  size_t itemStart_ = 0;
};

}  // namespace input_file
