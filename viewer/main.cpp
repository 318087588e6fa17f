// The print viewer Paxolet: shows a report's print file with its figures, prints it, or writes it
// as PDF, page images or text from the command line (see viewer/command_line.h). Its own texts are
// Japanese, and so are the toolkit's dialogs (print, file) when their translation is installed.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/file_size_signal.h"
#include "core/win32_api.h"
#include "ui/toolkit/program_font.h"
#include "ui/toolkit/toolkit_translation.h"
#include "viewer/command_line.h"
#include "viewer/viewer_run.h"
#include "viewer/viewer_services.h"
#include "viewer/viewer_window.h"

int main(int argc, char** argv) {
  // A PDF or an image written past the file-size limit fails as a write, with a message.
  IgnoreFileSizeSignal();
  const ViewerOptions options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (int status = 0; AnswerBeforeToolkit(options, HasDisplay(), StandardErrorIsTerminal(),
                                          std::cout, std::cerr, status)) {
    return status;
  }
  // Before anything else: the program that wrote the report deletes its files once told.
  ReadReport report = ReadReportBeforeToolkit(options, Win32API::ExeFolder());
  // The program that started the window may delete the files now.
  if (options.Mode == ViewerMode::Window) SayReportRead();
  // The output modes draw without a display.
  if (options.Mode != ViewerMode::Window) setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  QApplication app(argc, argv);
  if (options.Mode != ViewerMode::Window) {
    return RunOutputMode(options, std::move(report), std::cout, std::cerr);
  }
  QApplication::setFont(ApplicationFont());
  InstallToolkitTranslation(app);
  UseJapaneseLocale();
  QtViewerServices services;
  int status = 0;
  const std::unique_ptr<ViewerWindow> window =
      OpenViewerWindow(options, std::move(report), services, status);
  if (!window) return status;
  window->show();
  return app.exec();
}
