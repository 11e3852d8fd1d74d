#pragma once
// The PTZ service's requests: what the camera's node offers, the moves, stop, presets and the
// auxiliary commands.
#include <QString>
#include <chrono>
#include <optional>

#include "onvif/SoapRequest.h"

namespace onvif {

// A continuous move's velocity in the generic spaces (-1..1); an absent part does not move.
struct PtzVelocity {
    std::optional<std::pair<double, double>> panTilt;  // x (pan), y (tilt)
    std::optional<double> zoom;
};

SoapRequest GetNodes(const Security& security);
SoapRequest GetConfigurationOptions(const Security& security, const QString& configurationToken);
SoapRequest ContinuousMove(const Security& security, const QString& profileToken,
                           const PtzVelocity& velocity, std::chrono::milliseconds timeout);
SoapRequest Stop(const Security& security, const QString& profileToken, bool panTilt, bool zoom);
// `speed`: 0..1 of the camera's speed range for pan, tilt and zoom; absent: the camera's own.
SoapRequest GotoPreset(const Security& security, const QString& profileToken,
                       const QString& presetToken, std::optional<double> speed = std::nullopt);
// A new preset, or an existing one overwritten when its token is given.
SoapRequest SetPreset(const Security& security, const QString& profileToken,
                      const QString& presetName, const std::optional<QString>& presetToken);
SoapRequest RemovePreset(const Security& security, const QString& profileToken,
                         const QString& presetToken);
SoapRequest GetPresets(const Security& security, const QString& profileToken);
// `command` as the camera lists it, e.g. "tt:Wiper|On".
SoapRequest SendAuxiliaryCommand(const Security& security, const QString& profileToken,
                                 const QString& command);
SoapRequest GetStatus(const Security& security, const QString& profileToken);

}  // namespace onvif
