#pragma once
// The configured way of a device number the camera table does not list: "FlagCom"/"FlagLan"
// choose the serial port of "ComPort" or the network, whose endpoint follows the frame's
// address through the address map. Also the start of both links and their set-up again after
// the configuration dialog.
#include <cstdint>
#include <functional>

#include "protocol/LineEvent.h"
#include "protocol/WireFrame.h"

struct AppSettings;
struct ControlSession;
struct DeviceIpMap;
class SerialChannel;
class NetChannel;
class LineTap;

// True when frames go to the serial link: FlagCom set and FlagLan clear.
bool SerialIsChosen(const AppSettings& settings);

class ConfiguredLine {
public:
    ConfiguredLine(AppSettings& settings, DeviceIpMap& map, ControlSession& session,
                   SerialChannel& serial, NetChannel& net, LineTap& tap);

    // Serial link when chosen; otherwise the network, switching the endpoint (and setting the
    // network link up again) when the frame's device number 0..64 maps to another endpoint.
    // The frame goes out as given, in whichever protocol it is, and is a row of the monitor.
    // The device number is read from the frame's address (a frame relayed from the line).
    void SendFrame(const WireFrame& frame);
    // The same for an operator's frame to a device number its drive names.
    void SendFrameFor(int device, const WireFrame& frame);
    // A frame received on the serial line, without a row of its own (the receiving side shows
    // one row with both ends).
    LineLink RelayFrame(const WireFrame& frame);
    // The serial port, or the current endpoint.
    LineLink ChosenLink() const;
    // Where a frame for that device number goes: the serial port, or its endpoint.
    LineLink LinkOf(uint8_t device) const;
    LineTap& Tap() { return tap_; }
    const AppSettings& Settings() const { return settings_; }

    // Serial when FlagCom is set (a failure ends here), then the network when FlagLan is set.
    void StartLinks();
    // Release the serial port, run the dialog, re-select the endpoint, start the links again.
    void Reconfigure(const std::function<void()>& runDialog);
    // currentEndpoint = the map entry of deviceAddress.
    void SelectEndpointOfDevice();
    // After a change of deviceAddress: the endpoint follows and the network link is set up
    // again, whichever link is chosen.
    void FollowDeviceAddress();

private:
    LineLink SendUntapped(int device, const WireFrame& frame);

    AppSettings& settings_;
    DeviceIpMap& map_;
    ControlSession& session_;
    SerialChannel& serial_;
    NetChannel& net_;
    LineTap& tap_;
};
