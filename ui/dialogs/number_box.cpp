/*
 * Keeps a number in step with the text of a line edit. Program values enter through SetValue, user
 * text through OnTextEdited; both set the value and two flags, typed and readable, which decide
 * what the checks refuse. The event filter takes over the paste key and runs the range check as
 * the focus leaves, while CheckBeforeSave applies a stricter test before a dialog stores its
 * boxes. Refusals go to the message service and leave the value alone.
 */
#include "ui/dialogs/number_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "ui/dialogs/clipboard_table.h"
#include "ui/dialogs/message_service.h"
#include "ui/dialogs/number_format.h"
#include "ui/dialogs/typed_number.h"

namespace {

// Room an edit needs beside its digits: its frame and text margins.
constexpr int kEditPadding = 14;

QString Formatted(double x, const std::string& format) {
  return QString::fromStdString(number_format::Format(x, format));
}

// A focus change that leaves the box for another control of the same window; the focus going
// to another window (a message box), to a popup, or nowhere (the window closing) is no such move.
bool LeavesForControlOfWindow(const QFocusEvent* event, const QWidget* box) {
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      break;
    default:
      return false;
  }
  // Qt has already moved the focus when FocusOut arrives, so this is the control receiving it, or
  // null when none does.
  const QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next->window() != box->window()) return false;
  return !next->property(kSkipsRangeCheck).toBool();
}

}  // namespace

NumberBox::NumberBox(const QString& caption, const char* format, double minimum, double maximum,
                     MessageService& messages, QWidget* parent)
    : CaptionedBox(caption, false, parent),
      format_(format),
      range_{minimum, maximum},
      messages_(messages) {
  Edit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Edit()->setValidator(new TypedNumberValidator(number_format::TypingPattern(format_), Edit()));
  // Plain digits from the input method where the platform lets us ask for them; what it gives
  // full-width anyway the validator reads as ASCII.
  Edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  SetEditWidth(EditWidthHint());
  // textEdited reports user edits but not setText, so SetValue and the reformatting below never
  // come back through OnTextEdited and mark the value as typed.
  connect(Edit(), &QLineEdit::textEdited, this, &NumberBox::OnTextEdited);
  SetValue(maximum);
}

QString NumberBox::Name() const {
  if (!name_.isEmpty()) return name_;
  // A caption "■ 幅 " gives 「幅」: the leading mark and blanks go here, the trailing blank in
  // trimmed().
  static const QRegularExpression kLead(QStringLiteral("^[■\\s]+"));
  return QStringLiteral("「") + QString(Caption()).remove(kLead).trimmed() + QStringLiteral("」");
}

QString NumberBox::MessageTitle() const {
  return Caption().isEmpty() ? window()->windowTitle() : Caption();
}

bool NumberBox::SetValue(std::optional<double> value) {
  if (value && !std::isfinite(*value)) return false;
  // Compared before the members are overwritten. Clearing a box that holds only "-" counts as a
  // change although its value is already empty, because the text was unreadable.
  const bool changed = value != value_ || !readable_;
  value_ = value;
  // Must be reset before FitText, which ignores the width of typed text.
  typed_ = false;
  readable_ = true;
  Edit()->setText(value ? QString::fromStdString(number_format::Whole(*value, format_))
                        : QString());
  FitText();
  if (changed) emit Changed();
  return true;
}

void NumberBox::OnTextEdited(const QString& text) {
  const std::optional<double> before = value_;
  typed_ = true;
  double parsed = 0;
  if (text.isEmpty()) {
    value_.reset();
    readable_ = true;
  } else if (typed_number::Parse(text, parsed)) {
    value_ = parsed;
    readable_ = true;
  } else {
    value_.reset();
    readable_ = false;
  }
  // Typing "1.0" on to "1.00" leaves the value equal and stays silent, while unreadable text
  // signals at each edit.
  if (value_ != before || !readable_) emit Changed();
}

QString NumberBox::Refusal(const QString& text) const {
  QString ascii = typed_number::Ascii(text).trimmed();
  int cursor = 0;
  if (Edit()->validator()->validate(ascii, cursor) == QValidator::Invalid) {
    // Not typed so: a number with more decimals than the picture shows, or no number at all.
    static const QRegularExpression kDecimal(QStringLiteral("^-?[0-9,]*\\.[0-9]+$"));
    // With two decimals in the format, "1.234" has the shape of a decimal number and gets the
    // message about too many decimals; "abc" does not and is reported as no number.
    if (!kDecimal.match(ascii).hasMatch()) {
      return typed_number::NotNumberMessage(Name(), text, RangeMessageText());
    }
    const int decimals = number_format::Decimals(format_);
    return Name() + QStringLiteral("に入力した「") + text + QStringLiteral("」は") +
           (decimals == 0 ? QStringLiteral("整数ではありません。")
                          : QStringLiteral("小数点以下が%1桁を超えています。").arg(decimals)) +
           QStringLiteral("\n") + RangeMessageText();
  }
  double x = 0;
  if (typed_number::Parse(ascii, x) && range_.Holds(x)) return {};
  return typed_number::RefusalMessage(Name(), text, true, RangeMessageText());
}

void NumberBox::TakeTyped(const QString& text) {
  Edit()->setText(typed_number::Ascii(text).trimmed());
  Edit()->setModified(true);
  // Called by hand, since setText emits no textEdited. It reads the full text before the next line
  // replaces that with the formatted one.
  OnTextEdited(Edit()->text());
  if (value_ && InRange()) Edit()->setText(Formatted(*value_, format_));
}

void NumberBox::Paste() {
  const std::vector<QStringList> cells = ClipboardCells(QGuiApplication::clipboard()->text());
  QString refusal;
  if (IsTable(cells)) {
    refusal = Name() + QStringLiteral("には値を一つだけ貼り付けられます。\n貼り付けるﾃﾞｰﾀは") +
              TableSize(cells) + QStringLiteral("の表のため，貼り付けていません。");
  } else {
    // The text the box would hold, as the edit pastes: in place of the selection, or at the caret.
    QLineEdit* edit = Edit();
    const QString value = cells.front().front();  // without the line end a spreadsheet adds
    QString after = edit->text();
    // With "2" selected in "12.5", pasting "34" replaces one character at position 1 and gives
    // "134.5". Without a selection the replaced length is 0, a plain insertion at the caret.
    const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    after.replace(from, edit->selectedText().size(), value);
    int cursor = 0;
    // Only Invalid is refused: an unfinished text may still be completed by typing, and a number
    // outside the range is left to the focus check.
    if (edit->validator()->validate(after, cursor) != QValidator::Invalid) {
      edit->insert(value);
      return;
    }
    refusal = Refusal(after);
  }
  messages_.RangeMessage(window(), MessageTitle(), refusal);
}

QString NumberBox::RangeMessageText() const {
  return QString::fromStdString(
      number_format::RangeMessage(range_.Minimum, range_.Maximum, format_));
}

QString NumberBox::RefusalText() const {
  return typed_number::RefusalMessage(Name(), Edit()->text(), typed_, RangeMessageText());
}

// An empty value counts as in range, so callers that need a number test value_ as well.
bool NumberBox::InRange() const { return !value_ || range_.Holds(*value_); }

bool NumberBox::CheckRange() {
  if (!isEnabled() || !typed_) return true;
  if (value_ && InRange()) return true;
  ShowFailure();
  return false;
}

bool NumberBox::PassesBeforeSave() const {
  // For a range of 0 to 100, a loaded 150 fails in an enabled box and passes in a disabled one; a
  // typed 150 fails in both. An empty box fails even when disabled.
  return value_.has_value() && readable_ && (InRange() || (!typed_ && !isEnabled()));
}

bool NumberBox::CheckBeforeSave() {
  const bool passes = PassesBeforeSave();
  if (!passes) ShowFailure();
  // A box that is disabled or on a hidden page cannot take the focus, so there only the message
  // appears.
  if (!passes && Edit()->isEnabled() && Edit()->isVisibleTo(window())) {
    Edit()->setFocus(Qt::OtherFocusReason);
    Edit()->selectAll();
  }
  return passes;
}

void NumberBox::ShowFailure() { messages_.RangeMessage(window(), MessageTitle(), RefusalText()); }

void NumberBox::TakeBackFocus() {
  Edit()->setFocus(Qt::OtherFocusReason);
  QMetaObject::invokeMethod(Edit(), &QLineEdit::selectAll, Qt::QueuedConnection);
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
  if (CaptionedBox::eventFilter(watched, event)) return true;
  if (watched != Edit()) return false;
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    Paste();
    // Consuming the key keeps the line edit from pasting the same text a second time.
    return true;
  }
  if (event->type() != QEvent::FocusOut) return false;
  if (LeavesForControlOfWindow(static_cast<QFocusEvent*>(event), this) && !CheckRange()) {
    TakeBackFocus();  // the typed value remains, selected, for the user to mend or replace
    // The event still goes on to the line edit, which has to finish its own focus-out handling.
    return false;
  }
  // Wherever the focus went (OK and Cancel skip the check): a passing typed value in the format.
  if (typed_ && value_ && InRange()) Edit()->setText(Formatted(*value_, format_));
  return false;
}

void NumberBox::SetEditWidth(int pixels) {
  designedWidth_ = pixels;
  FitText();
}

void NumberBox::FitText() {
  const QFontMetrics metrics(Edit()->font());
  // Typed text asks for no extra room, so the edit keeps its designed width. With a designed width
  // of 60, a loaded text 80 pixels wide needs 94 and widens the edit to that.
  const int needed = typed_ ? 0 : metrics.horizontalAdvance(Edit()->text()) + kEditPadding;
  Edit()->setFixedWidth(std::max(designedWidth_, needed));
}

int NumberBox::EditWidthHint() const {
  const QFontMetrics metrics(Edit()->font());
  // Limits shown as "0.00" and "100.00" give 6 characters, so room for 7 zeros plus the padding;
  // the floor of 4 keeps a box with a short range from becoming too narrow.
  const size_t digits =
      std::max({number_format::Format(range_.Maximum, format_).size(),
                number_format::Format(range_.Minimum, format_).size(), size_t{4}});
  return metrics.horizontalAdvance(QString(static_cast<int>(digits) + 1, QLatin1Char('0'))) +
         kEditPadding;
}

void AlignBoxes(std::initializer_list<NumberBox*> boxes) {
  int caption = 0;
  int edit = 0;
  for (NumberBox* box : boxes) {
    caption = std::max(caption, box->CaptionWidthHint());
    edit = std::max(edit, box->EditWidthHint());
  }
  // A second pass, because the widest hint is known only after every box was measured.
  // SetEditWidth refits each edit, so one showing a long loaded value may still end up wider than
  // the rest.
  for (NumberBox* box : boxes) {
    box->SetCaptionWidth(caption);
    box->SetEditWidth(edit);
  }
}
