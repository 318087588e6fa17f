// Where the program keeps its files: the report template beside the executable (read only), the
// settings file in the user's configuration folder, and the per-user work folder handed to the
// print viewer, <local application data>/Tovimark/<executable name>. Nothing is ever written into
// the executable's folder. Temporary print and figure files go to the run's private folder, which
// RunTemporaryFolder makes in $TMPDIR, /tmp or /var/tmp and hands to core through TMPDIR
// (Win32API::TempFolder).
#pragma once

#include <string>

// The vendor folder above the program's own in the per-user folders (also the toolkit's
// organisation name, so that the configuration folder is <config home>/Tovimark/<program>).
inline constexpr char kVendorName[] = "Tovimark";

struct ProgramPaths {
  std::string exeFolder;       // folder of the executable, data files and the print viewer
  std::string iniFile;         // settings file "Kelvadoran.INI", per user
  std::string fmtFile;         // report template "Kelvadoran.FMT", beside the executable
  std::string userDataFolder;  // per-user work folder, created when missing
};

// The paths of a program whose executable is exeName in exeFolder, creating the per-user folders.
// The settings file goes into the toolkit's application configuration folder (honouring
// XDG_CONFIG_HOME); when that cannot be made or written, into the work folder. A settings file
// beside the executable (where earlier versions kept it) is copied there when there is none yet.
// When the local application-data folder cannot be used (none is named, or it cannot be created or
// written), the work folder goes under the account's home folder, then under the temporary folder:
// never at the file-system root. When no folder can be made the first choice is kept, and writes
// there fail.
ProgramPaths StartUpPaths(const std::string& exeFolder, const std::string& exeName);
