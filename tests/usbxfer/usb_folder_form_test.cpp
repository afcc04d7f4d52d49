// The submission folder window as the teacher uses it: the nine characters
// refused as they are typed, a blank name refused at OK, the chosen folder
// and name handed back, and the teacher's folder remembered only when the
// option says so.
#include "collection_fixture.h"

#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "platform/folder_list_box.h"
#include "usbxfer/usb_folder_form.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Stands in for the message boxes: each text is recorded and answered with 1, so no box waits for
// a click.
class UsbFolder : public CollectionTest {
protected:
    UsbFolder()
    {
        c().messageResponder = [this](const MessageRequest &request) {
            messages << request.text;
            return 1;
        };
        base = tc.folder() + QStringLiteral("/C/Work");
        // The work folder holds a "Term 2" sub-folder for the folder list to offer.
        QDir().mkpath(base + QStringLiteral("/Term 2"));
        c().folders.WorkFolder = base;
        c().usbxfer.Collection.Submit.FolderName = QStringLiteral("Class3A(2024-5-6)");
    }
    QString base;
    QStringList messages;
};

TEST_F(UsbFolder, TypedForbiddenCharactersAreRefusedWithAMessage)
{
    UsbFolderForm form(c());
    form.show();
    QLineEdit *text = form.FolderText();
    text->clear();
    text->setFocus();
    // The ':' and '|' characters are refused as they are typed, with one message each, so the text
    // reads "abc" and two messages are recorded.
    typeText(text, QStringLiteral("a:b|c"));
    EXPECT_EQ(text->text(), QStringLiteral("abc"));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.front(), c().texts.value("MStr_NoIncludeErrChar"));
    EXPECT_TRUE(text->isEnabled());
}

TEST_F(UsbFolder, ABlankNameTurnsTheBoxYellowAndGreysOkUntilTheNextKey)
{
    UsbFolderForm form(c());
    form.show();
    QLineEdit *text = form.FolderText();
    // A name of spaces alone counts as blank when OK is pressed.
    text->setText(QStringLiteral("   "));
    mouseClick(form.SetButton());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.SetButton()->isEnabled());
    // The blank name turns the box's base colour light yellow (FFFFC0) and greys OK. The next key
    // typed restores both.
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    typeText(text, QStringLiteral("x"));
    EXPECT_TRUE(form.SetButton()->isEnabled());
    EXPECT_NE(text->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));

    // ".." would leave the work folder: refused the same way.
    text->setText(QStringLiteral(".."));
    mouseClick(form.SetButton());
    EXPECT_FALSE(form.SetButton()->isEnabled());
    // The refused name leaves the dialog result at 2, the same value the Cancel test expects.
    EXPECT_EQ(c().runtime.dialogs.DialogResult, 2);
}

TEST_F(UsbFolder, OkHandsBackTheChosenFolderAndTheTrimmedName)
{
    for (const bool remember : {false, true}) {
        // The same steps run with remembering off and then on, and only the file and the teacher's
        // entry differ between the two.
        c().options.OptRecLastPath = remember;
        c().core.CurrentTeacherRow = 3;
        const QString teacherInfo = c().folders.ClassFolder + QStringLiteral("/TeacherInfo.Par");
        // TeacherInfo.Par is removed first, so its existence afterwards shows whether the folder
        // was remembered.
        QFile::remove(teacherInfo);
        QDir().mkpath(c().folders.ClassFolder);
        c().folders.WorkFolder = base;
        c().usbxfer.Collection.Submit.FolderName = QStringLiteral("Class3A(2024-5-6)");
        UsbFolderForm form(c());
        form.show();
        EXPECT_EQ(form.FolderText()->text(), QStringLiteral("Class3A(2024-5-6)"));
        // The teacher opens the sub-folder in the list.
        const int row = form.UsbDir()->rowOf(base + QStringLiteral("/Term 2"));
        ASSERT_GE(row, 0);
        QListWidgetItem *entry = form.UsbDir()->item(row);
        const QRect place = form.UsbDir()->visualItemRect(entry);
        // A press and a release at the centre of the entry's rectangle are sent to the list's
        // viewport, just as a real click arrives.
        QMouseEvent press(QEvent::MouseButtonPress, place.center(), form.UsbDir()->viewport()->mapToGlobal(place.center()),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.UsbDir()->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, place.center(),
                            form.UsbDir()->viewport()->mapToGlobal(place.center()), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(form.UsbDir()->viewport(), &release);
        // The surrounding spaces are trimmed when the name is handed back.
        form.FolderText()->setText(QStringLiteral("  Week 3  "));
        mouseClick(form.SetButton());

        EXPECT_EQ(c().runtime.dialogs.DialogResult, 1);
        EXPECT_EQ(c().folders.WorkFolder, base + QStringLiteral("/Term 2"));
        EXPECT_EQ(c().usbxfer.Collection.Submit.FolderName, QStringLiteral("Week 3"));
        EXPECT_EQ(QFile::exists(teacherInfo), remember);
        // Column 25 of teacher row 3 gets the chosen folder only when remembering is on, and is
        // otherwise left empty.
        EXPECT_EQ(c().core.Teachers[3][25].toText(), remember ? base + QStringLiteral("/Term 2") : QString());
    }
}

TEST_F(UsbFolder, CancelChangesNothingAndTheVideoSystemFixesTheBaseFolder)
{
    // With OptVodSystem set, the folder list is disabled so the base folder cannot change, while
    // the name stays editable.
    c().options.OptVodSystem = true;
    UsbFolderForm form(c());
    form.show();
    EXPECT_FALSE(form.UsbDir()->isEnabled());
    EXPECT_TRUE(form.FolderText()->isEnabled());
    form.FolderText()->setText(QStringLiteral("Other"));
    mouseClick(form.CancelButton());
    // Cancel sets the result to 2 and leaves the folder and the name as they were.
    EXPECT_EQ(c().runtime.dialogs.DialogResult, 2);
    EXPECT_EQ(c().folders.WorkFolder, base);
    EXPECT_EQ(c().usbxfer.Collection.Submit.FolderName, QStringLiteral("Class3A(2024-5-6)"));
}

} // namespace
