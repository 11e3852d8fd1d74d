/*
 * Test doubles that record what code under test shows, logs, sleeps or sends, so a test can read
 * it back afterwards. Calls may come from several threads: records are added under a mutex and
 * handed out as copies. The window system also delivers each message to the target registered
 * under its caption.
 */
#include "Recorders.h"

void RecordingMessageBoxes::Show(std::string_view text, std::string_view caption, BoxIcon icon,
                                 std::string_view ownerCaption) {
    std::lock_guard lock(mutex_);
    boxes_.push_back({std::string(text), std::string(caption), icon, std::string(ownerCaption)});
}

void RecordingMessageBoxes::ShowApp(std::string_view text) {
    std::lock_guard lock(mutex_);
    // "<app>" marks boxes shown without a caption of their own, so a test can tell them from those
    // of Show().
    boxes_.push_back({std::string(text), "<app>", BoxIcon::Warning, ""});
}

std::vector<RecordedBox> RecordingMessageBoxes::Boxes() const {
    std::lock_guard lock(mutex_);
    return boxes_;
}

std::vector<std::string> RecordingMessageBoxes::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& box : boxes_) texts.push_back(box.text);
    return texts;
}

void RecordingMessageBoxes::Clear() {
    std::lock_guard lock(mutex_);
    boxes_.clear();
}

void RecordingLog::Warn(LogArea area, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.push_back({area, std::string(line)});
}

std::vector<LoggedLine> RecordingLog::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void RecordingSleeper::Sleep(std::chrono::milliseconds duration) {
    {
        std::lock_guard lock(mutex_);
        sleeps_.push_back(duration);
    }
    // Called after the lock is released, so the callback may itself call Sleeps(). No real time
    // passes here.
    if (onSleep) onSleep(duration);
}

std::vector<std::chrono::milliseconds> RecordingSleeper::Sleeps() const {
    std::lock_guard lock(mutex_);
    return sleeps_;
}

intptr_t FakeWindowSystem::Send(std::string_view caption, uint32_t message, uintptr_t wParam,
                                intptr_t lParam) {
    MessageTarget* target = nullptr;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the checks, so messages to unknown windows or after Shutdown() are
        // listed too, although they are not delivered and return 0.
        messages_.push_back({std::string(caption), message, wParam, lParam});
        if (shutDown_) return 0;
        auto it = windows_.find(caption);
        if (it == windows_.end()) return 0;
        target = it->second.target;
    }
    // The handler runs without mutex_, so it can ask for WindowRect() or Messages(). The second
    // mutex keeps deliveries from different threads one at a time.
    std::lock_guard delivery(deliveryMutex_);
    return target->HandleMessage(message, wParam, lParam);
}

std::optional<ScreenRect> FakeWindowSystem::WindowRect(std::string_view caption) {
    std::lock_guard lock(mutex_);
    // Shutdown() does not matter here: a registered window still gives its rectangle.
    auto it = windows_.find(caption);
    if (it == windows_.end()) return std::nullopt;
    return it->second.rect;
}

void FakeWindowSystem::Shutdown() {
    std::lock_guard lock(mutex_);
    shutDown_ = true;
}

void FakeWindowSystem::AddWindow(std::string caption, MessageTarget* target, ScreenRect rect) {
    std::lock_guard lock(mutex_);
    // A caption already in use gets the new target and rectangle. The target is a plain pointer,
    // not owned, and must outlive its deliveries.
    windows_[std::move(caption)] = {target, rect};
}

void FakeWindowSystem::RemoveWindow(const std::string& caption) {
    std::lock_guard lock(mutex_);
    windows_.erase(caption);
}

std::vector<RecordedMessage> FakeWindowSystem::Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

bool FakeWindowSystem::IsShutDown() const {
    std::lock_guard lock(mutex_);
    return shutDown_;
}
