#pragma once
// The ONVIF camera's run: the HTTP server and the discovery responder on Qt's event loop, one
// line per request on stdout, until SIGINT or SIGTERM.
#include "OnvifOptions.h"

// Returns the exit status (ExitCode).
int RunOnvifSimulator(const OnvifOptions& options);
