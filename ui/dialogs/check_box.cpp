/*
 * Translates between the stored number and Qt's check state, and replaces Qt's own click cycle.
 */
#include "ui/dialogs/check_box.h"

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

bool CheckBox::SetValue(long value) {
  switch (value) {
    case 0:
    case 1:
      setTristate(false);
      setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
      return true;
    case 2:
      setCheckState(Qt::PartiallyChecked);
      return true;
    default:
      return false;
  }
}

long CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}

// Grey counts as not ticked, so a click on it ticks. Tristate is switched off because setting
// PartiallyChecked had switched it on.
void CheckBox::nextCheckState() {
  const bool tick = checkState() != Qt::Checked;
  setTristate(false);
  setCheckState(tick ? Qt::Checked : Qt::Unchecked);
}
