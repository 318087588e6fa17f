// Renders every dialog offscreen into PNG files (brenholt_dialogs in the temporary folder) for a
// person to look at; the test itself checks that each dialog fits its content, no control cut off
// by the dialog's edge, and that the framed boxes of one dialog share one height.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <functional>
#include <memory>

#include "core/input_model.h"
#include "fixtures/realistic_wall.h"
#include "tests/ui/dialogs/grid_designs.h"
#include "tests/ui/dialogs/recording_messages.h"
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
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/numbering_dialog.h"
#include "ui/dialogs/other_loads_binding.h"
#include "ui/dialogs/other_loads_dialog.h"
#include "ui/dialogs/shear_key_binding.h"
#include "ui/dialogs/shear_key_dialog.h"
#include "ui/dialogs/wall_shape_binding.h"
#include "ui/dialogs/wall_shape_dialog.h"

namespace {

// Renders dialogs filled with the data of a sample wall and measures their layout. The test
// prepares the inputs, then makes the dialogs one at a time from a table of factories, most of
// which bind an input structure to the new dialog, and hands each one to this function. Here it is
// opened, shown and saved as a picture before its visible widgets are measured. Widgets on a
// hidden page are not measured, which is why some dialogs appear twice in different states.
void Shoot(InputDialog& dialog, const QString& name) {
  dialog.Open();
  dialog.show();
  // Lets the pending show and layout events run, so that the picture and the positions below come
  // from the finished layout.
  QApplication::processEvents();
  const QString folder = QDir::temp().filePath(QStringLiteral("brenholt_dialogs"));
  QDir().mkpath(folder);
  dialog.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    // A widget's own position is relative to its parent, so it is mapped to the dialog's
    // coordinates before the two rectangles are compared.
    const QRect inDialog(w->mapTo(&dialog, QPoint(0, 0)), w->size());
    EXPECT_TRUE(dialog.rect().contains(inDialog))
        << name.toStdString() << ": " << w->objectName().toStdString();
  }
  // 0 means that no framed box has been met yet; the first one sets the height for the others, and
  // a dialog without any passes.
  int height = 0;
  for (NumberBox* box : dialog.findChildren<NumberBox*>()) {
    if (!box->isVisible() || !box->Edit()->hasFrame()) continue;  // a cell is ruled by its table
    if (height == 0) height = box->Edit()->height();
    EXPECT_EQ(box->Edit()->height(), height)
        << name.toStdString() << ": " << box->objectName().toStdString();
  }
  dialog.close();
}

}  // namespace

TEST(DialogScreenshots, EveryDialogFitsItsContent) {
  RecordingMessages messages;
  const DialogEnvironment env{"", &messages};
  InputDesign wall = RealisticLeaningWall();
  // A copy, so that wall.Morido keeps its own shape for the plain InpMorido picture.
  CInpMorido trapezoid = wall.Morido;
  trapezoid.Morido = 3;
  trapezoid.X1 = 1.5;
  trapezoid.X2 = 3.0;
  trapezoid.Ho = 1.5;
  trapezoid.Q3 = 10;
  CInpSpMethod cutSlope = wall.SpMethod;
  cutSlope.KiridoSW = 1;
  cutSlope.DeltaSW = 2;
  cutSlope.THT = 60;
  CInpSonota loads = TenOtherLoads();
  CInpSp layers = TenLayerDistribution(5.4, 23.33);
  bool changed = false;
  // BindInput() is called while the dialog still has its concrete type, which selects the binding;
  // only then is the pointer turned into one to InputDialog. The input is taken by reference, so
  // the binding is given the variables above and not a copy; they are declared before the dialogs
  // and outlive them.
  const auto bound = [&](auto dialog, auto& in) {
    BindInput(*dialog, in, changed);
    return std::unique_ptr<InputDialog>(std::move(dialog));
  };
  // The name becomes the file name, so a second state of a dialog needs its own, or its picture
  // would replace the first. Factories rather than finished dialogs mean that just one dialog
  // exists at a time.
  const std::vector<std::pair<QString, std::function<std::unique_ptr<InputDialog>()>>> dialogs = {
      {"InpJyoken", [&] { return bound(std::make_unique<frmInpJyoken>(env), wall.Jyoken); }},
      {"InpQa", [&] { return bound(std::make_unique<frmInpQa>(env), wall.Qa); }},
      {"InpZairyo", [&] { return bound(std::make_unique<frmInpZairyo>(env), wall.Zairyo); }},
      {"InpKeijyo", [&] { return bound(std::make_unique<frmInpKeijyo>(env), wall.Keijyo); }},
      {"InpMorido", [&] { return bound(std::make_unique<frmInpMorido>(env), wall.Morido); }},
      {"InpMorido_trapezoid",
       [&] { return bound(std::make_unique<frmInpMorido>(env), trapezoid); }},
      {"InpTokki", [&] { return bound(std::make_unique<frmInpTokki>(env), wall.Tokki); }},
      {"InpSpMethod", [&] { return bound(std::make_unique<frmInpSpMethod>(env), wall.SpMethod); }},
      {"InpSpMethod_cut", [&] { return bound(std::make_unique<frmInpSpMethod>(env), cutSlope); }},
      {"InpSonota", [&] { return bound(std::make_unique<frmInpSonota>(env), loads); }},
      {"InpSp", [&] { return bound(std::make_unique<frmInpSp>(env), layers); }},
      {"InpRenban", [&] { return std::make_unique<frmInpRenban>(env); }},
      {"InpRenban_margins",
       [&] {
         // Shoot() calls Open() again on this dialog, so the picture shows the margins only as
         // long as the method and the tab chosen here outlast a second Open().
         auto dialog = std::make_unique<frmInpRenban>(env);
         dialog->Open();
         dialog->SetMethod(2);
         dialog->ShowTab(2);
         return std::unique_ptr<InputDialog>(std::move(dialog));
       }},
  };
  for (const auto& [name, make] : dialogs) {
    std::unique_ptr<InputDialog> dialog = make();
    Shoot(*dialog, name);
  }
}
