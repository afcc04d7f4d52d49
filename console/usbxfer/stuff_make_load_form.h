#pragma once

#include "usbxfer/load_window.h"

#include <QStringList>

class Console;
struct LoadJob;
struct ScriptAddition;
class FolderListBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;

// The material download window (StuffMakeLoadForm): the Script tab builds
// the download script, the Run tab takes the students' range and runs the
// download (its progress drawn from the download's view), the Segment
// table tab lists and deletes the teacher's catalogue entries.
class StuffMakeLoadForm : public LoadWindow {
    Q_OBJECT
public:
    explicit StuffMakeLoadForm(Console &console, QWidget *parent = nullptr);
    ~StuffMakeLoadForm() override;

    enum Tab { ScriptTab = 0, RunTab = 1, SegmentTab = 2 };

    QTabWidget *SSTab() const { return tabs_; }
    QCheckBox *TeacherCheck() const { return teacherCheck_; }
    QCheckBox *StudentCheck() const { return studentCheck_; }
    QComboBox *SegNoCombo() const { return segNoCombo_; }
    QLineEdit *TopicText() const { return topicText_; }
    FolderListBox *PathList() const { return pathList_; }
    QListWidget *FileList() const { return fileList_; }
    QListWidget *VoaList() const { return voaList_; }
    QListWidget *ScriptList() const { return scriptList_; }
    QGroupBox *SiteNoFrame() const { return siteNoFrame_; }
    QComboBox *StartNoCombo() const { return startNoCombo_; }
    QComboBox *EndNoCombo() const { return endNoCombo_; }
    QListWidget *DriverList() const { return driverList_; }
    QListWidget *TabList() const { return tabList_; }
    QProgressBar *Mp3Bar() const { return mp3Bar_; }
    QProgressBar *FileBar() const { return fileBar_; }
    QProgressBar *DelayBar() const { return delayBar_; }
    QPushButton *NextButton() const { return nextButton_; }
    QPushButton *AddButton() const { return addButton_; }
    QPushButton *DelButton() const { return delButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    QComboBox *RepeatCombo() const { return repeatCombo_; }

    // Opens a folder of the PC in the source lists.
    void openFolder(const QString &folder);
    // Draws the download's view and the buttons' state.
    void redraw() override;

protected:
    // A window of another kind of download over its own job (the window
    // stands as the active download while it lives); without the material
    // sources the Script tab holds only the destination segment and the
    // script, and the subclass adds its sources.
    StuffMakeLoadForm(Console &console, LoadJob &job, const QString &name, bool materialSources, QWidget *parent);
    // The teacher's choice for Add from the source lists.
    virtual ScriptAddition chosenAddition() const;
    // A source is selected for Add.
    virtual bool sourceChosen() const;
    // The script's lines, and what deleting one of them clears.
    virtual QStringList scriptLines() const;
    virtual void deleteScriptLine(const QString &line);
    // The script, the range lists and the tab's buttons as they open; the
    // last step of a window's construction.
    void finishOpening();
    QWidget *scriptPage() const { return scriptPage_; }
    QGroupBox *SetFrame() const { return setFrame_; }
    LoadJob &job() const { return job_; }
    void add();
    void showScript();
    void setStartEndComboStatus();
    void updateButtons();
    void showEvent(QShowEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Why Add refuses the teacher's choice (a text variable), or empty; a
    // download over another transport has rules of its own.
    virtual QString additionRefusal(const ScriptAddition &addition) const;
    // Start and Stop on the Run tab.
    virtual void start();
    virtual void stop();
    // The range lists normalised and stored as the run reads them.
    void storeRange();
    QLineEdit *focusSink() const { return tempText_; }
    Console &console() const { return console_; }

private:
    void buildMaterialSources(QWidget *script, int fontSize);
    void connectMaterialSources();
    void tabChosen();
    void updateDestination();
    void fillVoaList();
    void fillFileList();
    void segmentChosen();
    void deleteScriptLines();
    void clearScript();
    void deleteCatalogueLines();
    QStringList catalogueLines() const;

    Console &console_;
    LoadJob &job_;
    const bool materialSources_;
    QWidget *scriptPage_ = nullptr;
    QGroupBox *setFrame_ = nullptr;
    bool opening_ = true;
    bool listBusy_ = false;
    QLineEdit *tempText_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    QCheckBox *teacherCheck_ = nullptr;
    QCheckBox *studentCheck_ = nullptr;
    QComboBox *segNoCombo_ = nullptr;
    QLineEdit *topicText_ = nullptr;
    FolderListBox *pathList_ = nullptr;
    QListWidget *fileList_ = nullptr;
    QListWidget *voaList_ = nullptr;
    QListWidget *scriptList_ = nullptr;
    QGroupBox *siteNoFrame_ = nullptr;
    QComboBox *startNoCombo_ = nullptr;
    QComboBox *endNoCombo_ = nullptr;
    QListWidget *driverList_ = nullptr;
    QListWidget *tabList_ = nullptr;
    QProgressBar *mp3Bar_ = nullptr;
    QProgressBar *fileBar_ = nullptr;
    QProgressBar *delayBar_ = nullptr;
    QLabel *mp3Image_ = nullptr;
    QLabel *fileImage_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    QPushButton *addButton_ = nullptr;
    QPushButton *delButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QComboBox *repeatCombo_ = nullptr;
    QStringList drawnLines_;
    QStringList drawnCatalogue_;
};
