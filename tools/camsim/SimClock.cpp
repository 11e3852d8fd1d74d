/*
 * Builds the shared clock on the first call and reuses it.
 */
#include "SimClock.h"

const SimClock& SteadyClock() {
    static const SteadySimClock clock;
    return clock;
}
