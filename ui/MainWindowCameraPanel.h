#pragma once
// The main window as the joystick drive sees it: its slider's speed and its device number
// field.
#include "joystick/CameraPanel.h"
#include "ui/DraventDlg.h"

class MainWindowCameraPanel final : public CameraPanel {
public:
    explicit MainWindowCameraPanel(CDraventDlg& window) : window_(window) {}
    int SliderSpeed() const override { return window_.Speed(); }
    void SelectDevice(int number) override { window_.SelectDevice(number); }

private:
    CDraventDlg& window_;
};
