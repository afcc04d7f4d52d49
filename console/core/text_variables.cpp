/*
 * Builds the keys for text-array elements and language names, then looks them up in the text
 * table; an unknown key gives an empty text.
 */
#include "core/text_variables.h"

QString arrayElementKey(const QString &array, int index)
{
    return array + u'(' + QString::number(index) + u')';
}

QString TextVariables::item(const char *array, int index) const
{
    return value(arrayElementKey(QLatin1String(array), index));
}

QString TextVariables::LangName(int code) const
{
    return value(QStringLiteral("LangName") + QString::number(code));
}
