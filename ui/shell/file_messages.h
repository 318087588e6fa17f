// What the File menu tells the engineer when an input data file cannot be read or written, and the
// tests a file passes before it is read. Texts are UTF-8 with LF line breaks.
#pragma once

#include <cstdint>
#include <string>

#include "core/input_file.h"

enum class FileAccess { Read, Write };

struct MessageText {
  std::string title;
  std::string text;
};

// The critical message of a failed read or write: the failure sentence with the error number
// (thousands separated by commas; none when the file was refused before any read, errorNumber 0),
// the file, and what is wrong with it in words (reason; none when it is "").
MessageText FileErrorMessage(FileAccess access, long errorNumber, const std::string& path,
                             const std::string& reason);

// What is wrong with a file that is not read, in words, for FileErrorMessage: its name does not end
// in kvx; it fails the version test (version as found, "error" when none; fileBytes the size of a
// file too large); the read stopped at a field of the body (errorNumber and where from
// basIO::ReadInputFile), named by its caption where it has one.
std::string ExtensionReason();
std::string RefusedFileReason(basIO::RefusedFile kind, const std::string& version,
                              std::uintmax_t fileBytes = 0);
std::string ReadStopReason(long errorNumber, const basIO::ReadStop& where);
// What is wrong with a file that could not be written, from the writer's error number ("" when the
// number says nothing more).
std::string WriteErrorReason(long errorNumber);

// The message of a settings file that is there but cannot be used (errorNumber as
// SettingsStore::ReadError gives it: too large, no regular file, not readable): the program starts
// with the default settings and leaves the file as it is, and says what it will not keep.
MessageText SettingsFileMessage(const std::string& path, int errorNumber);

// The message of settings that no folder can keep (`folders`: each folder tried and why, a line
// "\n･<folder>：<reason>" each): the program starts with the default settings and keeps none.
MessageText SettingsNotKeptMessage(const std::string& folders);

// How a question names the design being edited: its file, or for a design never saved the name a
// desktop gives an untitled document.
std::string EditedFileName(const std::string& inputFile);

// The format version the program reads and writes.
inline constexpr char kInputFileVersion[] = "1.00";

// A name that ends in "kvx", in any letter case, with or without a dot before it.
bool HasInputFileExtension(const std::string& path);

// path with ".kvx" appended unless it ends in ".kvx" in any letter case, so that a saved file
// passes HasInputFileExtension and can be opened again.
std::string WithInputFileExtension(const std::string& path);
