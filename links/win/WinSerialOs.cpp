#include "links/win/WinSerialOs.h"

#include <cerrno>

#include "links/win/ComPort.h"

namespace {
SysResult NoSuchPort(const char* call) { return SysResult::Failed(call, EBADF); }
}  // namespace

WinSerialOs::WinSerialOs() = default;

WinSerialOs::~WinSerialOs() = default;

SysResult WinSerialOs::Open(const std::string& path, int& fd) {
    SysValue<std::unique_ptr<ComPort>> opened = ComPort::Open(path);
    if (!opened.Ok()) return opened.Error();
    std::lock_guard lock(portsMutex_);
    fd = ++lastFd_;  // never reused, so a stale number names no port
    ports_[fd] = std::move(*opened);
    return {};
}

SysResult WinSerialOs::Configure(int fd, int32_t baudRate) {
    ComPort* port = PortOf(fd);
    return port ? port->Configure(baudRate) : NoSuchPort("SetCommState");
}

SysResult WinSerialOs::ClearRts(int fd) {
    ComPort* port = PortOf(fd);
    return port ? port->Escape(CLRRTS) : NoSuchPort("EscapeCommFunction");
}

SysResult WinSerialOs::SetRts(int fd) {
    ComPort* port = PortOf(fd);
    return port ? port->Escape(SETRTS) : NoSuchPort("EscapeCommFunction");
}

SysResult WinSerialOs::Write(int fd, const uint8_t* bytes, size_t n, size_t& written) {
    ComPort* port = PortOf(fd);
    return port ? port->Write(bytes, n, written) : NoSuchPort("WriteFile");
}

SysResult WinSerialOs::Drain(int fd, std::chrono::milliseconds bound) {
    ComPort* port = PortOf(fd);
    return port ? port->Drain(bound) : NoSuchPort("WriteFile");
}

SysResult WinSerialOs::DiscardOutput(int fd) {
    ComPort* port = PortOf(fd);
    return port ? port->DiscardOutput() : NoSuchPort("PurgeComm");
}

SysResult WinSerialOs::Close(int fd) {
    std::unique_ptr<ComPort> port;
    {
        std::lock_guard lock(portsMutex_);
        auto found = ports_.find(fd);
        if (found == ports_.end()) return NoSuchPort("CloseHandle");
        port = std::move(found->second);
        ports_.erase(found);
    }
    return port->Close();
}

SysResult WinSerialOs::WaitInput(int fd, const WakeUp& wake, std::chrono::milliseconds bound,
                                 Ready& ready) {
    ComPort* port = PortOf(fd);
    return port ? port->WaitInput(wake, bound, ready) : NoSuchPort("WaitForMultipleObjects");
}

SysResult WinSerialOs::Read(int fd, uint8_t* bytes, size_t capacity, size_t& got) {
    got = 0;
    ComPort* port = PortOf(fd);
    return port ? port->Read(bytes, capacity, got) : NoSuchPort("ReadFile");
}

ComPort* WinSerialOs::PortOf(int fd) {
    std::lock_guard lock(portsMutex_);
    auto found = ports_.find(fd);
    return found == ports_.end() ? nullptr : found->second.get();
}

std::unique_ptr<SerialOs> MakeSystemSerialOs() { return std::make_unique<WinSerialOs>(); }
