/*
 * Opens the score sheet, chart and team score windows. showModal builds each form on the stack
 * with the main window as parent and blocks in exec until it closes.
 */
#include "exam/exam_results.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "exam/graph_form.h"
#include "exam/school_report_form.h"
#include "exam/team_score_form.h"

#include <QWidget>

namespace {

template <typename Form>
void showModal(Console &console)
{
    Form form(console, console.core.MainWindowWidget.data());
    form.exec();
}

} // namespace

void ShowSchoolReportForm(Console &console)
{
    showModal<SchoolReportForm>(console);
}

void ShowGraphForm(Console &console)
{
    showModal<GraphForm>(console);
}

void ShowTeamScoreForm(Console &console)
{
    showModal<TeamScoreForm>(console);
}
