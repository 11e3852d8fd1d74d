// The ProbeMatches reader over an arbitrary datagram, against the probe whose MessageID the
// seeds carry: matches come only for that probe, and each is usable and bounded.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "onvif/ProbeMatches.h"

namespace {

const QString kProbeId = QStringLiteral("urn:uuid:6ba7b810-9dad-11d1-80b4-00c04fd430c8");

bool Usable(const QString& item) {
    if (item.isEmpty()) return false;
    for (const QChar c : item) {
        if (c.isSpace()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray datagram(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto reply = onvif::ReadProbeMatches(datagram, kProbeId);
    if (!reply.Ok()) return 0;
    // The same datagram is no answer to any other probe.
    FUZZ_CHECK(!onvif::ReadProbeMatches(datagram, kProbeId + u'x').Ok());
    for (const auto& match : reply.Value()) {
        FUZZ_CHECK(!match.xaddrs.empty());
        FUZZ_CHECK(match.xaddrs.size() <= 64 && match.scopes.size() <= 64);
        for (const auto& xaddr : match.xaddrs) FUZZ_CHECK(Usable(xaddr));
        for (const auto& scope : match.scopes) FUZZ_CHECK(Usable(scope));
        for (const auto& type : match.types) FUZZ_CHECK(!type.name.isEmpty());
    }
    return 0;
}
