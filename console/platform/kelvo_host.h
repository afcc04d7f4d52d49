#pragma once

#include <QString>

#include <memory>

class KelvoControl;
class QLibrary;

// The network voice library as the console uses it: libkelvo.so, loaded at
// run time and never linked, and the one control its factory makes. The
// console calls only the control's members 2 to 8 and reads nothing back.
class KelvoHost {
public:
    // Loads the library and makes its control; null when the file or its
    // factory is missing (the console then runs without network voice).
    static std::unique_ptr<KelvoHost> open(const QString &libraryPath);
    // A control made elsewhere (a test's recording of the calls).
    explicit KelvoHost(std::unique_ptr<KelvoControl> control);
    // Destroying the control says farewell to its peers. The library stays
    // mapped: it may have registered types with Qt for the process's life.
    ~KelvoHost();
    KelvoHost(const KelvoHost &) = delete;
    KelvoHost &operator=(const KelvoHost &) = delete;

    void Init();
    void Start();
    void Stop();
    void AddDestIp(const QString &ipaddr);
    void DelDestIp(const QString &ipaddr);
    void ListenTo(const QString &ipaddr);
    void ListenExit(const QString &ipaddr);

private:
    KelvoHost(std::unique_ptr<QLibrary> library, std::unique_ptr<KelvoControl> control);

    std::unique_ptr<QLibrary> library_;
    std::unique_ptr<KelvoControl> control_;
};

// Where the console looks for the library: $VOQ_KELVO when set, else
// libkelvo.so beside the program.
QString KelvoLibraryPath();
