// The open and save dialogs for input data files. CFileDialog holds what the caller asks for and,
// after Show, what the user chose; the dialog itself comes from a FileDialogPlatform: QFileDialog
// in the program, a recording fake in the tests. Paths are full UTF-8 paths.
#pragma once

#include <string>
#include <vector>

class QWidget;
class FileDialogPlatform;

// Flags of a file dialog (Flags), as the callers combine them.
inline constexpr long kOfnOverwritePrompt = 0x2;   // save: ask before replacing a file
inline constexpr long kOfnHideReadOnly = 0x4;      // no read-only box (ours never has one)
inline constexpr long kOfnPathMustExist = 0x800;   // the folder typed must exist
inline constexpr long kOfnFileMustExist = 0x1000;  // open: the file chosen must exist
inline constexpr long kOpenFileFlags = kOfnHideReadOnly | kOfnPathMustExist | kOfnFileMustExist;
inline constexpr long kSaveFileFlags = kOpenFileFlags | kOfnOverwritePrompt;

class CFileDialog {
 public:
  explicit CFileDialog(FileDialogPlatform& platform) : platform_(platform) {}

  std::string DefaultExt;   // appended by the dialog to a name typed without one, e.g. ".kvx"
  std::string DialogTitle;  // title of the dialog window
  std::string FileName;     // in: the name shown at first; out: the full path chosen
  std::string FileTitle;    // out: the chosen file's name without its folder
  std::string InitialDir;   // folder the dialog starts in; "" leaves it to the platform
  std::string Filter;       // description|pattern pairs, e.g. "入力ﾃﾞｰﾀ(*.kvx)|*.kvx"
  int FilterIndex = 0;      // 1-based pair selected at first
  long Flags = 0;           // kOfn… flags
  QWidget* hWndParent = nullptr;  // the dialog is modal to this window

  // Shows the open dialog (fOpen) or the save dialog. True when the user confirmed a name: FileName
  // and FileTitle then hold it. False when cancelled; FileName and FileTitle are then unchanged.
  bool Show(bool fOpen);

 private:
  FileDialogPlatform& platform_;
};

class FileDialogPlatform {
 public:
  virtual ~FileDialogPlatform() = default;
  // Shows the dialog that request describes; true with the chosen full path when confirmed.
  virtual bool Run(const CFileDialog& request, bool fOpen, std::string& chosenPath) = 0;
};

class QtFileDialogs : public FileDialogPlatform {
 public:
  bool Run(const CFileDialog& request, bool fOpen, std::string& chosenPath) override;
};

// QFileDialog name filters for a Filter of description|pattern pairs (patterns of a pair separated
// by ";"). A pattern matches its letters in either case, since files copied from other systems
// often carry upper-case names ("WALL.KVX"); the list shows only the description.
std::vector<std::string> QtNameFilters(const std::string& filter);
