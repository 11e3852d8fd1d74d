#pragma once
// The program's dispatcher wired to recording links, a recording sleeper and one shared event
// log. Device 5 is selected; addresses 5, 7 and 64 have their own loopback endpoints, every
// other address maps to 127.0.0.1.
#include <cstdint>
#include <vector>

#include "support/RecordingWiring.h"

struct DispatchRig : RigFakes<FakeWindowSystem>, RecordingWiring {
    DispatchRig(int32_t flagCom, int32_t flagLan) : RecordingWiring(Services(), log) {
        settings.FlagCom = flagCom;
        settings.FlagLan = flagLan;
        map.entries.fill(LoopbackEndpoint(1));
        for (uint8_t address : {5, 7, 64}) map.entries[address] = LoopbackEndpoint(address);
        session.deviceAddress = 5;
        dispatcher.SelectEndpointOfDevice();
        LogSleepsTo(sleeper, log);
    }
};

inline PelcoFrame FrameOf(std::vector<uint8_t> bytes) {
    return PelcoFrame::FromBytes(bytes.data());
}
