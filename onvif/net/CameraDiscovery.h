#pragma once
// Finds ONVIF cameras: sends the WS-Discovery probe to 239.255.255.250:3702 on every IPv4
// interface that is up and can multicast, and to one typed host when given, then listens for
// the matches to that probe for a while. Each camera is told once (by its endpoint), with the
// address its answer came from. Lives on the thread that calls it.
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

#include "onvif/ProbeMatches.h"
#include "platform/TimerFactory.h"

namespace onvif {

struct DiscoveredCamera {
    ProbeMatch match;
    QHostAddress sender;
};

struct ProbeSettings {
    std::chrono::milliseconds listen{3000};
    bool multicast = true;
    // An IPv4 address or a host name, probed directly; empty: none.
    QString unicastHost;
    quint16 port = 3702;
};

class CameraDiscovery : public QObject {
    Q_OBJECT

public:
    explicit CameraDiscovery(TimerFactory timers, QObject* parent = nullptr);
    ~CameraDiscovery() override;

    // Starts a probe (a running one is dropped). False when no socket could be had: nothing
    // was sent and Finished follows at once. Probes that could not be sent are left out.
    bool Probe(const ProbeSettings& settings);
    // Ends the listening early; Finished follows.
    void Stop();
    bool Running() const;
    // The interfaces the last probe went out on (for the log).
    QStringList ProbedInterfaces() const;

signals:
    void Found(const onvif::DiscoveredCamera& camera);
    void Finished();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace onvif
