/*
 * Gives the record windows their export frame and their key routing. The window filters its own
 * events and its focus holder's from the constructor, and the grid's cursor box's from attachGrid;
 * eventFilter hands key presses from those three to the grid, or swallows them while gridTakesKeys
 * is false. The destructor removes all three filters, the grid's through detachGrid.
 */
#include "records/record_window.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "exam/export_button.h"
#include "platform/twips.h"
#include "records/record_grid_view.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

RecordWindow::RecordWindow(Console &console, const QString &caption, int widthTwips, int heightTwips)
    : SmallDialog(console, caption, widthTwips, heightTwips)
{
    installEventFilter(this);
    TempText()->installEventFilter(this);
}

RecordWindow::~RecordWindow()
{
    detachGrid();
    removeEventFilter(this);
    TempText()->removeEventFilter(this);
}

void RecordWindow::buildExportFrame(int left, int top)
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // Geometry is given in twips and converted; the labels and options below are placed in twips
    // inside the frame.
    frame->setGeometry(rectFromTwips(left, top, 7980, 756));
    makeLabel(QStringLiteral("0 %"), "Label1", 160, 330, 500, 260, frame);
    progress_ = new QProgressBar(frame);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setGeometry(rectFromTwips(700, 300, 2800, 300));
    progress_->setTextVisible(false);
    progress_->setValue(0);
    makeLabel(QStringLiteral("100 %"), "Label2", 3560, 330, 700, 260, frame);
    textOption_ = makeOption(console_.texts.value("MStr_TextFile"), QStringLiteral("TextOption"), 4560, 320, 1500,
                             frame);
    excelOption_ = makeOption(console_.texts.value("MStr_ExcelFile"), QStringLiteral("ExcelOption"), 6200, 320,
                              1700, frame);
    for (QRadioButton *option : {textOption_, excelOption_}) {
        // The options never take focus; a click while the window is loading leaves focus alone,
        // any other click parks it.
        option->setFocusPolicy(Qt::NoFocus);
        connect(option, &QRadioButton::clicked, this, [this] {
            if (!loading())
                parkFocus();
        });
    }
}

void RecordWindow::attachGrid(RecordGridView *view)
{
    gridView_ = view;
    view->cursorBox()->installEventFilter(this);
}

void RecordWindow::detachGrid()
{
    if (gridView_)
        gridView_->cursorBox()->removeEventFilter(this);
}

ExportFormat RecordWindow::chosenFormat() const
{
    if (textOption_->isChecked())
        return ExportFormat::Text;
    if (excelOption_->isChecked())
        return ExportFormat::Spreadsheet;
    return ExportFormat::None;
}

ExportFeedback RecordWindow::feedback()
{
    return WindowFeedback(this, progress_);
}

void RecordWindow::offerFormats(bool text, bool excel)
{
    textOption_->setEnabled(text);
    excelOption_->setEnabled(excel);
    // The text option is checked whether or not it is enabled itself.
    if ((!textOption_->isChecked() && !excelOption_->isChecked()) || !excel)
        textOption_->setChecked(true);
}

void RecordWindow::spreadsheetFailed()
{
    excelOption_->setEnabled(false);
    textOption_->setChecked(true);
}

bool RecordWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses, only once a grid is attached and only from the three watched objects;
    // everything else goes to SmallDialog.
    if (event->type() == QEvent::KeyPress && gridView_
        && (watched == this || watched == TempText() || watched == gridView_->cursorBox())) {
        // True swallows the key, so neither the window nor the grid acts on it.
        if (!gridTakesKeys())
            return true;
        return gridView_->handleKey(static_cast<QKeyEvent *>(event), watched == gridView_->cursorBox());
    }
    return SmallDialog::eventFilter(watched, event);
}
