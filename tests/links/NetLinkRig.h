#pragma once
// A network link on loopback with everything around it, for the network link tests: the link
// listens on every local address, test peers on 127.0.0.x play the cameras. The camera that is
// heard sends from 127.0.0.1: under Wine every loopback datagram leaves from there, whatever
// address its socket is bound to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BufferWindow.h"
#include "LoopbackPeer.h"
#include "links/NetLink.h"
#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "platform/Messages.h"
#include "protocol/ReceiveBuffer.h"
#include "support/Recorders.h"
#include "ui/texts/LinkFaultBoxes.h"

inline Bytes FrameBytes(uint8_t address) {
    const auto bytes = MakeFrame(address, 0x00, 0x04, 0x20, 0x00).Bytes();
    return {bytes.begin(), bytes.end()};
}

inline Bytes Joined(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

inline RecordedBox SetupFailure(const char* text) { return {text, "Ошибка", BoxIcon::Error, ""}; }

inline LoggedLine NetLine(std::string line) { return {LogArea::Net, std::move(line)}; }

inline const RecordedBox kNoServer{"Server not respond.", "<app>", BoxIcon::Warning, ""};

class NetLinkTest : public ::testing::Test {
protected:
    NetLinkTest() {
        settings.IPPort = FreeUdpPort();
        settings.IPAddress = {Loopback(1), 0, 0, 0, 0, Loopback(4), 0, 0};
        windows.AddWindow(std::string(kMainCaption), &window.target);
    }
    // As at exit: the window system first, so no receiver waits for a window.
    ~NetLinkTest() override {
        windows.Shutdown();
        link.Shutdown();
    }

    uint16_t Port() const { return static_cast<uint16_t>(settings.IPPort); }

    AppSettings settings;
    ControlSession session;
    ReceiveBuffer buffer;
    FakeWindowSystem windows;
    BufferWindow window{buffer, WM_NET_DATA};
    RecordingMessageBoxes boxes;
    LinkFaultBoxes faults{boxes};
    RecordingSleeper sleeper;
    RecordingLog log;
    NetLink link{settings, session, buffer, windows, faults, sleeper, log};
};
