/*
 * Passes each answer of an ONVIF discovery probe to the caller as a FoundCamera. Find connects the
 * new callbacks before it starts the probe, so they are in place for the first answer.
 */
#include "ipcam/network/DiscoveryFinder.h"

#include "ipcam/network/FoundCameras.h"

void DiscoveryFinder::Find(const QString& host, std::function<void(const FoundCamera&)> found,
                           std::function<void()> finished) {
    // Left connected, the previous search's callbacks would receive the new probe's answers too.
    QObject::disconnect(foundConnection_);
    QObject::disconnect(finishedConnection_);
    foundConnection_ =
        QObject::connect(&discovery_, &onvif::CameraDiscovery::Found,
                         [found = std::move(found)](const onvif::DiscoveredCamera& camera) {
                             found(FoundCameraOf(camera));
                         });
    finishedConnection_ = QObject::connect(&discovery_, &onvif::CameraDiscovery::Finished,
                                           [finished = std::move(finished)] { finished(); });
    onvif::ProbeSettings settings;
    settings.unicastHost = host.trimmed();
    discovery_.Probe(settings);
}
