/*
 * Compares captions exactly, case included, and asks the filter only about widgets whose title
 * matches; null when none is left.
 */
#include "platform/qt/TopLevelWindows.h"

#include <QApplication>
#include <QWidget>

#include "platform/qt/QtText.h"

QWidget* FindTopLevel(std::string_view caption, const std::function<bool(QWidget*)>& filter) {
    const QString title = ToQString(caption);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == title && (!filter || filter(widget))) return widget;
    }
    return nullptr;
}
