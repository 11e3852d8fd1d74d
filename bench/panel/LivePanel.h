#pragma once
// The real panel in this process: the main window over the real links, the Qt window system
// and a profile in a temporary INI file; message boxes are counted instead of shown.
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/DraventApp.h"
#include "common/BenchProfile.h"
#include "common/Udp.h"
#include "links/SerialOs.h"
#include "platform/MessageBoxes.h"
#include "platform/Sleeper.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtProfile.h"
#include "platform/qt/QtWindowSystem.h"
#include "support/ServedIpCameras.h"
#include "ui/DraventDlg.h"
#include "ui/PtzButton.h"
#include "ui/texts/LinkFaultBoxes.h"
#include "wiring/ProcessState.h"

class QuietBoxes final : public MessageBoxes {
public:
    void Show(std::string_view text, std::string_view, BoxIcon, std::string_view) override;
    void ShowApp(std::string_view text) override;
    std::vector<std::string> Texts() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
};

// The main window, counting the network notifications it has handled.
class CountingDlg final : public CDraventDlg {
public:
    using CDraventDlg::CDraventDlg;
    intptr_t HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

    std::atomic<long> netHandled{0};
    std::atomic<int32_t> lastReply{-1};  // the first reply slot after the last notification
};

struct LivePanel {
    explicit LivePanel(const BenchProfile& wanted);
    // Stops the links before the window goes, as the program does at exit.
    ~LivePanel();

    QTemporaryDir dir;
    QtProfile profile;
    QtWindowSystem windows;
    QuietBoxes boxes;
    LinkFaultBoxes faults{boxes};
    RealSleeper sleeper;
    QtLog log;
    std::unique_ptr<SerialOs> serialOs;
    // The IP cameras a benchmark serves (none at first).
    ServedIpCameras onvif;
    ProcessState state;
    CDraventApp app;
    std::unique_ptr<CountingDlg> window;
};

// The panel sending to a camera of its own on 127.0.0.<endpoint> (arrivals stamped by the
// kernel), and its "Left" button. The camera holds IPPort on its own address before the panel
// starts, so the panel's listener on every address cannot bind there; sending does not need it.
struct PanelWithCamera {
    // bench names the benchmark a failure ends.
    PanelWithCamera(int endpoint, const char* bench);

    uint16_t port;
    LoopbackSocket camera;
    LivePanel panel;
    CPtzButton* left;
};

// Runs driver on a thread of its own while this (the GUI) thread processes events, and
// returns once driver has.
void RunBesideGui(const std::function<void()>& driver);
