/*
 * Reads the box type, the display module and the forced one-by-one option to decide whether the
 * boxes collect a whole paper at once.
 */
#include "boxcmd/answer_collection.h"

#include "core/advance_options.h"
#include "core/console.h"

bool BoxesCollectUnified(const Console &console)
{
    return console.options.OptBoxType >= 4 && console.options.OptStudentLcdDisp;
}

bool UsesUnifiedCollection(const Console &console)
{
    return BoxesCollectUnified(console) && !console.options.OptForceExamOneGet;
}
