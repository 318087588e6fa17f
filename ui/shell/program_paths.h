// Where the program keeps its files: the settings file and the report template beside the
// executable (the settings file in the per-user work folder when the executable's folder cannot be
// written), and the per-user work folder handed to the print viewer,
// <local application data>/Tovimark/<executable name>.
#pragma once

#include <string>

struct ProgramPaths {
  std::string exeFolder;       // folder of the executable, data files and the print viewer
  std::string iniFile;         // settings file "Kelvadoran.INI"
  std::string fmtFile;         // report template "Kelvadoran.FMT"
  std::string userDataFolder;  // per-user work folder, created when missing
};

// The paths of a program whose executable is exeName in exeFolder, creating the per-user work
// folder. When the local application-data folder cannot be used (none is named, or it cannot be
// created or written), the work folder goes under the account's home folder, then under the
// temporary folder: never at the file-system root. When no folder can be made the first choice is
// kept, and the viewer simply finds no folder there.
ProgramPaths StartUpPaths(const std::string& exeFolder, const std::string& exeName);

// The running program's executable name without its folder and extension ("Brenholt").
std::string RunningExecutableName();
