/*
 * Screens key presses before a line edit sees them: returning true from eventFilter swallows the
 * key, returning false lets the edit handle it.
 */
#include "ui/EditTypingFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

EditTypingFilter* EditTypingFilter::Of(QLineEdit* edit) {
    // The filter is kept as the edit's child, so callers setting different limits share one
    // object, deleted with the edit.
    auto* filter = edit->findChild<EditTypingFilter*>(QString(), Qt::FindDirectChildrenOnly);
    return filter ? filter : new EditTypingFilter(edit);
}

EditTypingFilter::EditTypingFilter(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
}

bool EditTypingFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts (copy, paste, select all) carry control characters and pass.
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString typed = key->text();
    // Arrows, Backspace and Delete have no printable text and pass even when the field is full.
    if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
    return Refuses(typed);
}

bool EditTypingFilter::Refuses(const QString& typed) const {
    if (digitsOnly_) {
        for (QChar c : typed)
            if (c < u'0' || c > u'9') return true;
    }
    if (maxChars_ > 0) {
        // Typing replaces the selection: with a limit of 3, "123" and one character selected, a
        // new one gives 3 - 1 + 1 = 3 and passes.
        const qsizetype replaced = edit_->hasSelectedText() ? edit_->selectedText().size() : 0;
        const qsizetype after = edit_->text().size() - replaced + typed.size();
        if (after > maxChars_) return true;
    }
    return false;
}
