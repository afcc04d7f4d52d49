/*
 * The material-download window: a script tab where tracks are picked from PC files or numbered box
 * VOAs and added for a segment, a run tab with the seat range, the boxes and three bars, and a
 * segment-table tab listing the owner's catalogue entries. The constructor builds every widget,
 * fills the seat and segment lists and connects the handlers; the public constructor then fills
 * the script and applies the tab. The script itself lives in the console, so each edit is followed
 * by showScript, setStartEndComboStatus and a redraw from job_.View. Handlers do nothing while
 * opening_ is set, which showEvent clears. While LoadingFlag is set, closing and clearing the
 * script are refused.
 */
#include "usbxfer/stuff_make_load_form.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/option_window.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/hostlink_state.h"
#include "platform/folder_list_box.h"
#include "platform/text_fit.h"
#include "platform/twips.h"
#include "usbxfer/download_script_rules.h"
#include "usbxfer/download_start.h"
#include "usbxfer/download_stop.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/material_catalogue.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/transfer_bars.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace {

// Upper end of the repeat list, which offers 1 to 5000; the saved SubmitRepeatCount is clamped
// into this range.
constexpr int MostRepeats = 5000;
// Longest topic the topic field accepts.
constexpr int TopicLength = 20;

// Entries are padded with spaces, so the text is trimmed before converting, e.g. "  12" gives 12;
// the blank entry or no selection gives 0.
int listedNumber(const QComboBox *list)
{
    return list->currentText().trimmed().toInt();
}

// Three-wide seat entry, e.g. 7 gives "  7"; the findText look-ups in storeRange and
// setStartEndComboStatus build the same text, so both must keep one width.
QString seatEntry(int n)
{
    return QString::number(n).rightJustified(3, QLatin1Char(' '));
}

// Four-wide segment entry, e.g. 12 gives "  12".
QString segmentEntry(int n)
{
    return QString::number(n).rightJustified(4, QLatin1Char(' '));
}

// Box VOA entry, e.g. 5 gives "  No. 05"; chosenAddition trims it and takes from index 4, leaving
// "05" for the file name "05.VOA".
QString voaEntry(int n)
{
    return QStringLiteral("  No. %1").arg(n, 2, 10, QLatin1Char('0'));
}

// A fixed-pitch 9-point font, so the padded numbers in the list's lines stay in columns.
void fixedFont(QListWidget *list)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    list->setFont(fixed);
    list->setProperty(NoTextFitProperty, true);
}

// True only when the message box answers MsgOk.
bool ask(Console &console, const char *key)
{
    return ShowMessage(console, console.texts.value(key), 65, console.texts.value("MStr_Message")) == MsgOk;
}

// Shows the text under the key; the answer is not used.
void notice(Console &console, const QString &key)
{
    ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"));
}

} // namespace

// Material download: the console's material job, this window's name, and the PC and box sources
// built.
StuffMakeLoadForm::StuffMakeLoadForm(Console &console, QWidget *parent)
    : StuffMakeLoadForm(console, console.download.Material, QStringLiteral("StuffMakeLoadForm"), true, parent)
{
    finishOpening();
}

// The script list is filled before tabChosen, because its redraw enables Next and Start from the
// list's count.
void StuffMakeLoadForm::finishOpening()
{
    showScript();
    setStartEndComboStatus();
    tabChosen();
}

// A download window for the given job: only a job other than the material one becomes
// download.Active. Without materialSources the check boxes, topic field, folder list and source
// lists are neither built nor connected.
StuffMakeLoadForm::StuffMakeLoadForm(Console &console, LoadJob &job, const QString &name, bool materialSources,
                                     QWidget *parent)
    : LoadWindow(parent), console_(console), job_(job), materialSources_(materialSources)
{
    console.download.Active = &job == &console.download.Material ? nullptr : &job;
    const TextVariables &t = console.texts;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The widget returned here is the focus target each handler moves to after it acts.
    tempText_ = SetUpOptionWindow(this, console, name, t.value(ActiveLoadKind(console).CaptionKey), 5712, 7968);
    const int fontSize = RefFontSize(console);
    // The window opens with no run in progress, so its buttons start enabled for editing.
    job.LoadingFlag = false;

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setGeometry(rectFromTwips(120, 120, 5460, 6900));
    SetControlFontSize(tabs_, fontSize);
    auto *script = new QWidget;
    auto *run = new QWidget;
    auto *segments = new QWidget;
    scriptPage_ = script;
    tabs_->addTab(script, t.value("MStr_Script"));
    tabs_->addTab(run, t.value("MStr_Run"));
    tabs_->addTab(segments, t.value("MStr_SegTable"));

    // Script: destination, sources, the script.
    setFrame_ = new QGroupBox(t.value("MStr_Destination"), script);
    setFrame_->setObjectName(QStringLiteral("SetFrame"));
    setFrame_->setGeometry(rectFromTwips(60, 60, 5220, 1080));
    auto *segLabel = new QLabel(t.value("MStr_SegNo"), setFrame_);
    segLabel->setObjectName(QStringLiteral("SegNoLabel"));
    segLabel->setGeometry(rectFromTwips(1680, 270, 1500, 300));
    segNoCombo_ = new QComboBox(setFrame_);
    segNoCombo_->setObjectName(QStringLiteral("SegNoCombo"));
    segNoCombo_->setGeometry(rectFromTwips(3240, 240, 1860, 330));
    scriptList_ = new QListWidget(script);
    scriptList_->setObjectName(QStringLiteral("ScriptList"));
    scriptList_->setGeometry(rectFromTwips(60, 4380, 5220, 1980));
    scriptList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fixedFont(scriptList_);
    SetControlFontSize(setFrame_, fontSize);
    if (materialSources_)
        buildMaterialSources(script, fontSize);

    // Run: the range, the boxes, the bars.
    siteNoFrame_ = new QGroupBox(run);
    siteNoFrame_->setObjectName(QStringLiteral("SiteNoFrame"));
    siteNoFrame_->setGeometry(rectFromTwips(60, 60, 5220, 720));
    auto *siteLabel = new QLabel(t.value("MStr_SiteNo"), siteNoFrame_);
    siteLabel->setGeometry(rectFromTwips(120, 240, 1260, 330));
    startNoCombo_ = new QComboBox(siteNoFrame_);
    startNoCombo_->setObjectName(QStringLiteral("StartNoCombo"));
    startNoCombo_->setGeometry(rectFromTwips(1440, 240, 1500, 330));
    auto *dash = new QLabel(QStringLiteral("-"), siteNoFrame_);
    dash->setAlignment(Qt::AlignCenter);
    dash->setGeometry(rectFromTwips(2940, 240, 420, 330));
    endNoCombo_ = new QComboBox(siteNoFrame_);
    endNoCombo_->setObjectName(QStringLiteral("EndNoCombo"));
    endNoCombo_->setGeometry(rectFromTwips(3360, 240, 1500, 330));
    SetControlFontSize(siteNoFrame_, fontSize);
    driverList_ = MakeTransferList(run, rectFromTwips(60, 840, 5220, 3600));
    auto *barFrame = new QGroupBox(run);
    barFrame->setObjectName(QStringLiteral("Frame2"));
    barFrame->setGeometry(rectFromTwips(60, 4500, 5220, 1860));
    const TransferBarPlace place{210, 540, 120, 600, 540, 1140, 3180, 4380};
    const auto makeBar = [&](int row, const QString &name, const QString &imageName, QStyle::StandardPixmap icon,
                             QLabel *&image) {
        return MakeTransferBar(barFrame, place, row, name, imageName, icon, image);
    };
    // The delay bar's image is not kept; only the MP3 and file images are passed to
    // DrawTransferProgress.
    QLabel *delayImage = nullptr;
    mp3Bar_ = makeBar(0, QStringLiteral("Mp3Bar"), QStringLiteral("Mp3Image"), QStyle::SP_DriveHDIcon, mp3Image_);
    fileBar_ = makeBar(1, QStringLiteral("FileBar"), QStringLiteral("FileImage"), QStyle::SP_FileIcon, fileImage_);
    delayBar_ = makeBar(2, QStringLiteral("DelayBar"), QStringLiteral("DelayImage"), QStyle::SP_BrowserReload,
                        delayImage);

    // Segment table: the teacher's entries.
    auto *ownerTitle = new QLabel(t.value("MStr_Teacher") + QLatin1Char(':'), segments);
    ownerTitle->setObjectName(QStringLiteral("TeacherTitleLabel"));
    ownerTitle->setGeometry(rectFromTwips(60, 120, 1500, 300));
    auto *ownerName = new QLabel(CatalogueOwnerName(console), segments);
    ownerName->setObjectName(QStringLiteral("TeacherNameLabel"));
    ownerName->setGeometry(rectFromTwips(1620, 120, 3600, 300));
    tabList_ = new QListWidget(segments);
    tabList_->setObjectName(QStringLiteral("TabList"));
    tabList_->setGeometry(rectFromTwips(60, 480, 5220, 5880));
    // The catalogue lines are shown sorted by their text, whatever order catalogueLines gives.
    tabList_->setSortingEnabled(true);
    tabList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fixedFont(tabList_);

    // The buttons under the tabs.
    nextButton_ = MakeOptionButton(this, QStringLiteral("NextButton"), t.value("MStr_Next"),
                                   rectFromTwips(120, 7140, 1260, 420), fontSize);
    addButton_ = MakeOptionButton(this, QStringLiteral("AddButton"), t.value("MStr_Add"),
                                  rectFromTwips(1500, 7140, 1260, 420), fontSize);
    delButton_ = MakeOptionButton(this, QStringLiteral("DelButton"), t.value("MStr_Delete"),
                                  rectFromTwips(2880, 7140, 1260, 420), fontSize);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), t.value("MStr_Close"),
                                     rectFromTwips(4260, 7140, 1260, 420), fontSize);
    // Sits over the Next button's place; tabChosen shows it only on the run tab with OptUsbRepeat.
    repeatCombo_ = new QComboBox(this);
    repeatCombo_->setObjectName(QStringLiteral("RepeatCombo"));
    repeatCombo_->setGeometry(rectFromTwips(120, 7170, 1260, 360));
    UsbXferState &x = console.usbxfer;
    // Without OptUsbRepeat the list stays empty and start runs once.
    if (console.options.OptUsbRepeat) {
        QStringList counts;
        for (int n = 1; n <= MostRepeats; ++n)
            counts << QString::number(n);
        repeatCombo_->addItems(counts);
        // E.g. a saved count of 0 selects index 0 ("1"), one of 9000 selects index 4999 ("5000").
        repeatCombo_->setCurrentIndex(qBound(1, x.SubmitRepeatCount, MostRepeats) - 1);
    }
    repeatCombo_->hide();
    // Lets eventFilter catch a right-click on Delete.
    delButton_->installEventFilter(this);

    // The lists.
    for (QComboBox *combo : {startNoCombo_, endNoCombo_}) {
        // Index 0 is a blank entry meaning no seat; listedNumber reads it as 0.
        combo->addItem(QString());
        for (int n = 1; n <= console.core.SeatCount; ++n) {
            // Only numbers for which FindSeatOfStudent gives a positive seat are offered.
            if (FindSeatOfStudent(console, n) > 0)
                combo->addItem(seatEntry(n));
        }
    }
    // Blank first entry, so a chosen segment always has an index of 1 or more, which redraw and
    // updateDestination test.
    segNoCombo_->addItem(QString());
    const QString owner = CatalogueOwnerName(console);
    for (int n = 1; n <= MaterialSegments; ++n) {
        const QString entryOwner = console.settings.MaterialCatalogue[size_t(n)].ClassName.toText();
        // Segments whose catalogue entry has no class name, is public, or belongs to the current
        // owner.
        if (entryOwner.isEmpty() || entryOwner == QLatin1String("Public") || entryOwner == owner)
            segNoCombo_->addItem(segmentEntry(n));
    }
    // No segment is selected at first, so Add stays disabled until one is picked.
    segNoCombo_->setCurrentIndex(-1);
    if (materialSources_) {
        QString folder = console.folders.DownloadFolder;
        // None yet, or one that is gone: the root of drive C:.
        if (folder.isEmpty() || !QDir(console.folders.drives.toLocalPath(folder)).exists())
            folder = QStringLiteral("C:\\");
        openFolder(console.folders.drives.toLocalPath(folder));
        // Without the students' recorder option only the teacher's track can be chosen, and it is
        // fixed on.
        if (!console.options.OptStudentDigRecorder) {
            studentCheck_->hide();
            teacherCheck_->setChecked(true);
            teacherCheck_->setEnabled(false);
        }
    }

    // The window opens idle on the last run's result.
    DownloadView &view = job.View;
    // The view is reset and given one line group per retry pass plus the first pass.
    view = DownloadView{};
    view.Caption = t.value(ActiveLoadKind(console).CaptionKey);
    view.Lines = LoadSeatLines(console, console.hostlink.Delays.UsbRetryPasses + 1, false);
    connect(tabs_, &QTabWidget::currentChanged, this, &StuffMakeLoadForm::tabChosen);
    // With sources, choosing a segment enables or clears the topic and fills it from the catalogue
    // title.
    connect(segNoCombo_, &QComboBox::currentIndexChanged, this, [this] {
        if (opening_)
            return;
        if (materialSources_) {
            updateDestination();
            segmentChosen();
        } else if (segNoCombo_->currentIndex() > 0) {
            tempText_->setFocus();
        }
        updateButtons();
    });
    if (materialSources_) {
        updateDestination();
        fillVoaList();
        connectMaterialSources();
    }
    connect(scriptList_, &QListWidget::itemSelectionChanged, this, &StuffMakeLoadForm::updateButtons);
    // A double-click deletes only when Delete is enabled, i.e. under the same conditions redraw
    // sets.
    connect(scriptList_, &QListWidget::itemDoubleClicked, this, [this] {
        if (delButton_->isEnabled())
            deleteScriptLines();
    });
    connect(tabList_, &QListWidget::itemSelectionChanged, this, &StuffMakeLoadForm::updateButtons);
    for (QComboBox *combo : {startNoCombo_, endNoCombo_}) {
        // Changing either end of the seat range rechecks whether Start may be enabled.
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (opening_)
                return;
            updateButtons();
            tempText_->setFocus();
        });
    }
    // Next moves to the run tab, where Add becomes Start.
    connect(nextButton_, &QPushButton::clicked, this, [this] { tabs_->setCurrentIndex(RunTab); });
    // The same button starts the run on the run tab and adds to the script elsewhere; it is hidden
    // on the segment tab.
    connect(addButton_, &QPushButton::clicked, this, [this] {
        if (tabs_->currentIndex() == RunTab)
            start();
        else
            add();
    });
    // Delete stops the run, deletes catalogue entries or deletes script lines, by tab.
    connect(delButton_, &QPushButton::clicked, this, [this] {
        if (tabs_->currentIndex() == RunTab)
            stop();
        else if (tabs_->currentIndex() == SegmentTab)
            deleteCatalogueLines();
        else
            deleteScriptLines();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &StuffMakeLoadForm::reject);

    // HideDownloadWindow and ShowDownloadWindow reach the material window through this pointer;
    // the destructor clears it.
    job.Window = this;
    CenterOnMainForm(console, this);
}

void StuffMakeLoadForm::connectMaterialSources()
{
    // Checking the teacher's track only changes which destination fields are enabled.
    connect(teacherCheck_, &QCheckBox::clicked, this, [this] {
        if (opening_)
            return;
        updateDestination();
        tempText_->setFocus();
    });
    // Checking the students' track also refills the VOA list, which exists only for students.
    connect(studentCheck_, &QCheckBox::clicked, this, [this] {
        if (opening_)
            return;
        updateDestination();
        segmentChosen();
        fillVoaList();
    });
    connect(pathList_, &FolderListBox::folderClicked, this, [this](const QString &path) {
        openFolder(path);
        tempText_->setFocus();
    });
    // Picking a PC file drops any VOA selection, so chosenAddition sees one source; listBusy_
    // keeps the two handlers from re-entering each other.
    connect(fileList_, &QListWidget::itemClicked, this, [this] {
        if (listBusy_)
            return;
        listBusy_ = true;
        voaList_->clearSelection();
        voaList_->setCurrentRow(-1);
        listBusy_ = false;
        updateButtons();
    });
    connect(voaList_, &QListWidget::itemClicked, this, [this] {
        if (listBusy_)
            return;
        listBusy_ = true;
        fileList_->clearSelection();
        fileList_->setCurrentRow(-1);
        listBusy_ = false;
        updateButtons();
    });
    // A double-click on either source list adds it, as Add does.
    connect(fileList_, &QListWidget::itemDoubleClicked, this, &StuffMakeLoadForm::add);
    connect(voaList_, &QListWidget::itemDoubleClicked, this, &StuffMakeLoadForm::add);
}

// Builds the destination check boxes and topic field in the destination frame, and the PC folder
// and file lists and the box VOA list beside them.
void StuffMakeLoadForm::buildMaterialSources(QWidget *script, int fontSize)
{
    const TextVariables &t = console_.texts;
    teacherCheck_ = new QCheckBox(t.value("MStr_Teacher"), setFrame_);
    teacherCheck_->setObjectName(QStringLiteral("TeacherCheck"));
    teacherCheck_->setGeometry(rectFromTwips(120, 270, 1500, 300));
    studentCheck_ = new QCheckBox(t.value("MStr_Student"), setFrame_);
    studentCheck_->setObjectName(QStringLiteral("StudentCheck"));
    studentCheck_->setGeometry(rectFromTwips(120, 660, 1500, 300));
    auto *topicLabel = new QLabel(t.value("MStr_Topic"), setFrame_);
    topicLabel->setGeometry(rectFromTwips(1680, 660, 1500, 300));
    topicText_ = new QLineEdit(setFrame_);
    topicText_->setObjectName(QStringLiteral("TopicText"));
    topicText_->setMaxLength(TopicLength);
    topicText_->setGeometry(rectFromTwips(3240, 630, 1860, 330));

    auto *pcFrame = new QGroupBox(t.value("MStr_SourceControlPc"), script);
    pcFrame->setObjectName(QStringLiteral("CtrlPcFrame"));
    pcFrame->setGeometry(rectFromTwips(60, 1200, 2460, 3120));
    pathList_ = new FolderListBox(pcFrame);
    pathList_->setObjectName(QStringLiteral("PathList"));
    pathList_->setGeometry(rectFromTwips(120, 270, 2220, 1260));
    fileList_ = new QListWidget(pcFrame);
    fileList_->setObjectName(QStringLiteral("FileList"));
    fileList_->setGeometry(rectFromTwips(120, 1590, 2220, 1440));
    auto *voqFrame = new QGroupBox(t.value("MStr_SourceTeacherVoq"), script);
    voqFrame->setObjectName(QStringLiteral("TeacherFrame"));
    voqFrame->setGeometry(rectFromTwips(2580, 1200, 2700, 3120));
    voaList_ = new QListWidget(voqFrame);
    voaList_->setObjectName(QStringLiteral("VoaList"));
    voaList_->setGeometry(rectFromTwips(120, 270, 2460, 2760));
    for (QGroupBox *frame : {setFrame_, pcFrame, voqFrame})
        SetControlFontSize(frame, fontSize);
}

// Clears the job's window and the active job only if they still point at this window and job.
StuffMakeLoadForm::~StuffMakeLoadForm()
{
    if (job_.Window == this)
        job_.Window = nullptr;
    if (console_.download.Active == &job_)
        console_.download.Active = nullptr;
}

// The folder is stored as the path list reports it, so the next window opens on the same folder.
void StuffMakeLoadForm::openFolder(const QString &folder)
{
    pathList_->setPath(folder);
    console_.folders.DownloadFolder = pathList_->path();
    fillFileList();
    updateButtons();
}

void StuffMakeLoadForm::fillFileList()
{
    fileList_->clear();
    // Only files, sorted by name; subfolders are reached through the path list.
    fileList_->addItems(QDir(pathList_->path()).entryList(QDir::Files, QDir::Name));
}

// With the students' track, one entry per material segment from 1 to MaterialSegments; otherwise
// the list is empty and disabled.
void StuffMakeLoadForm::fillVoaList()
{
    voaList_->clear();
    const bool students = studentCheck_->isChecked();
    voaList_->setEnabled(students);
    if (students) {
        for (int n = 1; n <= MaterialSegments; ++n)
            voaList_->addItem(voaEntry(n));
    }
    updateButtons();
}

// With neither track checked no segment can be chosen; the topic is open only to the students'
// track with a segment chosen, and is cleared otherwise.
void StuffMakeLoadForm::updateDestination()
{
    const bool teacher = teacherCheck_->isChecked();
    const bool students = studentCheck_->isChecked();
    if (!teacher && !students) {
        segNoCombo_->setCurrentIndex(-1);
        segNoCombo_->setEnabled(false);
    } else {
        segNoCombo_->setEnabled(true);
    }
    const bool topic = students && segNoCombo_->currentIndex() > 0;
    topicText_->setEnabled(topic);
    if (!topic)
        topicText_->clear();
}

// The topic is filled from the segment's catalogue title; when that title is blank the focus goes
// to the topic field so one can be typed.
void StuffMakeLoadForm::segmentChosen()
{
    const int segment = listedNumber(segNoCombo_);
    if (segment > 0 && studentCheck_->isChecked()) {
        const QString title = console_.settings.MaterialCatalogue[size_t(segment)].Title.toText();
        topicText_->setText(title);
        if (title.trimmed().isEmpty()) {
            topicText_->setFocus();
            return;
        }
    }
    tempText_->setFocus();
}

// A selected box VOA takes precedence over a PC file; it is named from its entry, e.g. "05.VOA",
// and its path is "?" instead of a PC path. With neither, the name and path stay empty.
ScriptAddition StuffMakeLoadForm::chosenAddition() const
{
    ScriptAddition addition;
    addition.teacher = teacherCheck_->isChecked();
    addition.students = studentCheck_->isChecked();
    addition.segment = listedNumber(segNoCombo_);
    if (voaList_->currentRow() >= 0 && voaList_->currentItem()->isSelected()) {
        addition.fileName = voaList_->currentItem()->text().trimmed().mid(4) + QStringLiteral(".VOA");
        addition.sourcePath = QStringLiteral("?");
    } else if (fileList_->currentItem() && fileList_->currentItem()->isSelected()) {
        addition.fileName = fileList_->currentItem()->text();
        addition.sourcePath = QDir(pathList_->path()).filePath(addition.fileName);
    }
    addition.title = topicText_->text();
    addition.titleEnabled = topicText_->isEnabled();
    return addition;
}

bool StuffMakeLoadForm::sourceChosen() const
{
    return (fileList_->currentItem() && fileList_->currentItem()->isSelected())
           || (voaList_->currentItem() && voaList_->currentItem()->isSelected());
}

QStringList StuffMakeLoadForm::scriptLines() const
{
    return ScriptLines(console_);
}

// The line is read back into its segment and track, and only that track's selection is cleared.
void StuffMakeLoadForm::deleteScriptLine(const QString &line)
{
    const auto track = ScriptLineTrack(line);
    ClearScriptSelection(console_, ScriptLineSegment(line), track == ScriptTrack::Teacher,
                         track == ScriptTrack::Students);
}

// A refusal key from additionRefusal is shown and nothing is added; an enabled but blank topic
// needs confirmation, and declining returns to the topic field.
void StuffMakeLoadForm::add()
{
    const ScriptAddition addition = chosenAddition();
    const QString refusal = additionRefusal(addition);
    if (!refusal.isEmpty()) {
        notice(console_, refusal);
        return;
    }
    if (addition.titleEnabled && addition.title.trimmed().isEmpty() && !ask(console_, "MStr_AskSkipTitleInfo")) {
        topicText_->setFocus();
        return;
    }
    AddScriptTracks(console_, addition);
    showScript();
    setStartEndComboStatus();
    updateButtons();
    tempText_->setFocus();
}

// Each selected line is cleared in the console's script, then the list and range combos are
// rebuilt once.
void StuffMakeLoadForm::deleteScriptLines()
{
    for (QListWidgetItem *item : scriptList_->selectedItems())
        deleteScriptLine(item->text());
    showScript();
    updateButtons();
    setStartEndComboStatus();
    tempText_->setFocus();
}

// Refused during a run; otherwise confirmed first, then the selection is cleared with segment 0
// and neither track.
void StuffMakeLoadForm::clearScript()
{
    // The run reads the script while it copies.
    if (job_.LoadingFlag)
        return;
    if (!ask(console_, "MStr_DeleteAllScriptInfo"))
        return;
    ClearScriptSelection(console_, 0, false, false);
    showScript();
    setStartEndComboStatus();
    updateButtons();
}

void StuffMakeLoadForm::showScript()
{
    scriptList_->clear();
    scriptList_->addItems(scriptLines());
}

// The range combos are enabled only when some segment has a students' track. A blank combo takes
// the stored seat: 0 gives the blank entry, and a stored seat no longer listed gives -1. opening_
// is held so these changes do not fire the range handler.
void StuffMakeLoadForm::setStartEndComboStatus()
{
    int students = 0;
    for (int n = 1; n <= MaterialSegments; ++n)
        students += ScriptTrackChosen(console_, n, ScriptTrack::Students) ? 1 : 0;
    const MaterialLoadState &d = console_.download;
    const bool wasOpening = opening_;
    opening_ = true;
    for (auto [combo, number] : {std::pair{startNoCombo_, d.LoadSeatFrom}, std::pair{endNoCombo_, d.LoadSeatTo}}) {
        combo->setEnabled(students > 0);
        if (students == 0) {
            combo->setCurrentIndex(-1);
        } else if (combo->currentText().trimmed().isEmpty()) {
            const int index = number > 0 ? combo->findText(seatEntry(number)) : 0;
            combo->setCurrentIndex(index < 0 ? -1 : index);
        }
    }
    opening_ = wasOpening;
}

QString StuffMakeLoadForm::additionRefusal(const ScriptAddition &addition) const
{
    return ScriptAdditionRefusal(addition);
}

// The normalized range is written back to the combos, a seat no longer listed falling to the blank
// entry; only enabled combos update the stored range.
void StuffMakeLoadForm::storeRange()
{
    const SeatRange range = NormalizeSeatRange({listedNumber(startNoCombo_), listedNumber(endNoCombo_)});
    const bool wasOpening = opening_;
    opening_ = true;
    startNoCombo_->setCurrentIndex(range.start > 0 ? qMax(0, startNoCombo_->findText(seatEntry(range.start))) : 0);
    endNoCombo_->setCurrentIndex(range.end > 0 ? qMax(0, endNoCombo_->findText(seatEntry(range.end))) : 0);
    opening_ = wasOpening;
    MaterialLoadState &d = console_.download;
    if (startNoCombo_->isEnabled())
        d.LoadSeatFrom = range.start;
    if (endNoCombo_->isEnabled())
        d.LoadSeatTo = range.end;
}

// An empty repeat list reads as 0, which qMax raises to one run.
void StuffMakeLoadForm::start()
{
    storeRange();
    const int repeats = console_.options.OptUsbRepeat ? repeatCombo_->currentText().toInt() : 1;
    tempText_->setFocus();
    StartMaterialLoad(console_, qMax(1, repeats), listedNumber(segNoCombo_));
    tempText_->setFocus();
    redraw();
}

void StuffMakeLoadForm::stop()
{
    DownloadStopClick(console_);
    tempText_->setFocus();
}

// Delete is disabled at once so it is not pressed again; each selected entry is cleared, erased on
// the boxes and unlocked, then both tables are saved once.
void StuffMakeLoadForm::deleteCatalogueLines()
{
    if (!ask(console_, "MStr_AskDelete"))
        return;
    delButton_->setEnabled(false);
    for (QListWidgetItem *item : tabList_->selectedItems()) {
        const int n = SegmentOfListLine(item->text());
        ClearCatalogueEntry(console_, n);
        SendEraseSegmentAll(console_, n);
        console_.settings.SegmentLockTable[size_t(n)] = SegmentLock{};
    }
    SaveMusicMake(console_);
    SaveSegAdm(console_);
    tabList_->clearSelection();
    redraw();
    tempText_->setFocus();
}

// Only entries whose class name equals the owner, narrower than the segment combo, which also
// lists public and unnamed entries.
QStringList StuffMakeLoadForm::catalogueLines() const
{
    QStringList lines;
    const QString owner = CatalogueOwnerName(console_);
    for (int n = 1; n <= MaterialSegments; ++n) {
        if (console_.settings.MaterialCatalogue[size_t(n)].ClassName.toText() == owner)
            lines << FormatCatalogueLine(console_, n);
    }
    return lines;
}

// Sets the buttons' visibility and captions for the tab, then redraws for their enabled states.
void StuffMakeLoadForm::tabChosen()
{
    const int tab = tabs_->currentIndex();
    const TextVariables &t = console_.texts;
    nextButton_->setVisible(tab == ScriptTab);
    addButton_->setVisible(tab != SegmentTab);
    addButton_->setText(t.value(tab == RunTab ? "MStr_StartSubmit" : "MStr_Add"));
    delButton_->setText(t.value(tab == RunTab ? "MStr_StopSubmit" : "MStr_Delete"));
    repeatCombo_->setVisible(tab == RunTab && console_.options.OptUsbRepeat);
    redraw();
}

void StuffMakeLoadForm::updateButtons()
{
    redraw();
}

// The catalogue list is rebuilt only when its lines change, so a selection there survives the
// frequent redraws of a run.
void StuffMakeLoadForm::redraw()
{
    const LoadJob &d = job_;
    const DownloadView &view = d.View;
    DrawTransferProgress(this, view, {mp3Bar_, mp3Image_, fileBar_, fileImage_, delayBar_, driverList_}, drawnLines_);
    const QStringList catalogue = catalogueLines();
    if (drawnCatalogue_ != catalogue) {
        tabList_->clear();
        tabList_->addItems(catalogue);
        drawnCatalogue_ = catalogue;
    }

    const bool loading = d.LoadingFlag;
    const bool hasScript = scriptList_->count() > 0;
    siteNoFrame_->setEnabled(view.RangeEnabled);
    cancelButton_->setEnabled(view.CloseEnabled);
    switch (tabs_->currentIndex()) {
    case ScriptTab: {
        const bool source = sourceChosen();
        nextButton_->setEnabled(!loading && hasScript);
        addButton_->setEnabled(!loading && segNoCombo_->currentIndex() >= 1 && source);
        delButton_->setEnabled(!loading && !scriptList_->selectedItems().isEmpty());
        break;
    }
    // Start needs some seat in the range when the range combos are in use.
    case RunTab: {
        const bool bothBlank = startNoCombo_->isEnabled() && endNoCombo_->isEnabled()
                               && startNoCombo_->currentText().trimmed().isEmpty()
                               && endNoCombo_->currentText().trimmed().isEmpty();
        addButton_->setEnabled(!loading && view.StartEnabled && hasScript && !bothBlank);
        // Stop is enabled only while a run is going and the view allows it.
        delButton_->setEnabled(loading && view.StopEnabled);
        break;
    }
    default:
        delButton_->setEnabled(!loading && !tabList_->selectedItems().isEmpty());
        break;
    }
}

// Returning true keeps the right-click from reaching the button.
bool StuffMakeLoadForm::eventFilter(QObject *watched, QEvent *event)
{
    // A right-click on Delete clears the whole script.
    if (watched == delButton_ && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        clearScript();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Handlers start reacting only once the window is shown.
void StuffMakeLoadForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    opening_ = false;
    tempText_->setFocus();
}

// Escape and the close box also end here.
void StuffMakeLoadForm::reject()
{
    // The window stays while a download runs.
    if (job_.LoadingFlag)
        return;
    QDialog::reject();
}

// Modal: returns when the window is closed.
void ShowStuffMakeLoadForm(Console &console)
{
    StuffMakeLoadForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}

// Hides or shows only the material download's window, and only while one is open.
void HideDownloadWindow(Console &console)
{
    if (LoadWindow *window = console.download.Material.Window)
        window->hide();
}

void ShowDownloadWindow(Console &console)
{
    if (LoadWindow *window = console.download.Material.Window)
        window->show();
}
