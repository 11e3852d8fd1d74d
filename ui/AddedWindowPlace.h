#pragma once
// Where a window the panel adds opens: where the operator last left it, else beside the main
// window (WindowPlacement). A place the operator chose (the window moved or resized from where
// it was put) is kept per user in the window's own profile section: "Left" and "Top" (its
// frame's corner), "Width" and "Height" (its inside), written when the window or the main
// window is hidden.
#include <QObject>
#include <QPoint>
#include <QSize>
#include <string>

class Profile;
class QWidget;

class AddedWindowPlace final : public QObject {
public:
    AddedWindowPlace(QWidget* window, QWidget* mainWindow, Profile& profile, std::string section);

    // Before each showing.
    void Place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepWhereLeft();

    QWidget* window_;
    QWidget* mainWindow_;
    Profile& profile_;
    std::string section_;
    // Where Place put it, the frame's corner and the inside's size.
    QPoint placedAt_;
    QSize placedSize_;
};
