#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// What the host link reads and sets of the camera setup.
struct CameraState {
    bool CameraSetupActive = false;
    // Byte 1: preset set (1 seats); byte 2: button state (1 seat pick).
    std::array<quint8, 3> CameraPresetKind{};
    int CameraPresetSeat = 0;
    // The stage area ("A" or "B") the camera window aims at.
    QString SpyArea;
};
