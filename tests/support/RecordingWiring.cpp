/*
 * Builds the wiring over recording links that all write into one log.
 */
#include "support/RecordingWiring.h"

RecordingWiring::RecordingWiring(const PlatformServices& platform, EventLog& log)
    : Wiring(
          platform, static_cast<ServedIpCameras*>(this),
          [&log](Records&, const PlatformServices&) { return RecordingSerial(log); },
          [&log](Records& records, const PlatformServices&) {
              // The session is held by reference, so each send logs the endpoint current then.
              return RecordingNet(log, records.session);
          },
          [&log](Records&, const PlatformServices&) { return RecordingLines(log); }) {}
