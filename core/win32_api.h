// System services shared by the windows, the print writer and the input-file code: new temporary
// files, file replacement and removal, folder creation, the per-user data folder, the program's own
// folder and twips. Paths are UTF-8 and go to the system as they stand.
// Only the temporary-file makers and ReplaceFile report a failure by RunTimeError; every other
// routine answers with its result value and never throws.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/text_file.h"

namespace Win32API {

// Prefix of every temporary file the program makes.
inline constexpr char kTempFilePrefix[] = "~KV";
// The settings file's name; the windows decide the per-user folder it lives in.
inline constexpr char kSettingsFileName[] = "Kelvadoran.INI";

// The temporary folder: $TMPDIR when set, else /tmp.
std::string TempFolder();

// The temporary files of a run: each a new file named "~KV…" in the temporary folder
// (TempFolder()), the user's alone (0600). A file exists when its call returns, so two calls never
// give the same name, and it is made new: nothing at its name, a link neither, is ever opened.
// Both makers throw RunTimeError kErrInvalidCall when no file can be made there, its what()
// naming the folder and the system's reason ("<folder>: <reason>").

// A new, empty temporary file left open for appending: the caller owns Descriptor and writes the
// file through it, so that the file is never opened a second time.
struct OpenTempFile {
  std::string Path;
  int Descriptor = -1;
  FileIdentity Identity;  // the file made, to know it again by
};
OpenTempFile NewOpenTempFile();

// A new temporary file holding `bytes`: written through the descriptor that made it and closed. Its
// path; when it cannot be written whole it is removed and the failure thrown (RunTimeError
// kErrDiskFull; kErrInvalidCall when no file can be made).
std::string NewTempFileWith(std::string_view bytes);

// A candidate name for a new file: prefix, six random letters or digits, suffix. A file is made
// under it exclusively, and another candidate tried when it is taken (at most
// kUniqueNameAttempts in all).
std::string RandomFileName(const std::string& prefix, const std::string& suffix);
inline constexpr int kUniqueNameAttempts = 100;

// Creates a new, empty file named prefix + random characters + suffix in folder, never one that
// exists already (exclusive creation); mode is reduced by the process umask. The path on success,
// "" when no file could be made there.
std::string NewUniqueFile(const std::string& folder, const std::string& prefix,
                          const std::string& suffix, unsigned mode);

// What ReplaceFile replaces. A user's file (a design, the settings) is put on the disk before it
// replaces the old one, so that it survives a power failure; saved through a link it replaces the
// file the link points to, and it keeps its permissions. A file of a report run lives in the run's
// own folder only as long as the run: it is not put on the disk first, whatever stands at its name
// (a link too) is replaced itself and never followed, and the new file is the user's alone (0600).
enum class FileKind { UsersFile, RunFile };

// Replaces the file at path by one that write() fills under a temporary name in the same folder and
// that is then renamed over it: a failure at any point leaves the old file as it was and removes
// the temporary one. A folder at path is refused (kErrPathAccess), and so is a read-only user's
// file. Throws RunTimeError with the number of the failure, also whatever write() throws.
void ReplaceFile(const std::string& path,
                 const std::function<void(const std::string& tempPath)>& write,
                 FileKind kind = FileKind::UsersFile);

// Twips (1/1440 inch) to millimetres.
double TwipsToMm(long twips);

// Deletes a file (not a folder); false when it is missing or cannot be deleted.
bool RemoveFile(const std::string& path);

// Creates one folder level; false when it exists already, its parent is missing or it is refused.
bool MakeFolder(const std::string& path);

// The folder holding the running executable, without a trailing separator; "" when unknown.
std::string ExeFolder();
// The running executable's file name without its extension; "" when unknown.
std::string ExeTitle();

}  // namespace Win32API

namespace mWin32_SHGetSpecialFolderPath {

// The per-user local application-data folder: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; no trailing separator; "" when neither can be told.
std::string GetLocalAppDataPath();

}  // namespace mWin32_SHGetSpecialFolderPath
