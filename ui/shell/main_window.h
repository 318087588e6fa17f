// The main window frmMenuMain: the start-up window and the owner of the current design, its input
// data file and its last calculation results. Thirteen menu buttons (identified by their
// MenuButtonTag) open the input dialogs or run the calculation; the File menu, its toolbar and the
// four recent files open and save designs; closing the window ends the program after asking about
// unsaved changes. Every platform service it uses comes in through ShellServices, so the tests
// drive it offscreen with fakes. Positions are in twips; texts are UTF-8.
#pragma once

#include <QMainWindow>
#include <array>
#include <string>

#include "design/design_session.h"
#include "print/template_file.h"
#include "ui/shell/product.h"
#include "ui/shell/program_paths.h"
#include "ui/shell/recent_files.h"

class QAction;
class QPushButton;
class QToolBar;
class CFileDialog;
class CSystem;
class FileDialogPlatform;
class MessageBoxes;
class ModalDialogs;
class ModalWindows;
class PageSetupPlatform;
class ReportFolder;
class ScreenGeometry;

// The platform services of the windows; each outlives the windows that use it.
struct ShellServices {
  MessageBoxes& messages;
  FileDialogPlatform& fileDialogs;
  CSystem& system;
  ScreenGeometry& screen;
  ModalDialogs& inputDialogs;  // the modal show of the input dialogs
  ModalWindows& windows;       // the modal show of the about box, results window and print menu
  PageSetupPlatform& pageSetup;
  // The folder the report runs make their files in, made ready before each run; none: the
  // temporary folder as it stands.
  ReportFolder* runFolder = nullptr;
};

inline constexpr int kMenuButtonCount = 13;

class frmMenuMain : public QMainWindow {
  Q_OBJECT

 public:
  // Starts the program's session: paths and work folder, placement from the settings file, the
  // recent files, a new default design, nothing changed.
  frmMenuMain(const ProgramPaths& paths, const ShellServices& services, QWidget* parent = nullptr);

  // The design being edited and the results of its last calculation run.
  const DesignSession& Session() const { return session_; }
  const ProgramPaths& Paths() const { return paths_; }

  // Menu button by its index 0..12 (cmdMenu_Click): runs the command of the button's
  // MenuButtonTag with the window disabled, and re-enables and refreshes it afterwards.
  void PressMenuButton(int index);
  // The command of a MenuButtonTag; a tag that names no command does nothing.
  void RunMenuCommand(const std::string& tag);

  // File menu and toolbar commands. FileSave and FileSaveAs return true when the design was
  // written.
  void FileNew();
  void FileOpen();
  bool FileSaveAs();
  bool FileSave();
  void OpenRecentFile(int index);              // recent file index 0..3 ("FileName1".."FileName4")
  void ToolbarButton(const std::string& key);  // "New", "Open", "SaveAs", "Save", "Printer"
  void PrinterSetup();
  // The about box, modal (the "&?" menu).
  void ShowAbout();

  // Recolours and enables the menu buttons from the input flags (on every activation).
  void RefreshMenuButtons();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class MainWindowTest;  // the tests set the session's changed flag directly

  // Disables the window for the life of a command; nested commands re-enable it only when the
  // outermost one ends, which also marks the caption when the design changed since it was made,
  // read or saved.
  class CommandScope {
   public:
    explicit CommandScope(frmMenuMain& window);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

   private:
    frmMenuMain& window_;
  };

  void BuildMenus();
  void BuildMenuPanel();
  void SetButtonConfirmed(QPushButton& button, bool confirmed);

  // Opens the input dialog of an input MenuButtonTag; the one place that knows which dialog a
  // tag opens and binds it to the session's design. A tag it does not know opens nothing.
  void OpenInputDialog(const std::string& tag);

  // Calculates the current design into the session's results; on failure shows the reason and
  // returns false.
  bool Calculate();
  // The results window (results true) or the print menu on the session's last results, modal.
  void ShowReportWindow(bool results);

  // Asks whether to save unsaved work before it is replaced (question as the caller words it):
  // true to go on (saved, or discarded on No), false to keep everything (Cancel, or a save that
  // failed or whose dialog was cancelled).
  bool SaveOrDiscardUnsavedWork(const std::string& title, const std::string& question);
  // Reads path into design after the extension and version tests, telling the user why when it
  // is refused or fails (the session is not touched).
  bool ReadCheckedFile(const std::string& path, InputDesign& design);
  // Makes design, just read from path, the current one, titled title, as saved.
  void TakeOpenedFile(const std::string& path, const std::string& title, InputDesign design);
  // Lets the user choose the name to save under; the name always ends in ".kvx".
  bool ChooseSaveName(CFileDialog& dialog);
  // "a.kvx - Brenholt", "Brenholt" when untitled, with the toolkit's place for the changed mark.
  void SetCaption(const std::string& fileTitle);
  // Puts recentPath (unless "") at the head of the recent files and, with keepFolder, the current
  // folder as where the Open dialog starts, in one write of the settings file.
  void KeepFileSettings(const std::string& recentPath, bool keepFolder);
  void ShowRecentFiles(const RecentFiles& files);
  void SetCurrentFolderTo(const std::string& path);
  // Where Open and Save As start: the design's folder, else the last folder used (in this or an
  // earlier run), else the home folder; never the folder the program was started from.
  std::string FileDialogFolder() const;
  void ShowMessage(const std::string& title, const std::string& text, bool critical);

  ProgramPaths paths_;
  ShellServices services_;
  DesignSession session_;
  // The report template as the program run has read it: every report and summary of the run takes
  // it from here, read once and again only when the file has changed.
  basResOutPrn::TemplateCache reportTemplates_;
  // The folder the File menu's dialogs remember: the folder of the last file opened or saved, at
  // start the one remembered in the settings file ("" none). Kept here, not as the process's
  // working folder.
  std::string currentFolder_;
  int commandDepth_ = 0;

  std::array<QPushButton*, kMenuButtonCount> cmdMenu_{};
  QPushButton* cmdExit_ = nullptr;
  std::array<QAction*, kRecentFileCount> mnuFileName_{};
  QToolBar* tbrMenu_ = nullptr;
};
