// Operations of teachers, classes, groups and roll call, not built yet:
// each records its call and does nothing.
#include "classes/classes.h"
#include "core/placeholder_log.h"

void GroupExamByColumn(Console &c) { RecordPlaceholder(c, 10, "GroupExamByColumn"); }
void GroupBroadcastQuincunx(Console &c) { RecordPlaceholder(c, 10, "GroupBroadcastQuincunx"); }
int LastStudentNoInClass(Console &c)
{
    RecordPlaceholder(c, 10, "LastStudentNoInClass");
    return 0;
}
