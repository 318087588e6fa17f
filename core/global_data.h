// The paths and state of the session that the whole program shares. The design and its results
// are values owned by the session (design/design_session.h), not module-level data.
#pragma once

#include <string>

namespace incPublicDataStd {

// Bound of the print-file and figure-file lists of one report run (kept by the report writer's
// run state, which the window that starts the run owns).
inline constexpr int kMaxPrintFiles = 100;

extern std::string gUserDataFolder;  // per-user work folder, set at start-up
extern std::string gIniFile;         // settings file
extern std::string gFmtFile;         // report template file
extern std::string gInputFile;       // current input data file, "" while untitled
extern std::string gCombinedPrnFile;
extern bool gDataChanged;  // an input dialog stored data since start-up or the last save

}  // namespace incPublicDataStd
