// Starting another program, and the one program the system starts: the print viewer. The program
// and each of its arguments reach the system separately, never as one command line that a shell
// would split again, so a blank, a quote or an "&" in a path stays inside its argument.
#pragma once

#include <string>
#include <vector>

struct ProgramCommand {
  std::string Program;                 // full path of the executable
  std::vector<std::string> Arguments;  // each one argument of the started program, as it stands
};

// Process start behind one small interface: QProcess in the program, a recording fake in tests.
class CSystem {
 public:
  virtual ~CSystem() = default;
  // Starts the program detached and returns at once; the program is never waited for. False when
  // it could not be started.
  virtual bool Shell(const ProgramCommand& command) = 0;
};

class QtSystem : public CSystem {
 public:
  bool Shell(const ProgramCommand& command) override;
};

// File name of the print viewer, beside the program's executable.
inline constexpr char kViewerProgramName[] = "Paxolet";

// The print viewer in exeFolder on printFile, with the per-user work folder as "/INI=<folder>".
ProgramCommand ViewerCommand(const std::string& exeFolder, const std::string& userDataFolder,
                             const std::string& printFile);
