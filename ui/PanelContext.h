#pragma once
// What the windows share: the process-wide records, the send path and the platform services.
// main() builds them once; tests build them over recording fakes.
struct AppSettings;
struct DeviceIpMap;
struct ControlSession;
class ReceiveBuffer;
class Dispatcher;
class SerialChannel;
class NetChannel;
class Profile;
class WindowSystem;
class MessageBoxes;

struct PanelContext {
    AppSettings& settings;
    DeviceIpMap& map;
    ControlSession& session;
    ReceiveBuffer& serialRx;
    ReceiveBuffer& netRx;
    int& presetNumber;  // 1..255, kept between openings of the extended panel
    bool& panelShown;   // the extended panel is open
    Dispatcher& dispatcher;
    SerialChannel& serial;
    NetChannel& net;
    Profile& profile;
    WindowSystem& windows;
    MessageBoxes& boxes;
};
