/*
 * Builds the console that the panel tests start from. The constructor fills the item-button slot
 * grid, loads option and message texts for text set 2 and records that set in OptTextLang.
 * clearLayoutOptions then switches off each listed option and pins a few box values, and
 * giveBoxCode gives seat 1 a box code. describeSlots turns a 1-based button array into one string
 * ordered by slot, and describeFamily applies it to one item family of the model.
 */
#include "panel/panel_fixture.h"

#include "app/startup.h"
#include "core/advance_options.h"
#include "core/seat_tables_state.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "texts/text_sets.h"

#include <QStringList>

#include <map>

PanelConsole::PanelConsole()
{
    SetItemButtonPositions(console());
    ApplyOptionTexts(console(), 2);
    ApplyMessageTexts(console(), 2);
    console().options.OptTextLang = 2;
}

void PanelConsole::clearLayoutOptions()
{
    AdvanceOptions &o = console().options;
    for (bool *flag :
         {&o.OptStEar, &o.OptNetPhone, &o.OptCallCenter, &o.OptAnonExam, &o.OptEarExam, &o.OptStudentDigRecorder,
          &o.OptTeacherDigRecorder, &o.OptTranSys, &o.OptTranVoice, &o.OptPellar, &o.OptSpyTalk, &o.OptZylBox,
          &o.OptStudentFixCcd, &o.OptPosMoveCcd, &o.OptStudentMoveCcd, &o.OptNetworkLink, &o.OptChTest,
          &o.OptCall, &o.OptAdd, &o.OptEmbody, &o.OptVodSystem, &o.OptUsbControl, &o.OptStudentOper,
          &o.OptDispTuitionEx, &o.OptTuitionTrl, &o.OptTuitionRandom, &o.OptTuitionRec, &o.OptAssignPlay,
          &o.OptDigTapeRec, &o.OptRob, &o.OptSelfDefBlock, &o.OptExamGraph, &o.OptTeamScore, &o.OptBoxHelp,
          &o.OptInstantCall, &o.OptStPc, &o.OptEarphonePort, &o.OptSpeaker, &o.OptMBChTip, &o.OptStuffCascade,
          &o.OptTwoScreen, &o.OptTuitionRec})
        *flag = false;
    // OptDispControlPc is the one flag left on, so a test that hides the control PC must switch it
    // off itself, as AHiddenControlPcGivesItsPlaceAway does.
    o.OptDispControlPc = true;
    o.OptNullModeTeaching = QStringLiteral("False");
    o.OptBoxType = 1;
    o.OptBoxNumber = 1;
    o.OptVoqHostVer = 2;
}

void PanelConsole::giveBoxCode()
{
    console().seats.BoxCodes[1].Voq1 = QStringLiteral("1");
}

QString describeSlots(const PanelButton *buttons, int count)
{
    std::map<int, QString> bySlot;
    // Buttons are read from 1 to count inclusive and index 0 is skipped, so the array needs count
    // + 1 entries.
    for (int b = 1; b <= count; ++b) {
        const PanelButton &button = buttons[b];
        // Slot 0 means the button has no place on the grid, so it is left out of the string.
        if (button.Slot == 0)
            continue;
        const QString text = QStringLiteral("%1@%2").arg(b).arg(button.Slot);
        // The key slot * 100 + b sorts by slot first and by button number within a slot. Button 2
        // at slot 4 gets key 402 and button 3 at slot 4 gets 403, so "2@4" comes before "3@4".
        // This holds while b stays below 100.
        bySlot[button.Slot * 100 + b] = button.Visible ? text : QLatin1Char('(') + text + QLatin1Char(')');
    }
    QStringList parts;
    for (const auto &[key, text] : bySlot)
        parts << text;
    return parts.join(QLatin1Char(' '));
}

QString describeFamily(const Console &console, int family)
{
    const auto &buttons = console.panel.ItemFamilies[size_t(familyIndex(family))].Buttons;
    return describeSlots(buttons.data(), MaxItemButtons);
}
