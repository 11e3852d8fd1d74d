#pragma once
// The simulated ONVIF camera's state behind its services: the position and its moves, the
// presets, the auxiliary outputs and the focus drive.
#include <QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "PtzMotion.h"

struct StoredPreset {
    QString token;
    QString name;
    PtzPoint point;
};

inline constexpr int kMaxPresets = 255;

class OnvifCamera {
public:
    explicit OnvifCamera(const SimClock& clock) : motion_(clock) {}

    PtzMotion& Motion() { return motion_; }
    const PtzMotion& Motion() const { return motion_; }

    // Stores the position under a new token, or under `token` when it names a preset.
    // Nullopt: `token` names none, or every slot is taken.
    std::optional<QString> SetPreset(const QString& name, const std::optional<QString>& token);
    // False when no preset has that token.
    bool GotoPreset(const QString& token);
    bool RemovePreset(const QString& token);
    std::vector<StoredPreset> Presets() const;
    // A preset as a firmware ships it: token `number`, at the home position.
    void AddPreset(int number, const QString& name);
    // The token of the last preset gone to; empty before the first.
    const QString& LastRecalled() const { return lastRecalled_; }

    // "tt:Wiper|On" and the like; false for a command the node does not list.
    bool Auxiliary(const QString& command);
    bool AuxiliaryOn(const QString& output) const { return auxOn_.count(output) != 0; }

    // True for the first Stop of a camera that ignores it (`ignoreFirst`), false ever after.
    bool SkipsStop(bool ignoreFirst);

    void FocusMove(double speed) { focusSpeed_ = speed; }
    void FocusStop() { focusSpeed_ = 0; }
    double FocusSpeed() const { return focusSpeed_; }

private:
    PtzMotion motion_;
    std::map<int, StoredPreset> presets_;  // by the token's number, so they list in order
    std::set<QString> auxOn_;
    QString lastRecalled_;
    double focusSpeed_ = 0;
    bool stopSkipped_ = false;
};

// The auxiliary commands the PTZ node lists, in order.
const std::vector<QString>& AuxiliaryCommands();
