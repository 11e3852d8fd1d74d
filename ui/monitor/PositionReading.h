#pragma once
// Where the camera points, as the monitor's header shows it: the answers to the last position
// query (pan, tilt, zoom) of the device asked, or "нет ответа" when none came in time: Pelco
// D answers from the line, or an IP camera's status. Only the monitor reads these answers; the
// panel's stored reply values do not change.
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

struct LineEvent;
namespace onvif {
struct PtzStatus;
}

class PositionReading {
public:
    // A query went out to this device: its answers from now on count.
    void Asked(int device);
    // A row from the line; true when it was an answer of the device asked.
    bool Take(const LineEvent& event);
    // An IP camera's status; true when it is the device asked.
    bool Take(int camera, const onvif::PtzStatus& status);
    // The wait for answers is over: without any, the header says so.
    void WaitOver();
    bool Waiting() const { return waiting_; }
    // "", "Положение: нет ответа", or "Положение: панорама 12,34°  наклон …  зум …" with "—"
    // for a value not yet answered; an IP camera's in its generic space: "Положение: панорама
    // -0,50   наклон 0,20   зум 0,10   (панорама и наклон: стоит, зум: движется)".
    QString Text() const;

private:
    int device_ = 0;
    bool waiting_ = false;
    bool answered_ = false;
    bool noAnswer_ = false;
    std::optional<int> pan_;
    std::optional<int> tilt_;
    std::optional<int> zoom_;
    bool TakeVisca(const LineEvent& event);
    // A VISCA camera's answers, in its own units.
    std::optional<std::pair<int, int>> viscaPanTilt_;
    std::optional<int> viscaZoom_;
    QString ipText_;  // the last IP camera status in words; empty after a Pelco answer
};
