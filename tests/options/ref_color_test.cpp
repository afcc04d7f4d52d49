// The reference colour editor and the colour picker: their logic, their
// windows, and the file the editor writes.
#include "options_fixture.h"

#include "app/console_app.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/settings_files.h"
#include "mainwin/mainwin_state.h"
#include "options/options_state.h"
#include "options/ref_color_editor.h"
#include "options/ref_color_form.h"
#include "seatmap/color_picker.h"
#include "seatmap/select_color_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Swatch = RefColorEditor::Swatch;

// Fixture that loads the reference colours before each test and answers every colour dialog with
// the current value of answer. An editor built in a test therefore starts from what LoadRefColor
// put into the console.
class RefColors : public ::testing::Test {
protected:
    RefColors()
    {
        // The responder ignores what it is asked and returns answer, so a test sets answer before
        // the pick it wants answered. The default -1 is what the cancel cases below rely on.
        bench->colorDialogResponder = [this](qint32) { return answer; };
        LoadRefColor(bench.console(), true);
    }
    // Reads the editor's output file back through the bench, so the exact bytes written can be
    // compared.
    QByteArray file() { return bench.t.readFile(QStringLiteral("ParFile/RefColor.Par")); }

    OptionsBench bench;
    qint32 answer = -1; // what the colour dialog answers
};

TEST_F(RefColors, DefaultThenOkWritesTheBuiltInColoursOfTheOperatingSystem)
{
    bench->options.OptSystem = 3;
    bench->colors.SelectColor = 0x010203;
    bench->colors.GroupPalette[2] = {0x445566, false};
    RefColorEditor editor(bench.console());
    editor.preset();
    ASSERT_TRUE(editor.confirm());
    // 16777215 and 8355711 are 0xFFFFFF and 0x7F7F7F in decimal, the same values the frame line
    // colours are checked against below.
    const QByteArray expected = BuiltInRefColorFile("16777215", "8355711", "8388863");
    EXPECT_EQ(file(), expected);
    // After confirming, the random-pick colour is expected to equal the select colour.
    EXPECT_EQ(bench->colors.RandomPickColor, bench->colors.SelectColor);
    // The console frames take the new line colours.
    EXPECT_TRUE(bench->mainwinState.FrameBordersApplied);
    EXPECT_EQ(bench->mainwinState.FrameLightLineColor, 0xFFFFFF);
    EXPECT_EQ(bench->mainwinState.FrameDarkLineColor, 0x7F7F7F);
}

TEST_F(RefColors, OkNeedsTwoEnabledGroupColours)
{
    // Only row 3 of rows 1 to 20 stays in use, so just one group colour is enabled: confirm must
    // refuse with the message and write no file. Enabling row 5 makes two, and the same editor
    // then confirms.
    for (int row = 1; row <= 20; ++row)
        bench->colors.GroupPalette[std::size_t(row)].InUse = row == 3;
    RefColorEditor editor(bench.console());
    EXPECT_FALSE(editor.confirm());
    EXPECT_EQ(bench.messages, QStringList{QStringLiteral("Two types of color must be opened.")});
    EXPECT_TRUE(file().isEmpty());
    editor.clickEnable(5);
    EXPECT_TRUE(editor.confirm());
    EXPECT_FALSE(file().isEmpty());
}

TEST_F(RefColors, BlackIsSavedAsNoColourAndTheRowIsEmptyNextTime)
{
    RefColorEditor editor(bench.console());
    // Row 7 starts with no colour: its enable box is disabled and its swatch shows
    // SysButtonFaceColor.
    ASSERT_FALSE(editor.enableEnabled(7));
    EXPECT_EQ(editor.paletteColor(7), SysButtonFaceColor);
    // answer 0 makes the dialog return black for row 7.
    answer = 0;
    editor.pickPaletteColor(7);
    EXPECT_TRUE(editor.enableEnabled(7));
    EXPECT_EQ(editor.enableValue(7), 0) << "a new colour leaves its box as it was";
    editor.clickEnable(7);
    ASSERT_TRUE(editor.confirm());
    // Lines end in CRLF, so splitting on '\n' leaves a '\r' on each. The index 5 + 2 * 6 = 17 is
    // row 7's colour line if five lines come before row 1 and each row takes two lines, colour
    // then flag. Row 7's black is written as 0 and its checked box as 1.
    const QList<QByteArray> lines = file().split('\n');
    EXPECT_EQ(lines[5 + 2 * 6], "0\r");
    EXPECT_EQ(lines[5 + 2 * 6 + 1], "1\r");

    // Reloading the file reads black back as no colour: the row is empty, its box disabled and
    // unchecked, although the flag was saved as 1.
    LoadRefColor(bench.console());
    RefColorEditor again(bench.console());
    EXPECT_FALSE(again.enableEnabled(7));
    EXPECT_EQ(again.enableValue(7), 0);
    EXPECT_EQ(again.paletteColor(7), SysButtonFaceColor);
}

TEST_F(RefColors, ACancelledColourDialogChangesNothing)
{
    // With answer still -1 both dialogs are cancelled. The light swatch keeps its colour, and row
    // 8, which has no colour, keeps its box disabled.
    RefColorEditor editor(bench.console());
    const qint32 before = editor.color(Swatch::Light);
    editor.pickColor(Swatch::Light);
    EXPECT_EQ(editor.color(Swatch::Light), before);
    editor.pickPaletteColor(8);
    EXPECT_FALSE(editor.enableEnabled(8));
}

TEST_F(RefColors, DefaultThenCancelKeepsTheDefaultsInForceAndTheFileAsItWas)
{
    bench->colors.SelectColor = 0x010203;
    // The file is written first with a custom select colour, so the test can tell that cancelling
    // after Default leaves these bytes alone.
    SaveRefColor(bench.console(), 1);
    const QByteArray saved = file();
    {
        RefColorForm form(bench.console());
        form.PreSetButton()->click();
        form.CancelButton()->click();
    }
    // The defaults applied by the Default button stay in force in the console even though Cancel
    // was pressed.
    EXPECT_EQ(bench->colors.SelectColor, 0xFFFEE8);
    EXPECT_EQ(file(), saved);
}

TEST_F(RefColors, TheWindowShowsTheSampleLinesAtOnceAndTheConsoleOnlyAfterOk)
{
    const qint32 light = bench->colors.LightLineColor;
    RefColorForm form(bench.console());
    answer = 0x00FF00;
    form.colorButton(Swatch::Light)->click();
    // The sample line takes the picked green at once, while the console's light line colour keeps
    // its old value until Set.
    EXPECT_EQ(form.WhiteLine(2)->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(bench->colors.LightLineColor, light);
    answer = 0x0000FF;
    form.colorButton(Swatch::ButtonRun)->click();
    form.DemoButton(3)->click();
    // The stored 0x0000FF shows as QColor(255, 0, 0), so the low byte of a stored colour is red;
    // the green of the first check reads the same either way. Only the clicked demo button takes
    // the run colour; button 1 keeps the face colour.
    EXPECT_EQ(form.DemoButton(3)->palette().color(QPalette::Button), QColor(255, 0, 0));
    EXPECT_EQ(form.DemoButton(1)->palette().color(QPalette::Button), storedToQColor(SysButtonFaceColor));
    // Picking a colour for palette row 9 enables its box but leaves it unchecked, as in the editor
    // test above.
    form.ColorButton(9)->click();
    EXPECT_TRUE(form.EnableCheck(9)->isEnabled());
    EXPECT_FALSE(form.EnableCheck(9)->isChecked());
    // Set copies the window's choices into the console and accepts the dialog.
    form.SetButton()->click();
    EXPECT_EQ(bench->colors.LightLineColor, 0x00FF00);
    EXPECT_EQ(bench->colors.ActiveButtonColor, 0x0000FF);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Fixture with four set palette rows: 1 enabled, 2 disabled, 3 enabled but black, and 20 enabled.
// Every other row is empty.
class Picker : public ::testing::Test {
protected:
    Picker()
    {
        std::array<PaletteEntry, 21> &palette = bench->colors.GroupPalette;
        palette.fill({});
        palette[1] = {0x112233, true};
        palette[2] = {0x445566, false};
        palette[3] = {0, true};
        palette[20] = {0x778899, true};
        bench->colorDialogResponder = [this](qint32) { return answer; };
    }
    OptionsBench bench;
    qint32 answer = -1;
};

TEST_F(Picker, OffersTheEnabledGroupColours)
{
    bench->optionDialogs.ColorPickKind = 1;
    ColorPicker picker(bench.console());
    for (int row = 1; row <= 20; ++row) {
        SCOPED_TRACE(row);
        // Row 3 is in use but black and is not offered, so only rows 1 and 20 count. Every row not
        // offered shows the face colour.
        EXPECT_EQ(picker.optionEnabled(row), row == 1 || row == 20);
        EXPECT_EQ(picker.color(row), row == 1 ? 0x112233 : row == 20 ? 0x778899 : SysButtonFaceColor);
    }
    // OK stays off until an enabled option is selected; selecting the disabled row 2 does not turn
    // it on.
    EXPECT_FALSE(picker.okEnabled());
    picker.select(2);
    EXPECT_FALSE(picker.okEnabled()) << "a disabled option cannot be picked";
    picker.select(20);
    EXPECT_TRUE(picker.okEnabled());
    // confirm writes the selected row's colour to PickedColor.
    picker.confirm();
    EXPECT_EQ(bench->optionDialogs.PickedColor, 0x778899);
}

TEST_F(Picker, TheOwnColourFollowsTheCallerOrTheOption)
{
    struct Case {
        int kind;
        bool option;
        bool enabled;
    } cases[] = {{1, false, true}, {0, false, false}, {0, true, true}};
    for (const Case &c : cases) {
        bench->optionDialogs.ColorPickKind = c.kind;
        bench->options.OptUserDefineColor = c.option;
        EXPECT_EQ(ColorPicker(bench.console()).selfEnabled(), c.enabled) << c.kind << c.option;
    }
}

TEST_F(Picker, BlackOfTheTeachersOwnIsAColour)
{
    bench->optionDialogs.ColorPickKind = 1;
    ColorPicker picker(bench.console());
    EXPECT_EQ(bench->optionDialogs.PickedColor, -1);
    // PickedColor starts at -1. With the dialog cancelled, chooseOwnColor returns false and the
    // picker stays open.
    EXPECT_FALSE(picker.chooseOwnColor()) << "cancelled: the picker stays";
    // Unlike a palette row, black chosen in the own-colour dialog is a real colour and comes back
    // as 0.
    answer = 0;
    EXPECT_TRUE(picker.chooseOwnColor());
    EXPECT_EQ(bench->optionDialogs.PickedColor, 0);
}

TEST_F(Picker, TheWindowAnswersWhatWasPicked)
{
    // The timer fires inside the modal loop that pick() starts, so the lambda finds the form as
    // the active modal widget and drives it. The timer must be queued before pick() is called.
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<SelectColorForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->SetButton()->isEnabled());
        EXPECT_FALSE(form->SelectOption(2)->isEnabled());
        form->SelectOption(1)->click();
        EXPECT_TRUE(form->SetButton()->isEnabled());
        form->SetButton()->click();
    });
    // pick returns row 1's colour after OK and -1 after Cancel.
    EXPECT_EQ(SelectColorForm::pick(bench.console(), 1), 0x112233);

    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<SelectColorForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        form->CancelButton()->click();
    });
    EXPECT_EQ(SelectColorForm::pick(bench.console(), 1), -1);
}

// The program answers the seat-map menus' colour choice with the picker.
TEST(ColorWindowsOfTheProgram, TheSeatMapsPickerIsSelectColorForm)
{
    QTemporaryDir folder;
    // A full ConsoleApp in a temporary folder. Palette row 4 is set before the picker opens, so
    // the window offers it.
    ConsoleApp app(folder.path());
    app.console().colors.GroupPalette[4] = {0x0A0B0C, true};
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<SelectColorForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->SelfButton()->isEnabled());
        form->SelectOption(4)->click();
        form->SetButton()->click();
    });
    EXPECT_EQ(SelectColorForm::pick(app.console(), 1), 0x0A0B0C);
    // After the pick the console holds the kind passed to pick, 1 here; with that kind the
    // own-colour button is enabled, as checked in the lambda.
    EXPECT_EQ(app.console().optionDialogs.ColorPickKind, 1);
}

} // namespace
