/*
 * Turns the words of the command line into an Options value, or into a request for help, a request
 * for the version, or one error message. ParseArguments hands the words to a Parser, whose Run
 * loop takes one option at a time, stores its value and then checks the options against each
 * other. Errors travel through error_ rather than through return values: the first message set
 * stops the loop and becomes the result. Number and canned reply parsing is left to helpers, and
 * the usage and help texts are plain literals that have to be kept in step with the parser by
 * hand.
 */
#include "Options.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Numbers.h"

namespace {

// The rates --baud accepts. The error message in Option and the default in Options repeat values
// from this list, so change them together.
constexpr std::array<int, 9> kBaudRates{1200,  2400,  4800,   9600,  19200,
                                        38400, 57600, 115200, 230400};

// inet_pton returns 1 for a full dotted address and 0 for other text, so a host name such as
// "localhost" is refused and no lookup is made.
bool IsIpv4(const std::string& text) {
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

std::optional<UdpEndpoint> ParseEndpoint(const std::string& text) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    UdpEndpoint endpoint{text.substr(0, colon), 0};
    const auto port = ParseWhole(std::string_view(text).substr(colon + 1), 1, 65535);
    if (!port || !IsIpv4(endpoint.address)) return std::nullopt;
    endpoint.port = static_cast<uint16_t>(*port);
    return endpoint;
}

// Walks the arguments; "--name value" and "--name=value" are the same.
class Parser {
public:
    // Keeps a view of the arguments, so the strings must outlive the parser.
    explicit Parser(std::span<const std::string> args) : args_(args) {}

    // Parses until the words run out, an error is set, or help or version is asked for. On an
    // error the options keep whatever was stored before it, so a caller should look at the outcome
    // first.
    ParsedArguments Run() {
        ParsedArguments result;
        while (index_ < args_.size() && error_.empty()) {
            // Help and version return at once, before Check, so they need no port and later words
            // are not read: "--help --bogus" gives the help, while "--bogus --help" gives the
            // error.
            if (Option(result)) return result;
        }
        if (error_.empty()) Check(result.options);
        if (!error_.empty()) {
            result.outcome = ParsedArguments::Outcome::Error;
            result.error = error_;
        }
        return result;
    }

private:
    // Handles one option; true when it ends the parse (--help, --version).
    bool Option(ParsedArguments& result) {
        // Steps past the name now, so that Value finds the option's value at index_.
        std::string name = args_[index_++];
        // Without this reset, the value of "--udp=0" would still be there when a following "--raw"
        // is read, and --raw would be refused for having a value.
        inlineValue_.reset();
        // Cuts at the first equals sign, so "--reply=a=4660" becomes the name "--reply" and the
        // value "a=4660". Words with a single dash are not cut.
        if (const size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            inlineValue_ = name.substr(equals + 1);
            name.resize(equals);
        }
        Options& o = result.options;
        if (name == "--help" || name == "-h") {
            result.outcome = ParsedArguments::Outcome::Help;
            return true;
        }
        if (name == "--version") {
            result.outcome = ParsedArguments::Outcome::Version;
            return true;
        }
        // A null member pointer means the name is not a switch and goes on to the options with
        // values. "--raw=1" is an error, not a way to set the flag.
        if (bool Options::*flag = Flag(name)) {
            if (inlineValue_) return Fail(name + " takes no value");
            o.*flag = true;
            return false;
        }
        const std::optional<std::string> value = Value(name);
        // Value has already recorded the error, which ends the loop in Run.
        if (!value) return false;
        if (name == "--udp") {
            // Port 0 is valid and means a free port. Since udpPort is an optional, it still counts
            // as given in Check.
            const auto port = ParseWhole(*value, 0, 65535);
            if (!port) return Fail("--udp wants a port 0..65535, got '" + *value + "'");
            o.udpPort = static_cast<uint16_t>(*port);
        } else if (name == "--bind") {
            if (!IsIpv4(*value)) return Fail("--bind wants an IPv4 address, got '" + *value + "'");
            o.bindAddress = *value;
            bindGiven_ = true;
        } else if (name == "--serial") {
            o.serialPath = *value;
        } else if (name == "--baud") {
            const auto baud = ParseWhole(*value, 1, 1'000'000);
            // The range test makes sure of a whole number, the list test of a known rate: 9601
            // passes the first and fails the second.
            if (!baud ||
                std::find(kBaudRates.begin(), kBaudRates.end(), *baud) == kBaudRates.end()) {
                return Fail(
                    "--baud wants one of 1200 2400 4800 9600 19200 38400 57600 115200 "
                    "230400, got '" +
                    *value + "'");
            }
            o.baud = static_cast<int>(*baud);
            baudGiven_ = true;
        } else if (name == "--reply") {
            std::string why;
            const auto reply = ParseCannedReply(*value, &why);
            if (!reply) return Fail(why);
            // Replies add up in the order given; for the other options with a value, a repeat
            // replaces the earlier one.
            o.replies.push_back(*reply);
        } else if (name == "--reply-to") {
            o.replyTo = ParseEndpoint(*value);
            if (!o.replyTo) return Fail("--reply-to wants IPV4:PORT, got '" + *value + "'");
        } else if (name == "--count") {
            const auto count = ParseWhole(*value, 1, 1'000'000'000);
            if (!count) return Fail("--count wants a number of frames >= 1, got '" + *value + "'");
            o.count = *count;
        } else if (name == "--watchdog") {
            const auto seconds = ParsePositiveSeconds(*value);
            if (!seconds) return Fail("--watchdog wants seconds > 0, got '" + *value + "'");
            // Seconds become whole milliseconds, rounded to the nearest: 2.5 is stored as 2500.
            o.watchdog = std::chrono::milliseconds(std::lround(*seconds * 1000));
        } else if (name == "--timeout") {
            const auto seconds = ParsePositiveSeconds(*value);
            if (!seconds) return Fail("--timeout wants seconds > 0, got '" + *value + "'");
            o.timeoutSeconds = *seconds;
        } else {
            // Value lets through just the names in its own list, so this catches a name added
            // there without a branch here.
            return Fail("unknown option '" + name + "'");
        }
        return false;
    }

    // Maps a switch to the Options member it sets, or to null. A new switch without a value needs
    // just a row in this table.
    static bool Options::*Flag(const std::string& name) {
        static constexpr std::pair<std::string_view, bool Options::*> kFlags[] = {
            {"--raw", &Options::raw},
            {"--from", &Options::from},
            {"--state", &Options::state},
            {"--pty", &Options::pty},
            {"--ignore-first-stop", &Options::ignoreFirstStop},
        };
        for (const auto& [flagName, member] : kFlags) {
            if (name == flagName) return member;
        }
        return nullptr;
    }

    // Returns the value after the equals sign if there was one, else consumes the next word. An
    // unknown name is refused before any word is consumed for it.
    std::optional<std::string> Value(const std::string& name) {
        // A new option with a value needs its name here, a larger array size and a branch in
        // Option.
        static constexpr std::array<std::string_view, 9> kWithValue{
            "--udp",      "--bind",  "--serial",  "--baud",    "--reply",
            "--reply-to", "--count", "--timeout", "--watchdog"};
        if (std::find(kWithValue.begin(), kWithValue.end(), name) == kWithValue.end()) {
            Fail(name.starts_with("-") ? "unknown option '" + name + "'"
                                       : "unexpected argument '" + name + "'");
            return std::nullopt;
        }
        if (inlineValue_) return inlineValue_;
        if (index_ >= args_.size()) {
            Fail(name + " needs a value");
            return std::nullopt;
        }
        // The next word is taken as it stands, even if it starts with a dash.
        return args_[index_++];
    }

    // Tests the options as a whole, once all are read, so their order on the command line does not
    // matter. The chain reports the first rule broken.
    void Check(const Options& o) {
        if (!o.udpPort && o.serialPath.empty() && !o.pty) {
            Fail("nothing to listen on: give --udp, --serial or --pty");
        } else if (!o.serialPath.empty() && o.pty) {
            Fail("--serial and --pty exclude each other");
        } else if (bindGiven_ && !o.udpPort) {
            Fail("--bind needs --udp");
        } else if (baudGiven_ && o.serialPath.empty()) {
            Fail("--baud needs --serial");
        } else if (o.replyTo && o.replies.empty()) {
            Fail("--reply-to needs at least one --reply");
        }
    }

    // Keeps the first message and drops later ones. It returns false so that Option can end with
    // it; there false means "no help or version", and it is the filled error_ that stops Run.
    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    std::span<const std::string> args_;
    size_t index_ = 0;
    std::optional<std::string> inlineValue_;
    std::string error_;
    bool bindGiven_ = false;
    bool baudGiven_ = false;
};

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string> args) { return Parser(args).Run(); }

std::string UsageLine() {
    return "usage: dravent-camsim {--udp PORT [--bind ADDR] | --serial PATH [--baud N] | --pty}... "
           "[OPTION]... (--help lists them)";
}

// A raw literal, so line breaks and spaces are printed as typed, and a closing parenthesis
// followed directly by a double quote would end it. The sample frames are worked out by hand: for
// a=4660, which is 0x1234, the sum 01 + 00 + 61 + 12 + 34 gives the check byte A8.
std::string HelpText() {
    return R"(usage: dravent-camsim [--udp PORT [--bind ADDR]] [--serial PATH [--baud N] | --pty]
                      [--raw] [--from] [--state] [--reply CODE=VALUE]...
                      [--reply-to IPV4:PORT] [--count N] [--timeout SEC]
                      [--ignore-first-stop] [--watchdog SEC]
       dravent-camsim --onvif [ONVIF options]   (dravent-camsim --onvif --help lists them)
       dravent-camsim --help | --version

Pelco D and Pelco P camera simulator: listens for frames and prints one line per frame in
words. Each frame is read by its first byte: FF starts a 7-byte Pelco D frame, A0 an 8-byte
Pelco P frame.

Where to listen (at least one; UDP may be combined with a serial line):
  --udp PORT          UDP port; 0 lets the system choose. Prints "udp: ADDR:PORT" first.
  --bind ADDR         IPv4 address to listen on (default 127.0.0.1, this machine only;
                      0.0.0.0 listens on every interface).
  --serial PATH       serial device (e.g. /dev/ttyUSB0), 8N1, raw, no flow control.
  --baud N            bit rate of --serial (default 2400).
  --pty               make a pseudo-terminal pair and listen on it; prints
                      "pty: /dev/pts/N", the path the panel (or a test) opens.

Output:
  --raw               add the bytes of each frame: "addr 1 stop [FF 01 00 00 00 00 01]".
  --from              start each line with the sender: "127.0.0.1:40000 " or "serial ".
  --state             print the state of every camera on SIGUSR1 and at the end.

Replies:
  --reply CODE=VALUE  after every good frame, answer with a reply frame for the frame's
                      address. CODE e g m o a c i k carry VALUE 0..65535 in data1/data2
                      (a=4660 sends FF 01 00 61 12 34 A8); A1 carries VALUE 0..255 in data2.
                      May be given several times; the replies go out in that order.
                      A Pelco P frame is answered in Pelco P (A0 00 00 61 12 34 AF 48).
  --reply-to IPV4:PORT  send replies and position answers to this UDP address instead of
                      back to the sender.

Position (every address keeps where its camera points; the guide camsim.md says more):
  A query FF addr 00 51|53|55 00 00 (pan, tilt, zoom) is answered at once, before any
  --reply, with FF addr 00 59|5B|5D hi lo: value = hi * 256 + lo. Pan is hundredths of a
  degree 0..35999 (right adds, wrapping at 360); tilt hundredths below the horizon
  0..9000, above it 36000 - v (up to 5 degrees); zoom 0..65535. All start at 0.
  Pan and tilt move at speed byte + 1 degrees a second (0x01..0x3F: 2..64; 0x00, the
  protocol's stop speed, holds the axis still), 100 in
  turbo (0x40 and above); zoom tele/wide runs the range in 5 s (13107 a second).
  A stop or the next standard command ends a motion where it got. "preset N set" stores
  the position; "preset N go" to a stored preset returns there at once and stops.

Cameras that fall short (as some real domes do):
  --ignore-first-stop  each camera ignores the first stop that comes while it moves and
                      goes on moving; its line says that it was ignored. The
                      position query still answers, so a controller can see it moving.
  --watchdog SEC      a camera ends a motion by itself once no frame came to its address for
                      SEC seconds (a dome's watchdog); its state then says "stopped by the
                      watchdog".

Ending:
  --count N           end after N frames (a frame with a bad checksum counts).
  --timeout SEC       end after SEC seconds; exit status 3 if --count frames did not all come.
  SIGINT, SIGTERM     end cleanly (exit status 0).

Lines (addr = the frame's address byte; a Pelco P frame's line starts "P addr"):
  addr 1 stop                            all command and data bytes 0
  addr 1 pan left speed 31               pan speed in data1
  addr 1 tilt up speed 31                tilt speed in data2
  addr 1 pan left tilt down speed 63/63  pan speed/tilt speed
  addr 1 zoom tele | zoom wide | focus far | focus near | iris open | iris close
  addr 1 preset 16 go | preset 16 set | preset 16 clear
  addr 1 AUX 3 on | AUX 3 off            set / clear auxiliary 3
  addr 1 preset 90 go (AUX confirm)      preset 90 (on) or 91 (off) after the AUX frame
  addr 1 menu                            go to preset 95 (toggles the camera menu)
  addr 1 preset 72 go (auto scan speed 2 chosen)   presets 71..73, then
  addr 1 auto scan speed 2               go to preset 97
  addr 1 preset 76 go (auto pan speed 2 chosen)    presets 75..77, then
  addr 1 auto pan speed 2                go to preset 99
  addr 1 auto scan off | auto pan off | scan/pan off    go to preset 96
  addr 1 left limit | right limit        set preset 92 / 93
  addr 1 reset                           go to preset 92
  addr 1 reply 'a' 4660 | reply A1 5     a camera reply
  addr 1 query pan position, answer 9000 (90.00 deg)    a position query and its answer
  addr 1 pan position 9000 (90.00 deg)   a position answer (tilt and zoom alike)
  addr 1 extended 0x1F data 00 05        any other extended command
  P addr 0 pan left speed 31             a Pelco P frame (address = device number - 1)
  bad checksum: FF 01 00 04 1F 00 25 (expected 24)
  bad end byte: A0 00 00 04 1F 00 AE 15 (expected AF)   a Pelco P frame without AF
  stray bytes: 01 02                     bytes before a sync byte (FF or A0)
  incomplete frame: FF 01 00             left over at the end

Other:
  --help              print this text.
  --version           print "dravent-camsim" and its version.

Exit status: 0 clean end, 1 a port or device failed, 2 bad arguments, 3 timeout before --count.
)";
}
