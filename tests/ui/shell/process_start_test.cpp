// Starting the print viewer: the command names the viewer beside the executable and hands the work
// folder and the print file over as arguments of their own; a real program started that way
// receives a path with a blank and an "&" whole.
#include "ui/shell/process_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/ui/shell/shell_fakes.h"

namespace {

TEST(ViewerCommand, NamesTheViewerBesideTheExecutableWithOneArgumentPerPath) {
  const ProgramCommand command = ViewerCommand(
      "/opt/my tools/bin", "/home/a b/.local/share/Tovimark/Brenholt", "/tmp/~KV a&b.prn");
  EXPECT_EQ(command.Program, "/opt/my tools/bin/Paxolet");
  EXPECT_EQ(command.Arguments,
            (std::vector<std::string>{"/INI=/home/a b/.local/share/Tovimark/Brenholt",
                                      "/tmp/~KV a&b.prn"}))
      << "no quotes added: nothing re-parses the arguments";
}

// Reads the record the stand-in viewer writes when started, waiting for it a few seconds at most.
std::vector<std::string> WaitForArguments(const std::string& record) {
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> arguments;
  const std::string bytes = ReadText(record);
  size_t start = 0;
  for (size_t nul = bytes.find('\0'); nul != std::string::npos; nul = bytes.find('\0', start)) {
    arguments.push_back(bytes.substr(start, nul - start));
    start = nul + 1;
  }
  return arguments;
}

TEST(QtSystem, StartsARealViewerThatReceivesEachPathWhole) {
  ScratchFolder scratch(std::filesystem::temp_directory_path());
  // Program, work folder and print file all in folders whose names a command line would split
  // or hand to a shell as a second command.
  const std::string exeFolder = scratch.In("program files & more");
  const std::string userData = scratch.In("user data");
  std::filesystem::create_directories(exeFolder);
  std::filesystem::create_directories(userData);
  std::filesystem::copy_file(ARGUMENT_RECORDER, exeFolder + "/" + kViewerProgramName);
  const std::string printFile = scratch.In("~KV report & stem.prn");
  WriteText(printFile, "x");

  QtSystem system;
  ASSERT_TRUE(system.Shell(ViewerCommand(exeFolder, userData, printFile)));
  EXPECT_EQ(WaitForArguments(exeFolder + "/arguments.rec"),
            (std::vector<std::string>{"/INI=" + userData, printFile}));

  EXPECT_FALSE(system.Shell({scratch.In("no such viewer"), {}}))
      << "a missing program is told to the caller, not started";
}

}  // namespace
