#pragma once

#include "classes/small_dialog.h"
#include "exam/result_exports.h"

class QProgressBar;
class QPushButton;
class RecordGridView;

// What the bonus sheet and the aggregation windows share as windows: the
// export frame (progress bar between "0 %" and "100 %", the text and
// spreadsheet choices), the feedback an export draws on it, and the keys
// of the window, its focus holder and the grid's cursor box handed to the
// grid (the window previews every key).
class RecordWindow : public SmallDialog {
    Q_OBJECT
public:
    QRadioButton *TextOption() const { return textOption_; }
    QRadioButton *ExcelOption() const { return excelOption_; }
    QProgressBar *Progress() const { return progress_; }
    RecordGridView *Grid() const { return gridView_; }

protected:
    RecordWindow(Console &console, const QString &caption, int widthTwips, int heightTwips);
    ~RecordWindow() override;

    // Frame1 at left, top (twips), 7980 x 756.
    void buildExportFrame(int left, int top);
    void attachGrid(RecordGridView *view);
    ExportFormat chosenFormat() const;
    ExportFeedback feedback();
    // The format choices as the window offers them; the text choice is
    // taken whenever none is chosen or the spreadsheet is not offered.
    void offerFormats(bool text, bool excel);
    // A spreadsheet export failed: only the text format is offered again.
    void spreadsheetFailed();
    // Whether the window's keys go to the grid now.
    virtual bool gridTakesKeys() const { return true; }
    // Ends the grid's focus handling before the window goes.
    void detachGrid();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QProgressBar *progress_ = nullptr;
    QRadioButton *textOption_ = nullptr;
    QRadioButton *excelOption_ = nullptr;
    RecordGridView *gridView_ = nullptr;
};
