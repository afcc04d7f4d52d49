#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class Console;

// Operations of neighbouring subsystems that the seat map calls. Each member
// defaults to a stand-in that records the call ("Name(args)") in callLog and
// does the least the seat map relies on; the owning subsystem installs its
// real operation here, so the seat map's code never changes.
struct SeatMapServices {
    SeatMapServices();
    SeatMapServices(const SeatMapServices &) = delete;
    SeatMapServices &operator=(const SeatMapServices &) = delete;

    QStringList callLog;

    // Seat table: refresh the pending copies from the seat table.
    std::function<void()> SeatTableToPending;
    // Page views: recolour the active (booth) or inactive (stage-area)
    // seats by the choice in their combos.
    std::function<void()> ColorSeatsByBooth;
    std::function<void()> ColorIdleSeatsByBooth;

    // The console's colour picker (kind 1 allows custom colours); returns
    // the picked colour or -1 when nothing was picked.
    std::function<qint32(int kind)> SelectColorForm;
    // The standard colour dialog starting at a colour; -1 when cancelled.
    std::function<qint32(qint32 current)> ShowColorDialog;

    // The link test of one seat's VOQ box (teacher False): sends the box
    // type's test frame, with the seat under test and reply mode 2.
    std::function<void(Console &console, int seat, bool teacher)> TestBoxLink;

    // The members below get the Console they act on, so that a real
    // operation plugs in as it is and a stand-in can answer from the tables.

    // Seat faces: draw a seat in a display state 1 to 103 (the faces'
    // dispatcher, with the call kept in the log).
    std::function<void(Console &, int seat, int state)> ShowSeatOperLayout;

    // Core: look-ups, focus and the savers and loaders of the settings files
    // behind the seat pages (forced: write without asking).
    std::function<int(Console &, int student)> FindSeatOfStudent;
    std::function<void(Console &)> RestoreKeyFocus;
    std::function<void(Console &, bool forced)> SaveBoxCodes;
    std::function<void(Console &)> LoadBoxCodes;
    std::function<void(Console &, bool forced)> SavePcNo;
    std::function<bool(Console &)> SaveSiteLineColor;
    std::function<void(Console &)> LoadSiteLineColor;
    std::function<void(Console &, bool forced)> SaveSiteLocate;
    std::function<void(Console &)> LoadSiteLocate;
    std::function<void(Console &, bool forced)> SaveVideoChannel;
    std::function<void(Console &, bool forced)> SaveTranRoom;
    std::function<void(Console &, bool forced)> SavePlayArea;
    std::function<void(Console &)> SaveHubPos;
    std::function<void(Console &)> LoadHubPos;

    // Box command set.
    std::function<void(Console &, int seat)> ClearBoxCall;
    std::function<void(Console &, bool on)> SendNetExamMode;

    // Main console window.
    std::function<void(Console &, int hint)> ShowStatusHint;
    std::function<void(Console &)> EnterButton_Click;
    std::function<void(Console &)> UndoButton_Click;

    // Console button panel.
    std::function<void(Console &)> CheckEnterUndoState;
    std::function<void(Console &, int button)> SelectSourceTeaching;

    // Teachers, classes, groups and roll call.
    std::function<int(Console &, QString &code, bool letterForm)> CheckSeatCode;
    std::function<void(Console &, int x1, int y1, int x2, int y2, int width, int height)> SelectRectTeams;

    // Exam engine.
    std::function<void(Console &)> ClearStudentAnswers;

    // Audio routing and interpreter system.
    std::function<bool(Console &, int seat)> IsSeatInBoothList;

    void record(const QString &call) { callLog.append(call); }
    // The recorded calls of one operation ("Name(...)").
    QStringList callsOf(const QString &name) const;
};
