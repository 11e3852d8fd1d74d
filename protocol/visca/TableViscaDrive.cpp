/*
 * Ties one camera table entry to a VISCA session and its link. Operator input goes down through
 * drive_ and session_ to port_, and link events come back up through the private event interfaces
 * into the session. What the session reports turns into rows of the line monitor and calls of
 * changed_. A refused preset stops above the session, so it gets a row and a stored refusal
 * instead of a packet.
 */
#include "protocol/visca/TableViscaDrive.h"

#include <array>

#include "protocol/LineTap.h"

namespace visca {

// Only the IpHeader transport gets framed packets; any other sends bare messages. The address
// broadcast on opening is for Serial alone.
SessionSettings SessionSettingsOf(const CameraEntry& entry) {
    const ViscaEntrySettings& v = entry.visca;
    SessionSettings settings;
    settings.framing = v.transport == ViscaTransport::IpHeader ? Framing::IpHeader : Framing::Bare;
    settings.sequence = v.sequenceAlwaysZero ? SequenceMode::AlwaysZero : SequenceMode::Counting;
    settings.address = entry.wireAddress;
    settings.addressSetOnOpen = v.transport == ViscaTransport::Serial;
    return settings;
}

DriveSettings DriveSettingsOf(const CameraEntry& entry) {
    const ViscaEntrySettings& v = entry.visca;
    DriveSettings settings;
    settings.topPan = static_cast<uint8_t>(v.topPan);
    settings.topTilt = static_cast<uint8_t>(v.topTilt);
    settings.invertPan = v.invertPan;
    settings.invertTilt = v.invertTilt;
    settings.presets = {v.firstPreset, v.presetCount};
    return settings;
}

// The initialisers depend on the member order in the class: settings_, both timers and port_ must
// exist before session_ and drive_ take references to them. Open() already receives this object
// while session_ is still null, so the port must not deliver an event before the constructor has
// finished.
TableViscaDrive::TableViscaDrive(const CameraEntry& entry, Ports& ports, const TimerFactory& timers,
                                 LineTap& tap, std::function<void()> changed)
    : number_(static_cast<uint8_t>(entry.number)),
      rows_(entry.visca.transport == ViscaTransport::IpHeader ? FrameProtocol::ViscaIp
                                                              : FrameProtocol::Visca),
      settings_(DriveSettingsOf(entry)),
      tap_(tap),
      changed_(std::move(changed)),
      stopTimer_(timers()),
      answerTimer_(timers()),
      port_(ports.Open(entry, static_cast<PortEvents&>(*this))),
      session_(std::make_unique<Session>(SessionSettingsOf(entry), *port_, *stopTimer_,
                                         *answerTimer_, static_cast<SessionEvents&>(*this))),
      drive_(std::make_unique<visca::CameraDrive>(*session_, settings_,
                                                  static_cast<PresetRefusals&>(*this))) {}

TableViscaDrive::~TableViscaDrive() {
    // The reader first: no event may reach a session that is going.
    port_.reset();
}

void TableViscaDrive::StartMotion(uint8_t /*camera*/, const MotionRequest& request) {
    drive_->StartMotion(request);
}

void TableViscaDrive::Stop(uint8_t /*camera*/) { drive_->Stop(); }

void TableViscaDrive::RunAction(uint8_t /*camera*/, Action action, int argument) {
    drive_->RunAction(action, argument);
}

bool TableViscaDrive::QueryPosition(uint8_t /*camera*/) {
    session_->QueryPosition();
    return true;
}

void TableViscaDrive::Row(LineDirection direction, std::span<const uint8_t> bytes,
                          LineVerdict verdict) {
    tap_.PushFor(number_, direction, rows_, port_->Link(), bytes, verdict);
}

void TableViscaDrive::PacketSent(std::span<const uint8_t> wire) { Row(LineDirection::Sent, wire); }

void TableViscaDrive::PacketReceived(std::span<const uint8_t> wire) {
    Row(LineDirection::Received, wire);
}

// The session reports only a status that differs from the last one, so a stored refusal outlives
// replies that leave the status as it was.
void TableViscaDrive::StatusChanged(const Status& /*status*/) {
    refused_.reset();
    changed_();
}

// The row carries the reason, the first preset, the preset count and the asked preset as two
// bytes, high one first: preset 300 ends the row with 01 2C. It is logged as Sent although nothing
// went to the camera.
void TableViscaDrive::Refused(int preset, PresetRefusal reason) {
    refused_ = RefusedPreset{preset, reason, settings_.presets};
    const std::array<uint8_t, 5> row{
        static_cast<uint8_t>(reason), static_cast<uint8_t>(settings_.presets.first),
        static_cast<uint8_t>(settings_.presets.count), static_cast<uint8_t>((preset >> 8) & 0xFF),
        static_cast<uint8_t>(preset & 0xFF)};
    Row(LineDirection::Sent, row, LineVerdict::PresetRefused);
    changed_();
}

void TableViscaDrive::Received(std::span<const uint8_t> bytes) { session_->Received(bytes); }

void TableViscaDrive::Up() {
    session_->LinkUp();
    changed_();
}

void TableViscaDrive::Down(const std::string& /*why*/) {
    // LinkDown() may already have called changed_ through StatusChanged(); the second call covers
    // a link change that left the status equal.
    session_->LinkDown();
    changed_();
}

}  // namespace visca
