#pragma once

#include "classes/roll_call_dialog.h"

#include <QTabWidget>

#include <array>

class Console;
class QLineEdit;

// The three count tabs of the roll-call windows (SSTab): the outline, the
// present and the absent counts, with the legend pictures the seat map
// shows for the same attendance. The count boxes never take the focus.
class AttendanceTabs : public QTabWidget {
    Q_OBJECT
public:
    AttendanceTabs(Console &console, QWidget *parent, int widthTwips, int heightTwips);

    void showCounts(const AttendanceCounts &counts);
    // AllText, AttendText, NoAttendText, Y_AttendText, Y_LateText,
    // N_NoAttendText, N_EscapeText.
    QLineEdit *CountBox(int index) const { return boxes_[size_t(index)]; }

private:
    std::array<QLineEdit *, 7> boxes_{};
};
