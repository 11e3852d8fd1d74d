#pragma once
// What the drive needs of the main window: the slider's speed (the hat and the speed cap use
// it) and its device number field, which a button may set.
class CameraPanel {
public:
    virtual ~CameraPanel() = default;
    // 1..100
    virtual int SliderSpeed() const = 0;
    // As if typed into the device number field: the selected camera, its endpoint and the
    // network set-up follow.
    virtual void SelectDevice(int number) = 0;
};
