/*
 * Steps two indices inward past spaces alone and copies the span between; a text of only blanks
 * yields an empty one.
 */
#include "platform/text_trim.h"

QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}
