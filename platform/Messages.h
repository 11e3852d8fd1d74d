#pragma once
// Window messages between the buttons, the reader threads and the main window.
#include <cstdint>
#include <string_view>

inline constexpr uint32_t kWmUser = 0x0400;
inline constexpr uint32_t WM_PTZ_COMMAND = kWmUser + 2;  // wParam: one command bit, lParam 0
inline constexpr uint32_t WM_SERIAL_DATA = kWmUser + 3;  // the serial receive buffer has data
inline constexpr uint32_t WM_NET_DATA = kWmUser + 4;     // the network receive buffer has data
// A serial line of the camera table has data; wParam: which line (FrameLines::TakeReceived).
inline constexpr uint32_t WM_TABLE_LINE_DATA = kWmUser + 5;

// Caption of the main window: every sender looks the window up by it.
inline constexpr std::string_view kMainCaption = "Vostrel";
