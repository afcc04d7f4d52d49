#pragma once

#include "core/console_window.h"
#include "panel/frame_borders.h"

#include <QFrame>

#include <array>

class Console;
class QComboBox;
class QLabel;

// The teacher and class frame of a console window: the two pictures and
// the two selectors, drawn from the selector model. A teacher's choice in a
// selector and the pointer over a picture go to the selector logic.
class TeacherClassFrame : public QFrame {
    Q_OBJECT
public:
    TeacherClassFrame(Console &console, ConsoleWindow window, QWidget *parent);

    QComboBox *TeacherCombo() const { return teacherCombo_; }
    QComboBox *ClassCombo() const { return classCombo_; }
    QLabel *TeacherImage() const { return teacherImage_; }
    QLabel *ClassImage() const { return classImage_; }

    // Places the controls and shows the entries, the choices and the
    // tooltips of the model; repaints the frame when its border or hover
    // frame changed.
    void sync();
    // What the frame last painted of the model: its border and the hover
    // frame, as a line of text.
    QString shown() const;
    // How often the model changed what the frame paints.
    quint64 repaints() const { return repaints_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The two-tone border of the colour scheme and the hover frame around
    // a picture (raised while the pointer is over it, pressed while a
    // button is down on it).
    void paintEvent(QPaintEvent *event) override;

private:
    Console &console_;
    ConsoleWindow window_;
    QLabel *teacherImage_ = nullptr;
    QLabel *classImage_ = nullptr;
    QComboBox *teacherCombo_ = nullptr;
    QComboBox *classCombo_ = nullptr;
    // What paintEvent draws of the model: the scheme's border and the hover
    // frame around a picture (its place and lines only while it is shown).
    struct Picture {
        FrameBorderPicture border;
        bool hover = false;
        std::array<int, 4> hoverShape{};
        std::array<int, 4> hoverLine1{};
        std::array<int, 4> hoverLine2{};

        bool operator==(const Picture &) const = default;
    };
    Picture modelPicture() const;

    // What paintEvent drew of the model when last asked to repaint.
    Picture painted_;
    quint64 repaints_ = 0;
};
