// This run's temporary files go into a folder of its own, removed at exit; at start the folders
// that ended runs left behind are removed, never a running copy's or anything not ours.
#include "ui/shell/run_temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/win32_api.h"
#include "tests/scoped_env.h"
#include "tests/ui/shell/shell_fakes.h"

namespace {

// The id of a process that has just ended (a child that exited at once).
pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(RunTemporaryFolder, RemovesEndedRunsFoldersKeepsOthersAndItsOwnGoesAtExit) {
  ScratchFolder scratch(std::filesystem::temp_directory_path());
  const ScopedEnv tmp("TMPDIR", scratch.Path().c_str());
  namespace fs = std::filesystem;
  const fs::path base = scratch.Path();
  const fs::path ended = base / ("Brenholt-run-" + std::to_string(EndedProcessId()));
  const fs::path running = base / ("Brenholt-run-" + std::to_string(::getppid()));
  const fs::path other = base / "Paxolet-run-1";
  const fs::path notOurs = base / "Brenholt-run-12x";
  for (const fs::path& p : {ended, running, other, notOurs}) fs::create_directories(p);
  std::ofstream(ended / "~KVabc.tmp") << "a crashed run's figure";

  std::string madeInside, own;
  {
    const RunTemporaryFolder run("Brenholt");
    own = run.Path();
    EXPECT_EQ(own, (base / ("Brenholt-run-" + std::to_string(::getpid()))).string());
    EXPECT_FALSE(fs::exists(ended)) << "an ended run's folder goes, with its files";
    EXPECT_TRUE(fs::exists(running)) << "a running copy keeps its files";
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(notOurs));
    madeInside = Win32API::NewTempFileName();
    EXPECT_EQ(fs::path(madeInside).parent_path().string(), own)
        << "temporary files are made in this run's folder";
  }
  EXPECT_FALSE(fs::exists(own)) << "this run's folder goes at exit, with what is left in it";
  EXPECT_FALSE(fs::exists(madeInside));
}

}  // namespace
