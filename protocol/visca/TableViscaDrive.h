#pragma once
// A VISCA camera of the table behind its route: one link, one session with its two waits, and
// the VISCA drive over it, taking the typed input for its device number. Every packet both ways
// is a row of the line monitor on its link; the session's state and a refused preset are kept
// for the lamp and the cameras' window, which hear of them through `changed`.
#include <functional>
#include <memory>
#include <optional>

#include "model/CameraTable.h"
#include "platform/TimerFactory.h"
#include "protocol/CameraDrive.h"
#include "protocol/visca/ViscaCameraDrive.h"
#include "protocol/visca/ViscaPorts.h"

class LineTap;

namespace visca {

// The session's and the drive's settings of a table entry.
SessionSettings SessionSettingsOf(const CameraEntry& entry);
DriveSettings DriveSettingsOf(const CameraEntry& entry);

// What the panel can do with a VISCA camera: no AUX outputs (AUX 1 is the auto-focus), the
// position read back, speeds of its own.
inline constexpr CameraCapabilities kViscaCapabilities{true, true, true, true,
                                                       true, true, true, true};

struct RefusedPreset {
    int preset = 0;
    PresetRefusal reason = PresetRefusal::BeyondCount;
    PresetNumbering numbering;
};

class TableViscaDrive final : public ::CameraDrive,
                              private SessionEvents,
                              private PresetRefusals,
                              private PortEvents {
public:
    TableViscaDrive(const CameraEntry& entry, Ports& ports, const TimerFactory& timers,
                    LineTap& tap, std::function<void()> changed);
    ~TableViscaDrive() override;
    TableViscaDrive(const TableViscaDrive&) = delete;
    TableViscaDrive& operator=(const TableViscaDrive&) = delete;

    void StartMotion(uint8_t camera, const MotionRequest& request) override;
    void Stop(uint8_t camera) override;
    void RunAction(uint8_t camera, Action action, int argument) override;
    bool QueryPosition(uint8_t camera) override;

    // The camera became the selected one: one inquiry tells whether it answers.
    void Select() { session_->Select(); }

    LineLink Link() const { return port_->Link(); }
    std::string Fault() const { return port_->Fault(); }
    const Status& CurrentStatus() const { return session_->CurrentStatus(); }
    // The last preset refused, until the camera's state next changes.
    const std::optional<RefusedPreset>& LastRefusal() const { return refused_; }

private:
    void PacketSent(std::span<const uint8_t> wire) override;
    void PacketReceived(std::span<const uint8_t> wire) override;
    void StatusChanged(const Status& status) override;
    void Refused(int preset, PresetRefusal reason) override;
    void Received(std::span<const uint8_t> bytes) override;
    void Up() override;
    void Down(const std::string& why) override;
    void Row(LineDirection direction, std::span<const uint8_t> bytes,
             LineVerdict verdict = LineVerdict::Frame);

    const uint8_t number_;
    const FrameProtocol rows_;
    const DriveSettings settings_;
    LineTap& tap_;
    std::function<void()> changed_;
    std::unique_ptr<OneShotTimer> stopTimer_;
    std::unique_ptr<OneShotTimer> answerTimer_;
    std::unique_ptr<Port> port_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<visca::CameraDrive> drive_;
    std::optional<RefusedPreset> refused_;
};

}  // namespace visca
