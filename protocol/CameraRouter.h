#pragma once
// The routes of every device number: an IP camera's number goes to its ONVIF drive, a number of
// the camera table to the Pelco drive of its entry on its own line, any other number the
// configured way. Built by the wiring, over the IP cameras it has made first.
#include <map>
#include <memory>
#include <vector>

#include "model/CameraTable.h"
#include "protocol/CameraRoutes.h"

class ConfiguredLine;
class ConfiguredPelcoDrive;
class FrameLines;
class IpCameraDrives;
class LineTap;
class Sleeper;
class TablePelcoDrive;

class CameraRouter final : public CameraRoutes {
public:
    // onvif: the IP cameras (null: none); their numbers win over the table's.
    CameraRouter(ConfiguredLine& line, ConfiguredPelcoDrive& configured, FrameLines& lines,
                 LineTap& tap, Sleeper& sleeper, IpCameraDrives* onvif);
    ~CameraRouter() override;
    CameraRouter(const CameraRouter&) = delete;
    CameraRouter& operator=(const CameraRouter&) = delete;

    CameraRoute RouteOf(uint8_t number) override;
    int Observe(std::function<void()> changed) override;
    void Forget(int key) override;

    const CameraTable& Table() const { return table_; }
    // The numbers whose entry the new table adds, changes or takes off.
    std::vector<uint8_t> NumbersChangedBy(const CameraTable& table) const;
    // Takes the new table (the dispatcher stops what moves first: Dispatcher::ApplyTable), opens
    // its lines as they are used, closes those no entry names any more, and tells observers.
    void SetTable(CameraTable table);
    // Tells every observer that a route changed (an IP camera, a line's fault).
    void Changed();

private:
    class OnvifDrives;

    ConfiguredLine& line_;
    ConfiguredPelcoDrive& configured_;
    FrameLines& lines_;
    LineTap& tap_;
    Sleeper& sleeper_;
    std::unique_ptr<OnvifDrives> onvif_;
    CameraTable table_;
    std::map<int, std::unique_ptr<TablePelcoDrive>> tableDrives_;
    std::map<int, std::function<void()>> observers_;
    int nextKey_ = 1;
};
