// An arbitrary WWW-Authenticate header: the challenge reader never reads past it, and every
// challenge it accepts can be answered with a response of its algorithm's length.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "onvif/DigestAuthorization.h"
#include "onvif/DigestChallenge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray header(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto challenge = onvif::ParseDigestChallenge(header);
    if (!challenge) return 0;
    for (const auto& option : challenge->qop)
        FUZZ_CHECK(!option.isEmpty() && option == option.toLower());
    const onvif::DigestRequest request{"POST", "/onvif/device_service", 1, "0a4f113b"};
    const onvif::Credentials credentials("admin", "secret");
    const QByteArray response = onvif::DigestResponse(*challenge, credentials, request);
    const bool sha256 = challenge->algorithm == onvif::DigestAlgorithm::Sha256 ||
                        challenge->algorithm == onvif::DigestAlgorithm::Sha256Sess;
    FUZZ_CHECK(response.size() == (sha256 ? 64 : 32));
    const QByteArray authorization = onvif::DigestAuthorization(*challenge, credentials, request);
    FUZZ_CHECK(authorization.startsWith("Digest username=\"admin\""));
    FUZZ_CHECK(authorization.contains("response=\"" + response + '"'));
    // The password never travels; only a header that itself holds the word can bring it in.
    if (!header.contains("secret")) FUZZ_CHECK(!authorization.contains("secret"));
    return 0;
}
