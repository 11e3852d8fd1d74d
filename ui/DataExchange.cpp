/*
 * Moves values between a dialog's controls and the caller's variables, one call per control, in
 * the direction set at construction. A control that cannot be read is refused with a message and
 * gets the focus, and from then on the exchange calls do nothing. Values read before the refusal
 * stay stored, so the order of the calls decides what a failed read has changed.
 */
#include "ui/DataExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/MessageBoxes.h"
#include "ui/DialogBuilder.h"
#include "ui/EditTypingFilter.h"
#include "ui/IpAddressEdit.h"

namespace {
constexpr qsizetype kFieldChars = 64;  // only the start of a field is read as a number
constexpr const char* kNotAnInteger = QT_TRANSLATE_NOOP("MessageBoxes", "Введите целое число.");
constexpr const char* kTooLong = QT_TRANSLATE_NOOP("MessageBoxes", "Введите не более %1 знаков.");

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leaves a text that is already there untouched, so no change is signalled.
void SetTextIfDifferent(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}
}  // namespace

// Reads blanks, one optional sign and digits, and ignores whatever follows: " -12x" gives -12.
// Without a digit after the sign it returns false and leaves value alone.
bool ParseLeadingInt(std::string_view field, int32_t& value) {
    size_t i = 0;
    while (i < field.size() && IsBlank(field[i])) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    if (i >= field.size() || !IsDigit(field[i])) return false;
    int64_t magnitude = 0;
    // One above the int32 maximum, so that -2147483648 is still reached exactly. Capping the
    // magnitude here at each digit keeps the multiplication by ten within int64 however long the
    // number is.
    const int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < field.size() && IsDigit(field[i]); ++i)
        magnitude = std::min(limit, magnitude * 10 + (field[i] - '0'));
    const int64_t signedValue = negative ? -magnitude : magnitude;
    // Too large a number is not refused but held at the nearest limit: 99999999999 becomes
    // 2147483647.
    value = static_cast<int32_t>(std::clamp<int64_t>(
        signedValue, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    return true;
}

DataExchange::DataExchange(QWidget* dialog, ExchangeDirection direction, MessageBoxes& boxes)
    : dialog_(dialog), direction_(direction), boxes_(boxes) {}

// Gives the control as the widget class the exchange needs; callers use the result without a null
// check because a mismatch ends the program here.
template <class T>
T* DataExchange::Find(int id) const {
    T* control = Control<T>(dialog_, id);
    if (!control) {
        // A template and its exchange disagree: a programming error.
        std::fprintf(stderr, "control %d missing or of another kind\n", id);
        std::abort();
    }
    return control;
}

// Clearing ok_ is what stops the later exchange calls; the focus shows the operator which field to
// correct.
void DataExchange::Refuse(QWidget* control, const std::string& message) {
    ok_ = false;
    boxes_.ShowApp(message);
    control->setFocus(Qt::OtherFocusReason);
}

void DataExchange::Int(int id, int32_t& value) {
    if (!ok_) return;
    auto* edit = Find<QLineEdit>(id);
    if (!Reading()) {
        SetTextIfDifferent(edit, QString::number(value));
        return;
    }
    int32_t parsed = 0;
    // On failure value keeps what it had, since only a successful parse is copied into it. Leading
    // blanks count towards the characters looked at.
    if (ParseLeadingInt(edit->text().left(kFieldChars).toStdString(), parsed))
        value = parsed;
    else
        Refuse(edit, kNotAnInteger);
}

void DataExchange::Text(int id, std::string& value, int maxChars) {
    if (!ok_) return;
    auto* edit = Find<QLineEdit>(id);
    if (!Reading()) {
        SetTextIfDifferent(edit, QString::fromStdString(value));
        // The typing limit is set only when writing, so a dialog has to be filled once before it
        // applies.
        EditTypingFilter::Of(edit)->SetMaxChars(maxChars);
        return;
    }
    const QString text = edit->text();
    // The length is checked again on reading, in UTF-16 units as QString counts them; a text of
    // exactly maxChars passes.
    if (text.size() > maxChars)
        Refuse(edit,
               QCoreApplication::translate("MessageBoxes", kTooLong).arg(maxChars).toStdString());
    else
        value = text.toStdString();
}

// Controls whose value moves as it is, with no refusal.
template <class Widget, class Value, class ReadFn, class WriteFn>
void DataExchange::Plain(int id, Value& value, ReadFn read, WriteFn write) {
    if (!ok_) return;
    auto* control = Find<Widget>(id);
    if (Reading())
        value = read(control);
    else
        write(control, value);
}

void DataExchange::ComboIndex(int id, int32_t& value) {
    Plain<QComboBox>(
        id, value, [](QComboBox* combo) { return combo->currentIndex(); },
        [](QComboBox* combo, int32_t index) {
            // An index outside the list clears the selection, and reading the list back then
            // stores -1 in place of the old value.
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
        });
}

void DataExchange::Check(int id, int32_t& value) {
    // Only 1 shows as checked. A 2 shows as clear and is read back as 0, so a write followed by a
    // read can change the value.
    Plain<QCheckBox>(
        id, value, [](QCheckBox* box) { return box->isChecked() ? 1 : 0; },
        [](QCheckBox* box, int32_t checked) { box->setChecked(checked == 1); });
}

void DataExchange::Slider(int id, int32_t& value) {
    // QSlider holds a position to its own range, so a value outside it reads back as the nearest
    // end.
    Plain<QSlider>(
        id, value, [](QSlider* slider) { return slider->value(); },
        [](QSlider* slider, int32_t position) { slider->setValue(position); });
}

void DataExchange::Address(int id, uint32_t& hostOrder) {
    Plain<IpAddressEdit>(
        id, hostOrder, [](IpAddressEdit* field) { return field->Address(); },
        [](IpAddressEdit* field, uint32_t address) { field->SetAddress(address); });
}
