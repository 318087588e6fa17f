// The program: one main window on the platform's services, in the Japanese font the windows are
// laid out for, with the toolkit's own texts (file dialogs, message-box buttons) in Japanese when
// their translation is installed. An exception that escapes an event handler ends only its
// operation, with a message. No command-line argument is read.
#include "core/file_size_signal.h"
#include "core/win32_api.h"
#include "ui/dialogs/modal_dialogs.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/guarded_application.h"
#include "ui/shell/main_window.h"
#include "ui/shell/message_boxes.h"
#include "ui/shell/modal_windows.h"
#include "ui/shell/page_setup.h"
#include "ui/shell/process_start.h"
#include "ui/shell/program_paths.h"
#include "ui/shell/run_temporary_folder.h"
#include "ui/shell/screen_geometry.h"
#include "ui/toolkit/program_font.h"
#include "ui/toolkit/toolkit_translation.h"

int main(int argc, char** argv) {
  // A write past the file-size limit fails as a write, with the writer's message.
  IgnoreFileSizeSignal();
  // Before anything makes a temporary file; removed (with any file left in it) at exit.
  RunTemporaryFolder temporaryFiles(Win32API::ExeTitle());
  GuardedApplication app(argc, argv);
  // The per-user configuration folder is <config home>/Tovimark/<program>.
  QApplication::setOrganizationName(kVendorName);
  QApplication::setFont(ApplicationFont());
  InstallToolkitTranslation(app);
  UseJapaneseLocale();

  QtMessageBoxes messages;
  QtFileDialogs fileDialogs;
  QtSystem system;
  QtScreenGeometry screen;
  ExecModalDialogs inputDialogs;
  ExecModalWindows windows;
  QtPageSetup pageSetup;
  const ShellServices services{messages,     fileDialogs, system,    screen,
                               inputDialogs, windows,     pageSetup, &temporaryFiles};

  frmMenuMain window(StartUpPaths(Win32API::ExeFolder(), Win32API::ExeTitle()), services);
  app.SetFailureHandler(ShowFailureIn(messages, &window));
  window.show();
  const int status = app.exec();
  app.SetFailureHandler(nullptr);  // its window and message boxes go before the application
  return status;
}
