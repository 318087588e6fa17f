// The toolkit's own texts (the buttons of message boxes, the file, print and page-setup dialogs) in
// Japanese, like the program's: the program and its print viewer both install this at start.
#pragma once

class QCoreApplication;

// Installs the toolkit's Japanese translation into app when it is installed on the machine
// (package qt6-translations-l10n on Debian); true when it was. Without it the toolkit's texts stay
// English and nothing else changes.
bool InstallToolkitTranslation(QCoreApplication& app);
