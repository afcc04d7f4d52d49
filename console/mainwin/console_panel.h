#pragma once

#include "mainwin/mainwin_state.h"

#include <QFrame>
#include <QImage>

#include <array>
#include <map>
#include <vector>

class Console;
class QPushButton;

// The console's buttons as one window shows them: the function frame with
// the eleven function buttons, the item frames 0 to 11 and 99 with their
// item buttons, the source frame and its empty stand-in, and the hidden
// Enter and Undo buttons. It forwards clicks to the handlers of its window
// and draws itself from the console model; both console windows use it.
class ConsolePanel : public QWidget {
    Q_OBJECT
public:
    ConsolePanel(Console &console, ConsoleWindow window, QWidget *parent = nullptr);
    ~ConsolePanel() override;

    QPushButton *functionButton(int function) const;
    QPushButton *itemButton(int family, int item) const;
    QFrame *itemFrame(int frame) const;
    QFrame *functionFrame() const { return functionFrame_; }
    QFrame *musicFrame() const { return musicFrame_; }
    QFrame *noMusicFrame() const { return noMusicFrame_; }
    QPushButton *enterButton() const { return enterButton_; }
    QPushButton *undoButton() const { return undoButton_; }

    // The controls follow the model.
    void syncWithModel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFunctionFrame();
    void buildItemFrames();
    QFrame *makeFrame(const QRect &geometry);
    void placeButton(QPushButton *button, int slot);
    void paintButton(QPushButton *button, bool on, bool visible);

    Console &console_;
    ConsoleWindow window_;
    QFrame *functionFrame_ = nullptr;
    std::array<QPushButton *, 12> functionButtons_{};
    std::map<int, QFrame *> itemFrames_;
    std::map<std::pair<int, int>, QPushButton *> itemButtons_;
    QFrame *musicFrame_ = nullptr;
    QFrame *noMusicFrame_ = nullptr;
    QPushButton *enterButton_ = nullptr;
    QPushButton *undoButton_ = nullptr;
};

// The two pictures of the Enter button: at rest and highlighted (the
// flash of a waiting selection).
QImage EnterPicture(bool highlighted);
