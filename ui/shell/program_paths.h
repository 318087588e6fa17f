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
  std::string exeFolder;  // folder of the executable, data files and the print viewer
  // Settings file "Kelvadoran.INI", per user; "" when no folder can keep it: nothing is kept.
  std::string iniFile;
  std::string fmtFile;  // report template "Kelvadoran.FMT", beside the executable
  // Per-user work folder, created when missing; "" when none can be made: the page setup is not
  // kept for the viewer either.
  std::string userDataFolder;
  // Where the settings are not kept: each folder tried and why it cannot keep them, a line
  // "\n･<folder>：<reason>" each, for the one message that says so; "" when they are kept.
  std::string settingsNotKept;
};

// The paths of a program whose executable is exeName in exeFolder, creating the per-user folders.
// The settings file goes into the toolkit's application configuration folder (honouring
// XDG_CONFIG_HOME); when that cannot be made or written, into the work folder. A settings file
// beside the executable (where earlier versions kept it) is copied there when there is none yet.
// When the local application-data folder cannot be used (none is named, it would lie at the
// file-system root, or it cannot be created or written), the work folder goes under the account's
// home folder. Never into a temporary folder: the run's own folder, which goes at exit, is one of
// them. Where none of them can be used, settings are not kept (iniFile and userDataFolder "").
ProgramPaths StartUpPaths(const std::string& exeFolder, const std::string& exeName);
