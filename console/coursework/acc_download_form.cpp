/*
 * Specialises the material download window for course-work audio. The constructor places a source
 * browser on the Script tab. The overrides tell the base form what the chosen addition is, when to
 * refuse it, which script lines to list and how to delete one, all through the course-work job
 * functions. Closing keeps the browsed folder and, with OptRecLastPath, saves it in the current
 * teacher's row.
 */
#include "coursework/acc_download_form.h"

#include "classes/class_state.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/option_window.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "coursework/acc_download_job.h"
#include "coursework/acc_source_browser.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "platform/twips.h"
#include "usbxfer/download_script_rules.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/material_load_state.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

int listedNumber(const QComboBox *list)
{
    // A blank or non-numeric entry reads as 0, which AccAdditionRefusal turns into
    // MStr_SegmentNoSelect.
    return list->currentText().trimmed().toInt();
}

} // namespace

AccDownloadForm::AccDownloadForm(Console &console, QWidget *parent)
    : StuffMakeLoadForm(console, console.coursework.AccDownload, QStringLiteral("AccDownloadForm"), false, parent)
{
    const TextVariables &t = console.texts;
    const int fontSize = RefFontSize(console);
    SetFrame()->setGeometry(rectFromTwips(60, 60, 5220, 720));
    if (auto *label = SetFrame()->findChild<QLabel *>(QStringLiteral("SegNoLabel")))
        label->setGeometry(rectFromTwips(120, 270, 1500, 300));
    SegNoCombo()->setGeometry(rectFromTwips(1680, 240, 1860, 330));

    auto *sourceFrame = new QGroupBox(t.value("MStr_FileSource"), scriptPage());
    sourceFrame->setObjectName(QStringLiteral("SourceFrame"));
    sourceFrame->setGeometry(rectFromTwips(60, 840, 5220, 3480));
    SetControlFontSize(sourceFrame, fontSize);
    source_ = new AccSourceBrowser(console, false, sourceFrame);
    source_->setGeometry(rectFromTwips(120, 270, 4980, 3120));
    // openFolder is only tried when a folder is stored and still exists, because the || stops at
    // the first true test.
    const QString folder = console.folders.drives.toLocalPath(console.folders.DownloadFolder);
    // None yet, or one that is gone: the root of drive C:.
    if (console.folders.DownloadFolder.isEmpty() || !QDir(folder).exists() || !source_->openFolder(folder))
        source_->openDefault();

    connect(source_, &AccSourceBrowser::fileClicked, this, [this] { updateButtons(); });
    connect(source_, &AccSourceBrowser::fileDoubleClicked, this, [this] { add(); });
    // A folder change re-evaluates the buttons and moves focus away from the browser to the form's
    // focus sink.
    connect(source_, &AccSourceBrowser::folderChanged, this, [this] {
        updateButtons();
        focusSink()->setFocus();
    });
    // This comes after source_ is set, because the overrides below use it.
    finishOpening();
}

ScriptAddition AccDownloadForm::chosenAddition() const
{
    ScriptAddition addition;
    // Every addition goes to the students' track only. Its segment comes from the combo and its
    // file and path from the browser.
    addition.students = true;
    addition.segment = listedNumber(SegNoCombo());
    addition.fileName = source_->selectedFile();
    addition.sourcePath = source_->selectedPath();
    return addition;
}

QString AccDownloadForm::additionRefusal(const ScriptAddition &addition) const
{
    return AccAdditionRefusal(console(), addition);
}

bool AccDownloadForm::sourceChosen() const
{
    return !source_->selectedFile().isEmpty();
}

QStringList AccDownloadForm::scriptLines() const
{
    return AccFileLines(console());
}

void AccDownloadForm::deleteScriptLine(const QString &line)
{
    // The line's "[ nn ]" prefix gives back the segment number, so the entry is found by number,
    // not by its text.
    ClearScriptSelection(console(), AccFileLineNumber(line), false, true);
}

void AccDownloadForm::reject()
{
    // The window stays while a download runs.
    if (job().LoadingFlag)
        return;
    Console &c = console();
    // The folder is kept even with the option off; only the teacher-file write depends on
    // OptRecLastPath.
    c.folders.DownloadFolder = source_->fileFolder();
    const int row = c.core.CurrentTeacherRow;
    // Only a teacher row in 1..TeacherRows is written; column 27 holds the folder.
    if (c.options.OptRecLastPath && row > 0 && row <= TeacherRows) {
        c.core.Teachers[size_t(row)][27] = SettingsCell::text(c.folders.DownloadFolder);
        SaveTeacherInfo(c);
    }
    StuffMakeLoadForm::reject();
}

void ShowAccDownloadForm(Console &console)
{
    AccDownloadForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
