#pragma once
// Message boxes shown with QMessageBox, modal, with an OK button.
#include "platform/MessageBoxes.h"

class QtMessageBoxes final : public MessageBoxes {
public:
    void Show(std::string_view text, std::string_view caption, BoxIcon icon,
              std::string_view ownerCaption) override;
    void ShowApp(std::string_view text) override;
};
