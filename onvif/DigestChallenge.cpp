/*
 * Finds in a WWW-Authenticate header the first Digest challenge that can be answered.
 * ParseDigestChallenge asks ParamReader for a scheme name, then for parameters until one fails to
 * match, judges what it collected and goes on to the next scheme. The reader keeps one position in
 * the text; Scheme and Param put it back when they do not match, so the other can try the same
 * spot. A quoted string without its end makes the parse fail.
 */
#include "onvif/DigestChallenge.h"

#include <QList>
#include <algorithm>
#include <string_view>

namespace onvif {
namespace {

// Reads the challenge's auth-params: token=token or token="quoted \" string", separated by
// commas. A new scheme ("Basic realm=...") ends the list.
class ParamReader {
public:
    explicit ParamReader(const QByteArray& text) : text_(text) {}

    bool AtEnd() {
        SkipSeparators();
        return at_ >= text_.size();
    }

    // Reads the scheme name at the current position (a token not followed by '=').
    std::optional<QByteArray> Scheme() {
        SkipSeparators();
        const qsizetype start = at_;
        const QByteArray token = Token();
        // Looks past spaces without moving on: in 'realm = "x"' an '=' follows, so it is a
        // parameter, while in 'Digest realm="x"' an 'r' follows and Digest is the scheme.
        qsizetype look = at_;
        while (look < text_.size() && text_[look] == ' ') ++look;
        if (token.isEmpty() || (look < text_.size() && text_[look] == '=')) {
            at_ = start;
            return std::nullopt;
        }
        return token;
    }

    // Names come back in lower case, values as written. At 'Basic realm="x"' after a Digest list,
    // no '=' follows Basic, so the position returns to its start and Scheme can read it.
    std::optional<std::pair<QByteArray, QByteArray>> Param() {
        SkipSeparators();
        const qsizetype start = at_;
        QByteArray name = Token().toLower();
        SkipSpaces();
        if (name.isEmpty() || at_ >= text_.size() || text_[at_] != '=') {
            at_ = start;
            return std::nullopt;
        }
        ++at_;
        SkipSpaces();
        if (at_ < text_.size() && text_[at_] == '"') return std::pair{name, Quoted()};
        return std::pair{name, Token()};
    }

    bool Broken() const { return broken_; }

private:
    void SkipSpaces() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    // Commas between parameters and between challenges are skipped alike, so empty list items do
    // no harm.
    void SkipSeparators() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == ','))
            ++at_;
    }
    QByteArray Token() {
        const qsizetype start = at_;
        static constexpr std::string_view kSeparators = " \t,=\"";
        while (at_ < text_.size() && kSeparators.find(text_[at_]) == std::string_view::npos) ++at_;
        return text_.mid(start, at_ - start);
    }
    QByteArray Quoted() {
        QByteArray value;
        ++at_;  // opening quote
        while (at_ < text_.size() && text_[at_] != '"') {
            // The backslash is dropped and the next byte kept, even a quote, so \" does not end
            // the string. The length test stops a final backslash from leading past the end.
            if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
            value += text_[at_++];
        }
        if (at_ >= text_.size()) broken_ = true;  // no closing quote
        // After a missing quote this leaves at_ one past the size, so position tests must use < or
        // >=, not equality.
        ++at_;
        return value;
    }

    // A reference, not a copy: the text must outlive the reader.
    const QByteArray& text_;
    qsizetype at_ = 0;
    bool broken_ = false;
};

// An absent algorithm parameter arrives as an empty name and means MD5, the default in HTTP
// Digest.
std::optional<DigestAlgorithm> AlgorithmOf(const QByteArray& name) {
    const QByteArray upper = name.toUpper();
    if (upper.isEmpty() || upper == "MD5") return DigestAlgorithm::Md5;
    if (upper == "MD5-SESS") return DigestAlgorithm::Md5Sess;
    if (upper == "SHA-256") return DigestAlgorithm::Sha256;
    if (upper == "SHA-256-SESS") return DigestAlgorithm::Sha256Sess;
    return std::nullopt;
}

}  // namespace

bool DigestChallenge::OffersAuth() const {
    // An exact comparison is enough for parsed challenges, whose options are already trimmed and
    // in lower case.
    return std::find(qop.begin(), qop.end(), QByteArray("auth")) != qop.end();
}

std::optional<DigestChallenge> ParseDigestChallenge(const QByteArray& header) {
    ParamReader reader(header);
    // Each pass either consumes a scheme name or returns, so the loop ends.
    while (!reader.AtEnd()) {
        const auto scheme = reader.Scheme();
        if (!scheme) return std::nullopt;  // parameters without a scheme
        DigestChallenge challenge;
        QByteArray algorithm;
        bool hasNonce = false;
        while (const auto param = reader.Param()) {
            const auto& [name, value] = *param;
            if (name == "realm")
                challenge.realm = value;
            else if (name == "nonce") {
                challenge.nonce = value;
                hasNonce = true;
            } else if (name == "opaque")
                challenge.opaque = value;
            else if (name == "algorithm")
                algorithm = value;
            else if (name == "stale")
                challenge.stale = value.toLower() == "true";
            else if (name == "qop") {
                // One value may hold several options: "auth, auth-int" gives two entries, and
                // empty ones are dropped.
                for (const QByteArray& option : value.split(',')) {
                    if (const QByteArray trimmed = option.trimmed(); !trimmed.isEmpty())
                        challenge.qop.push_back(trimmed.toLower());
                }
            }
        }
        if (reader.Broken()) return std::nullopt;
        const auto known = AlgorithmOf(algorithm);
        if (scheme->toLower() == "digest" && hasNonce && known) {
            challenge.algorithm = *known;
            return challenge;
        }
        // Another scheme, or a Digest one we cannot answer: the next challenge may do.
    }
    return std::nullopt;
}

}  // namespace onvif
