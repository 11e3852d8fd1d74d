#pragma once
// The lines of the camera table: each serial port or UDP endpoint the table names, opened once
// however many cameras it serves. The configured "ComPort" and the network link are not among
// them. links/ builds the real ones (TableLines); the tests record.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/CameraTable.h"
#include "protocol/LineEvent.h"
#include "protocol/PelcoFrame.h"
#include "protocol/WireFrame.h"

struct ReplyValues;

// The fault of a table line that names the configured "ComPort" (its set-up there came later):
// never opened a second time; the windows say why in their own words.
inline constexpr std::string_view kPanelsOwnLineFault = "panel's own line";

class FrameLine {
public:
    virtual ~FrameLine() = default;
    // Opens the line first when it is not open (a port that failed before is tried again), then
    // sends the frame; a failure is kept in Fault, never shown in a box.
    virtual void Send(const WireFrame& frame) = 0;
    // Where its frames go, for the line monitor.
    virtual LineLink Link() const = 0;
    // Why the line could not be opened or written last; empty while it works (or is untried).
    virtual std::string Fault() const = 0;
    // Who hears each whole frame read on the line, on the UI thread (empty: nobody).
    virtual void Listen(std::function<void(const PelcoFrame& frame)> heard) = 0;
};

class FrameLines {
public:
    virtual ~FrameLines() = default;
    // The line of that link, made at its first use; a serial port is one line whatever rate
    // or direction its entries name (the first entry's are used). dialect frames its replies.
    virtual FrameLine& LineOf(const CameraLinkConfig& link, FrameProtocol dialect) = 0;
    // Closes and forgets every line that none of these links names.
    virtual void KeepOnly(const std::vector<CameraLinkConfig>& links) = 0;
    // On the UI thread, as the main window handles WM_TABLE_LINE_DATA of that line: every whole
    // frame its reader took is a row of the line monitor and a reply for the cameras' values;
    // nothing is relayed.
    virtual void TakeReceived(uintptr_t line, ReplyValues& replies) = 0;
};
