/*
 * Checks and repairs box storage over USB. FillDoctorTable lists a range of numbers in the 1-based
 * BoxDoctorTable, and DoctorRows counts rows up to the first zero StudentNo. RunBoxDiskCheck
 * drives RunUsbTransfer with a DoctorRun client. For each box, that client marks the row Ok,
 * lowers it to Ng when the drive is too small, or sets Off on a timeout, then appends a status
 * line to the Doctor view. CountNgBoxes and RepairNgBoxes then act on the Ng rows, and a format is
 * sent only to boxes whose drive carried the marker.
 */
#include "usbxfer/box_doctor.h"

#include "boxcmd/box_recorder_frames.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/box_doctor_view.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <array>

namespace {

// Rows are indexed from 1, so row 0 is cleared but never filled or read.
constexpr int DoctorRowsMax = 80;
// The report line's field of number and name.
constexpr int DoctorNameBytes = 15;

// The array is indexed by DoctorStatus. SKIP has no status value in this file and is reached only
// through the clamp in DoctorStatusLine.
constexpr std::array<const char *, 4> StatusWords{"OFF", "NG", "OK", "SKIP"};

enum DoctorStatus : qint16 { Off = 0, Ng = 1, Ok = 2 };

class DoctorRun : public UsbRunClient {
public:
    explicit DoctorRun(Console &console) : c_(console), d_(console.download), view_(console.download.Doctor) {}

    // Only pass 1 lists boxes, in table order; every other pass gets an empty list.
    QList<int> passBoxes(int pass) override
    {
        QList<int> boxes;
        if (pass == 1) {
            for (int r = 1; r <= DoctorRows(c_); ++r)
                boxes << d_.BoxDoctorTable[size_t(r)].StudentNo;
        }
        return boxes;
    }

    void boxStarting(int n) override
    {
        // row_ carries the current box's row into the callbacks that follow. A number missing from
        // the table gives nullptr, and those callbacks then do nothing.
        row_ = rowOf(n);
        ++view_.BoxesDone;
        view_.BoxTip = QLatin1Char(' ') + c_.texts.value("MStr_SiteNo") + QStringLiteral(" : ") + QString::number(n)
                       + QLatin1Char(' ');
        RedrawDoctor(c_);
    }

    // The status is set to Ok first, so in demo mode (OptSkipHardwareCopy) a box stays Ok without
    // its drive being touched. MarkerSeen does not affect the status here; it only decides the
    // repair.
    BoxWork workOnBox(int, const QString &drive) override
    {
        if (!row_)
            return BoxWork::Done;
        row_->DoctorStatus = Ok;
        if (c_.options.OptSkipHardwareCopy)
            return BoxWork::Done;
        // The check reads the drive's size; the repair formats the box,
        // which only a drive with the box's marker earns.
        row_->MarkerSeen = BoxDriveAccepted(c_, drive, BoxDriveUse::Write);
        const QString letter = drive.left(1);
        // The first character is the drive letter, for example 'E' from "E:\". An empty drive, or
        // a total size at or below BoxStorageMinimumBytes, makes the box Ng.
        if (letter.isEmpty() || c_.folders.drives.totalBytes(letter.at(0)) <= BoxStorageMinimumBytes)
            row_->DoctorStatus = Ng;
        return BoxWork::Done;
    }

    void boxTimedOut(int) override
    {
        // Off replaces any status set earlier for this box.
        if (row_)
            row_->DoctorStatus = Off;
    }

    void boxFinished(int, int) override
    {
        if (row_) {
            // Each finished box that has a row adds one report line, and SelectLast asks the view
            // to select the newest line.
            view_.Lines << DoctorStatusLine(c_, *row_);
            view_.SelectLast = true;
        }
        RedrawDoctor(c_);
    }

    // This matches settings.retries = false: a box is never tried twice.
    int retryCount() override { return 0; }
    bool stopPressed() override { return c_.usbxfer.StopRequested; }

    void setCaption(const QString &caption) override
    {
        view_.Caption = caption;
        RedrawDoctor(c_);
    }

    void setDelayBar(int value, int maximum) override { DoctorTransfer(c_).setDelayBar(value, maximum); }

private:
    // This is a linear search, so with duplicate numbers the first row wins.
    DoctorRow *rowOf(int n)
    {
        for (int r = 1; r <= DoctorRows(c_); ++r) {
            if (d_.BoxDoctorTable[size_t(r)].StudentNo == n)
                return &d_.BoxDoctorTable[size_t(r)];
        }
        return nullptr;
    }

    Console &c_;
    MaterialLoadState &d_;
    DoctorView &view_;
    DoctorRow *row_ = nullptr;
};

} // namespace

// The whole table is cleared first, and last == 0 means a single box. For example, (5, 0) fills
// row 1 with 5, and (1, 100) stops after row 80. When last < first, nothing is filled.
void FillDoctorTable(Console &console, int first, int last)
{
    auto &table = console.download.BoxDoctorTable;
    table.fill({});
    if (last == 0)
        last = first;
    int r = 1;
    for (int n = first; n <= last && r <= DoctorRowsMax; ++n)
        table[size_t(r++)].StudentNo = qint16(n);
}

int DoctorRows(const Console &console)
{
    const auto &table = console.download.BoxDoctorTable;
    int rows = 0;
    // Counting stops at the first zero, so a range starting at 0 yields no rows at all.
    while (rows < DoctorRowsMax && table[size_t(rows + 1)].StudentNo != 0)
        ++rows;
    return rows;
}

QString DoctorStatusLine(const Console &console, const DoctorRow &row)
{
    // The number is right-justified to two places, so 7 becomes " 7." and 12 becomes "12.". A name
    // is appended only when a class is current and the number indexes Students.
    QString field = QString::number(row.StudentNo).rightJustified(2, QLatin1Char(' ')) + QLatin1Char('.');
    if (!console.core.CurrentClass.trimmed().isEmpty() && row.StudentNo >= 0
        && size_t(row.StudentNo) < console.classes.Students.size())
        field += console.classes.Students[size_t(row.StudentNo)].Name.trimmed();
    // The status is clamped, so a negative value shows OFF and one above 3 shows SKIP.
    const int word = qBound(0, int(row.DoctorStatus), int(StatusWords.size()) - 1);
    QString line = QLatin1Char(' ') + NameColumn(console, field, DoctorNameBytes) + QStringLiteral("  ")
                   + QLatin1String(StatusWords[size_t(word)]);
    // An NG box whose drive lacked the marker is left out of the repair.
    if (row.DoctorStatus == Ng && !row.MarkerSeen)
        line += QStringLiteral("  ") + NoBoxMarkerText(console);
    return line;
}

void RunBoxDiskCheck(Console &console)
{
    const bool demo = console.options.OptSkipHardwareCopy;
    UsbRunSettings settings;
    settings.repeated = false;
    settings.logged = false;
    settings.modeFrames = false;
    settings.retries = false;
    settings.demo = demo;
    settings.driveSearch = BoxDriveSearch::ExpectedLetters;
    settings.captionLetters = true;
    settings.unlinkAllBoxes = true;
    settings.unlinkWaitOnBar = true;
    settings.setsFirstBoxDone = false;
    settings.workPauseMs = 0;
    settings.demoWorkPauseMs = 0;
    settings.demoUnlinkWaitMs = HalfWaitMs(console.hostlink.Delays.UsbUnlinkDelay);
    settings.workDoneText = "MStr_UsbOffLine";
    // The same flag is also polled through DoctorRun::stopPressed.
    settings.stopFlag = &UsbXferState::StopRequested;
    DoctorRun run(console);
    RunUsbTransfer(console, run, settings);
}

int CountNgBoxes(const Console &console)
{
    int count = 0;
    for (int r = 1; r <= DoctorRows(console); ++r)
        count += console.download.BoxDoctorTable[size_t(r)].DoctorStatus == Ng ? 1 : 0;
    return count;
}

void RepairNgBoxes(Console &console)
{
    DoctorView &view = console.download.Doctor;
    view.BoxTip.clear();
    // The maximum is at least 1, even when no row is Ng.
    view.BoxesMax = qMax(1, CountNgBoxes(console));
    view.BoxesDone = 0;
    view.DelayDone = 0;
    for (int r = 1; r <= DoctorRows(console); ++r) {
        // The row is read by copy; this loop changes no row.
        const DoctorRow row = console.download.BoxDoctorTable[size_t(r)];
        if (row.DoctorStatus != Ng)
            continue;
        ++view.BoxesDone;
        // An Ng row without the marker is still counted and redrawn, but no format is sent for it.
        if (row.MarkerSeen)
            SendFormatBoxStorage(console, FindSeatOfStudent(console, row.StudentNo));
        RedrawDoctor(console);
        console.WaitMs(0);
    }
}
