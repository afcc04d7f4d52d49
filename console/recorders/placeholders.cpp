/*
 * Each of these box-recorder calls only logs itself through RecordPlaceholder under the
 * BoxRecorders group, passing its text when it takes one. They do nothing else, so no window opens
 * or changes here.
 */
#include "recorders/box_recorders.h"

#include "core/placeholder_log.h"

namespace {
// Group number under which every call in this file is logged.
constexpr int BoxRecorders = 15;
}

void StuffMakeRecordShowLength(Console &c, const QString &length)
{
    RecordPlaceholder(c, BoxRecorders, "StuffMakeRecordShowLength", length);
}
void StuffMakeRecordAddFull(Console &c, const QString &entry) { RecordPlaceholder(c, BoxRecorders, "StuffMakeRecordAddFull", entry); }
void AssignRecPlayAddFull(Console &c, const QString &entry) { RecordPlaceholder(c, BoxRecorders, "AssignRecPlayAddFull", entry); }
void UnloadStuffMakeRecordForm(Console &c) { RecordPlaceholder(c, BoxRecorders, "UnloadStuffMakeRecordForm"); }
void UnloadAssignPlayForm(Console &c) { RecordPlaceholder(c, BoxRecorders, "UnloadAssignPlayForm"); }
void ShowAssignRecPlayForm(Console &c) { RecordPlaceholder(c, BoxRecorders, "ShowAssignRecPlayForm"); }
void UnloadAssignRecPlayForm(Console &c) { RecordPlaceholder(c, BoxRecorders, "UnloadAssignRecPlayForm"); }
void ShowStuffMakeRecordForm(Console &c) { RecordPlaceholder(c, BoxRecorders, "ShowStuffMakeRecordForm"); }
void ShowAssignRecForm(Console &c) { RecordPlaceholder(c, BoxRecorders, "ShowAssignRecForm"); }
void UnloadAssignRecForm(Console &c) { RecordPlaceholder(c, BoxRecorders, "UnloadAssignRecForm"); }
void ShowAssignPlayForm(Console &c) { RecordPlaceholder(c, BoxRecorders, "ShowAssignPlayForm"); }
