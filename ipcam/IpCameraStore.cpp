#include "ipcam/IpCameraStore.h"

#include <QStringList>
#include <QUrl>
#include <optional>
#include <set>
#include <string>

#include "platform/Profile.h"

namespace {

std::string Key(int number, std::string_view part) {
    return "Camera" + std::to_string(number) + std::string(part);
}

QString Read(Profile& profile, const std::string& name) {
    return QString::fromStdString(profile.GetText(kOnvifSection, name, ""));
}

void Write(Profile& profile, const std::string& name, const QString& value) {
    profile.WriteText(kOnvifSection, name, value.toStdString());
}

QString Encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString Decoded(const QString& text) { return QUrl::fromPercentEncoding(text.toLatin1()); }

// token=value pairs, each part percent-encoded, joined by '&'.
template <class Value, class ToText>
QString PairsText(const std::map<QString, Value>& pairs, ToText toText) {
    QStringList texts;
    for (const auto& [token, value] : pairs) texts << Encoded(token) + '=' + toText(value);
    return texts.join('&');
}

// The pairs whose value `fromText` reads (nullopt: left out).
template <class Value, class FromText>
std::map<QString, Value> PairsOf(const QString& text, FromText fromText) {
    std::map<QString, Value> pairs;
    for (const QString& pair : text.split('&', Qt::SkipEmptyParts)) {
        const auto parts = pair.split('=');
        if (parts.size() != 2) continue;
        const std::optional<Value> value = fromText(parts[1]);
        if (value) pairs[Decoded(parts[0])] = *value;
    }
    return pairs;
}

// A whole number in [low, high].
auto NumberIn(int low, int high) {
    return [low, high](const QString& text) -> std::optional<int> {
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        if (!isNumber || number < low || number > high) return std::nullopt;
        return number;
    };
}

QString NumberText(int number) { return QString::number(number); }

QString NameText(const QString& name) { return Encoded(name); }

std::optional<QString> NameOf(const QString& text) {
    const QString name = Decoded(text).left(kPresetNameLength);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

}  // namespace

std::vector<IpCamera> LoadIpCameras(Profile& profile) {
    std::set<int> numbers;
    for (const QString& part : Read(profile, "Cameras").split(',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int number = part.trimmed().toInt(&isNumber);
        if (isNumber && number >= kFirstDeviceNumber && number <= kLastDeviceNumber) {
            numbers.insert(number);
        }
    }
    std::vector<IpCamera> cameras;
    for (const int number : numbers) {
        IpCamera camera;
        camera.number = number;
        camera.address = Read(profile, Key(number, "Address"));
        if (camera.address.isEmpty()) continue;
        camera.name = Read(profile, Key(number, "Name"));
        camera.user = Read(profile, Key(number, "User"));
        camera.profileToken = Read(profile, Key(number, "Profile"));
        camera.fingerprint = Read(profile, Key(number, "Fingerprint")).toLatin1();
        camera.presetNumbers =
            PairsOf<int>(Read(profile, Key(number, "Presets")), NumberIn(1, 255));
        camera.presetNames = PairsOf<QString>(Read(profile, Key(number, "PresetNames")), NameOf);
        camera.presetSpeeds =
            PairsOf<int>(Read(profile, Key(number, "PresetSpeeds")), NumberIn(1, 100));
        cameras.push_back(camera);
    }
    return cameras;
}

void SaveIpCameras(Profile& profile, const std::vector<IpCamera>& cameras) {
    QStringList numbers;
    for (const IpCamera& camera : cameras) {
        const int number = camera.number;
        numbers << QString::number(number);
        Write(profile, Key(number, "Name"), camera.name);
        Write(profile, Key(number, "Address"), camera.address);
        Write(profile, Key(number, "User"), camera.user);
        Write(profile, Key(number, "Profile"), camera.profileToken);
        Write(profile, Key(number, "Fingerprint"), QString::fromLatin1(camera.fingerprint));
        Write(profile, Key(number, "Presets"), PairsText(camera.presetNumbers, NumberText));
        Write(profile, Key(number, "PresetNames"), PairsText(camera.presetNames, NameText));
        Write(profile, Key(number, "PresetSpeeds"), PairsText(camera.presetSpeeds, NumberText));
    }
    Write(profile, "Cameras", numbers.join(','));
}
