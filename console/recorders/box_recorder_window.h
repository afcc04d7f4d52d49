#pragma once

#include "recorders/box_recorder_engine.h"

#include <QTimer>
#include <QWidget>

#include <array>

class Console;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

// What the three box-recorder windows are made of: the segment list, the
// student or booth list, a row of three picture buttons per side with the
// patch that blinks over the running one, the list of full storages, the
// tab strip and Close. Each window (box_recorder_forms.h) places the parts
// it has; this class forwards their clicks to the engine and draws its
// view. Modeless and topmost; the keys act on the console.
class BoxRecorderWindow : public QWidget {
    Q_OBJECT
public:
    ~BoxRecorderWindow() override;

    QGroupBox *SegFrame() const { return segFrame_; }
    QLabel *NoLabel() const { return noLabel_; }
    QComboBox *NoCombo() const { return noCombo_; }
    // The play side's frame, label and list (null without a play side).
    QGroupBox *InfoFrame() const { return infoFrame_; }
    QLabel *StudentLabel() const { return studentLabel_; }
    QComboBox *StudentCombo() const { return studentCombo_; }
    // A side's Pause, Stop, and Record or Play button (BoxRecButton); null
    // for a side the window has not.
    QToolButton *Button(RecorderSide side, int button) const
    {
        return buttons_[size_t(side)][size_t(button)];
    }
    QWidget *Patch(RecorderSide side) const { return patches_[size_t(side)]; }
    QTabWidget *Tabs() const { return tabs_; }
    QListWidget *FullList() const { return fullList_; }
    QPushButton *CloseButton() const { return cancelButton_; }
    QTimer &FlashTimer() { return flashTimer_; }

    // Closed by the console (its item again, the function left, the
    // shutdown) or by the teacher.
    bool closing() const { return closing_; }
    void redraw();

protected:
    // The window's client area, in twips.
    BoxRecorderWindow(Console &console, int widthTwips, int heightTwips);

    // The parts, placed in twips within their parent.
    QGroupBox *makeFrame(QWidget *parent, const char *name, const QRect &twips);
    void makeSegmentChoice(QWidget *frame, const QPoint &labelAt, const QPoint &comboAt);
    void makeSeatChoice(QWidget *frame, const QPoint &labelAt, const QPoint &comboAt);
    // A side's three buttons at their places in the frame.
    void makeButtons(QWidget *frame, RecorderSide side, const std::array<QPoint, 3> &places);
    QWidget *makeTabs(const QRect &twips);
    QWidget *addTab(const char *name, const char *captionKey);
    void makeFullList(QWidget *parent, const QRect &twips);
    void makeCloseButton(const QRect &twips);
    // Once the parts are placed: clicks connected, the keys, the place
    // and the first drawing.
    void finish();

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    Console &console_;
    QFont refFont_;

private:
    void press(RecorderSide side, int button);
    void drawFullList();

    QGroupBox *segFrame_ = nullptr;
    QLabel *noLabel_ = nullptr;
    QComboBox *noCombo_ = nullptr;
    QGroupBox *infoFrame_ = nullptr;
    QLabel *studentLabel_ = nullptr;
    QComboBox *studentCombo_ = nullptr;
    std::array<std::array<QToolButton *, 3>, 2> buttons_{};
    std::array<QWidget *, 2> patches_{};
    QTabWidget *tabs_ = nullptr;
    QListWidget *fullList_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QTimer flashTimer_;
    bool closing_ = false;
};
