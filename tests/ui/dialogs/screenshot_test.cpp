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

#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/backfill_dialog.h"
#include "ui/dialogs/bearing_capacity_dialog.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"
#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/numbering_dialog.h"
#include "ui/dialogs/shear_key_dialog.h"
#include "ui/dialogs/wall_shape_dialog.h"

namespace {

void Shoot(InputDialog& dialog, const QString& name) {
  dialog.Open();
  dialog.show();
  QApplication::processEvents();
  const QString folder = QDir::temp().filePath(QStringLiteral("brenholt_dialogs"));
  QDir().mkpath(folder);
  dialog.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const QRect inDialog(w->mapTo(&dialog, QPoint(0, 0)), w->size());
    EXPECT_TRUE(dialog.rect().contains(inDialog))
        << name.toStdString() << ": " << w->objectName().toStdString();
  }
  int height = 0;
  for (NumberBox* box : dialog.findChildren<NumberBox*>()) {
    if (!box->Edit()->hasFrame()) continue;  // a table cell is ruled by its table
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
  const std::vector<std::pair<QString, std::function<std::unique_ptr<InputDialog>()>>> dialogs = {
      {"InpJyoken", [&] { return std::make_unique<frmInpJyoken>(env); }},
      {"InpQa", [&] { return std::make_unique<frmInpQa>(env); }},
      {"InpZairyo", [&] { return std::make_unique<frmInpZairyo>(env); }},
      {"InpKeijyo", [&] { return std::make_unique<frmInpKeijyo>(env); }},
      {"InpMorido", [&] { return std::make_unique<frmInpMorido>(env); }},
      {"InpTokki", [&] { return std::make_unique<frmInpTokki>(env); }},
      {"InpSpMethod", [&] { return std::make_unique<frmInpSpMethod>(env); }},
      {"InpRenban", [&] { return std::make_unique<frmInpRenban>(env); }},
  };
  for (const auto& [name, make] : dialogs) {
    std::unique_ptr<InputDialog> dialog = make();
    Shoot(*dialog, name);
  }
}
