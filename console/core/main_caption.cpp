/*
 * Builds the main window's caption from the product prefix, the language's title and the version;
 * for example, product 1 gives "   VOQ <title> V1.82".
 */
#include "core/main_caption.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"

QString GetProgramVersion()
{
    return QStringLiteral("1.82");
}

QString GetProductPrefix(const Console &console)
{
    // Any product number other than 1 or 2 gets no prefix.
    switch (console.options.OptProduct) {
    case 1:
        return QStringLiteral("VOQ ");
    case 2:
        return QStringLiteral("KMR ");
    default:
        return QString();
    }
}

QString MainCaption(const Console &console)
{
    return QStringLiteral("   ") + GetProductPrefix(console) + console.texts.value("MStr_MainFormTitle")
           + QStringLiteral(" V") + GetProgramVersion();
}
