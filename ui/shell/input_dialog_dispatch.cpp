// The one place where a menu button's MenuButtonTag opens its input dialog. The dialog edits a copy
// of the session's design; on OK its binding stores the controls into the copy and confirms the
// input (InpFlg), the copy becomes the session's design and the design is marked changed. Cancel
// or closing the dialog changes nothing. The numbering dialog edits the settings file's
// NumberingSettings instead and never marks the design. The grid dialogs hold at most ten rows;
// the two distribution dialogs, one per load state, carry their state's caption and propose the
// default distribution of the stored design (or say why there is none). A tag that names no dialog
// opens nothing.
#include <functional>
#include <string>

#include "core/input_ranges.h"
#include "ui/dialogs/backfill_binding.h"
#include "ui/dialogs/backfill_dialog.h"
#include "ui/dialogs/bearing_capacity_binding.h"
#include "ui/dialogs/bearing_capacity_dialog.h"
#include "ui/dialogs/conditions_binding.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/earth_pressure_distribution_binding.h"
#include "ui/dialogs/earth_pressure_distribution_dialog.h"
#include "ui/dialogs/earth_pressure_method_binding.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"
#include "ui/dialogs/materials_binding.h"
#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/modal_dialogs.h"
#include "ui/dialogs/numbering_dialog.h"
#include "ui/dialogs/other_loads_binding.h"
#include "ui/dialogs/other_loads_dialog.h"
#include "ui/dialogs/shear_key_binding.h"
#include "ui/dialogs/shear_key_dialog.h"
#include "ui/dialogs/wall_shape_binding.h"
#include "ui/dialogs/wall_shape_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/message_boxes.h"

namespace {

// Shows a Dialog bound to the member of design that `input` selects, after `prepare` has set its
// protocol properties; true when OK stored it.
template <class Dialog, class Input>
bool Edit(ModalDialogs& dialogs, const DialogEnvironment& env, QWidget* owner, Input& input,
          const std::function<void(Dialog&)>& prepare = {}) {
  Dialog dialog(env, owner);
  bool stored = false;
  BindInput(dialog, input, stored);
  if (prepare) prepare(dialog);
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
  } else if (tag == "InpSp1" || tag == "InpSp2") {
    const long state = tag == "InpSp1" ? kNormalState : kSeismicState;
    const InputDesign& storedDesign = session_.Design();
    stored = Edit<frmInpSp>(dialogs, env, this, design.Sp[state], [&](frmInpSp& dialog) {
      dialog.UsrCaption = state == kNormalState ? "常時土圧分布の入力" : "地震時土圧分布の入力";
      dialog.UsrRecMax = input_ranges::kMaxRows;
      dialog.CalcData = [this, &storedDesign, state, &dialog] {
        std::string reason;
        if (CalcData(storedDesign, state, dialog, reason)) return;
        // The dialog stays as it was: say why, so that the button does not seem to do nothing.
        services_.messages.Show(&dialog, MessageIcon::Information, MessageButtons::Ok,
                                dialog.windowTitle().toStdString(),
                                "試行くさび法で土圧を計算できないため、ﾃﾞﾌｫﾙﾄ値を求められません。" +
                                    (reason.empty() ? std::string() : "\n\n" + reason));
      };
    });
  } else if (tag == "InpSonota") {
    stored = Edit<frmInpSonota>(dialogs, env, this, design.Sonota, [](frmInpSonota& dialog) {
      dialog.UsrRecMax = input_ranges::kMaxRows;
    });
  }
  if (!stored) return;
  session_.Edit(design);
}
