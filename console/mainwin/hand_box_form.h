#pragma once

#include <QTimer>
#include <QWidget>

class Console;
class ConsolePanelView;
class QLineEdit;
class QTabBar;
class TeacherClassFrame;

// The floating console "Control panel" of the 80-seat layout: an
// always-on-top tool window that carries the second copy of the console's
// frames (a ConsolePanelView and the teacher and class frame of the one
// panel model) and its two tab strips. It shows and places itself as the
// model says (the tag, the place and size in twips, the arrangement); a
// move by the teacher goes back into the model. Its keys go to the main
// window's key handling; its close box only hides it.
class HandBoxForm : public QWidget {
    Q_OBJECT
public:
    explicit HandBoxForm(Console &console);
    ~HandBoxForm() override;

    ConsolePanelView *ConsolePanel() const { return consolePanel_; }
    TeacherClassFrame *TeacherClass() const { return teacherClass_; }
    QLineEdit *TempText() const { return tempText_; }
    // SSTab2 (two pages) and SSTab4 (four pages).
    QTabBar *TabStrip(int tabs) const { return tabs == 4 ? tab4_ : tab2_; }

    // The window, its frames and its tab strips follow the model.
    void syncWithModel();
    // The place in the model is brought onto the screen the window is on.
    void keepOnScreen();
    void focusKeyBox();

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void forwardRightReleases();

    Console &console_;
    QLineEdit *tempText_ = nullptr;
    ConsolePanelView *consolePanel_ = nullptr;
    TeacherClassFrame *teacherClass_ = nullptr;
    QTabBar *tab2_ = nullptr;
    QTabBar *tab4_ = nullptr;
    QTimer leftTopTimer_;
    bool syncing_ = false;
    // The window system answers a move with a move event of its own, in
    // which the window may stand somewhat apart from the place asked for
    // (a frame it adds). That event is no move of the teacher's; later
    // ones are, less the same offset.
    bool ownMovePending_ = false;
    QPoint asked_;
    QPoint offset_;
};
