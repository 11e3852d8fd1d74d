/*
 * Reads duration text with one cursor that moves forward from 'P': ReadPart takes a number and its
 * designator, and ParseXsDuration finds the designator in an ordered table and adds up
 * milliseconds in floating point, rounded once at the end. FormatXsDuration goes the other way in
 * integers, and ClampMoveTimeout fits a timeout into a range.
 */
#include "onvif/XsDuration.h"

#include <algorithm>
#include <limits>

namespace onvif {
namespace {

using std::chrono::milliseconds;

// Half the range leaves room for the rounding and the cast back: where long double is no wider
// than double, the full maximum would round up to a value the integer cannot hold.
constexpr long double kMaxMilliseconds =
    static_cast<long double>(std::numeric_limits<milliseconds::rep>::max()) / 2;

// One "<number><designator>" part: digits, and a fraction only where the designator allows it.
struct Part {
    long double value = 0;
    QChar designator;
};

// Moves `at` past the part on success; after nullopt its position means nothing, so the caller
// must give up. Which designator is allowed is the caller's check.
std::optional<Part> ReadPart(QStringView text, qsizetype& at, bool fractionAllowed) {
    const qsizetype start = at;
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128) ++at;
    const qsizetype integerEnd = at;
    if (fractionAllowed && at < text.size() && text[at] == u'.') {
        ++at;
        while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128) ++at;
        if (at == integerEnd + 1) return std::nullopt;  // "5.S"
    }
    if (integerEnd == start || at >= text.size()) return std::nullopt;
    bool ok = false;
    const double value = text.mid(start, at - start).toDouble(&ok);
    if (!ok) return std::nullopt;
    return Part{static_cast<long double>(value), text[at++]};
}

}  // namespace

std::optional<milliseconds> ParseXsDuration(QStringView text) {
    text = text.trimmed();
    qsizetype at = 0;
    if (at < text.size() && text[at] == u'-') return std::nullopt;
    if (at >= text.size() || text[at++] != u'P') return std::nullopt;
    // The designators in their order; the date ones before 'T', the time ones after.
    static constexpr char16_t kDate[] = u"YMD";
    static constexpr char16_t kTime[] = u"HMS";
    static constexpr long double kDateMs[] = {365.0L * 86400000, 30.0L * 86400000, 86400000};
    static constexpr long double kTimeMs[] = {3600000, 60000, 1000};
    long double total = 0;
    bool anyPart = false;
    // The first designator still allowed. It only moves forward, so "P1D1Y" is refused: D leaves
    // it at 3 and Y finds nothing.
    int next = 0;
    while (at < text.size() && text[at] != u'T') {
        const auto part = ReadPart(text, at, false);
        if (!part) return std::nullopt;
        while (next < 3 && kDate[next] != part->designator) ++next;
        if (next == 3) return std::nullopt;
        total += part->value * kDateMs[next++];
        anyPart = true;
    }
    if (at < text.size()) {
        ++at;  // 'T' must be followed by at least one time part
        if (at >= text.size()) return std::nullopt;
        // Starting over in the time table makes M after 'T' a minute, not 30 days.
        next = 0;
        while (at < text.size()) {
            const auto partStart = at;
            auto part = ReadPart(text, at, true);
            if (!part) return std::nullopt;
            while (next < 3 && kTime[next] != part->designator) ++next;
            if (next == 3) return std::nullopt;
            // Only seconds may have a fraction.
            if (next != 2 && text.mid(partStart, at - partStart).contains(u'.'))
                return std::nullopt;
            total += part->value * kTimeMs[next++];
            anyPart = true;
        }
    }
    if (!anyPart) return std::nullopt;
    total = std::min(total, kMaxMilliseconds);
    // Adding a half before the cast rounds to the nearest: 1.6 ms becomes 2, not 1.
    return milliseconds{static_cast<milliseconds::rep>(total + 0.5L)};
}

QString FormatXsDuration(milliseconds duration) {
    const auto ms = std::max<milliseconds::rep>(duration.count(), 0);
    QString text = QStringLiteral("PT%1").arg(ms / 1000);
    if (const auto fraction = ms % 1000; fraction != 0) {
        // Padding keeps the place value: 1050 ms gives "050", then "05", so "PT1.05S" and not
        // "PT1.5S".
        QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QChar(u'0'));
        while (digits.endsWith(u'0')) digits.chop(1);
        text += u'.' + digits;
    }
    return text + u'S';
}

milliseconds ClampMoveTimeout(milliseconds wanted, const std::optional<TimeoutRange>& range) {
    // std::clamp is undefined for a max below min, so an inverted range counts as none.
    if (!range || range->max < range->min) return wanted;
    return std::clamp(wanted, range->min, range->max);
}

}  // namespace onvif
