/*
 * Turns a camera's offer into six lines of plain text, one for each ability. OfferText joins the
 * lines and leaves the values to small helpers, with MoveTimeoutText also callable by itself.
 * Empty lists and absent abilities are written out as words, so each line is present whatever the
 * camera offers.
 */
#include "ui/onvif/OfferText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

QString HasText(bool has) {
    return has ? QCoreApplication::translate("OfferText", "есть")
               : QCoreApplication::translate("OfferText", "нет");
}

QString Seconds(std::chrono::milliseconds duration) {
    // Dividing by a floating number keeps the fractions, and the 'g' format drops trailing zeros:
    // 1500 ms gives 1.5 and 60000 ms gives 60, with the locale's decimal sign.
    return QLocale().toString(duration.count() / 1000.0, 'g', 6);
}

QString PresetsText(const std::vector<onvif::PtzPreset>& presets) {
    if (presets.empty()) return QCoreApplication::translate("OfferText", "нет");
    QStringList names;
    for (const onvif::PtzPreset& preset : presets)
        names.append(preset.name.isEmpty() ? preset.token : preset.name);
    return QStringLiteral("%1 (%2)").arg(presets.size()).arg(names.join(QStringLiteral(", ")));
}

QString ListOrNone(const std::vector<QString>& items) {
    if (items.empty()) return QCoreApplication::translate("OfferText", "нет");
    QStringList list(items.begin(), items.end());
    return list.join(QStringLiteral(", "));
}

}  // namespace

QString MoveTimeoutText(const onvif::CameraOffer& offer) {
    if (!offer.moveTimeout) return QCoreApplication::translate("OfferText", "без самоостановки");
    // A range of 1000 to 60000 ms with 5000 ms in use reads "от 1 до 60 с (движение идёт 5 с)".
    return QCoreApplication::translate("OfferText", "от %1 до %2 с (движение идёт %3 с)")
        .arg(Seconds(offer.moveTimeout->min), Seconds(offer.moveTimeout->max),
             Seconds(offer.usedTimeout));
}

QString OfferText(const onvif::CameraOffer& offer) {
    QStringList lines;
    lines << QCoreApplication::translate("OfferText", "Поворот и наклон: %1")
                 .arg(HasText(offer.panTilt))
          << QCoreApplication::translate("OfferText", "Трансфокатор: %1").arg(HasText(offer.zoom))
          << QCoreApplication::translate("OfferText", "Фокус: %1").arg(HasText(offer.focus))
          << QCoreApplication::translate("OfferText", "Предустановки: %1")
                 .arg(PresetsText(offer.presets))
          << QCoreApplication::translate("OfferText", "Доп. команды: %1")
                 .arg(ListOrNone(offer.auxiliaryCommands))
          << QCoreApplication::translate("OfferText", "Тайм-аут движения: %1")
                 .arg(MoveTimeoutText(offer));
    return lines.join(QLatin1Char('\n'));
}
