// Messages to a window found by caption, from the GUI thread and from other threads, and the
// release of waiting senders at shutdown.
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/qt/QtWindowSystem.h"

namespace {
using namespace std::chrono_literals;
// Upper limit for waits that should end almost at once; it is used up only when a test is about to
// fail.
constexpr auto kBound = 5s;

// A window that can receive messages. Its answer is the sum of all three arguments, so one
// comparison shows that each of them arrived and that the result travelled back: 1026, 4 and 10
// give 1040.
class TargetWindow : public QWidget, public MessageTarget {
public:
    explicit TargetWindow(const QString& caption) { setWindowTitle(caption); }
    intptr_t HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override {
        // thread() is the thread the widget belongs to, which is the one that created it.
        onGuiThread = QThread::currentThread() == thread();
        ++handled;
        return static_cast<intptr_t>(message + wParam) + lParam;
    }
    // Atomic because a worker reads it while the GUI thread may be writing it.
    std::atomic<int> handled{0};
    std::atomic<bool> onGuiThread{false};
};

// Waits for a condition that another thread makes true, without processing events.
template <class Condition>
bool WaitWithoutEvents(Condition condition) {
    // Processing events here would run the very call the shutdown test needs to keep queued, so
    // the loop only yields. After kBound it gives up with false and the test fails instead of
    // hanging.
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}
}  // namespace

class QtWindowSystemTest : public QObject {
    Q_OBJECT
private slots:
    void sendFromTheGuiThreadRunsTheHandler() {
        QtWindowSystem windows;
        QWidget decoy;  // same caption, takes no messages
        decoy.setWindowTitle(QStringLiteral("Vostrel"));
        // Only the decoy carries the caption at this point, so there is nobody to answer and the
        // result is 0. It stays alive during the next send, which has to pass it over and reach
        // the target.
        QCOMPARE(windows.Send("Vostrel", 1026, 4, 10), intptr_t{0});
        TargetWindow target(QStringLiteral("Vostrel"));
        QCOMPARE(windows.Send("Vostrel", 1026, 4, 10), intptr_t{1026 + 4 + 10});
        QCOMPARE(target.handled.load(), 1);
        QCOMPARE(windows.Send("Другое", 1026, 4, 0), intptr_t{0});
        QCOMPARE(target.handled.load(), 1);
    }

    void sendFromAWorkerWaitsUntilHandled() {
        QtWindowSystem windows;
        TargetWindow target(QStringLiteral("Vostrel"));
        // The async policy forces a real second thread; a deferred call would run inside get(), on
        // the GUI thread. The handled count is read in the worker straight after Send, so a 1
        // there proves that Send did not return before the handler had run.
        auto sent = std::async(std::launch::async, [&] {
            const intptr_t result = windows.Send("Vostrel", 1027, 0, 0);
            return std::pair{result, target.handled.load()};
        });
        // QTRY processes events while it polls, which lets the worker's message be handled.
        // Calling get() at this point would block the GUI thread while the worker waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(sent.wait_for(0s) == std::future_status::ready, 5000);
        const auto [result, handledBeforeReturn] = sent.get();
        QCOMPARE(result, intptr_t{1027});
        QCOMPARE(handledBeforeReturn, 1);
        QVERIFY(target.onGuiThread);
    }

    void sendWithoutAWindowReturnsZero() {
        QtWindowSystem windows;
        QCOMPARE(windows.Send("Vostrel", 1026, 1, 0), intptr_t{0});
        // The same lookup from a worker: a missing window must give 0 there too and not leave the
        // sender waiting.
        auto sent =
            std::async(std::launch::async, [&] { return windows.Send("Vostrel", 1028, 0, 0); });
        QTRY_VERIFY_WITH_TIMEOUT(sent.wait_for(0s) == std::future_status::ready, 5000);
        QCOMPARE(sent.get(), intptr_t{0});
    }

    // The GUI thread stops processing events (as when it joins the readers): Shutdown must
    // release the sender that waits for it, and later senders must not wait at all.
    void shutdownReleasesAWaitingWorker() {
        QtWindowSystem windows;
        TargetWindow target(QStringLiteral("Vostrel"));
        auto waiting =
            std::async(std::launch::async, [&] { return windows.Send("Vostrel", 1027, 0, 0); });
        // Makes sure the worker's call is queued before Shutdown. Otherwise the worker might send
        // only afterwards, and the release of a waiting sender would go untested.
        QVERIFY(WaitWithoutEvents([&] { return windows.QueuedCalls() == 1; }));
        windows.Shutdown();
        // A plain wait that processes no events, so only Shutdown can have released the sender.
        QCOMPARE(waiting.wait_for(kBound), std::future_status::ready);
        QCOMPARE(waiting.get(), intptr_t{0});

        auto later =
            std::async(std::launch::async, [&] { return windows.Send("Vostrel", 1027, 0, 0); });
        QCOMPARE(later.wait_for(kBound), std::future_status::ready);
        QCOMPARE(later.get(), intptr_t{0});
        // Runs whatever is still posted to this thread. The count must stay 0: a call whose sender
        // was released with 0 must not reach the window later.
        QCoreApplication::processEvents();
        QCOMPARE(target.handled.load(), 0);

        // The GUI thread never waits, so its own sends still arrive (the exit path's lookups).
        QCOMPARE(windows.Send("Vostrel", 1026, 0, 0), intptr_t{1026});
    }

    void windowRectIsTheFrameOnScreen() {
        QtWindowSystem windows;
        TargetWindow target(QStringLiteral("Vostrel"));
        target.setGeometry(40, 60, 200, 100);
        target.show();
        // The window system may add a frame or move the window when it appears, so the geometry is
        // read only after it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        const QRect frame = target.frameGeometry();
        // The right and bottom edges are exclusive. QRect::right() would be one less, so the edges
        // are computed from the width and height: a frame at 40, 60 of 200 by 100 gives 40, 60,
        // 240, 160.
        const ScreenRect expected{frame.left(), frame.top(), frame.left() + frame.width(),
                                  frame.top() + frame.height()};
        QCOMPARE(windows.WindowRect("Vostrel"), std::optional<ScreenRect>(expected));
        QCOMPARE(expected.right - expected.left, frame.width());

        auto fromWorker =
            std::async(std::launch::async, [&] { return windows.WindowRect("Vostrel"); });
        QTRY_VERIFY_WITH_TIMEOUT(fromWorker.wait_for(0s) == std::future_status::ready, 5000);
        QCOMPARE(fromWorker.get(), std::optional<ScreenRect>(expected));
        QCOMPARE(windows.WindowRect("Нет такого"), std::nullopt);
    }
};

QTEST_MAIN(QtWindowSystemTest)
#include "QtWindowSystemTest.moc"
