// What the numeric and the text box share: a caption drawn at the box's own left in an area of
// fixed width, an edit field, and the keys that move on without the mouse: Enter and Down go to
// the next control, Up to the previous one, as Tab and Shift+Tab do, so that Enter in a box never
// confirms the dialog by accident.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

class CaptionedBox : public QWidget {
  Q_OBJECT

 public:
  QString Caption() const { return caption_; }
  QLineEdit* Edit() const { return edit_; }
  // Width of the caption area in pixels; boxes in one column share one width so that their edit
  // fields line up.
  void SetCaptionWidth(int pixels);
  int CaptionWidthHint() const;

 protected:
  // stretchEdit: the edit field takes the width the box is given (a text), or keeps its own (a
  // number).
  CaptionedBox(const QString& caption, bool stretchEdit, QWidget* parent);
  // The focus keys of the edit field; a box that watches more calls this first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString caption_;
  QLabel* label_;
  QLineEdit* edit_;
};
