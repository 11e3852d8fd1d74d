/*
 * Answers a window's questions from public fields that a test fills in, and turns its requests
 * into short texts in calls, in the order they came. Apart from SetCameras, which also replaces
 * the list, a request changes no camera data, so a test that wants a result must set it itself.
 * Tell does that for a state and sends the signal. The drive side looks at the same list of
 * cameras, so a change there decides at once which addresses are served.
 */
#pragma once
// An IpCameraControl with the cameras, states and offers the test sets; it records what the
// window asks and emits only what the test makes it emit. As the routes' IpCameraDrives it
// drives nothing (a listed camera's drive does nothing) and records the position queries of
// listed cameras.
#include <QString>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ipcam/IpCameraControl.h"
#include "protocol/CameraInput.h"
#include "protocol/IpCameraDrives.h"

class FakeIpCameraControl final : public IpCameraControl, public IpCameraDrives {
public:
    const std::vector<IpCamera>& Cameras() const override { return cameras; }
    // Replaces the list without emitting anything; a window that waits for a signal gets none from
    // here.
    void SetCameras(const std::vector<IpCamera>& taken) override {
        calls.push_back("SetCameras");
        cameras = taken;
    }
    void SetPassword(int number, const QString& password) override {
        calls.push_back("SetPassword(" + std::to_string(number) + ", " + password.toStdString() +
                        ")");
    }
    onvif::SessionStatus StatusOf(int number) const override {
        // Uses find because operator[] would add an entry and is not allowed in a const method. A
        // camera without a set state gets a default SessionStatus.
        const auto found = statuses.find(number);
        return found == statuses.end() ? onvif::SessionStatus{} : found->second;
    }
    std::optional<onvif::CameraOffer> OfferOf(int number) const override {
        const auto found = offers.find(number);
        // An empty optional means that no offer was set for the camera, which differs from an
        // offer with nothing in it.
        if (found == offers.end()) return std::nullopt;
        return found->second;
    }
    void Check(const IpCamera& camera, const QString& password) override {
        // The text holds only the password; the camera goes to checked, so the nth Check in calls
        // belongs to the nth camera there.
        calls.push_back("Check(" + password.toStdString() + ")");
        checked.push_back(camera);
    }
    void TrustCertificate(int number, const QByteArray& fingerprint) override {
        calls.push_back("TrustCertificate(" + std::to_string(number) + ", " +
                        fingerprint.toStdString() + ")");
    }
    void Find(const QString& host) override { calls.push_back("Find(" + host.toStdString() + ")"); }
    void NamePreset(int number, const QString& token, const QString& name) override {
        calls.push_back("NamePreset(" + std::to_string(number) + ", " + token.toStdString() + ", " +
                        name.toStdString() + ")");
    }
    void SetPresetSpeed(int number, const QString& token, std::optional<int> percent) override {
        calls.push_back("SetPresetSpeed(" + std::to_string(number) + ", " + token.toStdString() +
                        ", " + (percent ? std::to_string(*percent) : "none") + ")");
    }
    void TakeSnapshot(int number, const QString& token) override {
        calls.push_back("TakeSnapshot(" + std::to_string(number) + ", " + token.toStdString() +
                        ")");
    }
    // Follows from the trouble text, so a test sets one field and the two answers cannot disagree.
    bool PasswordsKept() const override { return passwordTrouble.isEmpty(); }
    QString PasswordTrouble() const override { return passwordTrouble; }
    // Only the last value is kept and nothing goes to calls, so tests comparing calls do not see
    // selection or showing.
    void SetSelected(int number) override { selected = number; }
    void SetWindowShown(bool shown) override { windowShown = shown; }

    // The pointer stays owned by the fake and is null for an address not in the list. All listed
    // cameras share one drive, so stops is their total.
    CameraInput* DriveOf(uint8_t address) override { return Listed(address) ? &idle_ : nullptr; }
    bool QueryPosition(uint8_t address) override {
        const bool listed = Listed(address);
        // An unlisted address leaves no trace in calls; the caller learns of it from the false
        // result.
        if (listed) calls.push_back("QueryPosition(" + std::to_string(address) + ")");
        return listed;
    }

    // Sets a listed camera's state and tells the window, as the drive does.
    void Tell(int number, onvif::SessionState state, const QString& detail = {},
              const QByteArray& peerFingerprint = {}) {
        // Stored before the signal goes out, so a slot that calls StatusOf at once reads the new
        // state.
        statuses[number] = {state, detail, peerFingerprint};
        emit CameraChanged(number);
    }

    std::vector<IpCamera> cameras;
    std::map<int, onvif::SessionStatus> statuses;
    std::map<int, onvif::CameraOffer> offers;
    QString passwordTrouble;
    int selected = 0;
    bool windowShown = false;
    std::vector<std::string> calls;
    std::vector<IpCamera> checked;
    // The stops the listed cameras' drive was given.
    int stops = 0;

private:
    class Idle final : public CameraInput {
    public:
        // Keeps a reference to the outer counter, so tests read stops directly. StopDevice is not
        // counted, only Stop.
        explicit Idle(int& stops) : stops_(stops) {}
        void StartMotion(const MotionRequest&) override {}
        void Stop() override { ++stops_; }
        void StopDevice(uint8_t) override {}
        void RunAction(Action, int) override {}

    private:
        int& stops_;
    };

    bool Listed(uint8_t address) const {
        // Looks through the current list on each call. The address has 8 bits, so a camera
        // numbered above 255 never matches.
        return std::ranges::any_of(
            cameras, [address](const IpCamera& camera) { return camera.number == address; });
    }

    // Built from stops, which is declared above it and so exists before the reference is taken and
    // until after idle_ is gone.
    Idle idle_{stops};
};
