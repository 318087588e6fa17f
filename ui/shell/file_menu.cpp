// The File menu of the main window: New, Open, Save As, Save and the four recent files, with the
// tests a file passes before it is read, the caption, the recent-file list and the dialog folder
// that follow each command. Unsaved work is replaced only after the user chose to save or discard
// it; a file that cannot be read leaves the design, its file name and the caption as they were.
#include <QAction>
#include <QDir>
#include <filesystem>
#include <utility>

#include "core/input_file.h"
#include "core/settings_file.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/file_messages.h"
#include "ui/shell/main_window.h"
#include "ui/shell/message_boxes.h"

namespace {

constexpr char kFileFilter[] = "入力ﾃﾞｰﾀ(*.kvx)|*.kvx";
constexpr char kDefaultExt[] = ".kvx";
constexpr char kNewTitle[] = "新規作成";
constexpr char kOpenTitle[] = "ﾌｧｲﾙを開く";
// The file name Save As suggests for a design never saved.
constexpr char kUntitledFileName[] = "無題.kvx";

constexpr char kNewConfirmation[] = "現在編集中の入力ﾃﾞｰﾀを全て破棄し，入力ﾃﾞｰﾀを初期化します。";

// The question before Open replaces unsaved work: the exit's question, worded for a command that
// goes on with another design instead of ending the program.
std::string ReplaceQuestion(const std::string& inputFile) {
  return "現在編集中の入力ﾃﾞｰﾀがあります。上書き保存しますか？\n\n編集中のﾌｧｲﾙ名：" +
         EditedFileName(inputFile);
}

// New's one question when there is unsaved work: the design will be cleared, save it first?
std::string NewQuestion(const std::string& inputFile) {
  return std::string(kNewConfirmation) +
         "\n編集中の入力ﾃﾞｰﾀは保存されていません。初期化の前に上書き保存しますか？\n\n"
         "編集中のﾌｧｲﾙ名：" +
         EditedFileName(inputFile);
}

// A file dialog for input data files, titled title, modal to owner.
void SetUpInputFileDialog(CFileDialog& dialog, QWidget* owner, const char* title, long flags) {
  dialog.hWndParent = owner;
  dialog.DialogTitle = title;
  dialog.DefaultExt = kDefaultExt;
  dialog.Filter = kFileFilter;
  dialog.Flags = flags;
  dialog.FilterIndex = 1;
}

// The part of path after its last "/" (the whole path when it holds none).
std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Recent-file item caption: its number as access key, a blank and the path, an "&" in the path
// doubled so that it is shown and not taken as a second access key.
QString RecentCaption(int slot, const std::string& path) {
  QString shown = QString::fromStdString(path);
  shown.replace('&', "&&");
  return "&" + QString::number(slot + 1) + " " + shown;
}

}  // namespace

void frmMenuMain::FileNew() {
  const CommandScope scope(*this);
  // One question: with unsaved work whether to save it before the design is cleared (Yes / No /
  // Cancel), without it only whether to clear.
  if (session_.Changed()) {
    if (!SaveOrDiscardUnsavedWork(kNewTitle, NewQuestion(session_.InputFile()))) return;
  } else if (services_.messages.Show(this, MessageIcon::Information, MessageButtons::OkCancel,
                                     kNewTitle, kNewConfirmation) != MessageAnswer::Ok) {
    return;
  }
  session_.Replace(InputDesign{}, "");
  SetCaption("");
  RefreshMenuButtons();
}

void frmMenuMain::FileOpen() {
  const CommandScope scope(*this);
  CFileDialog dialog(services_.fileDialogs);
  SetUpInputFileDialog(dialog, this, "ﾌｧｲﾙを開く...", kOpenFileFlags);
  dialog.InitialDir = FileDialogFolder();
  InputDesign design;
  std::string opened;
  if (dialog.Show(true) &&
      SaveOrDiscardUnsavedWork(kOpenTitle, ReplaceQuestion(session_.InputFile())) &&
      ReadCheckedFile(dialog.FileName, design)) {
    TakeOpenedFile(dialog.FileName, dialog.FileTitle, std::move(design));
    opened = dialog.FileName;
  }
  RefreshMenuButtons();
  SetCurrentFolderTo(session_.InputFile());
  KeepFileSettings(opened, true);
}

void frmMenuMain::OpenRecentFile(int index) {
  if (index < 0 || index >= kRecentFileCount) return;
  const CommandScope scope(*this);
  // The settings file, not the menu, names the file: another copy of the program may have
  // changed the list since the menu was built.
  const std::string path = ReadRecentFiles(paths_.iniFile)[index];
  if (path.empty()) return;
  InputDesign design;
  if (SaveOrDiscardUnsavedWork(kOpenTitle, ReplaceQuestion(session_.InputFile())) &&
      ReadCheckedFile(path, design)) {
    TakeOpenedFile(path, NameOf(path), std::move(design));
    SetCurrentFolderTo(path);
    KeepFileSettings("", true);
  }
  RefreshMenuButtons();
}

bool frmMenuMain::FileSaveAs() {
  const CommandScope scope(*this);
  CFileDialog dialog(services_.fileDialogs);
  SetUpInputFileDialog(dialog, this, "ﾌｧｲﾙに名前を付けて保存...", kSaveFileFlags);
  // The name box holds the design's name: its file's, or for a design never saved the name the
  // program calls it by.
  dialog.InitialDir = FileDialogFolder();
  dialog.FileName = session_.InputFile().empty()
                        ? (std::filesystem::path(dialog.InitialDir) / kUntitledFileName).string()
                        : session_.InputFile();
  bool saved = false;
  if (ChooseSaveName(dialog)) {
    long err = 0;
    if (basIO::WriteInputFile(dialog.FileName, session_.Design(), err)) {
      SetCaption(dialog.FileTitle);
      session_.Saved(dialog.FileName);
      saved = true;
    } else {
      const MessageText m =
          FileErrorMessage(FileAccess::Write, err, dialog.FileName, WriteErrorReason(err));
      ShowMessage(m.title, m.text, true);
    }
  }
  SetCurrentFolderTo(session_.InputFile());
  KeepFileSettings(saved ? dialog.FileName : "", true);
  return saved;
}

bool frmMenuMain::FileSave() {
  const CommandScope scope(*this);
  if (session_.InputFile().empty()) return FileSaveAs();
  long err = 0;
  if (!basIO::WriteInputFile(session_.InputFile(), session_.Design(), err)) {
    const MessageText m =
        FileErrorMessage(FileAccess::Write, err, session_.InputFile(), WriteErrorReason(err));
    ShowMessage(m.title, m.text, true);
    return false;
  }
  session_.Saved(session_.InputFile());
  KeepFileSettings(session_.InputFile(), false);
  return true;
}

bool frmMenuMain::ChooseSaveName(CFileDialog& dialog) {
  while (dialog.Show(false)) {
    const std::string name = WithInputFileExtension(dialog.FileName);
    if (name == dialog.FileName) return true;
    std::error_code ignored;
    if (!std::filesystem::exists(name, ignored)) {
      dialog.FileName = name;
      dialog.FileTitle = NameOf(name);
      return true;
    }
    // The name with its extension is another, existing file: the dialog comes back with it, so
    // that replacing it is the user's confirmed choice.
    dialog.FileName = name;
  }
  return false;
}

bool frmMenuMain::SaveOrDiscardUnsavedWork(const std::string& title, const std::string& question) {
  if (!session_.Changed()) return true;
  switch (services_.messages.Show(this, MessageIcon::Information, MessageButtons::YesNoCancel,
                                  title, question)) {
    case MessageAnswer::Yes:
      return FileSave();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

bool frmMenuMain::ReadCheckedFile(const std::string& path, InputDesign& design) {
  // One message for whatever keeps the file from being read, naming the file and saying in words
  // what is wrong with it; the number is 0 for a file refused before its body was read.
  long err = 0;
  std::string reason;
  if (!HasInputFileExtension(path)) {
    reason = ExtensionReason();
  } else if (const std::string version = Win32API::ReadInputFileVersion(path);
             version != kInputFileVersion) {
    const basIO::RefusedFile kind = basIO::ClassifyRefusedFile(path);
    std::error_code ignored;
    const std::uintmax_t bytes =
        kind == basIO::RefusedFile::TooLarge ? std::filesystem::file_size(path, ignored) : 0;
    reason = RefusedFileReason(kind, version, bytes);
  } else {
    basIO::ReadStop where;
    if (basIO::ReadInputFile(path, design, err, where)) return true;
    reason = ReadStopReason(err, where);
  }
  const MessageText m = FileErrorMessage(FileAccess::Read, err, path, reason);
  ShowMessage(m.title, m.text, true);
  return false;
}

void frmMenuMain::TakeOpenedFile(const std::string& path, const std::string& title,
                                 InputDesign design) {
  session_.Replace(std::move(design), path);
  SetCaption(title);
}

void frmMenuMain::KeepFileSettings(const std::string& recentPath, bool keepFolder) {
  SettingsStore settings(paths_.iniFile);
  if (!recentPath.empty()) {
    const RecentFiles files = WithAtHead(ReadRecentFiles(settings), recentPath);
    WriteRecentFiles(settings, files);
    ShowRecentFiles(files);
  }
  if (keepFolder) WriteInitDir(settings, currentFolder_);
  settings.Save();
}

void frmMenuMain::ShowRecentFiles(const RecentFiles& files) {
  for (int i = 0; i < kRecentFileCount; ++i) {
    // An empty slot keeps the caption it had and cannot be chosen.
    if (!files[i].empty()) mnuFileName_[i]->setText(RecentCaption(i, files[i]));
    mnuFileName_[i]->setEnabled(!files[i].empty());
  }
}

std::string frmMenuMain::FileDialogFolder() const {
  std::error_code ignored;
  const std::string designFolder = std::filesystem::path(session_.InputFile()).parent_path();
  for (const std::string& folder : {designFolder, currentFolder_}) {
    if (!folder.empty() && std::filesystem::is_directory(folder, ignored)) return folder;
  }
  return QDir::homePath().toStdString();
}

void frmMenuMain::SetCurrentFolderTo(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return;
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  std::error_code ignored;
  if (std::filesystem::is_directory(folder, ignored)) currentFolder_ = folder;
}
