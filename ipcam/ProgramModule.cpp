#include "ipcam/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QStringList ProgramModuleCandidates(const QString& name) {
    const QString here = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // Cleaned, so that where the two are one folder (Windows) it is tried once.
    QStringList candidates{QDir::cleanPath(here + QStringLiteral(DRAVENT_MODULE_DIR "/") + name),
                           here + name};
    candidates.removeDuplicates();
    return candidates;
}

QFunctionPointer LoadModuleEntry(const QStringList& candidates, const char* entry, QString& why) {
    QLibrary module;
    why.clear();
    for (const QString& candidate : candidates) {
        module.setFileName(candidate);
        if (module.load()) break;
        if (why.isEmpty()) why = module.errorString();
    }
    if (!module.isLoaded()) return nullptr;
    // QLibrary leaves a loaded module in the process when it goes, so the entry stays valid.
    const QFunctionPointer found = module.resolve(entry);
    why = found != nullptr
              ? QString()
              : QStringLiteral("%1 has no %2").arg(module.fileName(), QLatin1String(entry));
    return found;
}
