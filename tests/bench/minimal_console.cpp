// The floor of the start-up benchmark: the least a Qt program does to
// reach the console's first frame: the application object, a window shown
// and painted, the host port opened and one frame written to it. Then it
// idles like the console, until it is ended.
//
// It never outlives the process that started it: once the benchmark's end
// of the terminal is gone, the port reads end-of-file at every wake and the
// floor would spin on it without end.
#include <QApplication>
#include <QSerialPort>
#include <QWidget>

#include <sys/prctl.h>

#include <csignal>

int main(int argc, char **argv)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    window.show();
    QApplication::processEvents();
    QSerialPort port(qEnvironmentVariable("VOQ_COM1"));
    if (!port.open(QIODevice::ReadWrite))
        return 1;
    port.write(QByteArray("l0000\r"));
    port.waitForBytesWritten(1000);
    return app.exec();
}
