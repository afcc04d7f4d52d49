#include "exam/exam_results.h"

#include "core/console.h"
#include "exam/graph_form.h"
#include "exam/school_report_form.h"
#include "exam/team_score_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_windows_state.h"

namespace {

template <typename Form>
void showModal(Console &console)
{
    Form form(console, console.mainwin.MainWindow.get());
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
