#pragma once
// The camera the operator's panel drives: its device number, kept valid (1..64), and who wants
// to hear of a change (the dispatcher stops the old camera if it moves, whatever input moved
// it; the lamp and the joystick follow). The number itself lives in ControlSession, where the
// send path reads it.
#include <cstdint>
#include <functional>
#include <map>

#include "model/ControlSession.h"

class SelectedCamera {
public:
    using Changed = std::function<void(uint8_t before, uint8_t now)>;

    explicit SelectedCamera(ControlSession& session) : session_(session) {}
    SelectedCamera(const SelectedCamera&) = delete;
    SelectedCamera& operator=(const SelectedCamera&) = delete;

    uint8_t Number() const { return session_.deviceAddress; }
    static bool Valid(int number) { return number >= 1 && number <= 64; }
    // Takes a valid number, telling every observer once it is in place; false, and nothing
    // changes, for any other. Selecting the number already selected tells nobody.
    bool Select(int number);
    int Observe(Changed changed);
    void Forget(int key) { observers_.erase(key); }

private:
    ControlSession& session_;
    std::map<int, Changed> observers_;
    int nextKey_ = 1;
};
