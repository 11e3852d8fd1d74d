/*
 * Keeps the camera list in the profile as flat text entries, one group per device number plus a
 * "Cameras" entry that says which groups count. Loading starts from that entry and drops what it
 * cannot use; saving writes the groups and then the entry. Preset tokens are percent-encoded so
 * that they can share one line with the separators.
 */
#include "ipcam/IpCameraStore.h"

#include <QStringList>
#include <QUrl>
#include <set>
#include <string>

#include "platform/Profile.h"

namespace {

// Key(3, "Name") gives "Camera3Name".
std::string Key(int number, std::string_view part) {
    return "Camera" + std::to_string(number) + std::string(part);
}

QString Read(Profile& profile, const std::string& name) {
    return QString::fromStdString(profile.GetText(kOnvifSection, name, ""));
}

void Write(Profile& profile, const std::string& name, const QString& value) {
    profile.WriteText(kOnvifSection, name, value.toStdString());
}

// Encoding leaves plain ASCII without '=' or '&', so Latin-1 loses nothing and a token cannot be
// mistaken for a separator.
QString Encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString Decoded(const QString& text) { return QUrl::fromPercentEncoding(text.toLatin1()); }

QString PresetsText(const std::map<QString, int>& presets) {
    QStringList pairs;
    for (const auto& [token, number] : presets) {
        pairs << Encoded(token) + '=' + QString::number(number);
    }
    return pairs.join('&');
}

std::map<QString, int> PresetsOf(const QString& text) {
    std::map<QString, int> presets;
    for (const QString& pair : text.split('&', Qt::SkipEmptyParts)) {
        const auto parts = pair.split('=');
        bool isNumber = false;
        // "door%3D1=12" splits into two parts and becomes token "door=1" with number 12. A pair
        // with another count of parts, a non-number or a number outside 1..255 is skipped, and a
        // repeated token keeps its last number.
        const int number = parts.size() == 2 ? parts[1].toInt(&isNumber) : 0;
        if (isNumber && number >= 1 && number <= 255) presets[Decoded(parts[0])] = number;
    }
    return presets;
}

}  // namespace

std::vector<IpCamera> LoadIpCameras(Profile& profile) {
    // The set both sorts and removes duplicates: "7,3,3,99" yields 3 and 7.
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
        camera.presetNumbers = PresetsOf(Read(profile, Key(number, "Presets")));
        cameras.push_back(camera);
    }
    return cameras;
}

// Groups of cameras no longer listed are not erased; LoadIpCameras ignores them because it goes by
// "Cameras".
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
        Write(profile, Key(number, "Presets"), PresetsText(camera.presetNumbers));
    }
    Write(profile, "Cameras", numbers.join(','));
}
