// The toolkit's own texts (the buttons of message boxes, the file, print and page-setup dialogs) in
// Japanese, like the program's, and its own dates, sizes and file types too, whatever the system's
// language: the program and its print viewer both install these at start.
#pragma once

class QCoreApplication;

// Installs the toolkit's Japanese translation into app when it is installed on the machine
// (package qt6-translations-l10n on Debian); true when it was. Without it the toolkit's texts stay
// English and nothing else changes.
bool InstallToolkitTranslation(QCoreApplication& app);

// Makes Japanese the toolkit's default language, which names file types in its file dialogs
// ("平文テキストドキュメント") and orders its texts. Numbers are not read through it: the
// program reads and writes them by its own rules (typed_number, number_text), and a date or size
// the file dialog shows is written by WholeNameFileDialog, since the toolkit writes those in the
// system's language whatever the default.
void UseJapaneseLocale();
