#include "OnvifOptions.h"

#include <QHostAddress>
#include <algorithm>
#include <optional>

#include "Numbers.h"

namespace {

std::optional<SnapshotMode> SnapshotModeNamed(const std::string& name) {
    const std::pair<const char*, SnapshotMode> modes[] = {
        {"normal", SnapshotMode::Normal},       {"slow", SnapshotMode::Slow},
        {"oversized", SnapshotMode::Oversized}, {"refused", SnapshotMode::Refused},
        {"foreign", SnapshotMode::Foreign},     {"none", SnapshotMode::None}};
    for (const auto& [text, mode] : modes)
        if (name == text) return mode;
    return std::nullopt;
}

class OnvifParser {
public:
    // Keeps a view and copies nothing: the strings must outlive the parser.
    explicit OnvifParser(std::span<const std::string> args) : args_(args) {}

    ParsedOnvifArguments Run(const char* environmentPassword) {
        ParsedOnvifArguments result;
        // Goes in before the loop so that a later --onvif-password overwrites it. With a null
        // variable the default stays.
        if (environmentPassword) result.options.password = QString::fromUtf8(environmentPassword);
        while (index_ < args_.size() && error_.empty()) {
            // Help ends the parse at once: in "--help --bogus" the second word is not looked at,
            // but an error before --help has already ended the loop.
            if (Option(result)) return result;
        }
        if (!error_.empty()) {
            result.outcome = ParsedOnvifArguments::Outcome::Error;
            result.error = error_;
        }
        return result;
    }

private:
    // One option; true when it ends the parse (--help).
    bool Option(ParsedOnvifArguments& result) {
        std::string name = args_[index_++];
        inlineValue_.reset();
        if (const size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            inlineValue_ = name.substr(equals + 1);
            name.resize(equals);
        }
        OnvifOptions& o = result.options;
        if (name == "--help" || name == "-h") {
            result.outcome = ParsedOnvifArguments::Outcome::Help;
            return true;
        }
        if (name == "--onvif") return inlineValue_ ? Fail("--onvif takes no value") : false;
        if (bool OnvifOptions::*flag = Flag(name)) {
            if (inlineValue_) return Fail(name + " takes no value");
            o.*flag = true;
            return false;
        }
        const std::optional<std::string> value = Value(name);
        if (!value) return false;
        const QString text = QString::fromStdString(*value);
        if (name == "--onvif-port") {
            if (const auto port = Number(name, *value, 0, 65535)) o.port = uint16_t(*port);
        } else if (name == "--onvif-discovery-port") {
            if (const auto port = Number(name, *value, 0, 65535)) o.discoveryPort = uint16_t(*port);
        } else if (name == "--onvif-bind") {
            if (QHostAddress(text).protocol() != QHostAddress::IPv4Protocol)
                return Fail("--onvif-bind wants an IPv4 address, got '" + *value + "'");
            o.bindAddress = text;
        } else if (name == "--onvif-user") {
            if (text.isEmpty()) return Fail("--onvif-user wants a name");
            o.user = text;
        } else if (name == "--onvif-password") {
            o.password = text;
        } else if (name == "--onvif-name") {
            if (text.isEmpty() || text.contains(u' ')) return Fail("--onvif-name wants one word");
            o.name = text;
        } else if (name == "--onvif-clock-offset") {
            if (const auto s = Number(name, *value, -315360000, 315360000))
                o.clockOffsetSeconds = int(*s);
        } else if (name == "--onvif-presets") {
            if (*value == "none") {
                o.presets = PresetSeed::None;
            } else if (*value == "numbered") {
                o.presets = PresetSeed::Numbered;
            } else if (*value == "functions") {
                o.presets = PresetSeed::Functions;
            } else {
                return Fail("--onvif-presets wants none, numbered or functions, got '" + *value +
                            "'");
            }
        } else if (name == "--onvif-snapshot") {
            const auto mode = SnapshotModeNamed(*value);
            if (!mode)
                return Fail(
                    "--onvif-snapshot wants normal, slow, oversized, refused, foreign or "
                    "none, got '" +
                    *value + "'");
            o.snapshot = *mode;
        } else if (name == "--onvif-slow") {
            if (const auto ms = Number(name, *value, 0, 600000)) o.slowMs = int(*ms);
        } else {
            return Fail("unknown option '" + name + "' (with --onvif)");
        }
        return false;
    }

    static bool OnvifOptions::*Flag(const std::string& name) {
        if (name == "--onvif-http-digest") return &OnvifOptions::httpDigest;
        if (name == "--onvif-reject-stop") return &OnvifOptions::rejectStop;
        if (name == "--onvif-no-timeout") return &OnvifOptions::noTimeout;
        if (name == "--onvif-ignore-first-stop") return &OnvifOptions::ignoreFirstStop;
        return nullptr;
    }

    // Gives nullopt after recording the error, which quotes both limits and the value as typed.
    std::optional<long> Number(const std::string& name, const std::string& value, long min,
                               long max) {
        const auto number = ParseWhole(value, min, max);
        if (!number) {
            Fail(name + " wants a number " + std::to_string(min) + ".." + std::to_string(max) +
                 ", got '" + value + "'");
        }
        return number;
    }

    // Takes the inline value first, else the next argument as it stands, even with a leading dash:
    // "--onvif-clock-offset -30" needs that.
    std::optional<std::string> Value(const std::string& name) {
        if (inlineValue_) return inlineValue_;
        if (index_ >= args_.size()) {
            Fail(name.starts_with("--onvif") ? name + " wants a value"
                                             : "unknown option '" + name + "' (with --onvif)");
            return std::nullopt;
        }
        return args_[index_++];
    }

    // Keeps the first message. Returns false so that Option can end with "return Fail(...)",
    // meaning no help was asked for.
    bool Fail(const std::string& message) {
        if (error_.empty()) error_ = message;
        return false;
    }

    std::span<const std::string> args_;
    // The next argument to read; Option and Value both move it on.
    size_t index_ = 0;
    std::optional<std::string> inlineValue_;
    std::string error_;
};

}  // namespace

// Compares whole arguments: "--onvif=1" or "--onvif-port" alone does not count.
bool WantsOnvif(std::span<const std::string> args) {
    return std::find(args.begin(), args.end(), "--onvif") != args.end();
}

ParsedOnvifArguments ParseOnvifArguments(std::span<const std::string> args,
                                         const char* environmentPassword) {
    return OnvifParser(args).Run(environmentPassword);
}

std::string OnvifHelpText() {
    return R"(usage: dravent-camsim --onvif [--onvif-port N] [--onvif-bind ADDR] [--onvif-user NAME]
                      [--onvif-password PW] [--onvif-name NAME] [--onvif-clock-offset SEC]
                      [--onvif-http-digest] [--onvif-slow MS] [--onvif-reject-stop]
                      [--onvif-no-timeout] [--onvif-ignore-first-stop] [--onvif-discovery-port N]
                      [--onvif-presets none|numbered|functions] [--onvif-snapshot MODE]

ONVIF PTZ camera simulator: the device, media, PTZ and imaging services over HTTP, and a
WS-Discovery responder. Prints one line per request.

  --onvif-port N          HTTP port (default 8080; 0 lets the system choose). Prints
                          "onvif: http://ADDR:PORT/onvif/device_service" first.
  --onvif-bind ADDR       IPv4 address to listen on (default 127.0.0.1).
  --onvif-user NAME       the user (default admin).
  --onvif-password PW     the password (default admin); also read from the environment
                          variable DRAVENT_CAMSIM_ONVIF_PASSWORD, so it need not be typed here.
  --onvif-name NAME       the name the discovery scopes carry (default dravent-camsim).
  --onvif-clock-offset S  the camera's clock runs S seconds ahead (negative: behind).
  --onvif-http-digest     every request needs HTTP Digest (MD5, qop=auth) first.
  --onvif-slow MS         every answer goes out MS milliseconds late.
  --onvif-reject-stop     Stop answers a SOAP fault.
  --onvif-no-timeout      the PTZ options state no timeout range; moves run until Stop.
  --onvif-ignore-first-stop  the first Stop is answered as done, but the move goes on.
  --onvif-discovery-port N  WS-Discovery port (default 3702; 0: no discovery).
  --onvif-presets SEED    the presets it starts with: none (default); numbered: tokens 1..30
                          named "Preset N"; functions: those, and 33 "Auto-flip", 92 "Set
                          manual limits", 93 "Save manual limits", 95 "Call OSD menu",
                          96 "Stop a scan", 99 "Start auto scan".
  --onvif-snapshot MODE   its snapshot, a JPEG behind HTTP Digest: normal (default), slow
                          (8 s late), oversized (5 MiB), refused (HTTP 403), foreign (an
                          address on another host) or none (GetSnapshotUri faults).
)";
}
