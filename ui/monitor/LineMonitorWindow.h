#pragma once
// "Монитор линии": every frame the panel sends and receives, newest at the bottom, the
// camera's stored answers and where it points. A top-level window owned by the main window,
// never modal.
//
// While it is shown the tap is on and drained at most every 50 ms, and the IP cameras' requests,
// answers and state changes join the rows as they come; hidden, the tap is off, the cameras
// are not listened to and no timer runs, so a closed monitor costs nothing and wakes nobody.
#include <QDialog>
#include <QMetaObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/TimerFactory.h"
#include "ui/monitor/MonitorRows.h"
#include "ui/monitor/PositionReading.h"
#include "ui/monitor/ReplyHeader.h"

struct AppSettings;
struct ControlSession;
struct ReplyValues;
class Dispatcher;
class IpCameraControl;
class CameraRoutes;
class LineTap;
class MonitorTableModel;
class OneShotTimer;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class RefreshWhileShown;

// What the monitor uses.
struct LineMonitorContext {
    LineTap& tap;
    Dispatcher& dispatcher;  // the position queries go out through the one send path
    const AppSettings& settings;
    const ControlSession& session;
    const ReplyValues& replies;  // the main window's stored answers
    // Each of the window's waits; the program's run on Qt timers, tests fire them by hand.
    TimerFactory timers;
    // Where Ctrl+S saves; empty: not saved.
    std::function<QString(QWidget* owner)> askSavePath;
    // The IP cameras, when the program drives any; null: Pelco rows alone.
    IpCameraControl* ipCameras = nullptr;
    // What each device number can do (the position read-back); null: the configured way's.
    CameraRoutes* routes = nullptr;
};

class LineMonitorWindow final : public QDialog {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDrainEvery{50};
    static constexpr std::chrono::milliseconds kWatchNetwork{500};
    static constexpr std::chrono::milliseconds kWatchSerial{2000};
    static constexpr std::chrono::milliseconds kAnswerWait{1000};

    LineMonitorWindow(const LineMonitorContext& context, QWidget* owner);
    ~LineMonitorWindow() override;

    const MonitorRows& Rows() const { return rows_; }
    // Takes what the tap holds into the table and the header now.
    void Drain();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* BuildControls();
    void OnFilterChanged();
    void OnPause(bool paused);
    void OnClear();
    void OnCopy();
    void OnSave();
    void OnPosition();
    void OnWatch(bool on);
    void ScheduleWatch();
    void ShowChange(const ShownChange& change);
    void UpdateHeader();
    void UpdatePositionAvailability();
    bool DeviceIsIpCamera() const;
    bool PositionQueryAvailable() const;
    // The IP cameras, listened to only while shown.
    void ListenToIpCameras();
    void StopListening();
    void OnExchanged(int number, const onvif::SessionEvent& event);
    void OnCameraChanged(int number);
    void OnPositionRead(int number, const onvif::PtzStatus& status);
    QString AddressOf(int number) const;
    // After what the tap holds, so the rows keep the order they came in.
    void AddOnvifRow(const OnvifRow& row);

    LineMonitorContext context_;
    std::vector<QMetaObject::Connection> ipConnections_;
    // Each listed camera's state as last told, so a change of its offer alone makes no row.
    std::map<int, std::pair<onvif::SessionState, QString>> knownStates_;
    MonitorRows rows_;
    ReplyHeader header_;
    PositionReading position_;
    RefreshWhileShown* drain_;
    std::unique_ptr<OneShotTimer> watchTimer_;
    std::unique_ptr<OneShotTimer> answerTimer_;
    MonitorTableModel* model_;
    QLabel* repliesLabel_;
    QLabel* positionLabel_;
    QLabel* countsLabel_;
    QSpinBox* cameraFilter_;
    QComboBox* directionFilter_;
    QPushButton* pause_;
    QPushButton* position_button_;
    QCheckBox* watch_;
    QTableView* table_;
};
