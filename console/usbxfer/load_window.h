#pragma once

#include <QDialog>

// A download window: the run draws it again from its job's view as it
// goes.
class LoadWindow : public QDialog {
public:
    using QDialog::QDialog;
    virtual void redraw() = 0;
};
