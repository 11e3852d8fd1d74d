#pragma once
// The main window's context menu: the one door to the windows the panel adds beyond its own.
// Code elsewhere adds the entries. The menu opens on a right click on a free spot of the window
// (not on a control), on the Menu key and on Shift+F10 (unless a text field has the focus: it
// keeps its own menu); while there is no entry nothing opens.
#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

struct MainWindowMenuEntry {
    QString text;
    // Empty: none. Otherwise it runs the entry whenever the window is active, menu open or not.
    QKeySequence shortcut;
    // Set: a checkable entry, showing this state each time the menu opens.
    std::function<bool()> checked;
    std::function<void()> action;
    // Set: the entry goes into the submenu of this title (made at its first entry). An entry
    // without an action is a note, shown disabled.
    QString submenu = {};
};

class MainWindowMenu : public QObject {
    Q_OBJECT

public:
    explicit MainWindowMenu(QWidget* window);

    // After the entries already there.
    void Add(MainWindowMenuEntry entry);
    // The menu while it is open, nullptr otherwise.
    QMenu* OpenMenu() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QAction* action;
        std::function<bool()> checked;
        QString submenu;
    };

    bool OnFreeSpot(QPoint windowPosition) const;
    bool OnKeyPress(const QKeyEvent& key);
    void OpenAt(QPoint globalPosition);

    QWidget* window_;
    std::vector<Entry> entries_;
    QPointer<QMenu> menu_;
};
