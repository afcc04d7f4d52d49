#pragma once

#include <QPushButton>
#include <QWidget>

#include <array>

class Console;
class QAction;
class QLabel;
class QMenu;

// A move button: reports presses and releases of every mouse button
// (1 left, 2 right, 4 middle), which a push button does only for the left.
class CameraMoveButton : public QPushButton {
    Q_OBJECT
public:
    CameraMoveButton(int index, QWidget *parent);

signals:
    void mousePressed(int index, int button, const QPoint &globalPos);
    void mouseReleased(int index, int button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int index_;
};

// The hold-to-move controls of a camera window: the six move buttons
// around the save button (up, down, left, right; zoom out and in beside
// "ZOOM" below), and the speed menu that a right press opens.
class CameraMoveControls : public QWidget {
    Q_OBJECT
public:
    // offerHighSpeed: the menu lists high speed as well.
    CameraMoveControls(Console &console, bool offerHighSpeed, QWidget *parent);

    QPushButton *CcdButton(int index) const { return buttons_[size_t(index)]; }
    QPushButton *SaveButton() const { return save_; }
    QMenu *SpeedMenu() const { return menu_; }
    // 1 high, 2 middle, 3 low.
    QAction *SpeedItem(int level) const { return speeds_[size_t(level)]; }

    // Enabled as the camera state says, the check mark on the speed level.
    void sync();

signals:
    // Before a press is handled (the view window remembers its target).
    void movePressed();
    // After a release (the window takes the focus back).
    void moveReleased();
    void saveClicked();

private:
    Console &console_;
    std::array<QPushButton *, 7> buttons_{};
    QPushButton *save_ = nullptr;
    QLabel *zoomLabel_ = nullptr;
    QMenu *menu_ = nullptr;
    std::array<QAction *, 4> speeds_{};
};
