#pragma once
// The device number field as a lamp of the IP camera it selects: a green frame while that
// camera is connected, red while it cannot be driven (no connection, wrong password, refused,
// a certificate to confirm), none while it connects or has not started; the tooltip tells the
// state and the camera's words. A camera of the table whose line failed is red too, the tooltip
// giving the reason; any other number leaves the field as it was.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class CameraRoutes;
struct CameraRoute;
class IpCameraControl;
class QLineEdit;

class DeviceFieldLamp final : public QObject {
    Q_OBJECT

public:
    enum class Look { Plain, Neutral, Connected, Trouble };
    // The device number now; read at each change of the field and of any camera.
    using NumberReader = std::function<int()>;

    // Owned by the field; follows its edits and the cameras' changes from now on.
    // routes: the cameras of the table too (null: the IP cameras only).
    DeviceFieldLamp(QLineEdit* field, NumberReader currentNumber, IpCameraControl& cameras,
                    CameraRoutes* routes = nullptr);
    ~DeviceFieldLamp() override;

    Look Shown() const { return shown_; }
    void Update();

private:
    void Show(Look look, const QString& tip);
    // A table camera whose line failed: red, with the reason; else plain.
    void ShowTableCamera(int number);
    void ShowViscaCamera(int number, const CameraRoute& route);

    QPointer<QLineEdit> field_;
    NumberReader currentNumber_;
    IpCameraControl& cameras_;
    CameraRoutes* routes_;
    int observer_ = 0;
    // What the field had before the lamp lit it, given back for a number that is no camera.
    QString plainStyle_;
    QString plainTip_;
    Look shown_ = Look::Plain;
};
