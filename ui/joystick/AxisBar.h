#pragma once
// One axis's deflection as a bar from the centre, with the dead zone shaded around it; the
// fill is grey while the axis rests inside the dead zone.
#include <QWidget>
#include <cstdint>

class AxisBar final : public QWidget {
    Q_OBJECT

public:
    explicit AxisBar(QWidget* parent = nullptr);

    void SetValue(int16_t value);
    int16_t Value() const { return value_; }
    // Share of the travel either side of centre, 0 to 0.5.
    void SetDeadZone(double deadZone);
    double DeadZone() const { return deadZone_; }
    bool InDeadZone() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int16_t value_ = 0;
    double deadZone_ = 0;
};
