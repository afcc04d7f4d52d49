#pragma once

#include <QByteArray>
#include <QString>

// The device end of a simulated serial line: a raw pseudo-terminal whose
// slave side the console opens as a serial port (by deviceName(), e.g.
// through VOQ_COM<n>), while the test reads and writes the master side.
// Optionally reached under a stable name of its own (a symbolic link), as a
// udev name stays when an adapter is re-plugged.
class PseudoTerminal {
public:
    PseudoTerminal();
    explicit PseudoTerminal(const QString &linkPath);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isReady() const { return master_ >= 0; }
    QString deviceName() const { return deviceName_; }
    // The master side, for a socket notifier; -1 while hung up.
    int masterFd() const { return master_; }

    // Everything the console wrote since the last read.
    QByteArray readAvailable();
    // Writes all bytes to the console and waits until they are on the line.
    void write(const QByteArray &bytes);
    // Waits up to ms for bytes from the console.
    void waitReadable(int ms) const;

    // The device goes away: the terminal is closed and its name leads nowhere.
    void hangUp();
    // A new terminal under the same name. False when none could be opened.
    bool reopen();

    // The speed the console set on the line; 0 when not known.
    int baudRate() const;

private:
    bool openTerminal();

    QString linkPath_;
    int master_ = -1;
    int slave_ = -1;
    QString deviceName_;
};
