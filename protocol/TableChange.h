#pragma once
// A new camera table goes into the routes only after every camera whose route it changes (added,
// edited, taken off) has been stopped, if it moves: its stop goes out the old way.
#include "model/CameraTable.h"

class Dispatcher;
class CameraRouter;

void ApplyCameraTable(Dispatcher& dispatcher, CameraRouter& routes, CameraTable table);
