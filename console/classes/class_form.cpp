/*
 * Hosts the class roster window: teacher and lesson fields, the class list, a grid of read-only
 * cells with row-number buttons, a floating cursor box for typing, a scroll bar and eight buttons.
 * Actions are passed to ClassRosterEditor and its RosterGrid through run, which calls the editor
 * and then has refresh copy the editor's state onto the widgets. refresh sets syncing_, so the
 * signals and focus events it causes are not fed back. Closing unloads the editor, detaches the
 * grid and marks the form unloaded, after which run, refresh and the event filter do nothing.
 */
#include "classes/class_form.h"

#include "classes/class_state.h"
#include "classes/classes.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// The grid's columns in pixels of the edit frame: the row-number column,
// then name, student number and seat code.
struct GridColumn {
    int left;
    int width;
    const char *caption;
};
constexpr std::array<GridColumn, 4> GridColumns{{
    {0, 86, "MStr_SiteNo"},
    {86, 100, "MStr_Name"},
    {186, 100, "MStr_StudentNo"},
    {286, 74, "MStr_Locate"},
}};
constexpr int GridRowHeight = 24;

QRect cellRect(int col, int row)
{
    const GridColumn &c = GridColumns[size_t(col)];
    // Cells start one pixel up and left and are one pixel larger, so neighbouring borders overlap.
    // Row 0 is the header. Example: column 1, row 1 gives x 85, y 23, 101 by 25.
    return {c.left - 1, GridRowHeight * row - 1, c.width + 1, GridRowHeight + 1};
}

// The class buttons on the right, top to bottom (left, top in twips).
struct ButtonPlace {
    int left;
    int top;
    const char *caption;
};
constexpr std::array<ButtonPlace, 8> ButtonPlaces{{
    {8256, 228, "MStr_New"},
    {8256, 721, "MStr_Import"},
    {8256, 1214, "MStr_Export"},
    {8256, 1707, "MStr_Delete"},
    {8256, 2200, "MStr_Modify"},
    {8244, 2693, "MStr_Update"},
    {8256, 3186, "MStr_Cancel"},
    {8256, 3684, "MStr_Close"},
}};

// Focus that moves because another window came up or went away is no
// focus change of the window's own.
bool ownFocusChange(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

void setEnabledIfChanged(QWidget *w, bool on)
{
    if (w->isEnabled() != on)
        w->setEnabled(on);
}

} // namespace

ClassForm::ClassForm(Console &console)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console),
      editor_(console)
{
    const TextVariables &t = console.texts;
    setObjectName(QStringLiteral("ClassForm"));
    setFont(LanguageFont(console));
    setWindowTitle(t.value("MStr_Class"));
    setFixedSize(twipsToPixels(9576), twipsToPixels(4308));
    SetFormZOrder(this);

    teacherFrame_ = new QGroupBox(this);
    teacherFrame_->setGeometry(rectFromTwips(240, 120, 2904, 1380));
    auto *teacherLabel = new QLabel(t.value("MStr_Teacher"), teacherFrame_);
    teacherLabel->setGeometry(rectFromTwips(240, 384, 972, 252));
    teacherCombo_ = new QComboBox(teacherFrame_);
    teacherCombo_->setGeometry(rectFromTwips(1164, 372, 1452, 276));
    teacherCombo_->setEnabled(false); // the console's teacher only
    auto *lessonLabel = new QLabel(t.value("MStr_Lesson"), teacherFrame_);
    lessonLabel->setGeometry(rectFromTwips(240, 864, 972, 252));
    lessonText_ = new QLineEdit(teacherFrame_);
    lessonText_->setGeometry(rectFromTwips(1164, 852, 1452, 264));
    lessonText_->setMaxLength(20);
    lessonText_->setEnabled(false);

    classFrame_ = new QGroupBox(this);
    classFrame_->setGeometry(rectFromTwips(240, 1656, 2892, 2388));
    classList_ = new QListWidget(classFrame_);
    classList_->setGeometry(rectFromTwips(264, 312, 2352, 1848));
    classList_->setFocusPolicy(Qt::NoFocus);
    connect(classList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row changes made by refresh itself are ignored through syncing_.
        if (!syncing_)
            run([&] { editor_.SelectClass(row); });
    });

    // Holds the keyboard focus whenever no cell is typed into.
    tempText_ = new QLineEdit(this);
    // A one-pixel read-only box, so focus can rest here while keys still reach the event filter.
    tempText_->setGeometry(twipsToPixels(360), twipsToPixels(360), 1, 1);
    tempText_->setReadOnly(true);

    editFrame_ = new QWidget(this);
    editFrame_->setObjectName(QStringLiteral("EditFrame"));
    editFrame_->setGeometry(rectFromTwips(3384, 228, 4680, 3810));
    buildClassGrid();

    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setGeometry(rectFromTwips(7740, 252, 288, 3760));
    vScroll_->setFocusPolicy(Qt::NoFocus);
    // The range runs from 1 to SeatCount bounded between RosterGrid::Rows and MaxSeats. A single
    // step and a page both move one row.
    vScroll_->setRange(1, qBound(RosterGrid::Rows, console.core.SeatCount, MaxSeats));
    vScroll_->setSingleStep(1);
    vScroll_->setPageStep(1);
    // While the thumb is dragged, sliderMoved feeds ScrollDragged and valueChanged is skipped. The
    // release then reports the final value once through ScrollChanged.
    connect(vScroll_, &QScrollBar::sliderMoved, this, [this](int value) {
        if (!syncing_)
            run([&] { editor_.grid.ScrollDragged(value); });
    });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncing_ && !vScroll_->isSliderDown())
            run([&] { editor_.grid.ScrollChanged(value); });
    });
    connect(vScroll_, &QScrollBar::sliderReleased, this, [this] {
        if (!syncing_)
            run([&] { editor_.grid.ScrollChanged(vScroll_->value()); });
    });

    // The order matches ButtonPlaces, so the Close caption goes to setButton_, which closes the
    // window instead of calling the editor.
    QPushButton **buttons[] = {&newButton_, &inputButton_, &outputButton_, &deleteButton_,
                               &modifyButton_, &updateButton_, &cancelButton_, &setButton_};
    for (size_t i = 0; i < ButtonPlaces.size(); ++i) {
        const ButtonPlace &place = ButtonPlaces[i];
        auto *button = new QPushButton(t.value(place.caption), this);
        button->setGeometry(rectFromTwips(place.left, place.top, 1095, 375));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        *buttons[i] = button;
    }
    // Each editor action is bound by member pointer and goes through run, so the form refreshes
    // after it.
    const auto onClick = [this](QPushButton *button, void (ClassRosterEditor::*action)()) {
        connect(button, &QPushButton::clicked, this, [this, action] { run([&] { (editor_.*action)(); }); });
    };
    onClick(newButton_, &ClassRosterEditor::NewClicked);
    onClick(inputButton_, &ClassRosterEditor::ImportClicked);
    onClick(outputButton_, &ClassRosterEditor::ExportClicked);
    onClick(deleteButton_, &ClassRosterEditor::DeleteClicked);
    onClick(modifyButton_, &ClassRosterEditor::ModifyClicked);
    onClick(updateButton_, &ClassRosterEditor::UpdateClicked);
    onClick(cancelButton_, &ClassRosterEditor::CancelClicked);
    connect(setButton_, &QPushButton::clicked, this, &QWidget::close);

    editor_.dialogParent = this;

    // The window sees every key first, as the grid needs.
    installEventFilter(this);
    tempText_->installEventFilter(this);
    // cursorText_ is created in buildClassGrid, which must run before this line.
    cursorText_->installEventFilter(this);

    // The editor loads before the first refresh, so the widgets start from its state.
    editor_.Load();
    refresh();
    CenterOnMainForm(console, this);
}

ClassForm::~ClassForm()
{
    // The children outlive the editor while the widget is torn down.
    for (QObject *child : findChildren<QObject *>()) {
        child->removeEventFilter(this);
        child->disconnect(this);
    }
}

void ClassForm::buildClassGrid()
{
    const TextVariables &t = console_.texts;
    // Header buttons, row buttons and cells are stored from index 1; index 0 is left unused.
    for (int i = 1; i <= 4; ++i) {
        const GridColumn &c = GridColumns[size_t(i - 1)];
        auto *head = new QPushButton(t.value(c.caption), editFrame_);
        head->setObjectName(QStringLiteral("HeadButton%1").arg(i));
        head->setGeometry(c.left, 0, c.width, GridRowHeight);
        head->setFocusPolicy(Qt::NoFocus);
        connect(head, &QPushButton::clicked, this, [this] { run([&] { editor_.grid.HeaderClick(); }); });
        headButtons_[size_t(i)] = head;
    }
    for (int row = 1; row <= RosterGrid::Rows; ++row) {
        auto *number = new QPushButton(editFrame_);
        number->setGeometry(0, GridRowHeight * row, GridColumns[0].width, GridRowHeight);
        number->setFocusPolicy(Qt::NoFocus);
        connect(number, &QPushButton::clicked, this, [this] { run([&] { editor_.grid.HeaderClick(); }); });
        noButtons_[size_t(row)] = number;
        for (int col = 1; col <= RosterGrid::Columns; ++col) {
            // Cells are numbered row by row from 1. The index stored in the "cell" property is
            // what a mouse release hands to CellClick.
            const int index = (row - 1) * RosterGrid::Columns + col;
            auto *cell = new QLineEdit(editFrame_);
            cell->setGeometry(cellRect(col, row));
            cell->setReadOnly(true);
            cell->setFocusPolicy(Qt::NoFocus);
            cell->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
            cell->setProperty("cell", index);
            cell->installEventFilter(this);
            cells_[size_t(index)] = cell;
        }
    }
    cursorText_ = new QLineEdit(editFrame_);
    cursorText_->setObjectName(QStringLiteral("CursorText"));
    cursorText_->setFrame(false);
    cursorText_->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFC0; border: 1px solid black; }"));
    cursorText_->hide();
    // Each edit is copied into CursorText without going through run, so no refresh follows the
    // keystroke.
    connect(cursorText_, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!syncing_)
            editor_.grid.CursorText = text;
    });
}

void ClassForm::unloadClassGrid()
{
    // The grid frame's direct children are hidden and cut off from the form. As Qt children they
    // live on until the form is deleted.
    for (QWidget *w : editFrame_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        w->removeEventFilter(this);
        w->disconnect(this);
        w->hide();
    }
}

template <typename Action>
void ClassForm::run(Action action)
{
    // After close every action is dropped; otherwise the action runs and the form is refreshed
    // from the editor.
    if (unloaded_)
        return;
    action();
    refresh();
}

void ClassForm::refresh()
{
    if (unloaded_)
        return;
    const ClassRosterEditor &e = editor_;
    const RosterGrid &g = e.grid;
    // The scroll bar's signals are blocked and syncing_ is set, so the updates below do not travel
    // back into the editor.
    const QSignalBlocker blockScroll(vScroll_);
    syncing_ = true;

    // The combo is rebuilt only when its entry count differs, and the class list only when its
    // texts differ, so neither is cleared on every refresh.
    if (teacherCombo_->count() != e.TeacherEntries.size()) {
        teacherCombo_->clear();
        teacherCombo_->addItems(e.TeacherEntries);
    }
    teacherCombo_->setCurrentIndex(e.TeacherIndex);
    lessonText_->setText(e.LessonText);

    QStringList listed;
    for (int i = 0; i < classList_->count(); ++i)
        listed.append(classList_->item(i)->text());
    if (listed != e.ClassList) {
        classList_->clear();
        classList_->addItems(e.ClassList);
    }
    classList_->setCurrentRow(e.ClassIndex);

    setEnabledIfChanged(teacherFrame_, e.enabled.TeacherFrame);
    setEnabledIfChanged(classFrame_, e.enabled.ClassFrame);
    setEnabledIfChanged(classList_, e.enabled.ClassList);
    setEnabledIfChanged(newButton_, e.enabled.New);
    setEnabledIfChanged(inputButton_, e.enabled.Import);
    setEnabledIfChanged(outputButton_, e.enabled.Export);
    setEnabledIfChanged(deleteButton_, e.enabled.Delete);
    setEnabledIfChanged(modifyButton_, e.enabled.Modify);
    setEnabledIfChanged(updateButton_, e.enabled.Update);
    setEnabledIfChanged(cancelButton_, e.enabled.Cancel);

    for (int row = 1; row <= RosterGrid::Rows; ++row)
        noButtons_[size_t(row)]->setText(g.RowNumbers[size_t(row)]);
    for (int cell = 1; cell <= RosterGrid::Rows * RosterGrid::Columns; ++cell) {
        if (cells_[size_t(cell)]->text() != g.Cells[size_t(cell)])
            cells_[size_t(cell)]->setText(g.Cells[size_t(cell)]);
    }
    cursorText_->setGeometry(cellRect(g.ClassCursorCol, g.ClassCursorRow));
    if (cursorText_->text() != g.CursorText) {
        cursorText_->setText(g.CursorText);
        // The caret moves to the end of the new text, with no selection.
        cursorText_->end(false);
    }
    cursorText_->setVisible(g.CursorVisible);
    // Raised so the cursor box stays above the cell it covers.
    cursorText_->raise();
    vScroll_->setValue(g.ScrollValue);

    // Focus follows CursorFocused: to the cursor box when it is set, else to tempText_. syncing_
    // is still set here, so these focus moves are not reported to the editor.
    if (g.CursorFocused && !cursorText_->hasFocus())
        cursorText_->setFocus(Qt::OtherFocusReason);
    else if (!g.CursorFocused && cursorText_->hasFocus())
        tempText_->setFocus(Qt::OtherFocusReason);
    syncing_ = false;
}

bool ClassForm::handleKey(QKeyEvent *key, bool inCursorBox)
{
    RosterGrid &g = editor_.grid;
    // True when Control is the only modifier, ignoring the keypad flag.
    const bool ctrlOnly = (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (key->key() == Qt::Key_Escape) {
        // Export is the window's cancel button.
        run([&] {
            g.KeyDown(Qt::Key_Escape, ctrlOnly);
            if (editor_.enabled.Export)
                editor_.ExportClicked();
        });
        return true;
    }
    bool handled = false;
    // KeyDown sees every other key first, and a key it takes is consumed.
    run([&] { handled = g.KeyDown(key->key(), ctrlOnly); });
    if (handled)
        return true;
    const QString text = key->text();
    // In edit mode, printable keys and Backspace pass through CursorKeyFilter. No result drops the
    // key, the same character lets the box type it, and any other character is inserted in its
    // place.
    if (inCursorBox && g.EditMark) {
        if (text.isEmpty() || (!text.front().isPrint() && text.front() != u'\b'))
            return false; // caret keys and Delete edit in the box
        const std::optional<QChar> taken =
            RosterGrid::CursorKeyFilter(g.ClassCursorCol, int(cursorText_->text().size()), text.front());
        if (!taken)
            return true;
        if (*taken == text.front())
            return false;
        cursorText_->insert(QString(*taken));
        g.CursorText = cursorText_->text();
        return true;
    }
    // Outside edit mode each key is consumed, and one with text goes to KeyPress.
    if (!text.isEmpty())
        run([&] { g.KeyPress(text.front()); });
    return true;
}

bool ClassForm::eventFilter(QObject *watched, QEvent *event)
{
    if (unloaded_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        // Key presses are taken only from the form, tempText_ and cursorText_; keys on other
        // widgets pass on.
        if (watched == this || watched == tempText_ || watched == cursorText_)
            return handleKey(static_cast<QKeyEvent *>(event), watched == cursorText_);
        break;
    case QEvent::FocusIn:
        // Focus moves made during refresh, or caused by window activation or popups, are not
        // reported to the grid.
        if (watched == cursorText_ && !syncing_ && ownFocusChange(static_cast<QFocusEvent *>(event)))
            run([&] { editor_.grid.CursorGotFocus(); });
        break;
    case QEvent::FocusOut:
        if (watched == cursorText_ && !syncing_ && ownFocusChange(static_cast<QFocusEvent *>(event)))
            run([&] { editor_.grid.FocusToTempText(); });
        break;
    case QEvent::MouseButtonRelease:
        // Only grid cells carry the "cell" property, and their release is consumed.
        if (const QVariant cell = watched->property("cell"); cell.isValid()) {
            run([&] { editor_.grid.CellClick(cell.toInt()); });
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void ClassForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // While ClassFormFirstActivate is set, showing the form runs Activate. Once it is clear,
    // changeEvent runs Activate on each activation instead.
    if (editor_.ClassFormFirstActivate)
        run([&] { editor_.Activate(); });
}

void ClassForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !editor_.ClassFormFirstActivate)
        run([&] { editor_.Activate(); });
}

void ClassForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (unloaded_)
        return;
    // Close does this work only once, guarded by unloaded_.
    editor_.Unload();
    unloadClassGrid();
    unloaded_ = true;
    // The console lets go of the window once this event is over.
    QTimer::singleShot(0, this, [this] {
        // The reset is skipped if the slot already holds another window.
        if (console_.classes.ClassFormWindow.get() == this)
            console_.classes.ClassFormWindow.reset();
    });
}

void ShowClassForm(Console &console)
{
    std::shared_ptr<ClassForm> &window = console.classes.ClassFormWindow;
    // An unloaded window is dropped and a new one is built.
    if (window && window->isUnloaded())
        window.reset();
    if (!window)
        window = std::shared_ptr<ClassForm>(new ClassForm(console), [](ClassForm *form) { form->deleteLater(); });
    window->show();
    window->raise();
    window->activateWindow();
}

void UnloadClassForm(Console &console)
{
    if (std::shared_ptr<ClassForm> window = console.classes.ClassFormWindow) {
        // The local copy keeps the form alive while close runs. The slot is then cleared at once
        // instead of waiting for the timer in closeEvent.
        window->close();
        console.classes.ClassFormWindow.reset();
    }
}
