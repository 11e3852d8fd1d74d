// The entry of the network module: the program's HTTP transport and WS-Discovery search.
#include <QtGlobal>

#include "ipcam/NetworkModule.h"
#include "ipcam/network/DiscoveryFinder.h"
#include "onvif/net/HttpSoapTransport.h"

namespace {

class ProgramNetworkParts final : public NetworkParts {
public:
    std::unique_ptr<onvif::SoapTransport> MakeTransport(TimerFactory timers) override {
        return std::make_unique<onvif::HttpSoapTransport>(std::move(timers));
    }
    std::unique_ptr<CameraFinder> MakeFinder(TimerFactory timers) override {
        return std::make_unique<DiscoveryFinder>(std::move(timers));
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT NetworkParts* DraventNetworkParts() {
    static ProgramNetworkParts parts;
    return &parts;
}
