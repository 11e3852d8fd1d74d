#pragma once
// Key=value pairs in one profile value: each part percent-encoded, joined by '&'
// ("tok%201=7&Home=1"), so any token or name fits.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <map>
#include <optional>

#include "ipcam/IpCamera.h"

inline QString Encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

inline QString Decoded(const QString& text) { return QUrl::fromPercentEncoding(text.toLatin1()); }

template <class Value, class ToText>
QString PairsText(const std::map<QString, Value>& pairs, ToText toText) {
    QStringList texts;
    for (const auto& [key, value] : pairs) texts << Encoded(key) + '=' + toText(value);
    return texts.join('&');
}

// The pairs whose value `fromText` reads (nullopt: left out); keys decoded.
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

// A preset's name in a pair: encoded; read back at most kPresetNameLength, empty left out.
inline QString PresetNameText(const QString& name) { return Encoded(name); }

inline std::optional<QString> PresetNameOfText(const QString& text) {
    const QString name = Decoded(text).left(kPresetNameLength);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

// A whole number in [low, high].
inline auto NumberIn(int low, int high) {
    return [low, high](const QString& text) -> std::optional<int> {
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        if (!isNumber || number < low || number > high) return std::nullopt;
        return number;
    };
}

inline QString NumberText(int number) { return QString::number(number); }
