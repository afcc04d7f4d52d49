#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class Console;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

// The material recording window: on the first tab the targets (teacher,
// students), the segment and title, Pause, Stop and Record with the
// length, and the boxes whose storage is full; on the second this
// teacher's catalogued segments with Delete. Modeless and topmost,
// centred on the main window; its key down acts on the console. Its rules
// are in stuff_make_record.h.
class StuffMakeRecordForm : public QWidget {
    Q_OBJECT
public:
    explicit StuffMakeRecordForm(Console &console);
    ~StuffMakeRecordForm() override;

    QTabWidget *Tabs() const { return tabs_; }
    QGroupBox *SetFrame() const { return setFrame_; }
    QCheckBox *TeacherCheck() const { return teacherCheck_; }
    QCheckBox *StudentCheck() const { return studentCheck_; }
    QComboBox *SegNoCombo() const { return segNoCombo_; }
    QLineEdit *TopicText() const { return topicText_; }
    QLineEdit *LenText() const { return lenText_; }
    // Pause, Stop, Record (StuffButton).
    QToolButton *Button(int button) const { return buttons_[size_t(button)]; }
    QWidget *Patch() const { return patch_; }
    QListWidget *FullList() const { return fullList_; }
    QListWidget *TabList() const { return tabList_; }
    QLabel *TeacherNameLabel() const { return teacherNameLabel_; }
    QPushButton *DelButton() const { return delButton_; }
    QPushButton *CloseButton() const { return cancelButton_; }
    QTimer &FlashTimer() { return flashTimer_; }
    QTimer &SimTimer() { return simTimer_; }

    bool closing() const { return closing_; }
    void redraw();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *makeRecordTab();
    QWidget *makeSegmentTab();
    template <typename Rule>
    void act(Rule rule);
    // After a target or segment: the title to type, or the keys back.
    void focusAfterChoice(bool titleWanted);
    void drawList(QListWidget *list, const QStringList &lines, bool keepSelection);

    Console &console_;
    QFont refFont_;
    QTabWidget *tabs_ = nullptr;
    QGroupBox *setFrame_ = nullptr;
    QCheckBox *teacherCheck_ = nullptr;
    QCheckBox *studentCheck_ = nullptr;
    QComboBox *segNoCombo_ = nullptr;
    QLineEdit *topicText_ = nullptr;
    QGroupBox *operFrame_ = nullptr;
    QLineEdit *lenText_ = nullptr;
    std::array<QToolButton *, 3> buttons_{};
    QWidget *patch_ = nullptr;
    QListWidget *fullList_ = nullptr;
    QListWidget *tabList_ = nullptr;
    QLabel *teacherNameLabel_ = nullptr;
    QPushButton *delButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QTimer flashTimer_;
    QTimer simTimer_;
    bool closing_ = false;
};
