#pragma once
// Top-level windows looked up by caption, as the platform's window lookup does. GUI thread only.
#include <functional>
#include <string_view>

class QWidget;

// The first top-level widget, shown or not, whose caption is this one and that the filter takes.
QWidget* FindTopLevel(std::string_view caption, const std::function<bool(QWidget*)>& filter = {});
