#pragma once
// A four-part address field, each part 0..255, like the platform's IP address control.
// '.' (or a third digit) moves on to the next part; an empty part counts as 0.
#include <QFrame>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

class IpAddressEdit : public QFrame {
    Q_OBJECT
public:
    explicit IpAddressEdit(QWidget* parent = nullptr);

    // Host byte order: the first part is the most significant byte.
    uint32_t Address() const;
    void SetAddress(uint32_t hostOrder);
    QLineEdit* Part(int index) const { return parts_[static_cast<size_t>(index)]; }

signals:
    // Any change of a part's text, typed or set.
    void addressChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int IndexOf(QObject* part) const;
    void OnPartEdited(int index);
    void MoveTo(int index);
    void LayOutParts();

    std::array<QLineEdit*, 4> parts_{};
    std::array<QLabel*, 3> dots_{};
    bool leaving_ = false;
};
