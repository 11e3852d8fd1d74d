#pragma once
// The dialog templates as plain data: every control with its number, kind, caption, position
// and size in dialog units, style flags and list items. Controls are listed in template order,
// which is the keyboard (tab) order of the controls that take the focus.
#include <vector>

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    PictureButton,  // drawn by the program (a CPtzButton once attached)
    GroupBox,
    Label,
    Edit,
    DropDownList,   // a list without a text field
    DropDownCombo,  // a list with an editable text field
    CheckBox,
    VerticalSlider,
    IpAddress,
};

namespace ControlFlag {
enum : unsigned {
    None = 0,
    Border = 1u << 0,      // edit with a frame
    DigitsOnly = 1u << 1,  // edit that takes only digits from the keyboard
    Centred = 1u << 2,     // edit text centred
    ReadOnly = 1u << 3,
    Disabled = 1u << 4,
    Sorted = 1u << 5,          // list items kept sorted
    CaptionCentred = 1u << 6,  // group box title centred
    TicksBothSides = 1u << 7,  // slider ticks on both sides, one every ten steps
    Default = 1u << 8,         // a picture button that is also the dialog's default command
};
}

inline constexpr int kStaticId = -1;  // group boxes and labels have no number of their own

struct ControlSpec {
    int id;
    ControlKind kind;
    const char* caption;  // UTF-8; empty when the control has none
    int x, y, w, h;       // dialog units; for lists h is the height with the list dropped
    unsigned flags = ControlFlag::None;
    std::vector<const char*> items = {};

    bool IsDefaultButton() const {
        return kind == ControlKind::DefaultPushButton || (flags & ControlFlag::Default) != 0;
    }
};

struct DialogTemplate {
    int number;
    const char* caption;  // UTF-8
    int width, height;    // client area, dialog units
    std::vector<ControlSpec> controls;
};

inline constexpr int kMainWindowTemplate = 193;
inline constexpr int kExtendedPanelTemplate = 192;
inline constexpr int kConfigurationTemplate = 162;

// The translation context of a template's captions (the contexts of QT_TRANSLATE_NOOP in its
// table); the captions the program finds windows by or that name commands are not marked.
const char* TemplateTextContext(int number);

// One of the three templates above; any other number is a programming error (aborts).
const DialogTemplate& DialogTemplateByNumber(int number);
