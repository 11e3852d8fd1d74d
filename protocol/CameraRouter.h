#pragma once
// The routes of every device number: an IP camera's number goes to its ONVIF drive, a number of
// the camera table to the Pelco drive of its entry on its own line, any other number the
// configured way. Built by the wiring, over the IP cameras it has made first.
#include <map>
#include <memory>
#include <vector>

#include "model/CameraTable.h"
#include "platform/TimerFactory.h"
#include "protocol/CameraRoutes.h"

class ConfiguredLine;
class ConfiguredPelcoDrive;
class FrameLines;
class IpCameraDrives;
class LineTap;
class Sleeper;
class TablePelcoDrive;
namespace visca {
class Ports;
class TableViscaDrive;
}  // namespace visca

class FrameLine;
struct PelcoFrame;

class CameraRouter final : public CameraRoutes {
public:
    // onvif: the IP cameras (null: none), whose numbers win over the table's; timers: the table
    // cameras' waits (renewals, the look after a stop); none: no renewal.
    CameraRouter(ConfiguredLine& line, ConfiguredPelcoDrive& configured, FrameLines& lines,
                 LineTap& tap, Sleeper& sleeper, IpCameraDrives* onvif, TimerFactory timers = {});
    ~CameraRouter() override;
    CameraRouter(const CameraRouter&) = delete;
    CameraRouter& operator=(const CameraRouter&) = delete;

    CameraRoute RouteOf(uint8_t number) override;
    int Observe(std::function<void()> changed) override;
    void Forget(int key) override;

    // The links of the table's VISCA cameras and the waits of their sessions (null: none; the
    // VISCA entries then drive nothing). Their drives are made again.
    void ServeVisca(visca::Ports* ports, TimerFactory timers);
    // The operator selected this camera: a VISCA camera is asked once whether it answers.
    void Selected(uint8_t number);
    const CameraTable& Table() const { return table_; }
    // The numbers whose entry the new table adds, changes or takes off.
    std::vector<uint8_t> NumbersChangedBy(const CameraTable& table) const;
    // Takes the new table (the dispatcher stops what moves first: Dispatcher::ApplyTable), opens
    // its lines as they are used, closes those no entry names any more, and tells observers.
    void SetTable(CameraTable table);
    // Tells every observer that a route changed (an IP camera, a line's fault).
    void Changed();

private:
    void Heard(const FrameLine& line, const PelcoFrame& frame);
    class OnvifDrives;
    class Nothing;
    // The VISCA drive of the entry: kept while its entry is the same, else made anew.
    void MakeViscaDrives(const CameraTable& before);
    visca::TableViscaDrive* ViscaOf(uint8_t number) const;

    ConfiguredLine& line_;
    ConfiguredPelcoDrive& configured_;
    FrameLines& lines_;
    LineTap& tap_;
    Sleeper& sleeper_;
    TimerFactory timers_;
    std::unique_ptr<OnvifDrives> onvif_;
    CameraTable table_;
    std::map<int, std::unique_ptr<TablePelcoDrive>> tableDrives_;
    visca::Ports* viscaPorts_ = nullptr;
    TimerFactory viscaTimers_;
    std::unique_ptr<Nothing> nothing_;
    std::map<int, std::unique_ptr<visca::TableViscaDrive>> viscaDrives_;
    std::map<int, std::function<void()>> observers_;
    int nextKey_ = 1;
};
