// An index-numbered group of option buttons, the index of a button being the code its member
// stores. Selecting a button, by the user or by the program, raises Selected with its index, so an
// enabling rule follows every change.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QWidget;

class OptionGroup : public QObject {
  Q_OBJECT

 public:
  explicit OptionGroup(QObject* parent);

  // A new button captioned text with the given index, named name + "(" + index + ")".
  QRadioButton* Add(long index, const QString& text, const QString& name, QWidget* parent);
  QRadioButton* Button(long index) const;

  // Selects the button with this index; false, with nothing changed, when there is none.
  bool Select(long index);
  // The index of the selected button, none when no button is selected.
  std::optional<long> SelectedIndex() const;
  // The index of the first selected button in the group's order, 1 when none is selected: what an
  // option member stores.
  long SelectedOptionIndex() const { return SelectedIndex().value_or(1); }

 signals:
  void Selected(long index);

 private:
  QButtonGroup* group_;
  std::vector<std::pair<long, QRadioButton*>> buttons_;
};
