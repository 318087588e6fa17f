// The one place where a menu button's MenuButtonTag opens its input dialog. The dialog edits a copy
// of the session's design; on OK its binding stores the controls into the copy and confirms the
// input (InpFlg), the copy becomes the session's design and the design is marked changed. Cancel
// or closing the dialog changes nothing. The numbering dialog edits the settings file's
// NumberingSettings instead and never marks the design. "InpSp1", "InpSp2" and "InpSonota" (the
// grid dialogs) and a tag that names no dialog open nothing.
#include "ui/dialogs/backfill_binding.h"
#include "ui/dialogs/backfill_dialog.h"
#include "ui/dialogs/bearing_capacity_binding.h"
#include "ui/dialogs/bearing_capacity_dialog.h"
#include "ui/dialogs/conditions_binding.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/earth_pressure_method_binding.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"
#include "ui/dialogs/materials_binding.h"
#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/modal_dialogs.h"
#include "ui/dialogs/numbering_dialog.h"
#include "ui/dialogs/shear_key_binding.h"
#include "ui/dialogs/shear_key_dialog.h"
#include "ui/dialogs/wall_shape_binding.h"
#include "ui/dialogs/wall_shape_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/message_boxes.h"

namespace {

// Shows a Dialog bound to the member of design that `input` selects; true when OK stored it.
template <class Dialog, class Input>
bool Edit(ModalDialogs& dialogs, const DialogEnvironment& env, QWidget* owner, Input& input) {
  Dialog dialog(env, owner);
  bool stored = false;
  BindInput(dialog, input, stored);
  dialogs.Show(dialog);
  return stored;
}

}  // namespace

void frmMenuMain::OpenInputDialog(const std::string& tag) {
  const DialogEnvironment env{paths_.iniFile, &services_.messages};
  ModalDialogs& dialogs = services_.inputDialogs;
  if (tag == "InpRenban") {
    frmInpRenban dialog(env, this);
    BindNumbering(dialog, paths_.iniFile);
    dialogs.Show(dialog);
    return;
  }
  InputDesign design = session_.Design();
  bool stored = false;
  if (tag == "InpJyoken") {
    stored = Edit<frmInpJyoken>(dialogs, env, this, design.Jyoken);
  } else if (tag == "InpQa") {
    stored = Edit<frmInpQa>(dialogs, env, this, design.Qa);
  } else if (tag == "InpZairyo") {
    stored = Edit<frmInpZairyo>(dialogs, env, this, design.Zairyo);
  } else if (tag == "InpKeijyo") {
    stored = Edit<frmInpKeijyo>(dialogs, env, this, design.Keijyo);
  } else if (tag == "InpMorido") {
    stored = Edit<frmInpMorido>(dialogs, env, this, design.Morido);
  } else if (tag == "InpTokki") {
    stored = Edit<frmInpTokki>(dialogs, env, this, design.Tokki);
  } else if (tag == "InpSpMethod") {
    stored = Edit<frmInpSpMethod>(dialogs, env, this, design.SpMethod);
  }
  if (!stored) return;
  session_.Edit(design);
}
