// The IP cameras' network parts are a module the program loads at a camera's first request or
// the first search: making the transports and the search loads nothing (neither the module nor
// Qt Network), the first request loads the module beside the program (here, a copy beside this
// test) and goes out through its transport; a module that cannot be loaded refuses each request
// later, with the reason, and a search ends at once. This program does not link Qt Network.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <optional>

#include "KeptTimers.h"
#include "ipcam/LoadedNetwork.h"
#include "ipcam/ProgramModule.h"
#include "onvif/client/DetailWords.h"

namespace {

bool InProcess(const QString& path) {
    void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle);  // drops the reference this look took
    return true;
}

QString ModuleBesideTest() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/dravent-network.so");
}

onvif::SoapRequest AnyRequest() {
    onvif::SoapRequest request;
    request.action = QStringLiteral("http://www.onvif.org/ver10/device/wsdl/GetSystemDateAndTime");
    request.envelope = QByteArrayLiteral("<Envelope/>");
    return request;
}

// Runs the event loop until `done` holds, for at most ten seconds of waiting for a loopback
// answer (a bound that only stops a broken test from hanging).
template <class Done>
void RunUntil(Done done) {
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(10000);
    while (!done() && bound.isActive()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

TEST(LazyNetwork, TheFirstRequestLoadsTheModuleAndGoesOutThroughIt) {
    KeptTimers timers;
    LoadedNetwork network(ProgramModuleCandidates(QStringLiteral("dravent-network")),
                          timers.Factory());
    const auto transport = network.MakeTransport();
    transport->SetCredentials({QStringLiteral("admin"), QStringLiteral("secret")});
    transport->SetPinnedFingerprint({});
    network.Finder();
    EXPECT_FALSE(InProcess(ModuleBesideTest()));
    EXPECT_FALSE(InProcess(QStringLiteral("libQt6Network.so.6")));

    std::optional<onvif::TransportAnswer> answer;
    // Port 1 of loopback, where nothing listens.
    const QUrl url(QStringLiteral("http://127.0.0.1:1/onvif/device_service"));
    transport->Post(url, AnyRequest(), {},
                    [&](const onvif::TransportAnswer& told) { answer = told; });
    EXPECT_TRUE(InProcess(ModuleBesideTest()));
    EXPECT_TRUE(InProcess(QStringLiteral("libQt6Network.so.6")));
    EXPECT_TRUE(network.Trouble().isEmpty());
    RunUntil([&] { return answer.has_value(); });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->error, onvif::TransportError::Unreachable);
    EXPECT_EQ(answer->detail, QLatin1String(onvif::words::kConnectionRefused));
}

TEST(LazyNetwork, WithoutTheModuleEveryRequestIsRefusedLaterWithTheReason) {
    KeptTimers timers;
    LoadedNetwork network({QStringLiteral("/nonexistent/dravent-network")}, timers.Factory());
    const auto transport = network.MakeTransport();
    std::vector<onvif::TransportAnswer> answers;
    const auto keep = [&](const onvif::TransportAnswer& told) { answers.push_back(told); };
    const QUrl url(QStringLiteral("http://127.0.0.1:1/onvif/device_service"));

    transport->Post(url, AnyRequest(), {}, keep);
    const auto cancelled = transport->Fetch(url, {}, keep);
    transport->Fetch(url, {}, keep);
    transport->Cancel(cancelled);
    EXPECT_TRUE(answers.empty()) << "told inside the call";
    EXPECT_FALSE(network.Trouble().isEmpty());
    EXPECT_FALSE(InProcess(QStringLiteral("libQt6Network.so.6")));

    RunUntil([&] { return answers.size() >= 2; });
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.size(), 2u) << "the cancelled fetch was told too";
    const QString expected =
        QString::fromLatin1(onvif::words::kNoNetworkModule).arg(network.Trouble());
    for (const onvif::TransportAnswer& answer : answers) {
        EXPECT_EQ(answer.error, onvif::TransportError::Unreachable);
        EXPECT_EQ(answer.detail, expected);
    }
    EXPECT_TRUE(expected.contains(QStringLiteral("/nonexistent/dravent-network")))
        << expected.toStdString();

    int found = 0;
    bool finished = false;
    network.Finder().Find(
        {}, [&](const FoundCamera&) { ++found; }, [&] { finished = true; });
    EXPECT_FALSE(finished) << "ended inside Find";
    RunUntil([&] { return finished; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(found, 0);
}

TEST(LazyNetwork, ARefusalOfAGoneTransportIsNeverTold) {
    KeptTimers timers;
    LoadedNetwork network({QStringLiteral("/nonexistent/dravent-network")}, timers.Factory());
    bool told = false;
    {
        const auto transport = network.MakeTransport();
        transport->Post(QUrl(QStringLiteral("http://127.0.0.1:1/")), AnyRequest(), {},
                        [&](const onvif::TransportAnswer&) { told = true; });
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(told);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
