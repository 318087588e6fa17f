/*
 * Defines the shared session variables; the paths start empty.
 */
#include "core/global_data.h"

namespace incPublicDataStd {

std::string gUserDataFolder;
std::string gIniFile;
std::string gFmtFile;
std::string gInputFile;
std::string gCombinedPrnFile;
bool gDataChanged = false;

}  // namespace incPublicDataStd
