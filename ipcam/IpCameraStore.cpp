/*
 * Turns the list of cameras into flat text entries of one profile section and back. The "Cameras"
 * entry is the index: loading reads it first and then looks up only the entries of the numbers it
 * names, so saving writes it along with the fields. Each preset map travels as a single text
 * through the pair helpers.
 */
#include "ipcam/IpCameraStore.h"

#include <QStringList>
#include <set>
#include <string>

#include "ipcam/ProfilePairs.h"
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

}  // namespace

std::vector<IpCamera> LoadIpCameras(Profile& profile) {
    // The set sorts the numbers and drops repeats: "7,3,x,7,99" leaves 3 and 7, since x does not
    // parse and 99 is above 64.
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
        // Without an address the number is dropped, whatever else is stored under it.
        if (camera.address.isEmpty()) continue;
        camera.name = Read(profile, Key(number, "Name"));
        camera.user = Read(profile, Key(number, "User"));
        camera.profileToken = Read(profile, Key(number, "Profile"));
        camera.fingerprint = Read(profile, Key(number, "Fingerprint")).toLatin1();
        camera.presetNumbers =
            PairsOf<int>(Read(profile, Key(number, "Presets")), NumberIn(1, 255));
        camera.presetNames =
            PairsOf<QString>(Read(profile, Key(number, "PresetNames")), PresetNameOfText);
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
        Write(profile, Key(number, "PresetNames"), PairsText(camera.presetNames, PresetNameText));
        Write(profile, Key(number, "PresetSpeeds"), PairsText(camera.presetSpeeds, NumberText));
    }
    // Entries of a camera taken off the list are not erased; leaving its number out of the index
    // keeps them from being loaded.
    Write(profile, "Cameras", numbers.join(','));
}
