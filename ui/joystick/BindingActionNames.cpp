/*
 * Holds the one table that ties each binding action to its untranslated name and to the highest
 * argument it takes. BindingEditor fills its list from the span and asks for the bound whenever
 * the action changes, so a new action becomes selectable once it has a row here.
 */
#include "ui/joystick/BindingActionNames.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace {

// BindingEditor sizes its argument field by the bound of GoToPreset, so this has to remain the
// widest of the three numbers.
constexpr int kPresets = 255;
constexpr int kCameras = 64;
constexpr int kAuxOutputs = 7;

// The None row must stay first, because NameOf falls back to the front. QT_TRANSLATE_NOOP only
// marks the text for extraction; the translation happens where it is displayed, in the same
// context.
constexpr std::array kNames{
    BindingActionName{BindingAction::None, QT_TRANSLATE_NOOP("BindingActionNames", "Нет"), 0},
    BindingActionName{BindingAction::GoToPreset,
                      QT_TRANSLATE_NOOP("BindingActionNames", "Перейти к предустановке"), kPresets},
    BindingActionName{BindingAction::SetPreset,
                      QT_TRANSLATE_NOOP("BindingActionNames", "Установить предустановку"),
                      kPresets},
    BindingActionName{BindingAction::SelectCamera,
                      QT_TRANSLATE_NOOP("BindingActionNames", "Камера"), kCameras},
    BindingActionName{BindingAction::NextCamera,
                      QT_TRANSLATE_NOOP("BindingActionNames", "Следующая камера"), 0},
    BindingActionName{BindingAction::PreviousCamera,
                      QT_TRANSLATE_NOOP("BindingActionNames", "Предыдущая камера"), 0},
    BindingActionName{BindingAction::ZoomTele, QT_TRANSLATE_NOOP("BindingActionNames", "Зум +"), 0},
    BindingActionName{BindingAction::ZoomWide, QT_TRANSLATE_NOOP("BindingActionNames", "Зум −"), 0},
    BindingActionName{BindingAction::FocusFar,
                      QT_TRANSLATE_NOOP("BindingActionNames", "Фокус дальше"), 0},
    BindingActionName{BindingAction::FocusNear,
                      QT_TRANSLATE_NOOP("BindingActionNames", "Фокус ближе"), 0},
    BindingActionName{BindingAction::AuxOn, QT_TRANSLATE_NOOP("BindingActionNames", "AUX вкл."),
                      kAuxOutputs},
    BindingActionName{BindingAction::AuxOff, QT_TRANSLATE_NOOP("BindingActionNames", "AUX выкл."),
                      kAuxOutputs},
    BindingActionName{BindingAction::CameraMenu,
                      QT_TRANSLATE_NOOP("BindingActionNames", "Меню камеры"), 0},
    BindingActionName{BindingAction::MoveUp, QT_TRANSLATE_NOOP("BindingActionNames", "Вверх"), 0},
    BindingActionName{BindingAction::MoveDown, QT_TRANSLATE_NOOP("BindingActionNames", "Вниз"), 0},
    BindingActionName{BindingAction::MoveLeft, QT_TRANSLATE_NOOP("BindingActionNames", "Влево"), 0},
    BindingActionName{BindingAction::MoveRight, QT_TRANSLATE_NOOP("BindingActionNames", "Вправо"),
                      0},
    BindingActionName{BindingAction::Home, QT_TRANSLATE_NOOP("BindingActionNames", "домой"), 0},
};

// An action without a row gets the None row, so its bound is 0 and the editor switches the
// argument off.
const BindingActionName& NameOf(BindingAction action) {
    const auto found = std::ranges::find(kNames, action, &BindingActionName::action);
    return found != kNames.end() ? *found : kNames.front();
}

}  // namespace

// The span points into static storage, so it stays valid for the whole run.
std::span<const BindingActionName> BindingActionNames() { return kNames; }

// Gives 255 for GoToPreset, 7 for AuxOn and 0 for NextCamera.
int BindingArgumentMax(BindingAction action) { return NameOf(action).argumentMax; }
