/*
 * Lets tests drive the windows with synthetic keys and read results back as plain strings. Key
 * events are delivered synchronously, so the receiver has handled them when a helper returns. The
 * message filter keeps the previous handler in forwardMessage, so QuietOpacityNotices must run
 * before RestoreMessageHandler.
 */
#include "WindowTestKit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include "support/RecordingChannels.h"
#include "ui/Translucent.h"

namespace {
const std::string kSerialWrite = "serial.write ";
const std::string kNetSend = "net.send ";
const std::string kEndpointArrow = " -> ";  // after a datagram's frame

QtMessageHandler forwardMessage = nullptr;

void DropOpacityNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("does not support setting window opacity"))) return;
    forwardMessage(type, context, text);
}
}  // namespace

std::vector<std::string> SentFrames(const EventLog& log) {
    std::vector<std::string> frames;
    for (const std::string& event : log.Events()) {
        for (const std::string& prefix : {kSerialWrite, kNetSend})
            if (event.starts_with(prefix))
                frames.push_back(
                    event.substr(prefix.size(), event.find(kEndpointArrow) - prefix.size()));
    }
    return frames;
}

void TypeInto(QLineEdit* field, const QString& keys, bool replaceAll) {
    field->setFocus();
    if (replaceAll) field->selectAll();
    for (QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, QString(key));
    }
}

void TypeCharacter(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers,
                   const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(receiver, &release);
}

void SendKey(QWidget* receiver, bool press, int key, Qt::KeyboardModifiers modifiers,
             bool autoRepeat) {
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, QString(),
                    autoRepeat);
    QApplication::sendEvent(receiver, &event);
}

// Call it once per restore: a second call would store the filter as its own forward target, and
// the next message it lets through would recurse without end.
void QuietOpacityNotices() { forwardMessage = qInstallMessageHandler(DropOpacityNotice); }

void RestoreMessageHandler() { qInstallMessageHandler(forwardMessage); }

// The loop ends only once FadeInStep has stopped the fade timer.
void FinishFadeIn(CTranslucent& window) {
    while (window.FadeTimerActive()) window.FadeInStep();
}

bool ShowActive(CTranslucent& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    FinishFadeIn(window);
    return true;
}

QStringList TableRows(const QTableWidget* table) {
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Each cell needs an item, since item() returns null for a cell never set.
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join('|');
    }
    return rows;
}
