/*
 * Sends frames over the one link that the settings choose, serial or network. The choice is read
 * from the settings on every call, so a changed flag counts from the next frame. For the network,
 * the session's current endpoint is shared state: sending moves it to the device's mapped endpoint
 * and sets the sockets up again when it differs.
 */
#include "protocol/ConfiguredLine.h"

#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "model/DeviceIpMap.h"
#include "protocol/Channels.h"
#include "protocol/LineTap.h"
#include "protocol/PelcoP.h"

bool SerialIsChosen(const AppSettings& settings) {
    // The network wins when both flags are set, and is also the choice when neither is.
    return settings.FlagCom != 0 && settings.FlagLan == 0;
}

ConfiguredLine::ConfiguredLine(AppSettings& settings, DeviceIpMap& map, ControlSession& session,
                               SerialChannel& serial, NetChannel& net, LineTap& tap)
    : settings_(settings), map_(map), session_(session), serial_(serial), net_(net), tap_(tap) {}

void ConfiguredLine::SendFrame(const WireFrame& frame) {
    SendFrameFor(DeviceNumberOf(frame), frame);
}

void ConfiguredLine::SendFrameFor(int device, const WireFrame& frame) {
    // Sent first, because sending may switch the endpoint and the monitor's row must show the link
    // actually used.
    const LineLink link = SendUntapped(device, frame);
    tap_.Push(LineDirection::Sent, ProtocolOf(frame), link, frame.Bytes());
}

LineLink ConfiguredLine::RelayFrame(const WireFrame& frame) {
    return SendUntapped(DeviceNumberOf(frame), frame);
}

LineLink ConfiguredLine::ChosenLink() const {
    if (SerialIsChosen(settings_)) return LineLink::Serial(settings_.ComPort);
    return LineLink::Endpoint(session_.currentEndpoint, static_cast<uint16_t>(settings_.IPPort));
}

LineLink ConfiguredLine::LinkOf(uint8_t device) const {
    // Only looks the endpoint up and does not switch to it. Numbers past the map's last device
    // fall back to the current endpoint, as in SendUntapped.
    if (SerialIsChosen(settings_) || device > kMaxDeviceAddress) return ChosenLink();
    return LineLink::Endpoint(map_[device], static_cast<uint16_t>(settings_.IPPort));
}

LineLink ConfiguredLine::SendUntapped(int device, const WireFrame& frame) {
    if (SerialIsChosen(settings_)) {
        serial_.WriteFrame(frame);
        return ChosenLink();
    }
    // Devices above 64 (only relayed frames name them) keep the current endpoint.
    if (device <= kMaxDeviceAddress) {
        const uint32_t endpoint = map_[device];
        if (endpoint != session_.currentEndpoint) {
            // Stored before Setup, so that the rebuilt link and the Send below use the new
            // endpoint. Frames to an unchanged endpoint skip the rebuild.
            session_.currentEndpoint = endpoint;
            net_.Setup();
        }
    }
    net_.Send(frame);
    return ChosenLink();
}

void ConfiguredLine::StartLinks() {
    // A serial failure has shown its message; the network is then left alone too.
    if (settings_.FlagCom != 0 && !serial_.Restart()) return;
    if (settings_.FlagLan != 0) net_.Setup();
}

void ConfiguredLine::Reconfigure(const std::function<void()>& runDialog) {
    // The port is closed while the dialog runs; StartLinks then opens it with whatever settings
    // the dialog left.
    serial_.Release();
    runDialog();
    // Must come before StartLinks, whose network set-up would otherwise run with the old endpoint.
    SelectEndpointOfDevice();
    StartLinks();
}

void ConfiguredLine::SelectEndpointOfDevice() {
    // deviceAddress indexes the map unchecked, so it must be a number that the map holds.
    session_.currentEndpoint = map_[session_.deviceAddress];
}

void ConfiguredLine::FollowDeviceAddress() {
    SelectEndpointOfDevice();
    net_.Setup();
}
