/*
 * Builds the homework rating window and ties it to its WorkRatingDialog. Every widget event is
 * forwarded through act() to the dialog, and redraw copies the dialog's view back onto the
 * widgets. The dialog gets moveFocus to move the keyboard focus and redraw so a scan can repaint
 * its progress during the loop. Layout is given in twips and converted to pixels.
 * ShowWorkRatingForm shows the window modally.
 */
#include "rating/work_rating_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/export_button.h"
#include "platform/folder_list_box.h"
#include "platform/key_codes.h"
#include "platform/key_preview.h"
#include "platform/twips.h"
#include "rating/console_recording.h"
#include "rating/score_box.h"
#include "rating/work_rating_dialog.h"
#include "rating/work_rating_report.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace {

// Report kind of the default export name: the scanned folder's name.
constexpr int WorkReportKind = 7;

// Positions in twips: the score panel holds works 1 to 5 on the left and
// 6 to 10 on the right, top to bottom.
constexpr int RowHeight = 500;

// Adds a label whose text comes from the texts by key, with its font scaled by RefSizedFont,
// placed at the given rectangle; callers set its object name.
QLabel *heading(Console &console, QWidget *parent, const char *key, const QRect &at)
{
    auto *label = new QLabel(console.texts.value(key), parent);
    label->setFont(RefSizedFont(console, label->font()));
    label->setGeometry(at);
    return label;
}

} // namespace

WorkRatingForm::WorkRatingForm(Console &console)
    : RatingWindow(console, QStringLiteral("WorkRatingForm"), console.texts.value("MStr_DataAdItem(6)"),
                   console.core.MainWindowWidget.data()),
      rules_(std::make_unique<WorkRatingDialog>(console, [this](int box) { moveFocus(box); }))
{
    setFixedSize(twipsToPixels(7416), twipsToPixels(7320));

    heading(console, this, "MStr_WR_Folder", rectFromTwips(180, 120, 3240, 252))->setObjectName(QStringLiteral("FolderLabel"));
    pathDir_->setGeometry(rectFromTwips(180, 400, 3240, 2300));
    heading(console, this, "MStr_WR_StudentLsit", rectFromTwips(180, 2820, 3240, 252))
        ->setObjectName(QStringLiteral("StudentListLabel"));
    studentList_ = new QListWidget(this);
    studentList_->setObjectName(QStringLiteral("StudentList"));
    // The lines are laid out in bytes: a fixed pitch keeps their columns.
    studentList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The list never takes the keyboard focus, so its own arrow-key handling never moves the
    // selection; Up and Down reach the dialog through the key preview.
    studentList_->setFocusPolicy(Qt::NoFocus);
    studentList_->setGeometry(rectFromTwips(180, 3100, 3240, 2700));
    // The clicked item's row is the line index studentClicked expects, since redraw adds the
    // view's lines in order.
    connect(studentList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { act([&] { rules_->studentClicked(studentList_->row(item)); }); });
    QFrame *outFrame = makeOptionFrame(nullptr);
    outFrame->setGeometry(rectFromTwips(180, 5940, 3240, 560));
    textOption_->setGeometry(rectFromTwips(120, 150, 1440, 270));
    excelOption_->setGeometry(rectFromTwips(1640, 150, 1560, 270));

    heading(console, this, "MStr_WR_WorkList", rectFromTwips(3600, 120, 3600, 252))->setObjectName(QStringLiteral("WorkListLabel"));
    auto *scoreFrame = new QFrame(this);
    scoreFrame->setObjectName(QStringLiteral("ScoreFrame"));
    scoreFrame->setFrameShape(QFrame::StyledPanel);
    scoreFrame->setGeometry(rectFromTwips(3600, 400, 3600, 2700));
    scoreFrame->installEventFilter(this);
    // Item 7 sits at left 1860, top 160 + 1 × 500 = 660 twips, with its score box 860 twips to the
    // right and 30 lower.
    for (int item = 1; item <= WorkSlotsPerSeat; ++item) {
        makeItem(item, scoreFrame);
        const int left = item <= 5 ? 150 : 1860;
        const int top = 160 + ((item - 1) % 5) * RowHeight;
        noButton(item)->setGeometry(rectFromTwips(left, top, 780, 420));
        scoreText(item)->setGeometry(rectFromTwips(left + 860, top + 30, 600, 360));
    }

    heading(console, this, "MStr_WR_PlayPlane", rectFromTwips(3600, 3220, 3600, 252))
        ->setObjectName(QStringLiteral("PlayPlaneLabel"));
    QFrame *recFrame = makePlayerFrame();
    recFrame->setGeometry(rectFromTwips(3600, 3500, 3600, 1700));
    playButton_->move(twipsToPixels(150), twipsToPixels(150));
    stopButton_->move(twipsToPixels(700), twipsToPixels(150));
    lenFrame_->setGeometry(rectFromTwips(1300, 60, 1100, 640));
    posFrame_->setGeometry(rectFromTwips(2440, 60, 1100, 640));
    slider_->setGeometry(rectFromTwips(150, 900, 3300, 400));

    QFrame *barFrame = makeProgressFrame();
    barFrame->setGeometry(rectFromTwips(3600, 5340, 3600, 560));
    barFrame->findChild<QLabel *>(QStringLiteral("ZeroLabel"))->setGeometry(rectFromTwips(100, 160, 400, 252));
    progress_->setGeometry(rectFromTwips(520, 150, 2500, 264));
    barFrame->findChild<QLabel *>(QStringLiteral("FullLabel"))->setGeometry(rectFromTwips(3080, 160, 500, 252));

    outButton_->setGeometry(rectFromTwips(3600, 6700, 1095, 400));
    scanButton_->setGeometry(rectFromTwips(4852, 6700, 1095, 400));
    setButton_->setGeometry(rectFromTwips(6105, 6700, 1095, 400));

    connect(pathDir_, &FolderListBox::folderClicked, this,
            [this](const QString &path) { act([&] { rules_->folderClicked(path); }); });
    connect(scanButton_, &QPushButton::clicked, this, [this] { act([&] { rules_->scan(); }); });
    connect(outButton_, &QPushButton::clicked, this, &WorkRatingForm::exportClicked);

    // Up, Down and Space move through the students wherever the keys are;
    // a score being typed is given first, to the student it was typed for.
    new KeyPreview(this, {[this](int code, int) {
                              // 38 and 40 are the same Up and Down codes the dialog's goToNextItem
                              // tests; any other key is ignored here.
                              if (code != 38 && code != 40 && code != ConsoleKeys::Space)
                                  return;
                              act([&] {
                                  if (rules_->focusedBox() > 0)
                                      rules_->focusTemp();
                                  rules_->goToNextItem(code);
                              });
                          },
                          {}, {}});

    // The redraw callback is set before load so the scan can use it, and the first redraw follows
    // load so the folder list opens on the stored scan folder.
    rules_->setRedraw([this] { redraw(); });
    rules_->load();
    redraw();
    chooseTextWhenNeeded();
    CenterOnMainForm(console, this);
}

WorkRatingForm::~WorkRatingForm() = default;

// The folder list is reset and the student list rebuilt only when they differ from the view;
// otherwise a redraw leaves them alone, and setCurrentRow(-1) clears the selection. The progress
// range never falls below 0..1: before any scan ProgressMax is 0, and QProgressBar shows a busy
// indicator for 0..0.
void WorkRatingForm::redraw()
{
    const WorkRatingView &v = rules_->view();
    if (pathDir_->path() != v.Folder)
        pathDir_->setPath(v.Folder);
    scanButton_->setEnabled(v.ScanEnabled);
    progress_->setRange(0, std::max(v.ProgressMax, 1));
    progress_->setValue(v.ProgressValue);

    QStringList shown;
    for (int row = 0; row < studentList_->count(); ++row)
        shown << studentList_->item(row)->text();
    if (shown != v.StudentLines) {
        studentList_->clear();
        studentList_->addItems(v.StudentLines);
    }
    studentList_->setCurrentRow(v.SelectedLine);

    // All ten slots are drawn, empty ones included, so a student with fewer works clears the rest.
    for (int item = 1; item <= WorkSlotsPerSeat; ++item)
        drawItem(item, v.Panel.Buttons[size_t(item)], v.Panel.Boxes[size_t(item)]);
    drawPlayer(v.Player);
    drawExport(v.Export);
}

// TempText sends the focus to the field focusTempText picks. Any other number goes to that score
// box, and a number without a box is ignored.
void WorkRatingForm::moveFocus(int box)
{
    if (box == WorkRatingDialog::TempText)
        focusTempText();
    else if (ScoreBox *s = scoreText(box))
        s->setFocus();
}

RatingRules &WorkRatingForm::ratingRules()
{
    return *rules_;
}

// The text report ignores the colour option; only the workbook gets OptExeclDraw as its colour
// flag.
void WorkRatingForm::exportClicked()
{
    exportScores(WorkReportKind, [&](ExportFormat format, const ExportTarget &target, const QDateTime &now) {
        if (format == ExportFormat::Text)
            return ExportWorkRatingText(console_, target.path, target.fileName, now, feedback());
        return ExportWorkRatingExcel(console_, target.path, target.fileName, now, console_.options.OptExeclDraw,
                                     feedback());
    });
}

// Runs the window modally; it is destroyed when exec returns.
void ShowWorkRatingForm(Console &console)
{
    WorkRatingForm form(console);
    form.exec();
}
