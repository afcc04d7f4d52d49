/*
 * Shows the team-score grid in a dialog of fixed size laid out in twips, with a Close button that
 * accepts. FillTeamScoreGrid fills the grid once, here; with at most one box per channel that grid
 * is empty, and EmptyExamHook is called as well.
 */
#include "exam/team_score_form.h"

#include "boxcmd/empty_exam_hook.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/exam_results.h"
#include "exam/report_grid_view.h"
#include "exam/team_scores.h"
#include "platform/twips.h"

#include <QPushButton>

TeamScoreForm::TeamScoreForm(Console &console, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeamScoreForm"));
    PrepareExamDialog(console, this, console.texts.item("MStr_ExamItem", 6));
    setFixedSize(twipsToPixels(6216), twipsToPixels(5652));
    grid_ = new ReportGridView(this);
    grid_->setObjectName(QStringLiteral("ReportGrid"));
    grid_->setGeometry(rectFromTwips(228, 216, 5772, 4584));
    grid_->setGrid(FillTeamScoreGrid(console));
    if (console.options.OptBoxNumber <= 1)
        EmptyExamHook(console);
    setButton_ = new QPushButton(console.texts.value("MStr_Close"), this);
    setButton_->setObjectName(QStringLiteral("SetButton"));
    setButton_->setGeometry(rectFromTwips(2561, 5028, 1095, 375));
    setButton_->setFont(RefSizedFont(console, setButton_->font()));
    // With auto-default off, Enter pressed while the grid has focus does not press Close.
    setButton_->setAutoDefault(false);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::accept);
    CenterOnMainForm(console, this);
    grid_->setFocus();
}
