#pragma once
// Dialog base with an opacity of its own: fades in when opened, then steps by 5 on Shift+'+'
// and Shift+'-' typed into the window.
#include <QDialog>
#include <QPointer>
#include <cstdint>

class CTranslucent : public QDialog {
    Q_OBJECT

public:
    // hue: the level at which the fade-in stops (the "Hue" setting for the main window).
    explicit CTranslucent(uint8_t hue, QWidget* parent = nullptr);
    ~CTranslucent() override;

    // The owner may set both before the window is opened.
    uint8_t AlphaLevel() const { return alphaLevel; }
    void SetAlphaLevel(uint8_t level) { alphaLevel = level; }
    uint8_t FadeTarget() const { return fadeTarget; }
    void SetFadeTarget(uint8_t target) { fadeTarget = target; }

    // One tick of the fade-in; the 5 ms timer runs it, tests may call it directly.
    void FadeInStep();
    bool FadeTimerActive() const { return fadeTimerId_ != 0; }

    // Each step shows the stored level, then stores the next one.
    virtual void StepAlphaDown();
    virtual void StepAlphaUp();

signals:
    // Every level shown on the window, in the order shown.
    void alphaApplied(int level);

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartFadeIn();
    void StopFadeIn();
    void ApplyAlpha(uint8_t level);
    bool IsFirstDelivery(const QEvent* key, QWidget* receiver);

    uint8_t alphaLevel = 50;
    uint8_t fadeTarget;
    int fadeTimerId_ = 0;
    // The key press last seen and the widget it reached: an ignored key travels on to the
    // parents, and only its first delivery steps the level.
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastKeyReceiver_;
};
