#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class Console;
class QComboBox;
class QLineEdit;
class QPushButton;

// An entry of the video source list: its text and its material connector
// (-1 for the empty first entry).
struct VideoSourceEntry {
    QString text;
    int connector = -1;
    bool operator==(const VideoSourceEntry &) const = default;
};

// The material sources the teacher may preview: the empty entry, the
// audio/video links that name a source and a connector, the document
// camera when it has one, and in the interpreter system the booths (sorted
// by their text, connector the booth code + 99).
std::vector<VideoSourceEntry> VideoSourceEntries(const Console &console);

// The video source window: the teacher picks the material source of the
// preview when no source button carries one. OK on an entry other than the
// empty one sets DialogResult 1 and VideoSourceChoice; otherwise
// DialogResult stays 2.
class VideoSourceForm : public QDialog {
    Q_OBJECT
public:
    explicit VideoSourceForm(Console &console);

    QComboBox *VideoCombo() const { return combo_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

private:
    void confirm();

    Console &console_;
    std::vector<VideoSourceEntry> entries_;
    QComboBox *combo_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
};

void ShowVideoSourceForm(Console &console);
