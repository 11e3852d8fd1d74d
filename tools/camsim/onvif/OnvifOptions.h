#pragma once
// The command line of dravent-camsim --onvif.
#include <QString>
#include <cstdint>
#include <span>
#include <string>

// The environment variable the password may come from, so it is not on the command line.
inline constexpr const char* kOnvifPasswordVariable = "DRAVENT_CAMSIM_ONVIF_PASSWORD";

// The presets the camera starts with.
enum class PresetSeed {
    None,
    Numbered,   // tokens 1..30 named "Preset N", as common firmwares number them
    Functions,  // those, and the firmware's function presets by name (99 "Start auto scan", ...)
};

// How the camera answers for its snapshot (GetSnapshotUri and the JPEG behind HTTP Digest).
enum class SnapshotMode {
    Normal,     // a JPEG of where the camera points
    Slow,       // the JPEG comes 8 s late
    Oversized,  // 5 MiB instead of a picture
    Refused,    // the JPEG's address answers HTTP 403
    Foreign,    // GetSnapshotUri names a host that is not the camera's
    None,       // GetSnapshotUri answers a fault: no snapshots
};

struct OnvifOptions {
    uint16_t port = 8080;  // 0: the system picks a free one
    QString bindAddress = QStringLiteral("127.0.0.1");
    QString user = QStringLiteral("admin");
    QString password = QStringLiteral("admin");
    QString name = QStringLiteral("dravent-camsim");
    int clockOffsetSeconds = 0;     // the camera's clock runs this far ahead of the system's
    bool httpDigest = false;        // every request must carry a valid HTTP Digest Authorization
    int slowMs = 0;                 // each answer goes out this late
    bool rejectStop = false;        // Stop answers a fault
    bool noTimeout = false;         // no PTZTimeout range in the options; moves run until Stop
    bool ignoreFirstStop = false;   // the first Stop is answered as done, and the move goes on
    uint16_t discoveryPort = 3702;  // 0: no discovery responder
    PresetSeed presets = PresetSeed::None;
    SnapshotMode snapshot = SnapshotMode::Normal;
};

struct ParsedOnvifArguments {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    OnvifOptions options;
    std::string error;
};

// True when the arguments ask for the ONVIF camera (--onvif anywhere).
bool WantsOnvif(std::span<const std::string> args);

// args: the arguments after the program name, --onvif among them. `environmentPassword` is the
// value of kOnvifPasswordVariable, or null; --onvif-password wins over it.
ParsedOnvifArguments ParseOnvifArguments(std::span<const std::string> args,
                                         const char* environmentPassword);

std::string OnvifHelpText();
