/*
 * Puts off loading the network module until a camera sends its first request or a search begins.
 * The deferred transport and finder stand in until then, and each makes its real counterpart
 * through Parts and passes calls on to it. Parts tries to load the module once, and they all share
 * the result. If it cannot be had, requests are answered as unreachable and a search ends with
 * nothing found. The deferred objects refer to the network, which must outlive them.
 */
#include "ipcam/LoadedNetwork.h"

#include <QTimer>
#include <utility>

#include "ipcam/ProgramModule.h"
#include "onvif/client/DetailWords.h"
#include "onvif/client/LaterAnswers.h"

// A camera's transport until its first request: the credentials and the pin are kept and handed
// on once the module's transport exists.
class LoadedNetwork::DeferredTransport final : public onvif::SoapTransport {
public:
    explicit DeferredTransport(LoadedNetwork& network) : network_(network) {}

    void SetCredentials(const onvif::Credentials& credentials) override {
        credentials_ = credentials;
        if (real_) real_->SetCredentials(credentials);
    }
    void SetPinnedFingerprint(const QByteArray& fingerprint) override {
        pinned_ = fingerprint;
        if (real_) real_->SetPinnedFingerprint(fingerprint);
    }
    RequestId Post(const QUrl& url, const onvif::SoapRequest& request,
                   const onvif::PostOptions& options, Answered answered) override {
        if (onvif::SoapTransport* real = Real())
            return real->Post(url, request, options, std::move(answered));
        return Refuse(std::move(answered));
    }
    RequestId Fetch(const QUrl& url, const onvif::FetchOptions& options,
                    Answered answered) override {
        if (onvif::SoapTransport* real = Real())
            return real->Fetch(url, options, std::move(answered));
        return Refuse(std::move(answered));
    }
    void Cancel(RequestId id) override {
        // Ids from the two sources cannot mix: Parts gives the same result each time, so a
        // transport that has refused once never gets a real one afterwards.
        if (real_) return real_->Cancel(id);
        refusals_.Cancel(id);
    }

private:
    onvif::SoapTransport* Real() {
        if (!real_) {
            if (NetworkParts* parts = network_.Parts()) {
                real_ = parts->MakeTransport(network_.timers_);
                // Hands on what was kept before the first request goes out, so that it already has
                // the login and the pin.
                real_->SetCredentials(credentials_);
                real_->SetPinnedFingerprint(pinned_);
            }
        }
        return real_.get();
    }

    // Without the module every request is unreachable, told later as a transport tells.
    RequestId Refuse(Answered answered) {
        onvif::TransportAnswer answer;
        answer.error = onvif::TransportError::Unreachable;
        answer.detail = QString::fromLatin1(onvif::words::kNoNetworkModule).arg(network_.Trouble());
        // The first refusal gets id 1. As the answer comes later, the caller has the id in time to
        // cancel it.
        refusals_.Tell(++lastId_, std::move(answered), std::move(answer));
        return lastId_;
    }

    LoadedNetwork& network_;
    onvif::Credentials credentials_;
    QByteArray pinned_;
    std::unique_ptr<onvif::SoapTransport> real_;
    RequestId lastId_ = 0;
    onvif::LaterAnswers refusals_;
};

// The search until its first Find.
class LoadedNetwork::DeferredFinder final : public CameraFinder {
public:
    explicit DeferredFinder(LoadedNetwork& network) : network_(network) {}

    void Find(const QString& host, std::function<void(const FoundCamera&)> found,
              std::function<void()> finished) override {
        if (!real_) {
            if (NetworkParts* parts = network_.Parts()) real_ = parts->MakeFinder(network_.timers_);
        }
        if (real_) return real_->Find(host, std::move(found), std::move(finished));
        // Ended at once, as a search with no socket ends: later, never inside Find.
        QTimer::singleShot(0, &teller_, std::move(finished));
    }

private:
    LoadedNetwork& network_;
    std::unique_ptr<CameraFinder> real_;
    // Context of the timer: if the finder is destroyed first, a finish still waiting is dropped.
    QObject teller_;
};

LoadedNetwork::LoadedNetwork(QStringList candidates, TimerFactory timers)
    : candidates_(std::move(candidates)),
      timers_(std::move(timers)),
      finder_(std::make_unique<DeferredFinder>(*this)) {}

LoadedNetwork::~LoadedNetwork() = default;

std::unique_ptr<onvif::SoapTransport> LoadedNetwork::MakeTransport() {
    return std::make_unique<DeferredTransport>(*this);
}

CameraFinder& LoadedNetwork::Finder() { return *finder_; }

NetworkParts* LoadedNetwork::Parts() {
    if (!tried_) {
        // Set before loading, so a failed attempt is not repeated with each request; trouble_
        // keeps the reason for the refusals.
        tried_ = true;
        // The cast cannot be checked: the module's entry must have exactly the type
        // NetworkModuleEntry.
        const auto entry = reinterpret_cast<NetworkModuleEntry>(
            LoadModuleEntry(candidates_, kNetworkModuleEntry, trouble_));
        if (entry != nullptr) parts_ = entry();
    }
    return parts_;
}
