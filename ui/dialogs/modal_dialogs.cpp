/*
 * Hands the dialog to its own modal loop, returning its result.
 */
#include "ui/dialogs/modal_dialogs.h"

#include "ui/dialogs/input_dialog.h"

int ExecModalDialogs::Show(InputDialog& dialog) { return dialog.ShowModal(); }
