#pragma once
// Recording fakes of the platform: message boxes, log lines, sleeps and window messages.
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MessageBoxes.h"
#include "platform/Sleeper.h"
#include "platform/WindowSystem.h"

struct RecordedBox {
    std::string text;
    std::string caption;  // "<app>" for the application's own box
    BoxIcon icon;
    std::string owner;
    bool operator==(const RecordedBox&) const = default;
};

class RecordingMessageBoxes : public MessageBoxes {
public:
    void Show(std::string_view text, std::string_view caption, BoxIcon icon,
              std::string_view ownerCaption) override;
    void ShowApp(std::string_view text) override;
    std::vector<RecordedBox> Boxes() const;
    std::vector<std::string> Texts() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<RecordedBox> boxes_;
};

struct LoggedLine {
    LogArea area;
    std::string line;
    bool operator==(const LoggedLine&) const = default;
};

class RecordingLog : public Log {
public:
    void Warn(LogArea area, std::string_view line) override;
    std::vector<LoggedLine> Lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<LoggedLine> lines_;
};

// Records every requested sleep and returns at once.
class RecordingSleeper : public Sleeper {
public:
    void Sleep(std::chrono::milliseconds duration) override;
    std::vector<std::chrono::milliseconds> Sleeps() const;
    // Called on every sleep, after it is recorded (to log it between other events).
    std::function<void(std::chrono::milliseconds)> onSleep;

private:
    mutable std::mutex mutex_;
    std::vector<std::chrono::milliseconds> sleeps_;
};

struct RecordedMessage {
    std::string caption;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

// A window system with windows registered by caption; delivery runs the target's handler on
// the calling thread under one lock (enough for tests of the reader threads).
class FakeWindowSystem : public WindowSystem {
public:
    intptr_t Send(std::string_view caption, uint32_t message, uintptr_t wParam,
                  intptr_t lParam) override;
    std::optional<ScreenRect> WindowRect(std::string_view caption) override;
    void Shutdown() override;
    KeyRepeat HeldKeyRepeat() const override { return heldKeyRepeat; }

    KeyRepeat heldKeyRepeat = KeyRepeat::Presses;

    void AddWindow(std::string caption, MessageTarget* target, ScreenRect rect = {});
    void RemoveWindow(const std::string& caption);
    std::vector<RecordedMessage> Messages() const;
    bool IsShutDown() const;

private:
    mutable std::mutex mutex_;
    std::recursive_mutex deliveryMutex_;
    struct Window {
        MessageTarget* target;
        ScreenRect rect;
    };
    std::map<std::string, Window, std::less<>> windows_;
    std::vector<RecordedMessage> messages_;
    bool shutDown_ = false;
};

// A message target that runs a callback per message and counts them.
class CallbackTarget : public MessageTarget {
public:
    std::function<intptr_t(uint32_t, uintptr_t, intptr_t)> onMessage;
    intptr_t HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override {
        return onMessage ? onMessage(message, wParam, lParam) : 0;
    }
};
