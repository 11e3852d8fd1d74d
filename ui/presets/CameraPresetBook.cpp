/*
 * Serves the presets window and the panel's preset names from two stores, chosen on each call by
 * whether IpCameraOf finds the number among the listed IP cameras. For an IP camera, a preset
 * number is first turned into the camera's token, and names, speeds and pictures hang on that
 * token; without a token the setters return a reason and change nothing. Any other number is
 * treated as Pelco and has names only. Pictures arrive later by signal, so asking for one and
 * keeping it are separate steps.
 */
#include "ui/presets/CameraPresetBook.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "ipcam/IpCameraControl.h"
#include "ipcam/PanelFunctions.h"
#include "onvif/client/PresetNumbering.h"

namespace {

// The panel's own captions of the buttons an action comes from.
QString ButtonsOf(Action action) {
    // The three scan actions share one caption, so a caller listing several actions has to drop
    // repeats, as TraitsOf does.
    switch (action) {
        case Action::AutoScan1:
        case Action::AutoScan2:
        case Action::AutoScan3: return CameraPresetBook::tr("Auto Scan: Скор.1–3");
        case Action::ScanOrPanOff: return CameraPresetBook::tr("«Auto Scan Off» и «Off»");
        case Action::CameraMenu: return CameraPresetBook::tr("Меню: «Вкл.» и «Выкл»");
        case Action::SetLeftLimit: return CameraPresetBook::tr("«Лев.Гр»");
        case Action::SetRightLimit: return CameraPresetBook::tr("«Пр.Гр»");
        default: return {};
    }
}

QString NoSuchPreset(int preset) {
    return CameraPresetBook::tr("У камеры нет предустановки %1: сначала запомните её.").arg(preset);
}

// "16", "Preset 16", "preset016": a name that only says the number.
bool SaysOnlyTheNumber(const QString& name, int preset) {
    // The second group holds the digits after leading zeros: "preset016" gives "16", which equals
    // preset 16 and counts as no real name. "Preset 16 gate" does not match at all, so it stays a
    // name.
    static const QRegularExpression word(QStringLiteral("^(preset\\s*)?0*([0-9]+)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = word.match(name.trimmed());
    return match.hasMatch() && match.captured(2).toInt() == preset;
}

}  // namespace

CameraPresetBook::CameraPresetBook(IpCameraControl& cameras, Profile& profile,
                                   PresetPictures pictures, QObject* parent)
    : PresetBook(parent), cameras_(cameras), pelcoNames_(profile), pictures_(std::move(pictures)) {
    // Relayed signal to signal with the camera number, so a listener hears of IP camera changes
    // and of Pelco renames through the same Changed.
    connect(&cameras, &IpCameraControl::CameraChanged, this, &PresetBook::Changed);
    connect(&cameras, &IpCameraControl::PresetPictured, this, &CameraPresetBook::KeepPicture);
}

// The answer to TakePicture. A failure from the camera is reported as it came; otherwise the text
// Keep returns decides. The camera may have left the list since the request, and then the answer
// is dropped without a word.
void CameraPresetBook::KeepPicture(int camera, const QString& token, const QByteArray& jpeg,
                                   const QString& failure) {
    const IpCamera* ip = IpCameraOf(camera);
    if (ip == nullptr) return;
    const QString refused = failure.isEmpty() ? pictures_.Keep(*ip, token, jpeg) : failure;
    if (!refused.isEmpty()) {
        emit Told(camera, tr("Снимок не получен, предустановка сохранена: %1").arg(refused));
        return;
    }
    emit Changed(camera);
}

// nullptr is what the other methods take to mean a Pelco number. The pointer leads into the
// control's own list, so look it up anew in each call instead of storing it.
const IpCamera* CameraPresetBook::IpCameraOf(int camera) const {
    const auto& listed = cameras_.Cameras();
    const auto found = std::ranges::find(listed, camera, &IpCamera::number);
    return found == listed.end() ? nullptr : &*found;
}

std::vector<PresetRow> CameraPresetBook::Rows(int camera) const {
    std::vector<PresetRow> rows;
    const IpCamera* ip = IpCameraOf(camera);
    if (ip == nullptr) {
        for (const auto& [number, name] : pelcoNames_.NamesOf(camera))
            rows.push_back({number, name, std::nullopt, {}});
        return rows;
    }
    const auto offer = cameras_.OfferOf(camera);
    // Without an offer the presets are unknown, so the list is empty even if names are kept;
    // TraitsOf explains this in its note.
    if (!offer) return rows;
    const auto& presets = offer->presets;
    // The operator's name wins over the camera's own; a token with no kept speed gives nullopt,
    // which the row shows as the camera's own speed.
    const auto rowOf = [&](std::optional<int> number, const onvif::PtzPreset& preset) {
        const auto renamed = ip->presetNames.find(preset.token);
        const auto speed = ip->presetSpeeds.find(preset.token);
        return PresetRow{
            number, renamed != ip->presetNames.end() ? renamed->second : preset.name,
            speed != ip->presetSpeeds.end() ? std::optional(speed->second) : std::nullopt,
            pictures_.PathOf(*ip, preset.token)};
    };
    // Remembers which presets got a number, so that the rest can follow without one. With three
    // presets where 1 maps to index 0 and 2 to index 2, the rows are 1, 2 and then index 1 with no
    // number.
    std::set<std::size_t> numbered;
    for (const auto& [number, index] : onvif::NumberedPresets(presets, ip->presetNumbers)) {
        rows.push_back(rowOf(number, presets[index]));
        numbered.insert(index);
    }
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (!numbered.contains(i)) rows.push_back(rowOf(std::nullopt, presets[i]));
    }
    return rows;
}

PresetCameraTraits CameraPresetBook::TraitsOf(int camera) const {
    const IpCamera* ip = IpCameraOf(camera);
    if (ip == nullptr) {
        return {false,
                tr("У камер Pelco нет скорости вызова предустановки."),
                false,
                tr("Камеры Pelco не дают снимков."),
                {}};
    }
    const auto offer = cameras_.OfferOf(camera);
    if (!offer)
        return {true, {}, true, {}, tr("Камера не подключена: её предустановки не прочитаны.")};
    QStringList unserved;
    for (const Action action : UnservedActions(offer->presets)) {
        const QString buttons = ButtonsOf(action);
        // If AutoScan1 and AutoScan3 are both unserved, their shared caption enters the note once.
        if (!unserved.contains(buttons)) unserved << buttons;
    }
    const QString note =
        unserved.isEmpty() ? QString()
                           : tr("Эта камера не выполняет кнопки %1: у неё нет таких предустановок.")
                                 .arg(unserved.join(QStringLiteral(", ")));
    return {true, {}, true, {}, note};
}

// Empty both when the camera has no offer and when no preset answers to the number. Callers must
// test for it before using the token as a key.
QString CameraPresetBook::TokenOf(const IpCamera& camera, int preset) const {
    const auto offer = cameras_.OfferOf(camera.number);
    if (!offer) return {};
    return onvif::PresetTokenOf(preset, offer->presets, camera.presetNumbers).value_or(QString());
}

QString CameraPresetBook::NameOf(int camera, int preset) const {
    for (const PresetRow& row : Rows(camera)) {
        // A row without a number never equals an int, so such presets are passed over.
        if (row.number != preset) continue;
        return SaysOnlyTheNumber(row.name, preset) ? QString() : row.name;
    }
    return {};
}

QString CameraPresetBook::Rename(int camera, int preset, const QString& name) {
    const IpCamera* ip = IpCameraOf(camera);
    if (ip == nullptr) {
        // The Pelco store takes any number without checking that the camera has such a preset, and
        // it has no signal, hence the Changed emitted here.
        pelcoNames_.Name(camera, preset, name);
        emit Changed(camera);
        return {};
    }
    const QString token = TokenOf(*ip, preset);
    if (token.isEmpty()) return NoSuchPreset(preset);
    cameras_.NamePreset(camera, token, name);
    return {};
}

QString CameraPresetBook::SetSpeed(int camera, int preset, std::optional<int> percent) {
    const IpCamera* ip = IpCameraOf(camera);
    if (ip == nullptr) return TraitsOf(camera).noSpeedReason;
    const QString token = TokenOf(*ip, preset);
    if (token.isEmpty()) return NoSuchPreset(preset);
    cameras_.SetPresetSpeed(camera, token, percent);
    return {};
}

void CameraPresetBook::Forget(int camera, int preset) {
    const IpCamera* ip = IpCameraOf(camera);
    if (ip == nullptr) {
        pelcoNames_.Name(camera, preset, {});
        emit Changed(camera);
        return;
    }
    // The token is found through the camera's current offer, so this has to run while the preset
    // is still listed there. Once it is gone, the kept name, speed and picture can no longer be
    // reached by number.
    const QString token = TokenOf(*ip, preset);
    if (token.isEmpty()) return;
    cameras_.NamePreset(camera, token, {});
    cameras_.SetPresetSpeed(camera, token, std::nullopt);
    pictures_.Forget(*ip, token);
}

QString CameraPresetBook::TakePicture(int camera, int preset) {
    const IpCamera* ip = IpCameraOf(camera);
    if (ip == nullptr) return TraitsOf(camera).noPictureReason;
    const QString token = TokenOf(*ip, preset);
    if (token.isEmpty()) return NoSuchPreset(preset);
    // An empty result means only that the request went out; the picture or its failure comes to
    // KeepPicture.
    cameras_.TakeSnapshot(camera, token);
    return {};
}
