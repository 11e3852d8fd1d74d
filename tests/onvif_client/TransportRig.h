#pragma once
// The transport under test with its waits fired by hand and every answer recorded by request.
#include <QCoreApplication>
#include <map>
#include <memory>
#include <vector>

#include "EventLoopWait.h"
#include "onvif/net/HttpSoapTransport.h"
#include "ui/support/ManualTimer.h"

struct TransportRig {
    using RequestId = onvif::SoapTransport::RequestId;

    TransportRig()
        : transport(std::make_unique<onvif::HttpSoapTransport>([this] { return Timer(); })) {}

    // A PTZ request as the session sends one.
    static onvif::SoapRequest StopRequest() {
        return {QStringLiteral("http://www.onvif.org/ver20/ptz/wsdl/Stop"),
                "<s:Envelope><s:Body><Stop/></s:Body></s:Envelope>"};
    }

    RequestId Post(const QUrl& url, onvif::PostOptions options = {}) {
        return Record(transport->Post(url, StopRequest(), options, Recorder()));
    }
    // A GET of a file (a snapshot), counted among the posts.
    RequestId Fetch(const QUrl& url, onvif::FetchOptions options = {}) {
        return Record(transport->Fetch(url, options, Recorder()));
    }
    onvif::SoapTransport::Answered Recorder() {
        return [this, n = posted](const onvif::TransportAnswer& a) { answers[n].push_back(a); };
    }
    RequestId Record(RequestId id) {
        ids.push_back(id);
        ++posted;
        return id;
    }

    // The n-th post's answers (from 0).
    const std::vector<onvif::TransportAnswer>& AnswersOf(int n) { return answers[n]; }
    bool AwaitAnswer(int n) {
        return RunEventsUntil([&] { return !answers[n].empty(); });
    }
    // Its one answer, once it came.
    const onvif::TransportAnswer& Answer(int n) { return answers[n].at(0); }

    std::unique_ptr<OneShotTimer> Timer() {
        auto timer = std::make_unique<ManualTimer>();
        timers.push_back(timer.get());
        return timer;
    }

    std::vector<ManualTimer*> timers;  // in the order of the posts; valid while a post is open
    std::unique_ptr<onvif::HttpSoapTransport> transport;
    std::vector<RequestId> ids;
    std::map<int, std::vector<onvif::TransportAnswer>> answers;
    int posted = 0;
};
