#include "ui/dialogs/number_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/number_text.h"
#include "ui/dialogs/message_service.h"
#include "ui/dialogs/number_format.h"

namespace {

QString Formatted(double x, const std::string& format) {
  return QString::fromStdString(number_format::Format(x, format));
}

// x as the box shows a value the program set: in the format when that shows it whole, else with
// every digit it has, at the 15 significant digits the input data file keeps (so that a value
// computed in the dialog shows as 0.495, not as its binary neighbour 0.49500000000000005).
QString ShownWhole(double x, const std::string& format) {
  const std::string formatted = number_format::Format(x, format);
  std::string whole = number_text::General(x);
  double shown = 0;
  double kept = 0;
  if (!number_text::Parse(whole, kept)) return QString::fromStdString(formatted);
  if (number_text::Parse(formatted, shown) && shown == kept) {
    return QString::fromStdString(formatted);
  }
  if (whole.find('E') != std::string::npos) {  // a box shows no exponent: 5E-05 as 0.00005
    char buffer[400];  // the longest fixed text of a double is some 330 characters
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, kept, std::chars_format::fixed).ptr;
    whole.assign(buffer, end);
  }
  return QString::fromStdString(whole);
}

// What the user may type: an optional minus sign (so that a negative value reaches the range
// check instead of vanishing), digits, and at most the format's decimals.
QRegularExpression TypingPattern(int decimals) {
  if (decimals == 0) return QRegularExpression(QStringLiteral("-?[0-9]*"));
  return QRegularExpression(QStringLiteral("-?[0-9]*(\\.[0-9]{0,%1})?").arg(decimals));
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
  const QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next->window() != box->window()) return false;
  return !next->property(kSkipsRangeCheck).toBool();
}

}  // namespace

NumberBox::NumberBox(const QString& caption, const char* format, double minimum, double maximum,
                     MessageService& messages, QWidget* parent)
    : CaptionedBox(caption, false, parent),
      format_(format),
      minimum_(minimum),
      maximum_(maximum),
      messages_(messages) {
  Edit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Edit()->setValidator(
      new QRegularExpressionValidator(TypingPattern(number_format::Decimals(format_)), Edit()));
  SetEditWidth(EditWidthHint());
  connect(Edit(), &QLineEdit::textEdited, this, &NumberBox::OnTextEdited);
  SetValue(maximum);
}

QString NumberBox::Name() const { return Caption().isEmpty() ? name_ : Caption(); }

bool NumberBox::SetValue(std::optional<double> value) {
  if (value && !std::isfinite(*value)) return false;
  const bool changed = value != value_ || !readable_;
  value_ = value;
  typed_ = false;
  readable_ = true;
  Edit()->setText(value ? ShownWhole(*value, format_) : QString());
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
  } else if (number_text::Parse(text.toStdString(), parsed)) {
    value_ = parsed;
    readable_ = true;
  } else {
    value_.reset();
    readable_ = false;
  }
  if (value_ != before || !readable_) emit Changed();
}

QString NumberBox::RangeMessageText() const {
  return QStringLiteral("入力範囲：") + Formatted(minimum_, format_) + QStringLiteral(" ～ ") +
         Formatted(maximum_, format_);
}

bool NumberBox::InRange() const { return !value_ || (*value_ >= minimum_ && *value_ <= maximum_); }

bool NumberBox::CheckRange() {
  if (!isEnabled() || !typed_) return true;
  if (readable_ && InRange()) return true;
  ShowRangeMessage(Caption());
  return false;
}

bool NumberBox::PassesBeforeSave() const {
  return value_.has_value() && readable_ && (!typed_ || InRange());
}

bool NumberBox::CheckBeforeSave() {
  const bool passes = PassesBeforeSave();
  if (!passes) ShowRangeMessage(Name());
  if (!passes && Edit()->isEnabled() && Edit()->isVisibleTo(window())) {
    Edit()->setFocus(Qt::OtherFocusReason);
    Edit()->selectAll();
  }
  return passes;
}

void NumberBox::ShowRangeMessage(const QString& title) {
  messages_.RangeMessage(window(), title, RangeMessageText());
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
  if (CaptionedBox::eventFilter(watched, event)) return true;
  if (watched != Edit()) return false;
  if (event->type() == QEvent::FocusOut &&
      LeavesForControlOfWindow(static_cast<QFocusEvent*>(event), this)) {
    if (!CheckRange()) {
      Edit()->setFocus(Qt::OtherFocusReason);  // the typed value remains for the user to mend
    } else if (typed_ && value_) {
      Edit()->setText(Formatted(*value_, format_));  // typed decimals never exceed the format's
    }
  }
  return false;
}

void NumberBox::SetEditWidth(int pixels) { Edit()->setFixedWidth(pixels); }

int NumberBox::EditWidthHint() const {
  const QFontMetrics metrics(Edit()->font());
  const size_t digits = std::max({number_format::Format(maximum_, format_).size(),
                                  number_format::Format(minimum_, format_).size(), size_t{4}});
  return metrics.horizontalAdvance(QString(static_cast<int>(digits) + 1, QLatin1Char('0'))) + 14;
}

void AlignBoxes(std::initializer_list<NumberBox*> boxes) {
  int caption = 0;
  int edit = 0;
  for (NumberBox* box : boxes) {
    caption = std::max(caption, box->CaptionWidthHint());
    edit = std::max(edit, box->EditWidthHint());
  }
  for (NumberBox* box : boxes) {
    box->SetCaptionWidth(caption);
    box->SetEditWidth(edit);
  }
}
