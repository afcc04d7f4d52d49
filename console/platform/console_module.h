#pragma once

#include <QFunctionPointer>
#include <QLibrary>
#include <QMutex>
#include <QString>

// A module of the console: a library beside the console's own, loaded when
// the console first needs what it holds, so that the libraries only it
// needs stay out of every start. A missing module is no fault of the
// caller's: its entries are null and errorString() says why.
class ConsoleModule {
public:
    explicit ConsoleModule(const char *fileName);
    ConsoleModule(const ConsoleModule &) = delete;
    ConsoleModule &operator=(const ConsoleModule &) = delete;

    // An entry of the module by name; the module is loaded at the first
    // ask (once, whatever its outcome). Null when the module or the entry
    // is missing.
    QFunctionPointer entry(const char *symbol);
    QString errorString() const;

private:
    const char *fileName_;
    mutable QMutex mutex_;
    bool tried_ = false;
    bool loaded_ = false;
    QLibrary library_;
    QString error_;
};

// Where a module of that name lies: the folder of the console's library.
QString ConsoleModulePath(const char *fileName);
