/*
 * Reads array elements through arrayElementKey, and language names under LangName plus the code,
 * such as LangName4.
 */
#include "text_variables.h"

#include "text_table.h"

QString TextVariables::item(const char *array, int index) const
{
    return value(arrayElementKey(QLatin1String(array), index));
}

QString TextVariables::LangName(int code) const
{
    return value(QStringLiteral("LangName") + QString::number(code));
}
