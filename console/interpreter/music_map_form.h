#pragma once

#include "interpreter/music_map.h"

#include <QWidget>

#include <array>

class Console;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Audio list" window of the free audio source: modeless and topmost
// beside the console, five note boxes ("1 / A" to "5 / E") of which those
// of the shown cascade entries can be written in, and Close. Enter or Esc
// anywhere closes it; closing keeps the names and switches its item button
// off.
class MusicMapForm : public QWidget {
    Q_OBJECT
public:
    explicit MusicMapForm(Console &console, QWidget *parent = nullptr);
    ~MusicMapForm() override;

    QLabel *Label(int i) const { return label_[size_t(i)]; }
    QLineEdit *MapText(int i) const { return mapText_[size_t(i)]; }
    QPushButton *SetButton() const { return setButton_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Console &console_;
    std::array<QLabel *, MusicMapBoxCount + 1> label_{};
    std::array<QLineEdit *, MusicMapBoxCount + 1> mapText_{};
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    bool unloaded_ = false;
};
