/*
 * Holds one constant table that gives each listed binding action its label and its argument's
 * upper bound. The action list's texts and the argument box's range are both read from it, so a
 * new action needs a single row here.
 */
#include "ui/joystick/BindingActionNames.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kPresets = 255;
constexpr int kCameras = 64;
constexpr int kAuxOutputs = 7;

// None stays first: NameOf falls back to the front row, and BindingEditor::Set selects list index
// 0 for an action it can't find.
constexpr std::array kNames{
    BindingActionName{BindingAction::None, "Нет", 0},
    BindingActionName{BindingAction::GoToPreset, "Перейти к предустановке", kPresets},
    BindingActionName{BindingAction::SetPreset, "Установить предустановку", kPresets},
    BindingActionName{BindingAction::SelectCamera, "Камера", kCameras},
    BindingActionName{BindingAction::NextCamera, "Следующая камера", 0},
    BindingActionName{BindingAction::PreviousCamera, "Предыдущая камера", 0},
    BindingActionName{BindingAction::ZoomTele, "Зум +", 0},
    BindingActionName{BindingAction::ZoomWide, "Зум −", 0},
    BindingActionName{BindingAction::FocusFar, "Фокус дальше", 0},
    BindingActionName{BindingAction::FocusNear, "Фокус ближе", 0},
    BindingActionName{BindingAction::AuxOn, "AUX вкл.", kAuxOutputs},
    BindingActionName{BindingAction::AuxOff, "AUX выкл.", kAuxOutputs},
    BindingActionName{BindingAction::CameraMenu, "Меню камеры", 0},
    BindingActionName{BindingAction::MoveUp, "Вверх", 0},
    BindingActionName{BindingAction::MoveDown, "Вниз", 0},
    BindingActionName{BindingAction::MoveLeft, "Влево", 0},
    BindingActionName{BindingAction::MoveRight, "Вправо", 0},
};

// An action with no row gets the None entry, so its argument maximum reads 0 and its argument box
// is turned off.
const BindingActionName& NameOf(BindingAction action) {
    const auto found = std::ranges::find(kNames, action, &BindingActionName::action);
    return found != kNames.end() ? *found : kNames.front();
}

}  // namespace

// The span views static storage, so callers may keep it.
std::span<const BindingActionName> BindingActionNames() { return kNames; }

int BindingArgumentMax(BindingAction action) { return NameOf(action).argumentMax; }
