/*
 * Keeps the host link's timing. Built-in defaults are chosen from the options, the delay file's
 * values are read over them and written back in one fixed order, and waits are made by kind. The
 * file holds bare numbers, so LoadLinkDelays and SaveLinkDelays must list the 18 fields in the
 * same order. LinkDelayFor and WaitLinkDelay apply the same gates.
 */
#include "hostlink/link_delays.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/damaged_files.h"
#include "hostlink/hostlink_state.h"
#include "platform/settings_text.h"

void SetDefaultLinkDelays(Console &console, bool portDelays, int boxType, int zylVersion)
{
    LinkDelays &d = console.hostlink.Delays;
    const AdvanceOptions &o = console.options;
    // Without portDelays, the port and mode delays keep their current values.
    if (portDelays) {
        d.OpenComDelay = 5;
        d.CloseComDelay = 5;
        d.VoqModeDelay = 50;
        d.ZylModeDelay = 50;
    }
    // Outside host versions 1 to 5, the send delay keeps its value. Version 3 gives 35 with either
    // digital recorder on, and 25 without.
    if (o.OptVoqHostVer == 1)
        d.VoqSendDelay = 25;
    else if (o.OptVoqHostVer >= 2 && o.OptVoqHostVer <= 5)
        d.VoqSendDelay = (o.OptStudentDigRecorder || o.OptTeacherDigRecorder) ? 35 : 25;
    d.AnswerCollectDelay = boxType == 1 ? 80 : 0;
    // A ZYL version other than 1 or 2 leaves the ZYL send delay as it was.
    if (zylVersion == 1)
        d.ZylSendDelay = 150;
    else if (zylVersion == 2)
        d.ZylSendDelay = 100;
    d.UsbDriveWait = 4000;
    d.UsbSettleDelay = 1000;
    d.UsbFileDelay = 300;
    d.UsbConvertDelay = 500;
    d.UsbCollectDelay = 1500;
    d.UsbCopyDelay = 6000;
    d.UsbUnlinkDelay = 4000;
    d.UsbRetryPasses = 4;
    d.UsbStepTips = 0;
    d.HubResetWait1 = 5000;
    d.HubResetWait2 = 5000;
}

void LoadLinkDelays(Console &console)
{
    const AdvanceOptions &o = console.options;
    // Defaults go in first, so each value the file lacks keeps its default. Port delays are reset
    // only when OptSystem is non-zero.
    SetDefaultLinkDelays(console, o.OptSystem != 0, o.OptBoxType, o.OptZylVer);
    LinkDelays &d = console.hostlink.Delays;
    SettingsTextReader in = SettingsTextReader::fromFile(console.parPath(QLatin1String(DelayTimeFile)),
                                                         console.codec);
    // Each read stops the rest once one value is missing or malformed.
    const bool complete = in.readInteger(d.OpenComDelay) && in.readInteger(d.CloseComDelay) && in.readInteger(d.VoqModeDelay)
        && in.readInteger(d.VoqSendDelay) && in.readInteger(d.ZylModeDelay) && in.readInteger(d.ZylSendDelay)
        && in.readInteger(d.AnswerCollectDelay) && in.readLong(d.UsbDriveWait) && in.readLong(d.UsbFileDelay)
        && in.readLong(d.UsbConvertDelay) && in.readLong(d.UsbCollectDelay) && in.readLong(d.UsbSettleDelay)
        && in.readByte(d.UsbStepTips) && in.readLong(d.UsbUnlinkDelay) && in.readLong(d.UsbCopyDelay)
        && in.readLong(d.HubResetWait1) && in.readLong(d.HubResetWait2) && in.readInteger(d.UsbRetryPasses);
    // Values read before the failing one stay loaded. The failure is only noted.
    if (!complete)
        NoteIncompleteRead(console, console.parPath(QLatin1String(DelayTimeFile)));
}

bool SaveLinkDelays(Console &console)
{
    const LinkDelays &d = console.hostlink.Delays;
    SettingsTextWriter out(console.codec);
    // Widened to qint64 so the braced list has one element type. The order must match the reads in
    // LoadLinkDelays.
    for (const qint64 value :
         {qint64(d.OpenComDelay), qint64(d.CloseComDelay), qint64(d.VoqModeDelay), qint64(d.VoqSendDelay),
          qint64(d.ZylModeDelay), qint64(d.ZylSendDelay), qint64(d.AnswerCollectDelay), qint64(d.UsbDriveWait),
          qint64(d.UsbFileDelay), qint64(d.UsbConvertDelay), qint64(d.UsbCollectDelay), qint64(d.UsbSettleDelay),
          qint64(d.UsbStepTips), qint64(d.UsbUnlinkDelay), qint64(d.UsbCopyDelay), qint64(d.HubResetWait1),
          qint64(d.HubResetWait2), qint64(d.UsbRetryPasses)})
        out.writeNumber(value);
    const QString path = console.parPath(QLatin1String(DelayTimeFile));
    return CommitSettingsFile(console, path, out);
}

int LinkDelayFor(const Console &console, int kind)
{
    const AdvanceOptions &o = console.options;
    if (o.OptSkipHardware || o.OptNoDelay)
        return 0;
    const LinkDelays &d = console.hostlink.Delays;
    switch (kind) {
    case PortOpenDelay: return d.OpenComDelay;
    case PortCloseDelay: return d.CloseComDelay;
    case VoqSendDelayKind: return d.VoqSendDelay;
    // The ZYL kinds give 0 without ZYL boxes, and an unknown kind gives 0.
    case ZylSendDelayKind: return o.OptZylBox ? d.ZylSendDelay : 0;
    case VoqModeDelayKind: return d.VoqModeDelay;
    case ZylModeDelayKind: return o.OptZylBox ? d.ZylModeDelay : 0;
    default: return 0;
    }
}

void WaitLinkDelay(Console &console, int kind)
{
    const AdvanceOptions &o = console.options;
    if (o.OptSkipHardware || o.OptNoDelay)
        return;
    // These gates repeat those of LinkDelayFor, so a wait that does not apply returns before
    // WaitMs is called at all.
    if ((kind == ZylSendDelayKind || kind == ZylModeDelayKind) && !o.OptZylBox)
        return;
    if (kind < PortOpenDelay || kind > ZylModeDelayKind)
        return;
    console.WaitMs(LinkDelayFor(console, kind));
}
