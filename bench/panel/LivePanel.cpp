/*
 * Brings up a complete panel inside the benchmark process and gives benchmarks ways to observe it.
 * Construction goes in order: profile written, settings prepared, window created and shown,
 * fade-in run out. From then on the box texts and the reply counter are what a benchmark reads to
 * learn how the panel reacted.
 */
#include "panel/LivePanel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <thread>

#include "common/Fail.h"
#include "platform/Messages.h"
#include "ui/DialogBuilder.h"
#include "ui/MainWindowControls.h"
#include "ui/WindowContexts.h"

void QuietBoxes::Show(std::string_view text, std::string_view, BoxIcon, std::string_view) {
    std::lock_guard lock(mutex_);
    texts_.emplace_back(text);
}

void QuietBoxes::ShowApp(std::string_view text) {
    std::lock_guard lock(mutex_);
    texts_.emplace_back(text);
}

// Returns a copy made under the lock, so the caller can walk it while another thread adds a text.
std::vector<std::string> QuietBoxes::Texts() const {
    std::lock_guard lock(mutex_);
    return texts_;
}

intptr_t CountingDlg::HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    const intptr_t result = CDraventDlg::HandleMessage(message, wParam, lParam);
    if (message == WM_NET_DATA) {
        // Stored before the count goes up, so a thread woken by the new count reads this
        // notification's reply or a later one.
        lastReply = Replies().values[0];
        ++netHandled;
        netHandled.notify_all();
    }
    return result;
}

LivePanel::LivePanel(const BenchProfile& wanted)
    : profile(dir.filePath(QStringLiteral("dravent.conf"))),
      serialOs(MakeSystemSerialOs()),
      state(profile, windows, boxes, faults, sleeper, *serialOs, log, &onvif),
      app(state.settings, state.map, profile) {
    WriteBenchProfile(profile, wanted);
    app.PrepareSettings();
    window = std::make_unique<CountingDlg>(MainWindowContextOf(state), [](QWidget*) {});
    window->show();  // starts the links
    // Runs the fade to its end here, so its timer does not fire during a measurement.
    while (window->FadeTimerActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

LivePanel::~LivePanel() {
    state.StopLinks();
    window.reset();
}

PanelWithCamera::PanelWithCamera(int endpoint, const char* bench)
    : port(FreeUdpPort()),
      camera(endpoint, port),
      panel(BenchProfile{endpoint, port, false, {}}),
      left(Control<CPtzButton>(panel.window.get(), MainWindowControl::kLeft)) {
    camera.StampArrivals();
    if (!left) BenchFail(bench, "no left button");
}

void RunBesideGui(const std::function<void()>& driver) {
    QEventLoop loop;
    std::thread worker([&] {
        driver();
        // Queued, so a driver that finishes before exec() starts still ends the loop: the quit
        // waits in the event queue, where a direct call would be lost.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
}
