#pragma once

#include "usbxfer/scan_teacher_file_form.h"

class Console;

// The preparation window of a loading over the network
// (ScanTeacherFileTcpIpForm): the download's preparation window and staging,
// with the files staged as they are (the network boxes take MP3, WAV and
// BIN) and nothing fetched from the teacher's box (such tracks are refused
// for the students). It always stages, with or without the hardware.
class ScanTeacherFileTcpIpForm : public ScanTeacherFileForm {
    Q_OBJECT
public:
    explicit ScanTeacherFileTcpIpForm(Console &console, QWidget *parent = nullptr);
};

// Shows the preparation window until the staging is done; false when it
// did not end well (TeacherScanPending).
bool RunScanTeacherFileTcpIpForm(Console &console);
