#pragma once
// Small helpers for the tests of the two translucent windows.
#include <QString>
#include <QStringList>
#include <Qt>
#include <string>
#include <vector>

class CTranslucent;
class EventLog;
class QLineEdit;
class QTableWidget;
class QWidget;

// The frames that went out, serial or network alike, in order: "FF 01 00 04 1F 00 24".
std::vector<std::string> SentFrames(const EventLog& log);

// Types keys into a field as the keyboard would; '\b' is Backspace. With replaceAll the
// whole text is selected first, so the first key replaces it.
void TypeInto(QLineEdit* field, const QString& keys, bool replaceAll = false);

// One key press and release carrying this character.
void TypeCharacter(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers,
                   const QString& text);

// One key event as the keyboard sends it, auto-repeated or not.
void SendKey(QWidget* receiver, bool press, int key, Qt::KeyboardModifiers modifiers = {},
             bool autoRepeat = false);

// The offscreen platform keeps no opacity and says so at every level applied: drop that from
// initTestCase (after the test framework's own handler is in place) to cleanupTestCase.
// Each row of a table as its cells' texts joined by '|'.
QStringList TableRows(const QTableWidget* table);

void QuietOpacityNotices();
void RestoreMessageHandler();

// Runs the window's fade-in to its end without waiting for its timer.
void FinishFadeIn(CTranslucent& window);

// Shows the window, waits until it is active and runs its fade-in to the end; false when it
// never became active.
bool ShowActive(CTranslucent& window);
