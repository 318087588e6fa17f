/*
 * Ties radio buttons to codes chosen by the caller. The QButtonGroup keeps the choice exclusive
 * and reports toggles, while buttons_ holds code and button in the order added, for lookup in both
 * directions.
 */
#include "ui/dialogs/option_group.h"

#include <QButtonGroup>
#include <QRadioButton>

OptionGroup::OptionGroup(QObject* parent) : QObject(parent), group_(new QButtonGroup(this)) {
  // A change toggles two buttons, the one released and the one chosen; just the chosen one is
  // passed on, so Selected is raised once.
  connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) emit Selected(id);
  });
}

QRadioButton* OptionGroup::Add(long index, const QString& text, const QString& name,
                               QWidget* parent) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
  // An index of −1 must not be used: QButtonGroup then assigns an id of its own.
  group_->addButton(button, static_cast<int>(index));
  buttons_.emplace_back(index, button);
  return button;
}

QRadioButton* OptionGroup::Button(long index) const {
  for (const auto& [i, button] : buttons_) {
    if (i == index) return button;
  }
  return nullptr;
}

bool OptionGroup::Select(long index) {
  QRadioButton* button = Button(index);
  if (button == nullptr) return false;
  button->setChecked(true);
  return true;
}

std::optional<long> OptionGroup::SelectedIndex() const {
  for (const auto& [index, button] : buttons_) {
    if (button->isChecked()) return index;
  }
  return std::nullopt;
}
