#pragma once

#include "core/settings_file_names.h"

#include <QtGlobal>

class Console;

// The 18 stored waits of the host link and the USB file exchange, in the
// order of "DelayTime.Par"; times in milliseconds.
struct LinkDelays {
    qint16 OpenComDelay = 5;
    qint16 CloseComDelay = 5;
    qint16 VoqModeDelay = 50;
    qint16 VoqSendDelay = 25;
    qint16 ZylModeDelay = 50;
    qint16 ZylSendDelay = 150;
    qint16 AnswerCollectDelay = 80;
    qint32 UsbDriveWait = 4000;
    qint32 UsbFileDelay = 300;
    qint32 UsbConvertDelay = 500;
    qint32 UsbCollectDelay = 1500;
    qint32 UsbSettleDelay = 1000;
    quint8 UsbStepTips = 0;
    qint32 UsbUnlinkDelay = 4000;
    qint32 UsbCopyDelay = 6000;
    qint32 HubResetWait1 = 5000;
    qint32 HubResetWait2 = 5000;
    qint16 UsbRetryPasses = 4;
};


// The kinds WaitLinkDelay knows.
enum LinkDelayKind : quint8 {
    PortOpenDelay = 1,
    PortCloseDelay = 2,
    VoqSendDelayKind = 3,
    ZylSendDelayKind = 4,
    VoqModeDelayKind = 5,
    ZylModeDelayKind = 6,
};

// Built-in defaults for the box type and ZYL version; the send delay also
// follows the host version and the digital-recorder options.
void SetDefaultLinkDelays(Console &console, bool portDelays, int boxType, int zylVersion);
// Defaults first, then the file up to its first missing or malformed value.
void LoadLinkDelays(Console &console);
// Writes all 18 values; false when the write failed (the old file stays).
bool SaveLinkDelays(Console &console);
// Waits the delay of a kind through WaitMs; nothing while hardware is
// skipped or delays are off, and the ZYL kinds only with ZYL boxes.
void WaitLinkDelay(Console &console, int kind);
// The delay WaitLinkDelay would wait for a kind, 0 when none.
int LinkDelayFor(const Console &console, int kind);
