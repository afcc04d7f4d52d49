/*
 * Runs the shared teacher-file preparation window with network staging rules: no WAV conversion
 * and no fetching from the teacher's box. The caller gets back whatever TeacherScanPending holds
 * once the modal window has closed.
 */
#include "netbox/scan_teacher_file_tcp_ip_form.h"

#include "core/console.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/load_window.h"

namespace {

StagingRules tcpStaging()
{
    StagingRules rules;
    rules.convertWav = false;
    rules.fetchTeacherBox = false;
    return rules;
}

} // namespace

ScanTeacherFileTcpIpForm::ScanTeacherFileTcpIpForm(Console &console, QWidget *parent)
    : ScanTeacherFileForm(console, QStringLiteral("ScanTeacherFileTcpIpForm"), tcpStaging(), false, parent)
{
}

bool RunScanTeacherFileTcpIpForm(Console &console)
{
    // The window is parented to the active load's window, so it opens over the loading window.
    ScanTeacherFileTcpIpForm form(console, ActiveLoad(console).Window.data());
    form.exec();
    return console.download.TeacherScanPending;
}
