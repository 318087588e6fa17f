// The numeric input box of every dialog: a caption drawn at its left in an area of fixed width, a
// value that is a number or empty, and a fixed range and display format. The range check runs as
// the focus leaves the box for another control of its window: for a typed value outside the range,
// and for a box the user emptied (or left holding only "-" or "."), it beeps, shows a message that
// names the box, says what it holds and gives its range (typed_number::RefusalMessage), and keeps
// the focus in the box with its whole text selected, so that what is typed next replaces it; it
// never corrects, rounds or stores anything. A typed
// value that passes is shown in the format as the focus leaves, wherever the focus goes.
// A value set by the program (a loaded member) is kept exactly as given, also outside the range,
// until the user types into the box: only typed text becomes the value, and the focus check looks
// only at a typed value. It is shown in the format when the format shows it whole, with every digit
// it has otherwise (0.345 in a "#0.00" box shows as 0.345), and in exponent form where written out
// it would fill no box (1E+308), so that what the engineer sees is what is stored and calculated.
// Typed and pasted text is read as ui/dialogs/typed_number.h reads it (full-width digits, point,
// minus and comma as ASCII; "1,234"); digits that make no number ("1,5") are refused as no number
// when the focus leaves. A paste the box cannot take as typed (letters, more decimals than its
// picture, a table of several cells where the box is no table's cell) is refused with a message
// that says why, not dropped without a word. The check before a dialog stores its boxes refuses a
// value outside the range in an enabled box, loaded or typed: OK never stores what the user could
// have seen refused; a disabled box stores the value it was loaded with as it is, since the user
// cannot change it.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "core/input_ranges.h"
#include "ui/dialogs/captioned_box.h"

class MessageService;

// A control whose dynamic property of this name is true takes the focus from a box without its
// range check: Cancel, and OK, which checks every box itself before it stores anything.
inline constexpr char kSkipsRangeCheck[] = "skipsRangeCheck";

class NumberBox : public CaptionedBox {
  Q_OBJECT

 public:
  // The box starts holding its maximum, as a box does before anything is loaded into it.
  NumberBox(const QString& caption, const char* format, double minimum, double maximum,
            MessageService& messages, QWidget* parent = nullptr);

  double Minimum() const { return range_.Minimum; }
  double Maximum() const { return range_.Maximum; }
  const std::string& Format() const { return format_; }
  // How a message names the box: the name given here (a table cell by its table, row and column;
  // a box whose caption alone does not say what it holds), else its caption in 「」 without a
  // leading "■" and blanks.
  QString Name() const;
  void SetName(const QString& name) { name_ = name; }
  // The title of the box's messages: its caption, or for a box without one (a table cell) the
  // caption of its dialog.
  QString MessageTitle() const;

  // Sets the value from the program, as typed text never is: exactly, shown in the format. A value
  // that is not finite is refused (false) and the box keeps what it held.
  bool SetValue(std::optional<double> value);
  std::optional<double> Value() const { return value_; }
  // The value as a number; 0 for an empty or unreadable box (a dialog checks every box with
  // CheckBeforeSave before it reads them).
  double Number() const { return value_.value_or(0); }
  // True once the user has typed into the box since the program last set its value.
  bool IsTyped() const { return typed_; }
  // True when the text is empty or a number (not "-" or "." left half-typed).
  bool IsReadable() const { return readable_; }

  // "入力範囲：" minimum " ～ " maximum, both in the box's format.
  QString RangeMessageText() const;
  // Why the box refuses what it holds, naming it (typed_number::RefusalMessage).
  QString RefusalText() const;
  // The range check of a focus change: passes a disabled box and a value the user did not type; a
  // typed value outside the range, or a box the user left empty or unreadable, beeps, shows
  // RefusalText titled MessageTitle, and fails.
  bool CheckRange();
  // Why the box would not take text typed or pasted whole in place of what it holds, naming the
  // box; "" when it would: a number within the range, with no more decimals than its picture.
  QString Refusal(const QString& text) const;
  // Takes text as if the user had typed it in place of what the box holds (a cell of a pasted
  // table), shown in the format; for text Refusal passes.
  void TakeTyped(const QString& text);

  // True when the box may be stored: it holds a number, which lies in the range unless the program
  // set it into a box that is now disabled. A typed number is checked in a disabled box too: a box
  // whose frame was disabled after the user typed into it (another tab shown) must not store what
  // the focus check never saw.
  bool PassesBeforeSave() const;
  // The check before a dialog stores its boxes: PassesBeforeSave, or RefusalText titled
  // MessageTitle. On failure the focus goes to the box, its text selected, when it can take it.
  bool CheckBeforeSave();

  // The width of the edit, pixels, as designed; a value the program sets that is wider than its
  // picture (a loaded 1/3, -1E+308) widens the edit beyond it, so that it is shown whole.
  void SetEditWidth(int pixels);
  int EditWidthHint() const;

 signals:
  // The value changed, typed by the user or set by the program.
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnTextEdited(const QString& text);
  // The paste key: the clipboard's one value into the text as typing would put it (without the
  // line end a spreadsheet adds); a value the box cannot take typed, or a table, refused with the
  // message that says why.
  void Paste();
  // RefusalText, titled MessageTitle.
  void ShowFailure();
  // Focus back into the box with its whole text selected, after the focus change that was
  // refused has run to its end (the line edit deselects as it loses the focus).
  void TakeBackFocus();
  bool InRange() const;
  // The edit at its designed width, or wider when the text the program set needs it.
  void FitText();

  QString name_;
  std::string format_;
  InputRange range_;
  MessageService& messages_;
  std::optional<double> value_;
  bool typed_ = false;
  bool readable_ = true;
  int designedWidth_ = 0;
};

// Gives every box the widest caption width and the widest edit width among them, so that a column
// of boxes lines up.
void AlignBoxes(std::initializer_list<NumberBox*> boxes);
