#pragma once
// The main window's context menu: the one door to the windows the panel adds beyond its own.
// Code elsewhere adds the entries. The menu opens on a right click on a free spot of the window
// (not on a control), on the Menu key and on Shift+F10 (unless a text field has the focus: it
// keeps its own menu); while there is no entry nothing opens.
//
// A window the panel adds comes in through AddWindow, all alike: its entry opens it, made at
// the first use from its context and owned by the main window, and shows it again later; each
// opening puts it where the operator left it, else beside the main window (AddedWindowPlace).
#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class Profile;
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

// A window the panel adds beside its own.
struct AddedWindowEntry {
    QString text;
    QKeySequence shortcut;  // empty: none
    // The profile section where the place the operator left it is kept.
    std::string profileSection;
};

class MainWindowMenu : public QObject {
    Q_OBJECT

public:
    // profile: where the added windows keep their places.
    MainWindowMenu(QWidget* window, Profile& profile);

    // After the entries already there.
    void Add(MainWindowMenuEntry entry);

    // The added window while it exists, else nullptr.
    using WindowLookup = std::function<QWidget*()>;
    WindowLookup AddWindow(AddedWindowEntry entry, std::function<QWidget*(QWidget* owner)> make);
    // What an entry of an added window does, for a window that more than one entry opens.
    struct WindowOpener {
        std::function<void()> open;
        WindowLookup lookup;
    };
    WindowOpener OpenerOf(std::string profileSection, std::function<QWidget*(QWidget* owner)> make);
    // A Window made as Window(context, owner).
    template <class Window, class Context>
    std::function<Window*()> AddWindow(AddedWindowEntry entry, const Context& context) {
        const WindowLookup lookup = AddWindow(
            std::move(entry), [context](QWidget* owner) { return new Window(context, owner); });
        return [lookup] { return static_cast<Window*>(lookup()); };
    }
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
    Profile& profile_;
    std::vector<Entry> entries_;
    QPointer<QMenu> menu_;
};
