#pragma once
// What the keyboard may type into a line edit: only digits, and at most a number of characters.
// Unlike a validator or QLineEdit::setMaxLength it leaves text set by the program alone, so a
// longer or non-numeric text can still be shown and then refused when it is read.
#include <QObject>

class QLineEdit;

class EditTypingFilter : public QObject {
    Q_OBJECT
public:
    // The filter of this edit, made and installed on first use.
    static EditTypingFilter* Of(QLineEdit* edit);

    void SetDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
    bool DigitsOnly() const { return digitsOnly_; }
    // 0 means no limit.
    void SetMaxChars(int maxChars) { maxChars_ = maxChars; }
    int MaxChars() const { return maxChars_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EditTypingFilter(QLineEdit* edit);
    bool Refuses(const QString& typed) const;

    QLineEdit* edit_;
    bool digitsOnly_ = false;
    int maxChars_ = 0;
};
