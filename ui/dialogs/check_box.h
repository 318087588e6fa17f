// A check box with the value its member stores: 0 clear, 1 ticked, 2 grey. Grey is a value only
// the program sets; a click by the user goes from grey to ticked and then between clear and ticked.
#pragma once

#include <QCheckBox>

class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  CheckBox(const QString& text, QWidget* parent);

  // Sets the value; false, with nothing changed, for a value outside 0 to 2.
  bool SetValue(long value);
  long Value() const;

 protected:
  void nextCheckState() override;
};
