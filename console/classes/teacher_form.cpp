/*
 * This is the window side of the teacher editor. It builds the list, four line edits and six
 * buttons at twip positions. Before each action it copies the box texts into the TeacherEditor,
 * and afterwards it redraws every widget from the editor's fields. showModel is the one place
 * where widgets take their state from the editor. Closing runs the editor's unload once, and the
 * console's shared pointer is dropped on a later turn of the event loop.
 */
#include "classes/teacher_form.h"

#include "classes/class_state.h"
#include "classes/classes.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int Width = 6000;
constexpr int Height = 3900;

struct Field {
    const char *labelName;
    const char *labelKey;
    const char *boxName;
};
constexpr Field Fields[] = {
    {"NameLabel", "MStr_Name", "NameText"},
    {"LessonLabel", "MStr_Lesson", "LessonText"},
    {"MemoLabel", "MStr_Memo", "MemoText"},
    {"PasswordLabel", "MStr_Password", "PasswordText"},
};

} // namespace

TeacherForm::TeacherForm(Console &console)
    : SmallDialog(console, console.texts.value("MStr_Teacher"), Width, Height, Qt::Tool), editor_(console)
{
    setObjectName(QStringLiteral("TeacherForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    CenterOnMainForm(console, this);
    listFrame_ = new QGroupBox(this);
    listFrame_->setObjectName(QStringLiteral("ListFrame"));
    listFrame_->setGeometry(rectFromTwips(120, 60, 2400, 3720));
    list_ = new QListWidget(listFrame_);
    list_->setObjectName(QStringLiteral("TeacherList"));
    list_->setGeometry(rectFromTwips(120, 180, 2160, 3420));
    for (size_t i = 0; i < std::size(Fields); ++i) {
        // Field rows are 480 twips apart, so the boxes sit at tops 180, 660, 1140 and 1620, and
        // each label sits 40 twips below its box's top.
        const int top = 180 + int(i) * 480;
        makeLabel(console.texts.value(Fields[i].labelKey), Fields[i].labelName, 2700, top + 40, 1000, 300);
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(Fields[i].boxName));
        box->setGeometry(rectFromTwips(3720, top, 2160, 340));
        box->setMaxLength(20);
        // The filter lets eventFilter see each box's key presses, for the Enter handling and the
        // name-key check.
        box->installEventFilter(this);
        boxes_[i] = box;
    }
    newButton_ = makeButton("MStr_New", "NewButton", 2700, 2220, 1000);
    deleteButton_ = makeButton("MStr_Delete", "DeleteButton", 3790, 2220, 1000);
    modifyButton_ = makeButton("MStr_Modify", "ModifyButton", 4880, 2220, 1000);
    updateButton_ = makeButton("MStr_Update", "UpdateButton", 2700, 2760, 1000);
    cancelButton_ = makeButton("MStr_Cancel", "CancelButton", 3790, 2760, 1000);
    setButton_ = makeButton("MStr_Close", "SetButton", 4880, 3300, 1000);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // showModel's clear and setCurrentRow emit currentRowChanged. Without this guard, each of
        // them would call select with -1 or a stale row while the list is being rebuilt.
        if (showing_)
            return;
        editor_.select(row);
        showModel();
    });
    connect(newButton_, &QPushButton::clicked, this, [this] { run(&TeacherEditor::startNew); });
    connect(modifyButton_, &QPushButton::clicked, this, [this] { run(&TeacherEditor::modify); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { run(&TeacherEditor::remove); });
    connect(updateButton_, &QPushButton::clicked, this, [this] { run(&TeacherEditor::save); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { run(&TeacherEditor::cancel); });
    connect(setButton_, &QPushButton::clicked, this, &QWidget::close);
    showModel();
}

void TeacherForm::activated()
{
    editor_.activate();
    showModel();
}

void TeacherForm::takeFields()
{
    editor_.name = boxes_[0]->text();
    editor_.lesson = boxes_[1]->text();
    editor_.memo = boxes_[2]->text();
    editor_.password = boxes_[3]->text();
}

void TeacherForm::run(void (TeacherEditor::*action)())
{
    // Box texts are copied in first so that the action works on what was typed, not on what the
    // editor last showed. showModel then overwrites the boxes with the editor's own fields.
    takeFields();
    (editor_.*action)();
    showModel();
}

void TeacherForm::showModel()
{
    showing_ = true;
    list_->clear();
    for (const TeacherEditor::Entry &entry : editor_.list)
        list_->addItem(entry.name);
    list_->setCurrentRow(editor_.selected);
    showing_ = false;
    const TeacherEditor::Enabled &on = editor_.enabled;
    listFrame_->setEnabled(on.list);
    newButton_->setEnabled(on.newButton);
    deleteButton_->setEnabled(on.deleteButton);
    modifyButton_->setEnabled(on.modifyButton);
    updateButton_->setEnabled(on.update);
    cancelButton_->setEnabled(on.cancel);
    // This order matches boxes_, which the constructor filled from Fields: name, lesson, memo,
    // password.
    const std::array<QString, 4> texts{editor_.name, editor_.lesson, editor_.memo, editor_.password};
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setText(texts[i]);
        boxes_[i]->setEnabled(on.boxes);
    }
    boxes_[0]->setReadOnly(editor_.nameLocked);
    boxes_[3]->setEchoMode(editor_.passwordMasked ? QLineEdit::Password : QLineEdit::Normal);
    using F = TeacherEditor::Focus;
    switch (editor_.focus) {
    case F::TempText: parkFocus(); break;
    case F::NameText: boxes_[0]->setFocus(); break;
    case F::LessonText: boxes_[1]->setFocus(); break;
    case F::MemoText: boxes_[2]->setFocus(); break;
    case F::PasswordText: boxes_[3]->setFocus(); break;
    case F::UpdateButton: updateButton_->setFocus(); break;
    }
}

bool TeacherForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return SmallDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto at = std::find(boxes_.begin(), boxes_.end(), watched);
    // Key presses of any object other than the four boxes pass through unfiltered.
    if (at == boxes_.end())
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter moves on to the next box, and from the password to Save.
        if (at + 1 != boxes_.end())
            (*(at + 1))->setFocus();
        else
            updateButton_->setFocus();
        return true;
    }
    // Only the name box checks its keys. Returning true for a refused character keeps it out of
    // the box, while keys that carry no text are let through.
    if (at == boxes_.begin() && !key->text().isEmpty() && !editor_.acceptNameKey(key->text().front()))
        return true;
    return false;
}

void TeacherForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    // close can arrive more than once, for example from UnloadTeacherForm and from the user. The
    // flag keeps the editor's unload from running twice.
    if (unloaded_)
        return;
    unloaded_ = true;
    editor_.unload();
    // The console lets go of the window once this event is over.
    QTimer::singleShot(0, this, [this] {
        if (console_.classes.TeacherFormWindow.get() == this)
            console_.classes.TeacherFormWindow.reset();
    });
}

void ShowTeacherForm(Console &console)
{
    std::shared_ptr<TeacherForm> &window = console.classes.TeacherFormWindow;
    // A form that is closed but not yet dropped has already been unloaded, so a fresh form
    // replaces it.
    if (window && window->unloaded())
        window.reset();
    if (!window)
        window = std::shared_ptr<TeacherForm>(new TeacherForm(console), [](TeacherForm *form) { form->deleteLater(); });
    window->show();
    window->raise();
    window->activateWindow();
}

void UnloadTeacherForm(Console &console)
{
    // The local copy keeps the form alive while close runs. The console's pointer is then cleared
    // at once, and the deferred reset in closeEvent later finds it already empty.
    if (std::shared_ptr<TeacherForm> window = console.classes.TeacherFormWindow) {
        window->close();
        console.classes.TeacherFormWindow.reset();
    }
}
