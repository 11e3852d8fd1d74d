/*
 * Stands in for the network in tests of the session. Post and Fetch only append to posts and hand
 * back an id; a request is answered later, by hand through Answer or by Pump, which looks scripted
 * answers up by operation name. An answered or cancelled request is marked and stays in posts, so
 * an index keeps meaning the same request and tests can read the whole history. ManualTimers does
 * the like for timers: it hands them out and keeps a share of each.
 */
#include "FakeTransport.h"

#include <gtest/gtest.h>

#include "onvif/OnvifNamespaces.h"

namespace onvif_test {

QString PostedRequest::Operation() const {
    return fetch ? QStringLiteral("GET") : request.action.section(u'/', -1);
}

onvif::SoapBody PostedRequest::Envelope() const {
    // An envelope that can't be read fails the test but still returns an empty body, so the
    // callers below must cope with null content and a null header.
    const auto body = onvif::ReadSoapBody(request.envelope);
    EXPECT_TRUE(body.Ok()) << request.envelope.toStdString();
    return body.Ok() ? body.Value() : onvif::SoapBody{};
}

QString PostedRequest::BodyText(const QString& ns, QStringView name) const {
    const auto envelope = Envelope();
    const auto* element = envelope.content ? envelope.content->Find(ns, name) : nullptr;
    // The body's content element may itself be the one asked for, so it is tried when Find gives
    // nothing.
    if (!element && envelope.content && envelope.content->Is(ns, name)) element = envelope.content;
    return element ? element->Text() : QStringLiteral("<absent>");
}

QString PostedRequest::BodyAttribute(const QString& ns, QStringView name,
                                     QStringView attribute) const {
    const auto envelope = Envelope();
    const auto* element = envelope.content ? envelope.content->Find(ns, name) : nullptr;
    if (!element) return QStringLiteral("<absent>");
    // A missing attribute and a missing element both read "<absent>", which keeps them apart from
    // an attribute that is there but empty.
    return element->Attribute(attribute).value_or(QStringLiteral("<absent>"));
}

QString PostedRequest::TokenCreated() const {
    const auto envelope = Envelope();
    if (!envelope.header) return {};
    const auto* created = envelope.header->Find(onvif::ns::kSecurityUtility, u"Created");
    return created ? created->Text() : QString();
}

void FakeTransport::SetCredentials(const onvif::Credentials& given) {
    credentials = given;
    // Tells credentials given but empty from SetCredentials never having been called.
    credentialsSet = true;
}

void FakeTransport::SetPinnedFingerprint(const QByteArray&) {}

onvif::SoapTransport::RequestId FakeTransport::Post(const QUrl& url,
                                                    const onvif::SoapRequest& request,
                                                    const onvif::PostOptions& options,
                                                    Answered answered) {
    // The callback is only stored, so the caller holds the id before any answer can reach it.
    // Posts and fetches draw on one counter: the first request has index 0 and id 1.
    posts.push_back({url, request, options, std::move(answered), nextId_, false, false});
    return nextId_++;
}

onvif::SoapTransport::RequestId FakeTransport::Fetch(const QUrl& url,
                                                     const onvif::FetchOptions& options,
                                                     Answered answered) {
    // The SOAP request stays empty here, which is why Operation looks at the fetch flag before the
    // action.
    posts.push_back({url, {}, {}, std::move(answered), nextId_, false, false, true, options});
    return nextId_++;
}

void FakeTransport::Cancel(RequestId id) {
    for (auto& post : posts) {
        // Marking is enough: Awaited() turns false, so Pump passes the request over and its
        // callback is not run. An unknown id changes nothing.
        if (post.id == id) post.cancelled = true;
    }
}

void FakeTransport::Script(const QString& operation, const onvif::TransportAnswer& answer) {
    scripted_[operation] = answer;
}

void FakeTransport::ScriptOnce(const QString& operation, const onvif::TransportAnswer& answer) {
    // Answers queue up: two calls for one operation serve its next two requests in that order.
    scriptedOnce_[operation].push_back(answer);
}

void FakeTransport::Pump() {
    for (bool answeredOne = true; answeredOne;) {
        answeredOne = false;
        // The scan starts again from the oldest request after each answer, since the callback may
        // have posted or cancelled others. It ends when a full pass answers nothing, so a callback
        // that posts the same operation again under a standing answer would keep it going for
        // ever.
        for (std::size_t i = 0; i < posts.size() && !answeredOne; ++i) {
            if (!posts[i].Awaited()) continue;
            const QString operation = posts[i].Operation();
            auto& once = scriptedOnce_[operation];
            if (!once.empty()) {
                // Copied and taken off the queue before the callback runs, because the callback
                // may script or pump more.
                const auto answer = once.front();
                once.pop_front();
                Answer(i, answer);
                answeredOne = true;
            } else if (const auto all = scripted_.find(operation); all != scripted_.end()) {
                Answer(i, all->second);
                answeredOne = true;
            }
        }
    }
}

void FakeTransport::Answer(std::size_t index, const onvif::TransportAnswer& answer) {
    ASSERT_LT(index, posts.size());
    ASSERT_TRUE(posts[index].Awaited()) << posts[index].Operation().toStdString();
    // Set before the callback runs, so that a Pump or Awaited from inside it doesn't take this
    // request for an open one.
    posts[index].done = true;
    // The callback may post: posts grows and moves while it runs.
    const Answered answered = posts[index].answered;
    answered(answer);
}

std::vector<std::size_t> FakeTransport::Awaited() const {
    std::vector<std::size_t> awaited;
    for (std::size_t i = 0; i < posts.size(); ++i) {
        if (posts[i].Awaited()) awaited.push_back(i);
    }
    return awaited;
}

std::vector<QString> FakeTransport::Operations(std::size_t from) const {
    std::vector<QString> operations;
    for (std::size_t i = from; i < posts.size(); ++i) operations.push_back(posts[i].Operation());
    return operations;
}

// The reference points into posts, so a later Post or Fetch may leave it dangling; read what is
// needed first.
const PostedRequest& FakeTransport::Last(const QString& operation) const {
    for (auto post = posts.rbegin(); post != posts.rend(); ++post) {
        if (post->Operation() == operation) return *post;
    }
    ADD_FAILURE() << "no " << operation.toStdString() << " was posted";
    static const PostedRequest none;
    return none;
}

onvif::TransportAnswer Http(const QByteArray& body, int status) {
    // Any status goes with TransportError::None, an HTTP 500 too: a test that wants a transport
    // error beside a status must build the answer itself.
    return {onvif::TransportError::None, status, body, {}, {}};
}

onvif::TransportAnswer Failure(onvif::TransportError error, const QString& detail) {
    return {error, 0, {}, detail, {}};
}

TimerFactory ManualTimers::Factory() {
    return [this] {
        // Shared between this list and the wrapper handed out, so the test can still reach a timer
        // its owner has let go. The factory holds this, so ManualTimers must outlive its use.
        timers_.push_back(std::make_shared<ManualTimer>());
        return std::make_unique<SharedTimer>(timers_.back());
    };
}

ManualTimer& ManualTimers::OnlyRunning() {
    ManualTimer* running = nullptr;
    int count = 0;
    for (const auto& timer : timers_) {
        if (timer->Running()) {
            running = timer.get();
            ++count;
        }
    }
    EXPECT_EQ(count, 1) << "timers running";
    // Returned when nothing runs, so the caller gets a valid reference after the failure. When
    // several run, it gets the one made last.
    static ManualTimer none;
    return running ? *running : none;
}

bool ManualTimers::AnyRunning() const {
    for (const auto& timer : timers_) {
        if (timer->Running()) return true;
    }
    return false;
}

}  // namespace onvif_test
