#pragma once
// Exchange between a dialog's controls (found by number) and the values behind them.
// Write fills the controls; read stores them back, stops at the first control it refuses,
// tells the operator why, puts the focus there and ignores every later call.
#include <cstdint>
#include <string>
#include <string_view>

class MessageBoxes;
class QWidget;

enum class ExchangeDirection { Write, Read };

class DataExchange {
public:
    DataExchange(QWidget* dialog, ExchangeDirection direction, MessageBoxes& boxes);

    bool Reading() const { return direction_ == ExchangeDirection::Read; }
    // False once a read has refused a control.
    bool ok() const { return ok_; }

    // Decimal integer field: written as "%d", read from the number its first 64 characters
    // begin with.
    void Int(int id, int32_t& value);
    // Text field; typing is limited to maxChars, and a read refuses a longer text.
    void Text(int id, std::string& value, int maxChars);
    // Selected item of a list; -1 for none.
    void ComboIndex(int id, int32_t& value);
    // Check box: 1 checked, 0 not.
    void Check(int id, int32_t& value);
    // Slider position.
    void Slider(int id, int32_t& value);
    // Four-part address, host byte order.
    void Address(int id, uint32_t& hostOrder);

private:
    template <class T>
    T* Find(int id) const;
    template <class Widget, class Value, class ReadFn, class WriteFn>
    void Plain(int id, Value& value, ReadFn read, WriteFn write);
    void Refuse(QWidget* control, const std::string& message);

    QWidget* dialog_;
    ExchangeDirection direction_;
    MessageBoxes& boxes_;
    bool ok_ = true;
};

// The number a text begins with: blanks, an optional sign, then digits up to the first other
// character; false when there is no number. Saturates at the limits of 32 bits.
bool ParseLeadingInt(std::string_view text, int32_t& value);
