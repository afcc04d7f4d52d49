#pragma once

#include <QString>

// Serial port number n (1 to 20, as the settings store it) is the device
// named by the environment variable VOQ_COM<n> when set, else /dev/ttyS<n-1>.
QString serialDeviceName(int port);
