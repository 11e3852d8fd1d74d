/*
 * Joins four digit-only line edits and three dot labels into one field for a 32-bit address. The
 * number itself is not stored: Address() computes it from the texts and SetAddress() writes the
 * texts. An edit by the user is clamped in OnPartEdited(), which may move the focus on, while
 * eventFilter() handles the keys that cross from one part to the next. Focus from Tab arrives at
 * the frame, which hands it to the first part, and leaves from the frame again; leaving_ tells the
 * two apart.
 */
#include "ui/IpAddressEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "ui/EditTypingFilter.h"

namespace {
constexpr int kMaxPart = 255;
constexpr int kPartDigits = 3;
}  // namespace

IpAddressEdit::IpAddressEdit(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // Tab moves between controls, not between the parts: the parts take the focus only from
    // the mouse or from this field.
    setFocusPolicy(Qt::TabFocus);
    for (size_t i = 0; i < parts_.size(); ++i) {
        auto* part = new QLineEdit(this);
        part->setFrame(false);
        part->setAlignment(Qt::AlignCenter);
        part->setFocusPolicy(Qt::ClickFocus);
        part->setContextMenuPolicy(Qt::NoContextMenu);
        EditTypingFilter* filter = EditTypingFilter::Of(part);
        filter->SetDigitsOnly(true);
        filter->SetMaxChars(kPartDigits);
        // Qt calls the filter installed last first, so this field sees '.' and Space before
        // filters the part already has.
        part->installEventFilter(this);
        const int index = static_cast<int>(i);
        // textEdited comes only from the user's edits, so the setText() calls in OnPartEdited()
        // and SetAddress() do not lead back here; textChanged reports both kinds.
        connect(part, &QLineEdit::textEdited, this, [this, index] { OnPartEdited(index); });
        connect(part, &QLineEdit::textChanged, this, &IpAddressEdit::addressChanged);
        parts_[i] = part;
    }
    for (QLabel*& dot : dots_) {
        dot = new QLabel(QStringLiteral("."), this);
        dot->setAlignment(Qt::AlignCenter);
        dot->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

uint32_t IpAddressEdit::Address() const {
    uint32_t address = 0;
    for (const QLineEdit* part : parts_) {
        // An empty text converts to 0. The clamp keeps a larger number from spilling into the byte
        // of the part before it.
        const uint32_t value = std::min<uint32_t>(part->text().toUInt(), kMaxPart);
        address = (address << 8) | value;
    }
    return address;
}

void IpAddressEdit::SetAddress(uint32_t hostOrder) {
    for (size_t i = 0; i < parts_.size(); ++i) {
        // The shift runs 24, 16, 8, 0, so the first part gets the top byte.
        const uint32_t value = (hostOrder >> (8 * (3 - i))) & 0xFF;
        const QString text = QString::number(value);
        // A part that already shows the value keeps its cursor and selection, which setText()
        // would reset. An empty part differs from "0" and is filled in.
        if (parts_[i]->text() != text) parts_[i]->setText(text);
    }
}

int IpAddressEdit::IndexOf(QObject* part) const {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i] == part) return static_cast<int>(i);
    return -1;
}

void IpAddressEdit::OnPartEdited(int index) {
    QLineEdit* part = Part(index);
    // Typing 300 leaves 255 with the cursor at the end, so the step to the next part below still
    // happens.
    if (part->text().toUInt() > kMaxPart) part->setText(QString::number(kMaxPart));
    // Moves on only with the cursor behind the third digit: a correction in the middle of a part
    // stays there, and so does the last part.
    if (part->text().size() >= kPartDigits && part->cursorPosition() == kPartDigits &&
        index + 1 < static_cast<int>(parts_.size()))
        MoveTo(index + 1);
}

void IpAddressEdit::MoveTo(int index) {
    QLineEdit* part = Part(index);
    part->setFocus(Qt::OtherFocusReason);
    // With everything selected, the next digit typed replaces the old value instead of adding to
    // it.
    part->selectAll();
}

bool IpAddressEdit::eventFilter(QObject* watched, QEvent* event) {
    const int index = IndexOf(watched);
    if (index < 0 || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QLineEdit* part = Part(index);
    const bool last = index + 1 == static_cast<int>(parts_.size());
    if (key->text() == QStringLiteral(".") || key->key() == Qt::Key_Space) {
        if (!last && !part->text().isEmpty()) MoveTo(index + 1);
        // Swallowed even when the focus stays, in an empty or the last part, so neither character
        // reaches the text.
        return true;
    }
    if (key->key() == Qt::Key_Right && !last && part->cursorPosition() == part->text().size()) {
        MoveTo(index + 1);
        return true;
    }
    // At the start of a part these keys cross to the one before it without deleting anything; with
    // a selection the part handles them itself.
    if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Backspace) && index > 0 &&
        part->cursorPosition() == 0 && !part->hasSelectedText()) {
        MoveTo(index - 1);
        // Drops the selection made by MoveTo(), so a further Backspace removes one digit, not the
        // whole part.
        Part(index - 1)->end(false);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

bool IpAddressEdit::focusNextPrevChild(bool next) {
    // A part asks its parent to move the focus on: step from this field as a whole.
    leaving_ = true;
    // Without leaving_ set, this call would run focusInEvent() and put the focus back into the
    // first part.
    setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    leaving_ = false;
    return QFrame::focusNextPrevChild(next);
}

void IpAddressEdit::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    if (!leaving_) MoveTo(0);
}

void IpAddressEdit::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    LayOutParts();
}

void IpAddressEdit::LayOutParts() {
    // Four equal cells with a dot in each gap.
    const QRect area = contentsRect();
    const int dotWidth = fontMetrics().horizontalAdvance(QLatin1Char('.')) + 2;
    // A width of 200 with dots of 5 gives cells of (200 - 15) / 4 = 46; the remaining pixel stays
    // free at the right.
    const int cell = (area.width() - 3 * dotWidth) / 4;
    for (size_t i = 0; i < parts_.size(); ++i) {
        const int x = area.left() + static_cast<int>(i) * (cell + dotWidth);
        parts_[i]->setGeometry(x, area.top(), cell, area.height());
        if (i < dots_.size()) dots_[i]->setGeometry(x + cell, area.top(), dotWidth, area.height());
    }
}
