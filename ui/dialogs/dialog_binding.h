// Connects an input dialog to the object it edits, the one place that knows both sides' binding
// pair: LoadData fills the dialog while it opens; OK stores it through SaveData, which confirms the
// input (InpFlg), and marks the design as changed. Cancel or closing the window stores nothing.
// The numbering dialog is bound to the settings file instead and never marks the design.
#pragma once

#include <string>

#include "ui/dialogs/input_dialog.h"
#include "ui/dialogs/numbering_binding.h"
#include "ui/dialogs/numbering_dialog.h"

// Dialog and Input are a form dialog and its input object with LoadData(const Input&, Dialog&) and
// SaveData(const Dialog&, Input&) beside the dialog; both must outlive the dialog's opening.
template <class Dialog, class Input>
void BindInput(Dialog& dialog, Input& in, bool& dataChanged) {
  dialog.LoadData = [&dialog, &in] { LoadData(in, dialog); };
  dialog.SaveData = [&dialog, &in, &dataChanged](bool& Cancel) {
    Cancel = false;
    SaveData(dialog, in);
    dataChanged = true;
  };
}

inline void BindNumbering(frmInpRenban& dialog, const std::string& iniFile) {
  dialog.LoadData = [&dialog, iniFile] { LoadData(iniFile, dialog); };
  dialog.SaveData = [&dialog, iniFile](bool& Cancel) {
    Cancel = false;
    SaveData(dialog, iniFile);
  };
}
