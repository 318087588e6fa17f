// The one place where a menu button's MenuButtonTag opens its input dialog: "InpJyoken",
// "InpQa", "InpZairyo", "InpKeijyo", "InpMorido", "InpTokki", "InpSpMethod", "InpSp1", "InpSp2",
// "InpSonota" and "InpRenban". The dialog is shown modally while the main window is disabled; on
// OK its binding stores the controls into a copy of the session's design, puts the copy in
// with DesignSession::SetDesign, and marks the design changed
// (incPublicDataStd::gDataChanged, except for the numbering dialog). The input dialogs are not
// part of the program yet: every tag opens nothing.
#include "ui/shell/main_window.h"

void frmMenuMain::OpenInputDialog(const std::string& tag) { static_cast<void>(tag); }
