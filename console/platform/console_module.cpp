/*
 * Loads a console module lazily from the console library's folder under a mutex, remembering the
 * first load's outcome and the last error.
 */
#include "platform/console_module.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <dlfcn.h>

QString ConsoleModulePath(const char *fileName)
{
    Dl_info self{};
    // When the running library's own file can't be found, the bare name is left to the library
    // loader's search.
    if (dladdr(reinterpret_cast<void *>(&ConsoleModulePath), &self) == 0 || !self.dli_fname)
        return QLatin1String(fileName);
    return QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absoluteDir().filePath(QLatin1String(fileName));
}

ConsoleModule::ConsoleModule(const char *fileName) : fileName_(fileName) {}

QFunctionPointer ConsoleModule::entry(const char *symbol)
{
    QMutexLocker lock(&mutex_);
    if (!tried_) {
        tried_ = true;
        library_.setFileName(ConsoleModulePath(fileName_));
        loaded_ = library_.load();
        if (!loaded_)
            error_ = library_.errorString();
    }
    if (!loaded_)
        return nullptr;
    const QFunctionPointer found = library_.resolve(symbol);
    // A missing entry sets error_ but leaves the module loaded, so later asks may still find other
    // entries.
    if (!found)
        error_ = QStringLiteral("%1 has no entry %2").arg(library_.fileName(), QLatin1String(symbol));
    return found;
}

QString ConsoleModule::errorString() const
{
    QMutexLocker lock(&mutex_);
    return error_;
}
