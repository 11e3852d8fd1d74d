/*
 * Builds the simulated camera from the options and runs it until a signal ends the event loop. The
 * objects are locals of one function, and their order matters: the service keeps a reference to
 * the camera, and discovery needs the port the HTTP server really got. A step that fails prints
 * its reason to stderr and returns before the loop starts.
 */
#include "OnvifSimulator.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "DiscoveryResponder.h"
#include "OnvifHttpServer.h"
#include "OnvifService.h"
#include "Options.h"
#include "PresetSeeds.h"
#include "SignalPipe.h"

namespace {

void PrintLine(const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); }

int Fail(const QString& message) {
    std::fprintf(stderr, "dravent-camsim: %s\n", message.toLocal8Bit().constData());
    return kExitFailure;
}

}  // namespace

int RunOnvifSimulator(const OnvifOptions& options) {
    // QCoreApplication keeps references to argc and argv, so both must be locals that outlive it.
    int argc = 1;
    char name[] = "dravent-camsim";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    auto signalPipe = SignalPipe::Open();
    if (!signalPipe.Ok()) return Fail(QString::fromStdString(signalPipe.Error().Text()));
    QSocketNotifier notifier(signalPipe->ReadFd(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        for (char signal : signalPipe->Take()) {
            // SIGUSR1 is taken from the pipe and ignored; any other signal quits the loop, which
            // then returns 0.
            if (signal != SIGUSR1) app.quit();
        }
    });

    OnvifCamera camera(SteadyClock());
    SeedPresets(camera, options.presets);
    const ServiceConfig serviceConfig{options.user,      options.password, options.rejectStop,
                                      options.noTimeout, options.snapshot, options.ignoreFirstStop};
    OnvifService service(serviceConfig, options.clockOffsetSeconds, camera,
                         [] { return QDateTime::currentDateTimeUtc(); });
    HttpServerConfig httpConfig{options.slowMs, std::nullopt};
    // Digest uses the same user and password as the SOAP token; without the option the field stays
    // empty.
    if (options.httpDigest)
        httpConfig.httpDigest = onvif::Credentials(options.user, options.password);
    OnvifHttpServer server(service, httpConfig, &PrintLine);
    const QHostAddress bind(options.bindAddress);
    QString error;
    if (!server.Listen(bind, options.port, &error))
        return Fail(QStringLiteral("onvif port %1: %2").arg(options.port).arg(error));
    PrintLine(QStringLiteral("onvif: http://%1:%2/onvif/device_service")
                  .arg(options.bindAddress)
                  .arg(server.Port()));

    // Built after Listen because with port 0 only server.Port() knows the number the system
    // picked. With a discovery port of 0 the object exists but is never started.
    DiscoveryResponder discovery({options.discoveryPort, options.name, bind, server.Port()},
                                 &PrintLine);
    if (options.discoveryPort != 0 && !discovery.Start(&error))
        return Fail(QStringLiteral("discovery port %1: %2").arg(options.discoveryPort).arg(error));
    // Output to a pipe or file is buffered, so without this a waiting script would not see the
    // address while the loop runs.
    std::fflush(stdout);
    return app.exec() == 0 ? kExitOk : kExitFailure;
}
