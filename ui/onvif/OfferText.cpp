/*
 * Turns a camera's offer into Russian text for the operator, one labelled line for each ability.
 * OfferText builds the lines and joins them, taking yes/no, preset and list values from the local
 * helpers and the last line from MoveTimeoutText. Nothing here keeps state or changes the offer,
 * and an absent ability still gets its line.
 */
#include "ui/onvif/OfferText.h"

#include <QLocale>
#include <QStringList>

namespace {

QString HasText(bool has) { return has ? QStringLiteral("есть") : QStringLiteral("нет"); }

QString Seconds(std::chrono::milliseconds duration) {
    // Dividing by 1000.0 keeps the fraction: 1500 ms gives 1.5, with the default locale's decimal
    // separator.
    return QLocale().toString(duration.count() / 1000.0, 'g', 6);
}

QString PresetsText(const std::vector<onvif::PtzPreset>& presets) {
    if (presets.empty()) return QStringLiteral("нет");
    QStringList names;
    for (const onvif::PtzPreset& preset : presets)
        names.append(preset.name.isEmpty() ? preset.token : preset.name);
    // The names go in last, so a "%1" inside a preset name stays as it is.
    return QStringLiteral("%1 (%2)").arg(presets.size()).arg(names.join(QStringLiteral(", ")));
}

QString ListOrNone(const std::vector<QString>& items) {
    if (items.empty()) return QStringLiteral("нет");
    QStringList list(items.begin(), items.end());
    return list.join(QStringLiteral(", "));
}

}  // namespace

QString MoveTimeoutText(const onvif::CameraOffer& offer) {
    if (!offer.moveTimeout) return QStringLiteral("без самоостановки");
    return QStringLiteral("от %1 до %2 с (движение идёт %3 с)")
        .arg(Seconds(offer.moveTimeout->min), Seconds(offer.moveTimeout->max),
             Seconds(offer.usedTimeout));
}

QString OfferText(const onvif::CameraOffer& offer) {
    QStringList lines;
    lines << QStringLiteral("Поворот и наклон: %1").arg(HasText(offer.panTilt))
          << QStringLiteral("Трансфокатор: %1").arg(HasText(offer.zoom))
          << QStringLiteral("Фокус: %1").arg(HasText(offer.focus))
          << QStringLiteral("Предустановки: %1").arg(PresetsText(offer.presets))
          << QStringLiteral("Доп. команды: %1").arg(ListOrNone(offer.auxiliaryCommands))
          << QStringLiteral("Тайм-аут движения: %1").arg(MoveTimeoutText(offer));
    return lines.join(QLatin1Char('\n'));
}
