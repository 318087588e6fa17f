#include "ui/shell/process_start.h"

#include <QProcess>
#include <QString>
#include <QStringList>

bool QtSystem::Shell(const ProgramCommand& command) {
  QStringList arguments;
  for (const std::string& a : command.Arguments) arguments << QString::fromStdString(a);
  return QProcess::startDetached(QString::fromStdString(command.Program), arguments);
}

ProgramCommand ViewerCommand(const std::string& exeFolder, const std::string& userDataFolder,
                             const std::string& printFile) {
  return {exeFolder + "/" + kViewerProgramName, {"/INI=" + userDataFolder, printFile}};
}
