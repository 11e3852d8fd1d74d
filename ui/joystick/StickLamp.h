#pragma once
// A lamp for one button or hat direction: lit while it is held, its label inside.
#include <QString>
#include <QWidget>

class StickLamp final : public QWidget {
    Q_OBJECT

public:
    StickLamp(const QString& label, QWidget* parent = nullptr);

    void SetLit(bool lit);
    bool Lit() const { return lit_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
    bool lit_ = false;
};
