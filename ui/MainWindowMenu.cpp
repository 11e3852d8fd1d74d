/*
 * Keeps one list of entries and builds a fresh QMenu from it at each opening. Add turns an entry
 * into a QAction of the window, the event filter decides whether a click or key asks for the menu,
 * and OpenAt fills and shows it. Added windows go through OpenerOf, whose open function creates,
 * places and raises them. The actions outlive the menus, so shortcuts work while no menu exists.
 */
#include "ui/MainWindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <memory>

#include "ui/AddedWindowPlace.h"
#include "ui/TextField.h"

namespace {

// The pad flag is ignored, but the other modifiers must match exactly: Shift+F10 opens the menu,
// Ctrl+Shift+F10 does not.
bool OpensMenu(const QKeyEvent& key) {
    if (key.isAutoRepeat()) return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace

MainWindowMenu::MainWindowMenu(QWidget* window, Profile& profile)
    : QObject(window), window_(window), profile_(profile) {
    // Events a control leaves alone reach the window, and its filter, after the control.
    window->installEventFilter(this);
}

void MainWindowMenu::Add(MainWindowMenuEntry entry) {
    auto* action = new QAction(entry.text, window_);
    action->setShortcut(entry.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Having a callback decides this, not what it returns; the state itself is read in OpenAt.
    action->setCheckable(static_cast<bool>(entry.checked));
    if (entry.action)
        connect(action, &QAction::triggered, this, [run = std::move(entry.action)] { run(); });
    else
        action->setEnabled(false);
    window_->addAction(action);
    entries_.push_back({action, std::move(entry.checked), std::move(entry.submenu)});
}

MainWindowMenu::WindowLookup MainWindowMenu::AddWindow(
    AddedWindowEntry entry, std::function<QWidget*(QWidget* owner)> make) {
    WindowOpener opener = OpenerOf(std::move(entry.profileSection), std::move(make));
    Add({std::move(entry.text), entry.shortcut, {}, std::move(opener.open)});
    return opener.lookup;
}

MainWindowMenu::WindowOpener MainWindowMenu::OpenerOf(
    std::string profileSection, std::function<QWidget*(QWidget* owner)> make) {
    // Shared by the open function and the lookup. The QPointer turns null when the window is
    // destroyed, so the next opening makes a new one; place dies with the window and is read only
    // after that check.
    struct Opened {
        QPointer<QWidget> window;
        AddedWindowPlace* place = nullptr;  // the window's child
    };
    auto opened = std::make_shared<Opened>();
    auto open = [this, opened, make = std::move(make), section = std::move(profileSection)] {
        if (!opened->window) {
            opened->window = make(window_);
            opened->place = new AddedWindowPlace(opened->window, window_, profile_, section);
        }
        QWidget* shown = opened->window;
        // Only a hidden window is placed; one already showing stays where it is and is just
        // raised.
        if (!shown->isVisible()) opened->place->Place();
        // A window left minimised comes back as it was.
        shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
        shown->show();
        shown->raise();
        shown->activateWindow();
    };
    return {std::move(open), [opened] { return opened->window.data(); }};
}

QMenu* MainWindowMenu::OpenMenu() const { return menu_; }

bool MainWindowMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::ContextMenu: {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            // The keys open the menu themselves; a platform that also turns them into a
            // request (X does for the Menu key) must not open it twice.
            if (request->reason() != QContextMenuEvent::Mouse) return true;
            if (OnFreeSpot(request->pos())) OpenAt(request->globalPos());
            return true;
        }
        case QEvent::KeyPress: return OnKeyPress(*static_cast<QKeyEvent*>(event));
        default: return false;
    }
}

// Nothing there but the window itself, a caption or a group's frame.
bool MainWindowMenu::OnFreeSpot(QPoint windowPosition) const {
    const QWidget* under = window_->childAt(windowPosition);
    return under == nullptr || qobject_cast<const QLabel*>(under) != nullptr ||
           qobject_cast<const QGroupBox*>(under) != nullptr;
}

bool MainWindowMenu::OnKeyPress(const QKeyEvent& key) {
    if (!OpensMenu(key)) return false;
    const QWidget* focused = window_->focusWidget();
    if (IsTextField(focused)) return false;
    const QWidget* anchor = focused != nullptr ? focused : window_;
    OpenAt(anchor->mapToGlobal(anchor->rect().center()));
    return true;
}

void MainWindowMenu::OpenAt(QPoint globalPosition) {
    // menu_ turns null once the closed menu is deleted, so a request is ignored while one is open
    // and a later one builds anew.
    if (entries_.empty() || menu_) return;
    menu_ = new QMenu(window_);
    menu_->setAttribute(Qt::WA_DeleteOnClose);
    for (const Entry& entry : entries_) {
        // A click flips the action's own check mark, so it is set again from the callback here;
        // setChecked does not emit triggered, so the entry's action does not run.
        if (entry.checked) entry.action->setChecked(entry.checked());
        QMenu* into = menu_;
        if (!entry.submenu.isEmpty()) {
            // The title serves as object name, so entries with equal titles share one submenu,
            // placed where the first of them stands.
            into = menu_->findChild<QMenu*>(entry.submenu, Qt::FindDirectChildrenOnly);
            if (into == nullptr) {
                into = menu_->addMenu(entry.submenu);
                into->setObjectName(entry.submenu);
            }
        }
        into->addAction(entry.action);
    }
    menu_->popup(globalPosition);
}
