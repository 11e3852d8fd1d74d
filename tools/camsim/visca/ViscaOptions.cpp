/*
 * Reads the arguments from left to right into a ViscaOptions and stops at the first error or
 * request for help. The lambdas in ParseViscaArguments take an option's value from the argument
 * after it, and ReadNumber turns it into a number within limits. The caller looks at the outcome
 * first: error holds text only for Error, and the options are complete only for Run.
 */
#include "ViscaOptions.h"

#include <algorithm>
#include <charconv>

namespace {

// Compares as a long before the cast, so a port of 70000 is refused and does not wrap to 4464. The
// limits themselves must fit in a long.
template <class T>
bool ReadNumber(const std::string& text, T low, T high, T& out) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text such as "5678x"; an empty string is an error too. On
    // failure out keeps its old value.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = static_cast<T>(value);
    return true;
}

}  // namespace

bool WantsVisca(std::span<const std::string> args) {
    return std::ranges::find(args, std::string("--visca")) != args.end();
}

ParsedViscaArguments ParseViscaArguments(std::span<const std::string> args) {
    ParsedViscaArguments parsed;
    ViscaOptions& o = parsed.options;
    const auto fail = [&](std::string error) {
        parsed.outcome = ParsedViscaArguments::Outcome::Error;
        parsed.error = std::move(error);
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i onto the value, so the loop does not read it as an option of its own; null when
        // the option is the last argument.
        const auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        // A stored 0 still counts as asked for; only an empty optional leaves the transport
        // closed.
        const auto port = [&](std::optional<uint16_t>& into) {
            const std::string* text = value();
            uint16_t number = 0;
            if (!text || !ReadNumber<uint16_t>(*text, 0, 65535, number)) return false;
            into = number;
            return true;
        };
        if (arg == "--visca") continue;
        // Ends the parsing at once, so mistakes after it go unreported, while one before it has
        // already returned an error.
        if (arg == "--help" || arg == "-h") {
            parsed.outcome = ParsedViscaArguments::Outcome::Help;
            return parsed;
        }
        if (arg == "--visca-ip") {
            if (!port(o.ipPort)) return fail("--visca-ip needs a port 0..65535");
        } else if (arg == "--visca-udp") {
            if (!port(o.udpPort)) return fail("--visca-udp needs a port 0..65535");
        } else if (arg == "--visca-tcp") {
            if (!port(o.tcpPort)) return fail("--visca-tcp needs a port 0..65535");
        } else if (arg == "--visca-pty") {
            o.pty = true;
        } else if (arg == "--bind") {
            const std::string* text = value();
            if (!text) return fail("--bind needs an IPv4 address");
            // Kept as plain text; whether it is an address shows only when a transport is opened.
            o.bindAddress = *text;
        } else if (arg == "--visca-late") {
            const std::string* text = value();
            if (!text || !ReadNumber<int>(*text, 0, 60000, o.lateMs))
                return fail("--visca-late needs milliseconds 0..60000");
        } else if (arg == "--visca-busy") {
            o.faults.busyWhileMoving = true;
        } else if (arg == "--visca-silent") {
            o.faults.silent = true;
        } else if (arg == "--visca-restart-after") {
            const std::string* text = value();
            // Starts at 1 because 0 is the default that means no restart.
            if (!text || !ReadNumber<long>(*text, 1, 1000000, o.faults.restartAfter))
                return fail("--visca-restart-after needs a count of commands 1..1000000");
        } else {
            return fail("unknown option for --visca: " + arg);
        }
    }
    // Has to wait for the end of the loop, since the transports may come in any order.
    if (!o.ipPort && !o.udpPort && !o.tcpPort && !o.pty)
        return fail(
            "--visca needs at least one of --visca-ip, --visca-udp, --visca-tcp, --visca-pty");
    return parsed;
}

std::string ViscaHelpText() {
    return "usage: dravent-camsim --visca [options]\n"
           "A VISCA camera: one position, served on every transport asked for.\n"
           "  --visca-ip PORT           VISCA over IP (8-byte header) on UDP (52381 usual; 0: "
           "free)\n"
           "  --visca-udp PORT          raw VISCA on UDP (1259 usual)\n"
           "  --visca-tcp PORT          raw VISCA on TCP (5678 usual)\n"
           "  --visca-pty               raw VISCA on a pseudo-terminal (a serial line)\n"
           "  --bind ADDRESS            the IPv4 address to listen on (127.0.0.1)\n"
           "  --visca-late MS           every reply goes out MS late\n"
           "  --visca-busy              a motion while a drive runs answers \"buffer full\"\n"
           "  --visca-restart-after N   restart after every N commands: over IP each message is\n"
           "                            then a sequence error until a RESET\n"
           "  --visca-silent            never reply\n"
           "Each transport's first line names it (\"visca-ip: 127.0.0.1:52381\", \"visca-pty: "
           "/dev/pts/3\");\n"
           "then one line a message: the transport, the sender, what it asked (with \"seq N\" over "
           "IP).\n"
           "SIGUSR1 prints \"state: pan=.. tilt=.. zoom=.. moving=..\".\n";
}
