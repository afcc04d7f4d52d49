/*
 * Base constructor of the IP windows: it captions the window with the trimmed MStr_SystemItem
 * text, centres it on the main form, and presets DialogResult to 2, so closing without storing
 * reads as cancelled.
 */
#include "netbox/ip_dialog.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"

IpDialog::IpDialog(Console &console, int systemItem, const QString &name, int widthTwips, int heightTwips)
    : SmallDialog(console, console.texts.item("MStr_SystemItem", systemItem).trimmed(), widthTwips, heightTwips,
                  Qt::Tool)
{
    setObjectName(name);
    CenterOnMainForm(console, this);
    console.runtime.dialogs.DialogResult = 2;
}
