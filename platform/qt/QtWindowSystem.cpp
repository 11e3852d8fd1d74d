#include "platform/qt/QtWindowSystem.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/qt/TopLevelWindows.h"

namespace {
enum class CallState { Queued, Running, Done, Cancelled };

struct Call {
    std::function<void()> work;
    CallState state = CallState::Queued;
};

bool OnGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QWidget* FindTargetWindow(std::string_view caption) {
    return FindTopLevel(
        caption, [](QWidget* widget) { return dynamic_cast<MessageTarget*>(widget) != nullptr; });
}
}  // namespace

struct QtWindowSystem::Calls : std::enable_shared_from_this<Calls> {
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool shutDown = false;
    std::vector<std::shared_ptr<Call>> queued;

    // Runs work on the GUI thread: at once from the GUI thread (shut down or not, since that
    // never waits), else posted there and waited for. False when it did not run (shut down,
    // cancelled while queued, no application).
    bool Run(std::function<void()> work) {
        if (OnGuiThread()) {
            work();
            return true;
        }
        return RunPosted(std::move(work));
    }

    bool RunPosted(std::function<void()> work) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return false;
        auto call = std::make_shared<Call>();
        call->work = std::move(work);
        {
            std::lock_guard lock(mutex);
            if (shutDown) return false;
            queued.push_back(call);
        }
        // The posted lambda keeps the queue alive even if the window system goes first.
        QMetaObject::invokeMethod(
            app, [self = shared_from_this(), call] { self->Deliver(call); }, Qt::QueuedConnection);
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] {
            return call->state == CallState::Done || call->state == CallState::Cancelled;
        });
        return call->state == CallState::Done;
    }

    // GUI thread: runs a posted call unless Shutdown() cancelled it meanwhile.
    void Deliver(const std::shared_ptr<Call>& call) {
        {
            std::lock_guard lock(mutex);
            if (call->state == CallState::Cancelled) return;
            call->state = CallState::Running;
            std::erase(queued, call);
        }
        call->work();
        std::lock_guard lock(mutex);
        call->state = CallState::Done;
        changed.notify_all();
    }

    void Cancel() {
        std::lock_guard lock(mutex);
        shutDown = true;
        for (const auto& call : queued) call->state = CallState::Cancelled;
        queued.clear();
        changed.notify_all();
    }
};

QtWindowSystem::QtWindowSystem(KeyRepeat heldKeyRepeat)
    : calls_(std::make_shared<Calls>()), heldKeyRepeat_(heldKeyRepeat) {}

QtWindowSystem::~QtWindowSystem() { calls_->Cancel(); }

intptr_t QtWindowSystem::Send(std::string_view caption, uint32_t message, uintptr_t wParam,
                              intptr_t lParam) {
    intptr_t result = 0;
    // The window is looked up on the GUI thread at delivery: it may come or go meanwhile.
    calls_->Run([&] {
        if (auto* target = dynamic_cast<MessageTarget*>(FindTargetWindow(caption)))
            result = target->HandleMessage(message, wParam, lParam);
    });
    return result;
}

std::optional<ScreenRect> QtWindowSystem::WindowRect(std::string_view caption) {
    std::optional<ScreenRect> rect;
    calls_->Run([&] {
        if (const QWidget* window = FindTopLevel(caption)) {
            const QRect frame = window->frameGeometry();
            rect = ScreenRect{frame.left(), frame.top(), frame.left() + frame.width(),
                              frame.top() + frame.height()};
        }
    });
    return rect;
}

void QtWindowSystem::Shutdown() { calls_->Cancel(); }

size_t QtWindowSystem::QueuedCalls() const {
    std::lock_guard lock(calls_->mutex);
    return calls_->queued.size();
}
