// What the File menu tells the engineer when an input data file cannot be read or written, and the
// tests a file passes before it is read. Texts are UTF-8 with LF line breaks.
#pragma once

#include <string>

enum class FileAccess { Read, Write };

struct MessageText {
  std::string title;
  std::string text;
};

// The critical message of a failed read or write, with the error number ("0" when the file was
// refused before any read), thousands separated by commas.
MessageText FileErrorMessage(FileAccess access, long errorNumber);

// The message for a file whose format version the program does not read; version as found in the
// file ("error" when the file could not be opened).
MessageText UnsupportedVersionMessage(const std::string& version);

// The format version the program reads and writes.
inline constexpr char kInputFileVersion[] = "1.00";

// A name that ends in "kvx", in any letter case, with or without a dot before it.
bool HasInputFileExtension(const std::string& path);

// path with ".kvx" appended unless it ends in ".kvx" in any letter case, so that a saved file
// passes HasInputFileExtension and can be opened again.
std::string WithInputFileExtension(const std::string& path);
