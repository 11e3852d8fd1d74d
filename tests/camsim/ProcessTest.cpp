// The built dravent-camsim binary, driven over loopback UDP and a pseudo-terminal.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <algorithm>

#include "QtLoop.h"
#include "links/SerialOs.h"
#include "links/ViscaLink.h"
#include "onvif/DeviceReplies.h"
#include "onvif/DeviceRequests.h"
#include "onvif/MediaReplies.h"
#include "onvif/MediaRequests.h"
#include "protocol/Commands.h"
#include "protocol/visca/ViscaSession.h"
#include "support/HexText.h"
#include "ui/support/ManualTimer.h"

namespace {

using Clock = std::chrono::steady_clock;
// The longest a single wait may take, so that a simulator that hangs fails the test and does not
// block it.
constexpr std::chrono::seconds kBound{5};

// A deadline that has passed gives 0, which makes poll return at once. A negative number would
// make it wait without limit.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// True also when the other end has closed, because poll reports a hangup as an event; the read
// that follows then returns 0 and the caller sees the end. A timeout and a failed poll both give
// false.
bool WaitReadable(int fd, Clock::time_point deadline) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, MillisecondsLeft(deadline)) == 1;
}

// One run of the simulator with its stdout and stderr on pipes.
class Camsim {
public:
    // Starts the binary with its output on two pipes. The pipe ends are close-on-exec, so neither
    // this child nor a simulator started later keeps a copy of them; the copies made by dup2 do
    // not have that flag and stay open as stdout and stderr.
    explicit Camsim(std::vector<std::string> args) {
        int out[2], err[2];
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe2 failed";
            return;
        }
        pid_ = fork();
        if (pid_ < 0) ADD_FAILURE() << "fork failed";
        if (pid_ == 0) {
            // The child leaves with _exit, which does not run the test program's exit handlers or
            // flush its copied buffers. Wait shows such a failed start as status 127.
            if (dup2(out[1], STDOUT_FILENO) < 0 || dup2(err[1], STDERR_FILENO) < 0) _exit(127);
            std::vector<char*> argv{const_cast<char*>(CAMSIM_BINARY)};
            for (std::string& arg : args) argv.push_back(arg.data());
            // execv finds the end of the arguments by this null pointer.
            argv.push_back(nullptr);
            execv(CAMSIM_BINARY, argv.data());
            _exit(127);
        }
        // The parent must give up its write ends: while it held them, reading would never reach
        // the end of the output after the simulator has ended.
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~Camsim() {
        // A stored status means that the process has already been collected, and its number may by
        // then belong to another process. Otherwise it is killed and waited for, so that a test
        // that ends early leaves neither a running simulator nor a zombie.
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
        if (err_ >= 0) close(err_);
    }

    pid_t Pid() const { return pid_; }

    // The next stdout line, or nothing at the end of the output or after the bound.
    std::optional<std::string> ReadLine() {
        // One deadline covers the whole line, however many reads it takes.
        const auto deadline = Clock::now() + kBound;
        size_t newline;
        while ((newline = buffered_.find('\n')) == std::string::npos) {
            char bytes[256];
            if (!WaitReadable(out_, deadline)) return std::nullopt;
            const ssize_t n = read(out_, bytes, sizeof bytes);
            if (n <= 0) return std::nullopt;
            // A read can bring several lines or part of one. What follows the line feed stays in
            // the buffer for the next call; a last piece without a line feed is never returned.
            buffered_.append(bytes, static_cast<size_t>(n));
        }
        std::string line = buffered_.substr(0, newline);
        buffered_.erase(0, newline + 1);
        return line;
    }

    // Collects lines until ReadLine gives nothing. If the simulator is still running, that takes
    // the full bound after its last line, so this is meant for runs that end by themselves or have
    // been told to end.
    std::vector<std::string> RestOfOutput() {
        std::vector<std::string> lines;
        while (auto line = ReadLine()) lines.push_back(*line);
        return lines;
    }

    // The exit status, or nothing if the process has not ended within the bound.
    std::optional<int> Wait() {
        // Asks without blocking every 10 ms, so that the bound holds. The status is kept, and a
        // second call returns it at once.
        const auto deadline = Clock::now() + kBound;
        int status = 0;
        while (!status_ && Clock::now() < deadline) {
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            // A process ended by a signal is reported as 128 plus the signal's number, as shells
            // do: SIGKILL, 9, gives 137. It cannot be mistaken for a clean 0.
            if (done == pid_)
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            if (done != 0) break;
            // With no descriptors poll is just a sleep of 10 ms.
            poll(nullptr, 0, 10);
        }
        return status_;
    }

    // Reads up to the end of the stream under one deadline for all of it. The text can be read
    // after Wait, since the pipe keeps what the ended process wrote.
    std::string Stderr() {
        std::string text;
        char bytes[256];
        ssize_t n;
        const auto deadline = Clock::now() + kBound;
        while (WaitReadable(err_, deadline) && (n = read(err_, bytes, sizeof bytes)) > 0) {
            text.append(bytes, static_cast<size_t>(n));
        }
        return text;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string buffered_;
    // Set once the process has been collected; the destructor relies on it.
    std::optional<int> status_;
};

// A UDP socket on 127.0.0.1 with a port of its own.
struct LoopbackSocket {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    uint16_t port = 0;

    LoopbackSocket() {
        // The port is left at 0, so the system picks a free one, and getsockname then tells which.
        // Tests running side by side do not collide.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { close(fd); }

    // Sends from the same descriptor that Receive reads, so an answer sent back to the sender
    // arrives at this object.
    void Send(uint16_t toPort, const std::vector<uint8_t>& bytes) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(toPort);
        EXPECT_EQ(
            sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
            static_cast<ssize_t>(bytes.size()));
    }
    void Send(uint16_t toPort, const PelcoFrame& frame) {
        const auto b = frame.Bytes();
        Send(toPort, std::vector<uint8_t>(b.begin(), b.end()));
    }

    // Takes one datagram, at most 64 bytes of it. An empty result means that nothing came within
    // the bound, and it fails any comparison with an expected frame.
    std::vector<uint8_t> Receive() {
        std::vector<uint8_t> bytes(64);
        if (!WaitReadable(fd, Clock::now() + kBound)) return {};
        const ssize_t n = recv(fd, bytes.data(), bytes.size(), 0);
        bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return bytes;
    }
};

std::vector<uint8_t> BytesOf(const PelcoFrame& frame) {
    const auto b = frame.Bytes();
    return {b.begin(), b.end()};
}

// The port from the "udp: 127.0.0.1:PORT" line the simulator starts with.
uint16_t ListeningPort(Camsim& camsim) {
    // This takes the first line off the output, so it must be called before any other read; the
    // lines after it are about frames. Without the line the result is 0, which the tests check
    // before sending.
    const std::optional<std::string> line = camsim.ReadLine();
    const std::string prefix = "udp: 127.0.0.1:";
    if (!line || !line->starts_with(prefix)) {
        ADD_FAILURE() << "no udp line: " << line.value_or("(none)");
        return 0;
    }
    return static_cast<uint16_t>(std::stoi(line->substr(prefix.size())));
}

// Arguments for a run that takes one frame and answers it with 'a' 4660 to the listener.
std::vector<std::string> OneFrameRepliedTo(const LoopbackSocket& listener) {
    // Port 0 lets the system choose the simulator's port. The value 4660 is 0x1234, so the two
    // data bytes of the reply differ and a swap would show.
    return {"--udp",   "0",      "--count",    "1",
            "--reply", "a=4660", "--reply-to", "127.0.0.1:" + std::to_string(listener.port)};
}

std::string PtyPath(Camsim& camsim) {
    const std::optional<std::string> line = camsim.ReadLine();
    if (!line || !line->starts_with("pty: /dev/")) {
        ADD_FAILURE() << "no pty line: " << line.value_or("(none)");
        return {};
    }
    // Only "pty: " is cut off; the "/dev/" that was checked with it belongs to the path.
    return line->substr(5);
}

// The 7 bytes of one Pelco D frame from a descriptor that may hand them out in pieces.
std::vector<uint8_t> ReadFrame(int fd) {
    std::vector<uint8_t> frame(7);
    size_t got = 0;
    while (got < frame.size() && WaitReadable(fd, Clock::now() + kBound)) {
        const ssize_t n = read(fd, frame.data() + got, frame.size() - got);
        // At the end of the data or on an error the frame stays short, and the comparison in the
        // test then fails and prints what did come.
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    frame.resize(got);
    return frame;
}

// The number after "answer " in a query's line.
int AnswerInLine(const std::optional<std::string>& line) {
    const std::string key = ", answer ";
    const size_t at = line ? line->find(key) : std::string::npos;
    if (at == std::string::npos) {
        ADD_FAILURE() << "no answer in: " << line.value_or("(none)");
        return -1;
    }
    // stoi stops at the first character that is not a digit: "8000 (80.00 deg)" gives 8000.
    return std::stoi(line->substr(at + key.size()));
}

// Bytes 4 and 5 are the data bytes, high byte first, after the sync byte, the address and the two
// command bytes. Anything but 7 bytes gives -1.
int AnswerValue(const std::vector<uint8_t>& frame) {
    return frame.size() == 7 ? frame[4] * 256 + frame[5] : -1;
}

TEST(CamsimProcess, TwoFramesOverUdpGiveTwoLinesAndACleanEnd) {
    // With --count 2 the simulator ends by itself after the second frame, so reading the rest of
    // the output finishes as soon as both lines are there.
    Camsim camsim({"--udp", "0", "--count", "2"});
    const uint16_t port = ListeningPort(camsim);
    ASSERT_NE(port, 0);
    LoopbackSocket panel;
    panel.Send(port, MotionFrame(Motion::PanLeft, 1, 49));
    panel.Send(port, StopFrame(1));
    EXPECT_EQ(camsim.RestOfOutput(),
              (std::vector<std::string>{"addr 1 pan left speed 31", "addr 1 stop"}));
    EXPECT_EQ(camsim.Wait(), 0);
}

TEST(CamsimProcess, RepliesGoToTheGivenAddressInTheOrderGiven) {
    // The listener comes before the simulator because its port goes into the arguments. The frame
    // is sent from another socket, so the replies can reach the listener only through --reply-to.
    LoopbackSocket panelListener;
    Camsim camsim({"--udp", "0", "--count", "1", "--reply", "a=4660", "--reply", "A1=5",
                   "--reply-to", "127.0.0.1:" + std::to_string(panelListener.port)});
    const uint16_t port = ListeningPort(camsim);
    ASSERT_NE(port, 0);
    LoopbackSocket panelSender;
    panelSender.Send(port, StopFrame(1));
    // The letter form 'a' and the hex form A1 both name the answer code; 4660 travels as 12 34 and
    // 5 as 00 05. The address is that of the frame received.
    EXPECT_EQ(panelListener.Receive(), BytesOf(MakeFrame(1, 0, 'a', 0x12, 0x34)));
    EXPECT_EQ(panelListener.Receive(), BytesOf(MakeFrame(1, 0, 0xA1, 0x00, 0x05)));
    EXPECT_EQ(camsim.Wait(), 0);
}

TEST(CamsimProcess, APelcoPFrameIsReadAndAnsweredInPelcoP) {
    LoopbackSocket panelListener;
    Camsim camsim(OneFrameRepliedTo(panelListener));
    const uint16_t port = ListeningPort(camsim);
    ASSERT_NE(port, 0);
    LoopbackSocket panelSender;
    // The eighth byte is the XOR of the seven before it: A0, 04, 1F and AF give 14. In the reply,
    // A0, 61, 12, 34 and AF give 48.
    panelSender.Send(port, {0xA0, 0x00, 0x00, 0x04, 0x1F, 0x00, 0xAF, 0x14});
    EXPECT_EQ(camsim.RestOfOutput(), (std::vector<std::string>{"P addr 0 pan left speed 31"}));
    EXPECT_EQ(panelListener.Receive(),
              (std::vector<uint8_t>{0xA0, 0x00, 0x00, 0x61, 0x12, 0x34, 0xAF, 0x48}));
    EXPECT_EQ(camsim.Wait(), 0);
}

TEST(CamsimProcess, AFrameWrittenToThePtyIsReadUnchangedAndAnsweredThere) {
    // No --count: the end of the simulator hangs the line up and the reply would go with it.
    Camsim camsim({"--pty", "--reply", "a=4660"});
    const std::string path = PtyPath(camsim);
    ASSERT_FALSE(path.empty());
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal.
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Preset 10 puts a line feed on the line: a cooked terminal would change it.
    const std::vector<uint8_t> frame = BytesOf(BuildAction(Action::GoToPreset, 1, 10).first);
    EXPECT_EQ(write(fd, frame.data(), frame.size()), 7);
    EXPECT_EQ(camsim.ReadLine(), "addr 1 preset 10 go");
    // The reply is read before the signal is sent, while the simulator still holds the other end
    // of the line.
    EXPECT_EQ(ReadFrame(fd), BytesOf(MakeFrame(1, 0, 'a', 0x12, 0x34)));
    // SIGINT counts as a normal end: the status must be 0, not the 130 that Wait gives for a
    // process killed by it.
    ASSERT_EQ(kill(camsim.Pid(), SIGINT), 0);
    EXPECT_EQ(camsim.Wait(), 0);
    close(fd);
}

TEST(CamsimProcess, PositionQueriesOverUdpAreAnsweredToTheSender) {
    Camsim camsim({"--udp", "0"});
    const uint16_t port = ListeningPort(camsim);
    ASSERT_NE(port, 0);
    LoopbackSocket panel;
    // No --reply-to here, so the answers come back to the socket that asked, in the order of the
    // questions.
    panel.Send(port, MakeFrame(1, 0, 0x51, 0, 0));
    panel.Send(port, MakeFrame(1, 0, 0x53, 0, 0));
    panel.Send(port, MakeFrame(1, 0, 0x55, 0, 0));
    EXPECT_EQ(panel.Receive(), BytesOf(MakeFrame(1, 0, 0x59, 0, 0)));
    EXPECT_EQ(panel.Receive(), BytesOf(MakeFrame(1, 0, 0x5B, 0, 0)));
    EXPECT_EQ(panel.Receive(), HexBytes("FF 01 00 5D 00 00 5E"));
    EXPECT_EQ(camsim.ReadLine(), "addr 1 query pan position, answer 0 (0.00 deg)");
    EXPECT_EQ(camsim.ReadLine(),
              "addr 1 query tilt position, answer 0 (0.00 deg below the horizon)");
    EXPECT_EQ(camsim.ReadLine(), "addr 1 query zoom position, answer 0");

    // After a real pan the value depends on how long it ran; the line and the answer agree.
    panel.Send(port, MotionFrame(Motion::PanRight, 1, 100));
    panel.Send(port, StopFrame(1));
    panel.Send(port, MakeFrame(1, 0, 0x51, 0, 0));
    const std::vector<uint8_t> answer = panel.Receive();
    ASSERT_EQ(answer.size(), 7u);
    // Only the sync byte, the address and the codes are fixed. The data bytes and the checksum
    // depend on how long the camera really moved between the pan and the stop.
    EXPECT_EQ(HexText(answer.data(), 4), "FF 01 00 59");
    EXPECT_EQ(camsim.ReadLine(), "addr 1 pan right speed 64");
    EXPECT_EQ(camsim.ReadLine(), "addr 1 stop");
    EXPECT_EQ(AnswerInLine(camsim.ReadLine()), AnswerValue(answer));
    ASSERT_EQ(kill(camsim.Pid(), SIGTERM), 0);
    EXPECT_EQ(camsim.Wait(), 0);
}

TEST(CamsimProcess, APositionAnswerGoesBeforeTheRepliesAndWhereTheyGo) {
    LoopbackSocket panelListener;
    Camsim camsim(OneFrameRepliedTo(panelListener));
    const uint16_t port = ListeningPort(camsim);
    ASSERT_NE(port, 0);
    LoopbackSocket panelSender;
    // Address 7 shows that both frames take their address from the query. One query makes two
    // frames here, yet it counts as one towards --count 1.
    panelSender.Send(port, MakeFrame(7, 0, 0x55, 0, 0));
    EXPECT_EQ(panelListener.Receive(), BytesOf(MakeFrame(7, 0, 0x5D, 0, 0)));
    EXPECT_EQ(panelListener.Receive(), BytesOf(MakeFrame(7, 0, 'a', 0x12, 0x34)));
    EXPECT_EQ(camsim.Wait(), 0);
}

TEST(CamsimProcess, APositionQueryOnThePtyIsAnsweredOnThePty) {
    Camsim camsim({"--pty"});
    const std::string path = PtyPath(camsim);
    ASSERT_FALSE(path.empty());
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The query goes to address 3, written out with its checksum: 03 + 53 = 56.
    const std::vector<uint8_t> query = HexBytes("FF 03 00 53 00 00 56");
    EXPECT_EQ(write(fd, query.data(), query.size()), 7);
    EXPECT_EQ(ReadFrame(fd), BytesOf(MakeFrame(3, 0, 0x5B, 0, 0)));
    EXPECT_EQ(camsim.ReadLine(),
              "addr 3 query tilt position, answer 0 (0.00 deg below the horizon)");
    ASSERT_EQ(kill(camsim.Pid(), SIGINT), 0);
    EXPECT_EQ(camsim.Wait(), 0);
    close(fd);
}

TEST(CamsimProcess, SignalsPrintTheStateAndEndCleanlyWithTheLeftovers) {
    Camsim camsim({"--udp", "0", "--state"});
    const uint16_t port = ListeningPort(camsim);
    ASSERT_NE(port, 0);
    LoopbackSocket panel;
    std::vector<uint8_t> bytes = BytesOf(MotionFrame(Motion::PanLeft, 1, 49));
    // The start of a second frame, in the same datagram as the whole first one. It stays in the
    // simulator as a leftover until the end.
    bytes.insert(bytes.end(), {0xFF, 0x01});
    panel.Send(port, bytes);
    // Waiting for this line makes sure that the motion has been handled before the signal asks for
    // the state.
    EXPECT_EQ(camsim.ReadLine(), "addr 1 pan left speed 31");
    const std::string state =
        "state addr 1: pan left speed 31, AUX all off, scan/pan off, frames 1";
    ASSERT_EQ(kill(camsim.Pid(), SIGUSR1), 0);
    EXPECT_EQ(camsim.ReadLine(), state);
    ASSERT_EQ(kill(camsim.Pid(), SIGTERM), 0);
    // SIGUSR1 printed the state and let the run go on; SIGTERM ends it, with the leftover first
    // and then the state again because of --state. The half frame is not counted, so the state
    // still says frames 1.
    EXPECT_EQ(camsim.RestOfOutput(), (std::vector<std::string>{"incomplete frame: FF 01", state}));
    EXPECT_EQ(camsim.Wait(), 0);
}

TEST(CamsimProcess, TimeoutBeforeTheCountEndsWithStatus3) {
    // Nothing is ever sent, so the 0.2 s run out before the one frame that --count waits for.
    Camsim camsim({"--udp", "0", "--count", "1", "--timeout", "0.2"});
    EXPECT_NE(ListeningPort(camsim), 0);
    EXPECT_TRUE(camsim.RestOfOutput().empty());
    EXPECT_EQ(camsim.Wait(), 3);
}

TEST(CamsimProcess, ExitStatusesForHelpBadArgumentsAndAMissingDevice) {
    Camsim help({"--help"});
    const std::optional<std::string> first = help.ReadLine();
    EXPECT_TRUE(first && first->starts_with("usage: dravent-camsim"));
    // Reads the rest of the help up to its end before the status is asked for.
    help.RestOfOutput();
    EXPECT_EQ(help.Wait(), 0);

    Camsim bad({"--udp", "x"});
    EXPECT_EQ(bad.Wait(), 2);
    const std::string badText = bad.Stderr();
    EXPECT_NE(badText.find("dravent-camsim: --udp wants a port"), std::string::npos) << badText;
    // The line feed in front shows that the usage starts a line of its own after the message.
    EXPECT_NE(badText.find("\nusage: dravent-camsim"), std::string::npos) << badText;

    // A device that cannot be opened gives status 1, apart from the 2 for arguments that cannot be
    // used.
    Camsim missing({"--serial", "/nonexistent/ttyCAMSIM"});
    EXPECT_EQ(missing.Wait(), 1);
    EXPECT_NE(missing.Stderr().find("/nonexistent/ttyCAMSIM: No such file"), std::string::npos);
}

// The port from the "onvif: http://127.0.0.1:PORT/onvif/device_service" line.
uint16_t OnvifPort(Camsim& camsim) {
    const std::optional<std::string> line = camsim.ReadLine();
    const std::string prefix = "onvif: http://127.0.0.1:";
    if (!line || !line->starts_with(prefix) || !line->ends_with("/onvif/device_service")) {
        ADD_FAILURE() << "no onvif line: " << line.value_or("(none)");
        return 0;
    }
    // stoi stops at the slash after the port, so the rest of the address need not be cut off.
    return static_cast<uint16_t>(std::stoi(line->substr(prefix.size())));
}

TEST(CamsimOnvifProcess, AnswersOverHttpPrintsEachRequestAndEndsOnSigterm) {
    Camsim camsim({"--onvif", "--onvif-port", "0", "--onvif-discovery-port", "0", "--onvif-user",
                   "op", "--onvif-password", "right"});
    const uint16_t port = OnvifPort(camsim);
    ASSERT_NE(port, 0);
    HttpClient client(port);
    ASSERT_TRUE(client.Connected());
    // The time request carries no user token and is answered all the same, although the simulator
    // was started with a user and a password.
    client.Send("/onvif/device_service", onvif::GetSystemDateAndTime().envelope);
    EXPECT_TRUE(onvif::ReadSystemDateAndTime(client.Receive().body).Ok());
    // The user name is the right one and only the password differs, so the refusal must name the
    // password.
    const onvif::Credentials wrong(QStringLiteral("op"), QStringLiteral("wrong"));
    client.Send("/onvif/media_service",
                onvif::GetProfiles(onvif::MakeUsernameToken(wrong, QDateTime::currentDateTimeUtc(),
                                                            0, onvif::RandomNonce()))
                    .envelope);
    const auto refused = onvif::ReadProfiles(client.Receive().body);
    ASSERT_FALSE(refused.Ok());
    EXPECT_TRUE(refused.Failure().fault.NotAuthorized());

    // Only the start of the line is compared; the second line is known in full.
    EXPECT_TRUE(camsim.ReadLine().value_or("").starts_with("GetSystemDateAndTime "));
    EXPECT_EQ(camsim.ReadLine(), "GetProfiles refused: not authorized (wrong password)");
    ASSERT_EQ(kill(camsim.Pid(), SIGTERM), 0);
    EXPECT_EQ(camsim.Wait(), 0);
}

TEST(CamsimOnvifProcess, HasAHelpOfItsOwnAndRefusesBadOptions) {
    Camsim help({"--onvif", "--help"});
    const std::vector<std::string> lines = help.RestOfOutput();
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("--onvif-port") != l.npos; }),
              lines.end());

    // The value "soon" is not one that --onvif-slow takes. The message on stderr must name the
    // option.
    Camsim bad({"--onvif", "--onvif-slow", "soon"});
    EXPECT_EQ(bad.Wait(), 2);
    EXPECT_NE(bad.Stderr().find("--onvif-slow"), std::string::npos);
}

TEST(CamsimOnvifProcess, EndsWithStatusOneWhenThePortIsTaken) {
    Camsim first({"--onvif", "--onvif-port", "0", "--onvif-discovery-port", "0"});
    const uint16_t port = OnvifPort(first);
    ASSERT_NE(port, 0);
    // The first simulator is still alive and holds the port; it is ended by its destructor when
    // the test returns.
    Camsim second({"--onvif", "--onvif-port", std::to_string(port), "--onvif-discovery-port", "0"});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Stderr().find("onvif port"), std::string::npos);
}

// The panel's VISCA session over its own links against the simulator's process: what the
// link hears is queued on its reader and handed to the session on the test's thread, as the
// program hands it to the UI thread.
class QueuedViscaEvents final : public ViscaLinkEvents {
public:
    // Called on the link's reader thread. The bytes are copied because the span only looks at
    // memory that belongs to the caller.
    void Received(std::span<const uint8_t> bytes) override {
        const std::lock_guard lock(mutex_);
        queued_.emplace_back(bytes.begin(), bytes.end());
        changed_.notify_all();
    }
    void Up() override {
        const std::lock_guard lock(mutex_);
        up_ = true;
        changed_.notify_all();
    }
    // A lost link is not recorded. A test notices it when nothing more arrives and PumpUntil runs
    // into its bound.
    void Down(const SysResult&) override {}

    // The link came up within the bound.
    bool WaitUp() {
        std::unique_lock lock(mutex_);
        // The flag is checked under the lock before waiting, so a link that came up earlier is
        // seen too.
        return changed_.wait_for(lock, kBound, [&] { return up_; });
    }

    // Hands what came to the session until `done` holds, or nothing more comes within the bound.
    template <class Done>
    bool PumpUntil(visca::Session& session, Done done) {
        // The condition is tested before each block and without the lock, since it looks at the
        // session, which only this thread touches. The bound starts again for every block, and
        // blocks that came after the condition held stay queued for the next call.
        while (!done()) {
            std::unique_lock lock(mutex_);
            if (!changed_.wait_for(lock, kBound, [&] { return !queued_.empty(); })) return false;
            std::vector<uint8_t> bytes = std::move(queued_.front());
            queued_.pop_front();
            // The lock is given up before the session runs, so the reader can go on queueing while
            // the session handles the block and perhaps sends the next message.
            lock.unlock();
            session.Received(bytes);
        }
        return true;
    }

private:
    // Guards the queue and the flag, which the link's thread writes and the test's thread reads.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<uint8_t>> queued_;
    bool up_ = false;
};

// A session with its waits held by hand (never fired: the simulator answers within them).
struct HandTimedSession {
    HandTimedSession(const visca::SessionSettings& settings, visca::Transport& link)
        : session(settings, link, stopTimer, answerTimer, events) {}
    // Nothing waits for an answer any more.
    bool Answered() const { return !answerTimer.Running(); }
    // The stop has a timer of its own, so a test can wait for the answer to the stop apart from
    // the answers to other commands.
    bool StopAnswered() const { return !stopTimer.Running(); }

    // The timers and the events must stay declared before the session: members are built in this
    // order, and the session is given all three.
    ManualTimer stopTimer;
    ManualTimer answerTimer;
    visca::SessionEvents events;
    visca::Session session;
};

// Bare framing is for TCP and the serial line, where the messages carry no sequence number. The
// UDP test uses the default settings, and its lines show one.
visca::SessionSettings BareSettings(bool addressSetOnOpen = false) {
    visca::SessionSettings settings;
    settings.framing = visca::Framing::Bare;
    settings.addressSetOnOpen = addressSetOnOpen;
    return settings;
}

// The port or path after "<name>: " on the simulator's first line.
std::string FirstLineAfter(Camsim& camsim, const std::string& prefix) {
    const std::optional<std::string> line = camsim.ReadLine();
    if (!line || !line->starts_with(prefix)) {
        ADD_FAILURE() << "no " << prefix << " line: " << line.value_or("(none)");
        return {};
    }
    // The prefix is passed with its colon and space, so what remains is the bare path or port.
    return line->substr(prefix.size());
}

// The simulator's lines up to the one that ends with `last`.
std::vector<std::string> LinesUntil(Camsim& camsim, const std::string& last) {
    std::vector<std::string> lines;
    // If the wanted line never comes, this ends with the output or the bound and returns what
    // there was; the checks on the lines then fail and can print them.
    while (auto line = camsim.ReadLine()) {
        lines.push_back(*line);
        if (line->ends_with(last)) break;
    }
    return lines;
}

// The loopback port on the simulator's first line "<transport>: 127.0.0.1:<port>"; 0 if none.
template <class Endpoint>
Endpoint LoopbackEndpointOf(Camsim& camsim, const std::string& transport) {
    Endpoint endpoint;
    endpoint.address = htonl(INADDR_LOOPBACK);
    const std::string port = FirstLineAfter(camsim, transport + ": 127.0.0.1:");
    // The address is stored in network byte order, the port as a plain number. An empty string is
    // not passed to stoi, which would throw; the port is then 0 and the test stops at its check.
    endpoint.port = port.empty() ? 0 : static_cast<uint16_t>(std::stoi(port));
    return endpoint;
}

// Compares only the end of each line, so whatever the simulator prints in front of the text does
// not matter.
bool Logged(const std::vector<std::string>& lines, const std::string& text) {
    return std::ranges::any_of(lines, [&](const std::string& l) { return l.ends_with(text); });
}

TEST(CamsimViscaProcess, OverIpTheSessionResetsAndGoesOnAfterTheCamerasRestart) {
    // The count of 2 covers the first drive and the stop; the reset the session sends before them
    // is not part of it.
    Camsim camsim({"--visca", "--visca-ip", "0", "--visca-restart-after", "2"});
    const auto udp = LoopbackEndpointOf<ViscaUdpEndpoint>(camsim, "visca-ip");
    ASSERT_NE(udp.port, 0);
    const auto link = MakeViscaUdpLink(udp);
    QueuedViscaEvents heard;
    ASSERT_TRUE(link->Start(heard).Ok());
    HandTimedSession camera({}, *link);
    visca::Session& session = camera.session;
    // Both parts are needed: the state must be Connected with nothing else set in the status, and
    // no command may still be waiting for its answer.
    const auto connected = [&] {
        return session.CurrentStatus() == visca::Status{visca::CameraState::Connected} &&
               camera.Answered();
    };

    session.Drive(visca::PanDirection::Left, visca::TiltDirection::Stop, 5, 1);
    ASSERT_TRUE(heard.PumpUntil(session, connected));
    session.StopAll();  // the camera restarts after this one
    // The stop must be answered before the next drive is sent, so that the restart falls between
    // the two commands.
    ASSERT_TRUE(heard.PumpUntil(session, [&] { return camera.StopAnswered(); }));
    session.Drive(visca::PanDirection::Right, visca::TiltDirection::Stop, 5, 1);
    ASSERT_TRUE(heard.PumpUntil(session, connected));
    const auto lines = LinesUntil(camsim, "drive right/- speed 5/1 seq 0");
    // The events and the session are declared after the link and so are destroyed before it. The
    // link is stopped while both still exist, because its reader calls into the events.
    link->Stop();
    EXPECT_TRUE(Logged(lines, "reset seq 0")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Logged(lines, "drive left/- speed 5/1 seq 0"));
    EXPECT_TRUE(Logged(lines, "drive stop seq 1"));
    // After its restart the camera does not accept number 2, which the session had reached. The
    // session resets and sends the same drive again as number 0, so the drive right appears twice:
    // refused here, carried out in the next line. In the message, 05 and 01 are the speeds, 02 is
    // right and 03 is no tilt.
    EXPECT_TRUE(Logged(lines, "sequence error seq 2 81 01 06 01 05 01 02 03 FF"));
    EXPECT_TRUE(Logged(lines, "drive right/- speed 5/1 seq 0"));
}

TEST(CamsimViscaProcess, OnTcpBufferFullWhileHeldTheReleaseStillStops) {
    Camsim camsim({"--visca", "--visca-tcp", "0", "--visca-busy"});
    const auto tcp = LoopbackEndpointOf<ViscaTcpEndpoint>(camsim, "visca-tcp");
    ASSERT_NE(tcp.port, 0);
    const auto link = MakeViscaTcpLink(tcp);
    QueuedViscaEvents heard;
    ASSERT_TRUE(link->Start(heard).Ok());
    // A TCP link connects in the background, so the test waits for it to be up before the session
    // sends anything.
    ASSERT_TRUE(heard.WaitUp());
    HandTimedSession camera(BareSettings(), *link);
    visca::Session& session = camera.session;

    session.Drive(visca::PanDirection::Left, visca::TiltDirection::Stop, 8, 1);
    ASSERT_TRUE(heard.PumpUntil(session, [&] { return camera.Answered(); }));
    session.Drive(visca::PanDirection::Left, visca::TiltDirection::Up, 8, 3);  // buffer full
    // The refusal counts as an answer too: the session stops waiting although the camera did not
    // take the command.
    ASSERT_TRUE(heard.PumpUntil(session, [&] { return camera.Answered(); }));
    session.StopAll();
    ASSERT_TRUE(heard.PumpUntil(session, [&] { return camera.StopAnswered(); }));
    const auto lines = LinesUntil(camsim, "drive stop");
    link->Stop();
    // The refused message is the second drive: pan speed 08, tilt speed 03, 01 for left and 01 for
    // up.
    EXPECT_TRUE(Logged(lines, "buffer full 81 01 06 01 08 03 01 01 FF"))
        << ::testing::PrintToString(lines);
    // A full buffer is not a lost camera, so the state stays Connected.
    EXPECT_EQ(session.CurrentStatus().state, visca::CameraState::Connected);
}

TEST(CamsimViscaProcess, OnThePtyTheLineIsNumberedThenDriven) {
    Camsim camsim({"--visca", "--visca-pty"});
    const std::string path = FirstLineAfter(camsim, "visca-pty: ");
    ASSERT_FALSE(path.empty());
    // The link is given this object by reference, so it is declared first and outlives the link.
    const auto os = MakeSystemSerialOs();
    const auto link = MakeViscaSerialLink(*os, path, 9600);
    QueuedViscaEvents heard;
    ASSERT_TRUE(link->Start(heard).Ok());
    HandTimedSession camera(BareSettings(true), *link);
    visca::Session& session = camera.session;
    // The events object only notes that the link is up and does not tell the session, so the test
    // does it. With addressSetOnOpen the session then numbers the cameras on the line.
    session.LinkUp();
    ASSERT_TRUE(heard.PumpUntil(session, [&] { return camera.Answered(); }));
    // The drive and the stop are sent one after the other without pumping in between, and waiting
    // for the answer to the stop covers both. Tilt speed 20 with the pan at rest prints as "-/down
    // speed 1/20".
    session.Drive(visca::PanDirection::Stop, visca::TiltDirection::Down, 1, 20);
    session.StopAll();
    ASSERT_TRUE(heard.PumpUntil(session, [&] { return camera.StopAnswered(); }));
    const auto lines = LinesUntil(camsim, "drive stop");
    link->Stop();
    EXPECT_TRUE(Logged(lines, "pty address set 1")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Logged(lines, "pty drive -/down speed 1/20"));
}

TEST(CamsimViscaProcess, HelpBadArgumentsAndATakenPort) {
    Camsim help({"--visca", "--help"});
    const std::vector<std::string> lines = help.RestOfOutput();
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_TRUE(std::ranges::any_of(
        lines, [](const std::string& l) { return l.find("--visca-restart-after") != l.npos; }));
    Camsim bad({"--visca", "--visca-tcp", "soon"});
    EXPECT_EQ(bad.Wait(), 2);
    EXPECT_NE(bad.Stderr().find("--visca-tcp"), std::string::npos);
    Camsim first({"--visca", "--visca-ip", "0"});
    const auto taken = LoopbackEndpointOf<ViscaUdpEndpoint>(first, "visca-ip");
    ASSERT_NE(taken.port, 0);
    // The first simulator still holds the UDP port, so binding it again fails; the system's own
    // error text must reach stderr.
    Camsim second({"--visca", "--visca-ip", std::to_string(taken.port)});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Stderr().find("Address already in use"), std::string::npos);
}

}  // namespace
