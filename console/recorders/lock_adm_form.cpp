/*
 * Runs the segment lock dialog. Two lists hold the locked and the open segments, and each action
 * moves lines between them while it calls OpenSegment, LockSegment, EraseAndLockSegment or
 * LockSegments. Every action raises busy_ for its run, so a click, double-click or close that
 * arrives while it waits is turned away. Every action also sets changed_, which makes done() save
 * the table once on closing. Selecting in one list clears the other, guarded by deselecting_, so
 * at most one arrow button is enabled at a time.
 */
#include "recorders/lock_adm_form.h"

#include "core/console.h"
#include "core/option_window.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "rating/audio_file_player_view.h"
#include "recorders/box_recorders.h"
#include "recorders/segment_locks.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Both lists take Shift and Ctrl selections, and the actions below move every selected line.
// Sorting drops a line added at the end into its segment place.
QListWidget *segmentList(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    // "   [ 07 ] ...": the text order is the segment order.
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

// Tooltip text padded by one space on each side.
QString tip(const Console &console, const char *key)
{
    return QLatin1Char(' ') + console.texts.value(key) + QLatin1Char(' ');
}

} // namespace

// The dialog has no parent. fillLists needs the lists that buildControls makes, and it leaves both
// arrow buttons disabled until a line is picked.
LockAdmForm::LockAdmForm(Console &console) : QDialog(nullptr), console_(console)
{
    setObjectName(QStringLiteral("LockAdmForm"));
    setFont(LanguageFont(console));
    setWindowTitle(console.texts.item("MStr_DigRecItem", 8).trimmed());
    buildControls();
    SetFormZOrder(this);
    fillLists();
    CenterOnMainForm(console, this);
}

void LockAdmForm::buildControls()
{
    const TextVariables &t = console_.texts;
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    // A zero-size field that takes the focus at the start of each action, so the focus leaves the
    // list or button that was used.
    tempText_->setFixedSize(0, 0);

    unlockLabel_ = new QLabel(t.value("MStr_LockList"), this);
    unlockLabel_->setObjectName(QStringLiteral("UnLockLabel"));
    lockLabel_ = new QLabel(t.value("MStr_UnLockList"), this);
    lockLabel_->setObjectName(QStringLiteral("LockLabel"));
    // A double-click on the caption locks every open segment.
    lockLabel_->installEventFilter(this);
    // The left list holds the locked segments and the right one the open segments, as fillLists
    // fills them.
    unlockList_ = segmentList(this, "UnlockList");
    lockList_ = segmentList(this, "LockList");

    unlockButton_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QString(), this);
    unlockButton_->setObjectName(QStringLiteral("UnlockButton"));
    unlockButton_->setToolTip(tip(console_, "MStr_AssignUnLock"));
    lockButton_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), QString(), this);
    lockButton_->setObjectName(QStringLiteral("LockButton"));
    lockButton_->setToolTip(tip(console_, "MStr_AssignLock"));
    setButton_ = MakeCaptionButton(this, "SetButton", t.value("MStr_Close"));
    for (QWidget *w : std::initializer_list<QWidget *>{setButton_, unlockLabel_, lockLabel_})
        SetControlFontSize(w, RefFontSize(console_));

    connect(unlockList_, &QListWidget::itemSelectionChanged, this, &LockAdmForm::unlockListClicked);
    connect(lockList_, &QListWidget::itemSelectionChanged, this, &LockAdmForm::lockListClicked);
    // A double-click on a locked line unlocks the whole selection it belongs to. While an action
    // runs, it only moves the focus.
    connect(unlockList_, &QListWidget::itemDoubleClicked, this, [this] {
        if (busy_)
            tempText_->setFocus();
        else
            unlockSelected();
    });
    connect(lockList_, &QListWidget::itemDoubleClicked, this, &LockAdmForm::eraseAndLock);
    connect(unlockButton_, &QPushButton::clicked, this, &LockAdmForm::unlockSelected);
    connect(lockButton_, &QPushButton::clicked, this, &LockAdmForm::lockSelected);
    // QDialog::close ends in done() through reject, so the Close button is refused while busy,
    // just like the close box.
    connect(setButton_, &QPushButton::clicked, this, &QDialog::close);

    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(unlockButton_);
    arrows->addWidget(lockButton_);
    arrows->addStretch();
    auto *grid = new QGridLayout;
    grid->addWidget(unlockLabel_, 0, 0);
    grid->addWidget(lockLabel_, 0, 2);
    grid->addWidget(unlockList_, 1, 0);
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(lockList_, 1, 2);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(setButton_);
    closeRow->addWidget(tempText_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(closeRow);
    resize(QSize(620, 420).expandedTo(minimumSizeHint()));
}

// Walks segments 1 to CatalogueSize of the 1-based SegmentLockTable. An open one goes to the right
// list with OpenSegmentLine, any other to the left with LockedSegmentLine.
void LockAdmForm::fillLists()
{
    const auto &table = console_.settings.SegmentLockTable;
    for (int segment = 1; segment <= CatalogueSize; ++segment) {
        if (table[size_t(segment)].Open.toFlag())
            lockList_->addItem(OpenSegmentLine(console_, segment));
        else
            unlockList_->addItem(LockedSegmentLine(console_, segment));
    }
    clearUnlockSelection();
    clearLockSelection();
}

// clearSelection emits itemSelectionChanged, whose handler clears the other list and would call
// back here. deselecting_ stops that chain at one level and keeps the handlers from enabling a
// button meanwhile. setCurrentRow(-1) also drops the current item, which unlockSelected checks
// for.
void LockAdmForm::clearSelection(QListWidget *list, QPushButton *button)
{
    if (deselecting_)
        return;
    deselecting_ = true;
    list->clearSelection();
    list->setCurrentRow(-1);
    button->setEnabled(false);
    deselecting_ = false;
}

void LockAdmForm::clearUnlockSelection() { clearSelection(unlockList_, unlockButton_); }
void LockAdmForm::clearLockSelection() { clearSelection(lockList_, lockButton_); }

// Unlock is enabled only while something is selected. Picking here clears the open list, so the
// two arrows never act together.
void LockAdmForm::unlockListClicked()
{
    if (deselecting_)
        return;
    unlockButton_->setEnabled(!unlockList_->selectedItems().isEmpty());
    clearLockSelection();
}

void LockAdmForm::lockListClicked()
{
    if (deselecting_)
        return;
    lockButton_->setEnabled(!lockList_->selectedItems().isEmpty());
    clearUnlockSelection();
}

// Disabling the dialog disables its children; busy_ is the flag that done() and the actions check.
void LockAdmForm::setBusy(bool busy)
{
    busy_ = busy;
    setEnabled(!busy);
    setButton_->setEnabled(!busy);
}

// Lines that return to the locked list use BareSegmentLine, not the LockedSegmentLine that
// fillLists uses.
void LockAdmForm::addLocked(int segment)
{
    unlockList_->addItem(BareSegmentLine(segment));
}

void LockAdmForm::unlockSelected()
{
    tempText_->setFocus();
    // Needs a current, non-blank line in the locked list; after that the whole selection is
    // walked, not just the current line.
    if (busy_ || !unlockList_->currentItem() || unlockList_->currentItem()->text().trimmed().isEmpty())
        return;
    // The unlocks wait between frames and the window would take a click
    // meanwhile: a Close then saved the table before the last ones.
    setBusy(true);
    // Each pass moves the first selected bare line and restarts, because taking an item changes
    // selectedItems; a pass that moves nothing ends the loop. Example: 3 and 7 are bare, 5 is not,
    // and all three are selected. Pass one moves 3, pass two skips 5 and moves 7, and pass three
    // moves nothing, so 5 stays locked and is deselected below.
    for (bool moved = true; moved;) {
        moved = false;
        for (QListWidgetItem *item : unlockList_->selectedItems()) {
            if (!LineIsBare(item->text()))
                continue;
            const int segment = SegmentOfLine(item->text());
            delete unlockList_->takeItem(unlockList_->row(item));
            OpenSegment(console_, segment);
            lockList_->addItem(OpenSegmentLine(console_, segment));
            moved = true;
            break;
        }
    }
    clearUnlockSelection();
    clearLockSelection();
    changed_ = true;
    setBusy(false);
}

void LockAdmForm::lockSelected()
{
    tempText_->setFocus();
    if (busy_)
        return;
    setBusy(true);
    lockButton_->setEnabled(false);
    // Takes the first selected open line until none is left. Each one is put back as a bare locked
    // line, then locked through LockSegment.
    while (!lockList_->selectedItems().isEmpty()) {
        QListWidgetItem *item = lockList_->selectedItems().first();
        const int segment = SegmentOfLine(item->text());
        delete lockList_->takeItem(lockList_->row(item));
        addLocked(segment);
        LockSegment(console_, segment);
    }
    clearUnlockSelection();
    clearLockSelection();
    changed_ = true;
    setBusy(false);
}

// The double-clicked open line goes to the locked list as a bare line before EraseAndLockSegment
// runs for its segment.
void LockAdmForm::eraseAndLock(QListWidgetItem *item)
{
    tempText_->setFocus();
    if (busy_ || !item || item->text().trimmed().isEmpty())
        return;
    setBusy(true);
    const int segment = SegmentOfLine(item->text());
    addLocked(segment);
    delete lockList_->takeItem(lockList_->row(item));
    lockButton_->setEnabled(false);
    EraseAndLockSegment(console_, segment);
    clearUnlockSelection();
    clearLockSelection();
    changed_ = true;
    setBusy(false);
}

// Moves every open line, top first, then locks the collected segments in one LockSegments call
// instead of one call per segment.
void LockAdmForm::lockAll()
{
    tempText_->setFocus();
    if (busy_)
        return;
    clearUnlockSelection();
    clearLockSelection();
    setBusy(true);
    QList<int> segments;
    while (lockList_->count() > 0) {
        const int segment = SegmentOfLine(lockList_->item(0)->text());
        segments.append(segment);
        addLocked(segment);
        delete lockList_->takeItem(0);
    }
    LockSegments(console_, segments);
    changed_ = true;
    setBusy(false);
}

bool LockAdmForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only a double-click on the open list's caption counts, and only while that list has a line.
    // The event is then consumed.
    if (watched == lockLabel_ && event->type() == QEvent::MouseButtonDblClick
        && lockList_->count() > 0) {
        lockAll();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Refused while busy, so the dialog stays up. changed_ is reset before saving, so a second done()
// does not save again.
void LockAdmForm::done(int result)
{
    if (busy_)
        return;
    if (changed_) {
        changed_ = false;
        SaveSegAdm(console_);
    }
    QDialog::done(result);
}

// Lives on the stack; exec returns after done() has passed, and the dialog is destroyed on return.
void ShowLockAdmForm(Console &console)
{
    LockAdmForm form(console);
    form.exec();
}
