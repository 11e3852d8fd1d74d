/*
 * Each opened port forwards its operations to one shared Step, which logs first and then looks for
 * an injected failure, so a failed attempt is in the log too. Waiting and reading bypass Step and
 * leave no entry.
 */
#include "FakeSerialOs.h"

#include "WakeUpWait.h"
#include "support/HexText.h"

class FakeSerialOs::Port final : public SerialPort {
public:
    explicit Port(FakeSerialOs& os) : os_(os) {}

    SysResult Configure(int32_t baudRate) override {
        return os_.Step("configure", std::to_string(baudRate));
    }
    SysResult ClearRts() override { return os_.Step("clear-rts"); }
    SysResult SetRts() override { return os_.Step("set-rts"); }
    SysResult Write(const uint8_t* bytes, size_t n, size_t& written) override {
        // An injected failure leaves the written count untouched.
        if (const SysResult failed = os_.Step("write", HexText(bytes, n)); !failed.Ok())
            return failed;
        // With shortWrite at 3, a 7-byte write succeeds and reports 3, though the log shows all 7
        // bytes.
        written = os_.shortWrite.value_or(n);
        return {};
    }
    SysResult Drain(std::chrono::milliseconds) override { return os_.Step("drain"); }
    SysResult DiscardOutput() override { return os_.Step("discard"); }
    SysResult WaitInput(const WakeUp& wake, std::chrono::milliseconds bound,
                        Ready& ready) override {
        ready = WaitForWakeUp(wake, bound);
        return {};
    }
    SysResult Read(uint8_t*, size_t, size_t& got) override {
        got = 0;
        return {};
    }
    SysResult Close() override { return os_.Step("close"); }

private:
    FakeSerialOs& os_;
};

SysResult FakeSerialOs::Step(const char* operation, const std::string& detail) {
    log.push_back(detail.empty() ? operation : operation + (" " + detail));
    // Looked up without the detail: "configure 2400" is logged, but "configure" selects the
    // failure.
    auto failure = failures.find(operation);
    return failure == failures.end() ? SysResult{} : SysResult::Failed(operation, failure->second);
}

SysValue<std::unique_ptr<SerialPort>> FakeSerialOs::Open(const std::string& path) {
    if (const SysResult failed = Step("open", path); !failed.Ok()) return failed;
    // The port keeps a reference to this object, which must outlive it.
    return std::unique_ptr<SerialPort>(std::make_unique<Port>(*this));
}
