/*
 * Builds the switch windows for help requests and roll-call paging. SwitchForm lays out one panel
 * per switch (clear, on/off options, OK and a second button). It routes OK to ApplyHelpSwitch or
 * ApplyPagingSwitch, tagged with the window's SwitchWindow value, and then closes. BoxHelpForm and
 * PublicCallForm each hold one panel. HelpCallForm puts both panels on two tabs and remembers the
 * last tab in the class state. Each form maps Enter and Esc to button clicks itself.
 */
#include "classes/switch_forms.h"

#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/roll_call_dialog.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Twips from the top of the panel's parent; the switch frame above it ends at 900 + 1200 = 2100.
constexpr int PanelButtonTop = 2280;

bool isEnter(const QKeyEvent *event)
{
    // Both the main Return key and the keypad Enter count.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

SwitchForm::SwitchForm(Console &console, const QString &caption, int widthTwips, int heightTwips,
                       SwitchWindow window)
    : SmallDialog(console, caption, widthTwips, heightTwips), window_(window)
{
}

SwitchPanel SwitchForm::makePanel(QWidget *parent, int widthTwips, const char *cancelKey, const QString &suffix)
{
    const QByteArray s = suffix.toLatin1();
    // 120 twips of margin on each side: for a 2832-wide window the frames are 2592 wide, and Clear
    // sits at (2592 - 1095) / 2 = 748.
    const int frameWidth = widthTwips - 240;
    SwitchPanel panel;
    auto *clearFrame = new QGroupBox(parent);
    clearFrame->setObjectName(QStringLiteral("ClearFrame") + suffix);
    clearFrame->setGeometry(rectFromTwips(120, 60, frameWidth, 780));
    panel.clear = makeButton("MStr_Clear", ("ClearButton" + s).constData(), (frameWidth - 1095) / 2, 240, 1095, 375,
                             clearFrame);
    auto *switchFrame = new QGroupBox(parent);
    switchFrame->setObjectName(QStringLiteral("SwitchFrame") + suffix);
    switchFrame->setGeometry(rectFromTwips(120, 900, frameWidth, 1200));
    const QString option = QStringLiteral("TypeOption") + suffix;
    panel.on = makeOption(console_.texts.value("MStr_Act"), option + QStringLiteral("_1"), 480, 300, frameWidth - 600,
                          switchFrame);
    panel.off = makeOption(console_.texts.value("MStr_Close"), option + QStringLiteral("_2"), 480, 720,
                           frameWidth - 600, switchFrame);
    // Three equal gaps around two 1095-wide buttons: a width of 2832 gives 214, with OK at 214 and
    // the other button at 1523.
    const int gap = (widthTwips - 2 * 1095) / 3;
    panel.ok = makeButton("MStr_Ok", ("SetButton" + s).constData(), gap, PanelButtonTop, 1095, 375, parent);
    panel.cancel =
        makeButton(cancelKey, ("CancelButton" + s).constData(), 2 * gap + 1095, PanelButtonTop, 1095, 375, parent);
    // Option clicks only move the focus away; the switch is read from the options when OK applies
    // it.
    for (QRadioButton *o : {panel.on, panel.off})
        connect(o, &QRadioButton::clicked, this, [this] {
            if (!loading())
                parkFocus();
        });
    // The second button always rejects, whatever its caption key.
    connect(panel.cancel, &QPushButton::clicked, this, &QDialog::reject);
    return panel;
}

void SwitchForm::showSwitch(const SwitchPanel &panel, bool on)
{
    panel.on->setChecked(on);
    panel.off->setChecked(!on);
}

void SwitchForm::applyHelp(const SwitchPanel &panel)
{
    ApplyHelpSwitch(console_, window_, panel.on->isChecked());
    accept();
}

void SwitchForm::applyPaging(const SwitchPanel &panel)
{
    parkFocus();
    // Clicks wait while the lamps are cleared seat by seat.
    setEnabled(false);
    ApplyPagingSwitch(console_, window_, panel.on->isChecked());
    setEnabled(true);
    accept();
}

void SwitchForm::clearAttendance(const SwitchPanel &panel)
{
    // A confirmed clear greys the button for the rest of this window's life; a refusal only parks
    // the focus.
    if (AskClearRollCall(console_))
        panel.clear->setEnabled(false);
    else
        parkFocus();
}

void SwitchForm::activated()
{
    parkFocus();
}

BoxHelpForm::BoxHelpForm(Console &console)
    : SwitchForm(console, console.texts.value("MStr_StudBoxHelp"), 2832, 3012, SwitchWindow::BoxHelp)
{
    setObjectName(QStringLiteral("BoxHelpForm"));
    help_ = makePanel(this, 2832, "MStr_Close");
    showSwitch(help_, console.classes.BoxHelpMode);
    connect(help_.ok, &QPushButton::clicked, this, [this] { applyHelp(help_); });
    connect(help_.clear, &QPushButton::clicked, this, [this] {
        // Clear keeps the window open, unlike OK.
        ClearHelpRequests(console_);
        parkFocus();
    });
}

void BoxHelpForm::keyPressEvent(QKeyEvent *event)
{
    // Keys other than Enter and Esc go nowhere, because QDialog's own key handling is not called.
    if (isEnter(event))
        help_.ok->click();
    else if (event->key() == Qt::Key_Escape)
        help_.cancel->click();
}

PublicCallForm::PublicCallForm(Console &console)
    : SwitchForm(console, console.texts.value("MStr_DataAdItem(1)").trimmed(), 3072, 3216, SwitchWindow::PublicCall)
{
    setObjectName(QStringLiteral("PublicCallForm"));
    paging_ = makePanel(this, 3072, "MStr_Cancel");
    showSwitch(paging_, console.classes.CallButtonOn);
    // Clear starts enabled only when RollCallUnsaved is true.
    paging_.clear->setEnabled(RollCallUnsaved(console));
    connect(paging_.ok, &QPushButton::clicked, this, [this] { applyPaging(paging_); });
    connect(paging_.clear, &QPushButton::clicked, this, [this] { clearAttendance(paging_); });
}

void PublicCallForm::keyPressEvent(QKeyEvent *event)
{
    // OK is the window's cancel button: Esc applies the switch.
    if (event->key() == Qt::Key_Escape)
        paging_.ok->click();
}

// No caption, since the tabs name the two switches.
HelpCallForm::HelpCallForm(Console &console)
    : SwitchForm(console, QString(), 3936, 4092, SwitchWindow::HelpCall)
{
    setObjectName(QStringLiteral("HelpCallForm"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setGeometry(rectFromTwips(120, 120, 3696, 3852));
    auto *helpPage = new QWidget(tabs_);
    auto *pagingPage = new QWidget(tabs_);
    tabs_->addTab(helpPage, console.texts.value("MStr_StudBoxHelp"));
    tabs_->addTab(pagingPage, console.texts.value("MStr_DataAdItem(1)"));
    // Both tabs stay in view: where their captions ask for more than the
    // window's width (the Italian help request), the window grows to them.
    if (const int short_ = tabs_->tabBar()->sizeHint().width() - tabs_->width(); short_ > 0) {
        // In pixels: a tab bar wanting 320 where the tab widget is 300 wide widens both the window
        // and the tabs by 20, and the window is then recentred.
        setFixedWidth(width() + short_);
        tabs_->resize(tabs_->width() + short_, tabs_->height());
        CenterOnMainForm(console, this);
    }
    // Panels are sized to the tab page; the paging panel's object names end in 1, as in
    // ClearButton1.
    help_ = makePanel(helpPage, 3600, "MStr_Cancel");
    paging_ = makePanel(pagingPage, 3600, "MStr_Cancel", QStringLiteral("1"));
    showSwitch(help_, console.classes.BoxHelpMode);
    showSwitch(paging_, console.classes.CallButtonOn);
    paging_.clear->setEnabled(RollCallUnsaved(console));
    // A stored tab outside 0..1 opens the nearest one.
    tabs_->setCurrentIndex(qBound(0, console.classes.HelpCallLastTab, 1));
    // Only a tab click after loading moves the focus; the setCurrentIndex above emits no
    // tabBarClicked.
    connect(tabs_, &QTabWidget::tabBarClicked, this, [this] {
        if (!loading())
            parkFocus();
    });
    connect(help_.ok, &QPushButton::clicked, this, [this] { applyHelp(help_); });
    connect(help_.clear, &QPushButton::clicked, this, [this] {
        ClearHelpRequests(console_);
        parkFocus();
    });
    connect(paging_.ok, &QPushButton::clicked, this, [this] { applyPaging(paging_); });
    connect(paging_.clear, &QPushButton::clicked, this, [this] { clearAttendance(paging_); });
}

void HelpCallForm::keyPressEvent(QKeyEvent *event)
{
    // Esc presses the help panel's cancel even when the paging tab is shown.
    if (isEnter(event))
        help_.ok->click();
    else if (event->key() == Qt::Key_Escape)
        help_.cancel->click();
}

void HelpCallForm::done(int result)
{
    // done is reached by OK, the cancel buttons, Esc and the close box alike, so the tab is saved
    // however the window closes.
    console_.classes.HelpCallLastTab = tabs_->currentIndex();
    SwitchForm::done(result);
}

// Each of these runs modally from a stack object and returns when it closes.
void ShowBoxHelpForm(Console &console)
{
    BoxHelpForm form(console);
    form.exec();
}

void ShowHelpCallForm(Console &console)
{
    HelpCallForm form(console);
    form.exec();
}
