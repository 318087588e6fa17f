#include "ui/shell/process_start.h"

#include <unistd.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string_view>

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/number_text.h"

namespace {

// The number a text is, blanks around it allowed; nothing for a text that is no number.
std::optional<double> NumberInText(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(" \t");
  double number = 0;
  if (!number_text::Parse(std::string_view(text).substr(first, last - first + 1), number)) {
    return std::nullopt;
  }
  return number;
}

// The value of a numeric argument as a truth (not zero); nothing for one that is not numeric.
std::optional<bool> NumericTruth(const ShellArgument& value) {
  if (const double* number = std::get_if<double>(&value)) return *number != 0;
  if (const bool* truth = std::get_if<bool>(&value)) return *truth;
  const std::optional<double> number = NumberInText(std::get<std::string>(value));
  if (!number) return std::nullopt;
  return *number != 0;
}

}  // namespace

bool CSystem::Shell(const ProgramCommand& command, const std::optional<ShellArgument>& windowStyle,
                    const std::optional<ShellArgument>& waitForCompletion) {
  if (windowStyle && !NumericTruth(*windowStyle)) return false;
  bool wait = false;
  if (waitForCompletion) {
    const std::optional<bool> truth = NumericTruth(*waitForCompletion);
    if (!truth) return false;
    wait = *truth;
  }
  return Start(command, wait);
}

bool QtSystem::Start(const ProgramCommand& command, bool wait) {
  QStringList arguments;
  for (const std::string& a : command.Arguments) arguments << QString::fromStdString(a);
  const QString program = QString::fromStdString(command.Program);
  if (!wait) return QProcess::startDetached(program, arguments);
  QProcess process;
  // Its output goes where the program's goes, not into a buffer that nobody reads.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted(-1)) return false;
  process.waitForFinished(-1);
  return true;
}

ViewerNames ReportViewerNames(const std::string& inputFile, const std::string& what,
                              const std::string& untitledFolder, const CInpJyoken& conditions) {
  const std::filesystem::path file(inputFile);
  const std::string name = inputFile.empty() ? "無題" : file.filename().string();
  const std::string stem = inputFile.empty() ? "無題" : file.stem().string();
  const std::filesystem::path folder =
      inputFile.empty() ? std::filesystem::path(untitledFolder) : file.parent_path();
  return {name + " - " + what, (folder / (stem + "_" + what + ".pdf")).string(),
          HasDesignTitle(conditions) ? conditions.Title : std::string()};
}

ProgramCommand ViewerCommand(const std::string& exeFolder, const std::string& userDataFolder,
                             const std::string& printFile, const ViewerNames& names) {
  std::vector<std::string> arguments{"/INI=" + userDataFolder, "/TITLE=" + names.Title,
                                     "/PDFNAME=" + names.PdfFile};
  if (!names.PdfTitle.empty()) arguments.push_back("/PDFTITLE=" + names.PdfTitle);
  arguments.push_back(printFile);
  return {exeFolder + "/" + kViewerProgramName, arguments};
}

std::string ViewerStartFailure(const ProgramCommand& command) {
  std::string reason;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(command.Program, error);
  if (!std::filesystem::exists(status)) {
    reason = "このﾌｧｲﾙがありません。";
  } else if (!std::filesystem::is_regular_file(status)) {
    reason = "このﾊﾟｽはﾌﾟﾛｸﾞﾗﾑのﾌｧｲﾙではありません。";
  } else if (::access(command.Program.c_str(), X_OK) != 0) {
    reason = "このﾌｧｲﾙには実行が許可されていません。";
  }
  return "印刷ﾌﾟﾚﾋﾞｭｰ（" + std::string(kViewerProgramName) + "）を起動できませんでした。\n" +
         command.Program + (reason.empty() ? "" : "\n" + reason);
}
