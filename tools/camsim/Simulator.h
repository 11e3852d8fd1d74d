#pragma once
// The simulator's run: opens what the options name, prints a line per frame on stdout,
// answers with the configured replies and ends by --count, --timeout or a signal.
#include "Options.h"

// Returns the exit status (ExitCode).
int RunSimulator(const Options& options);
