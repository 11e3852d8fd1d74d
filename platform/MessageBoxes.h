#pragma once
// Message boxes shown to the operator. Code outside platform/qt never opens one directly.
#include <string>
#include <string_view>

enum class BoxIcon { Error, Warning };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box with an OK button. ownerCaption names the owning top-level window by its caption;
    // empty means no owner.
    virtual void Show(std::string_view text, std::string_view caption, BoxIcon icon,
                      std::string_view ownerCaption) = 0;
    // The application's own box: the application's title as caption, warning icon, OK.
    virtual void ShowApp(std::string_view text) = 0;
};
