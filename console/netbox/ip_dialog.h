#pragma once

#include "classes/small_dialog.h"

// A window of the classroom network's addresses: a tool window captioned
// by its system item and centred on the main window. It closes as
// cancelled (DialogResult 2) unless its action stores.
class IpDialog : public SmallDialog {
    Q_OBJECT
protected:
    IpDialog(Console &console, int systemItem, const QString &name, int widthTwips, int heightTwips);
};
