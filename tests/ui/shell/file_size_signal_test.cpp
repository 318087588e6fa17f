// A write past the file-size limit (ulimit -f) ended the program with SIGXFSZ (status 153): no
// message, a stray temporary file in the settings folder. The program ignores the signal from its
// start (IgnoreFileSizeSignal, the first thing its main does); each writer then fails as a write,
// with error 61 and the message its caller gives, and leaves no temporary file. Tried in a child
// process of its own under a limit of 0 bytes: this test process never ignores the signal.
#include "core/file_size_signal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/held_folder.h"
#include "core/input_file.h"
#include "core/run_time_error.h"
#include "core/settings_file.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "fixtures/realistic_wall.h"
#include "reports/full_report/whole_report.h"
#include "tests/ui/shell/shell_fakes.h"
#include "ui/shell/page_setup.h"

namespace {

namespace fs = std::filesystem;

// Runs `write` in a child process whose files may hold no byte, after the program's own start
// routine; what it returns comes back, the child's end in `status`.
std::string UnderALimitOfNoByte(const std::function<std::string()>& write, int& status) {
  int out[2];
  if (::pipe(out) != 0) return "";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    IgnoreFileSizeSignal();
    const std::string said = write();
    if (::write(out[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(out[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  ::waitpid(child, &status, 0);
  return said;
}

// The temporary files ("~KV…") left anywhere below folder.
std::vector<std::string> TemporaryFilesIn(const std::string& folder) {
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("~KV")) left.push_back(entry.path());
  }
  return left;
}

TEST(FileSizeLimit, AWritePastTheLimitFailsAsAWriteWithItsMessageAndLeavesNoTemporaryFile) {
  ScratchFolder scratch(fs::temp_directory_path());
  const std::string work = scratch.In("work");
  const std::string ini = scratch.In("config/Kelvadoran.INI");
  const std::string run = scratch.In("run");
  for (const std::string& folder : {work, scratch.In("config"), run}) fs::create_directory(folder);
  InputDesign wall = RealisticLeaningWall();
  CalculationResults results;
  std::string reason;
  ASSERT_TRUE(basCalcMain::RunCalculation(wall, results, reason)) << reason;

  int status = 0;
  const std::string said = UnderALimitOfNoByte(
      [&] {
        // The page setup confirmed: A4 upright, 5 mm margins.
        ScriptedPageSetup platform;
        CPageSetupDialog a4;
        a4.Orientation = 1;
        a4.PaperWidth = 2100;
        a4.PaperLength = 2970;
        a4.MarginTop = 500;
        a4.MarginLeft = 500;
        platform.answer = a4;
        RecordingMessageBoxes messages;
        RunPageSetup(platform, messages, nullptr, ini, work);
        std::string out = messages.shown.size() == 1 ? messages.shown[0].text : "no message";
        // The settings, a design, a report.
        SettingsStore settings(ini);
        settings.SetValueString("MenuMain", "Top", "100");
        int error = 0;
        settings.Save(error);
        long designError = 0;
        basIO::WriteInputFile(scratch.In("擁壁A.kvx"), wall, designError);
        const whole_report::WholeReport report = whole_report::WriteWholeReport(
            wall, results, "Kelvadoran.FMT", {}, {}, nullptr, nullptr, HeldFolder::Open(run));
        whole_report::RemoveReportFiles(report.Files);
        return out + "|" + std::to_string(error) + "|" + std::to_string(designError) + "|" +
               report.FailedChaptersMessage();
      },
      status);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::size_t bar = said.find('|');
  ASSERT_NE(bar, std::string::npos) << said;
  const std::string pageSetup = said.substr(0, bar);
  EXPECT_EQ(pageSetup.find("ﾍﾟｰｼﾞの設定を保存できませんでした。"), 0u) << pageSetup;
  EXPECT_NE(pageSetup.find("（ｴﾗｰｺｰﾄﾞ ： 61）ﾃﾞｨｽｸに空きがありません。"), std::string::npos)
      << pageSetup;
  EXPECT_EQ(said.substr(bar + 1, 6), "61|61|") << "the settings and the design: error 61";
  EXPECT_NE(said.find("\n･『設計条件』の印刷ﾌｧｲﾙ生成ｴﾗｰ"), std::string::npos)
      << "the report says which chapters failed: " << said;
  EXPECT_TRUE(TemporaryFilesIn(scratch.Path()).empty());
  EXPECT_FALSE(fs::exists(work + "/Paxolet.INI"));
  EXPECT_FALSE(fs::exists(ini));
  EXPECT_FALSE(fs::exists(scratch.In("擁壁A.kvx")));
}

}  // namespace
