#pragma once
// The program's own modules (dravent-keychain, dravent-network): shared objects it loads when a
// part first needs them, so a start maps only what the first window uses. Installed in the
// program's private library folder (DRAVENT_MODULE_DIR, relative to the program's folder); in a
// build tree, and on Windows, beside the program.
#include <QFunctionPointer>
#include <QString>
#include <QStringList>

// Where the module named `name` (no suffix: Qt adds the system's) is looked for, first first.
QStringList ProgramModuleCandidates(const QString& name);

// Loads the first of `candidates` that loads and looks up `entry` in it. The module stays in the
// process. Null with `why` set when none loads or the entry is missing.
QFunctionPointer LoadModuleEntry(const QStringList& candidates, const char* entry, QString& why);
