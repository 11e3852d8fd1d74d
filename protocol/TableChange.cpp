/*
 * Works out the changed numbers and stops those cameras before the table is moved away.
 */
#include "protocol/TableChange.h"

#include <utility>

#include "protocol/CameraRouter.h"
#include "protocol/Dispatcher.h"

void ApplyCameraTable(Dispatcher& dispatcher, CameraRouter& routes, CameraTable table) {
    dispatcher.StopMoving(routes.NumbersChangedBy(table));
    routes.SetTable(std::move(table));
}
