#pragma once
// One IP camera as the operator set it up: the device number that drives it and how to reach
// it. The password is not here: it lives in the keychain (IpCameraSecrets).
#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

struct IpCamera {
    int number = 0;  // the device number 1..64 that drives it
    QString name;
    QString address;  // host[:port], or http(s)://host[:port]
    QString user;
    QString profileToken;  // empty: the first profile that can move
    // https: the pinned certificate's SHA-256 (hex); empty: none pinned yet.
    QByteArray fingerprint;
    // Numbers given to camera presets whose names are not numbers: token -> 1..255.
    std::map<QString, int> presetNumbers;
    // The operator's names of camera presets, by token (at most kPresetNameLength).
    std::map<QString, QString> presetNames;
    // The operator's recall speeds, by token: 1..100 percent of the camera's range.
    std::map<QString, int> presetSpeeds;
    bool operator==(const IpCamera&) const = default;
};

inline constexpr int kPresetNameLength = 64;
inline constexpr int kFirstDeviceNumber = 1;
inline constexpr int kLastDeviceNumber = 64;
