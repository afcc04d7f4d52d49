#pragma once

#include "modes/item_dialogs.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <utility>

class Console;
class QComboBox;
class QLabel;
class QPushButton;

// The texts of a two-list dialog.
struct TwoListTexts {
    QString caption;
    QString firstLabel;
    QString secondLabel;
};

// A small topmost dialog with two labelled drop-down lists, OK and Cancel
// (Esc); Enter anywhere acts as OK. It shows the entries and rows of a
// TwoListChoice and hands back the rows chosen.
class TwoListForm : public QDialog {
    Q_OBJECT
public:
    TwoListForm(Console &console, const TwoListTexts &texts, const TwoListChoice &choice);

    QComboBox *firstList() const { return first_; }
    QComboBox *secondList() const { return second_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }

    // Shows the dialog modally: the rows chosen on OK, nothing on Cancel.
    std::optional<std::pair<int, int>> answer();

private:
    QComboBox *first_ = nullptr;
    QComboBox *second_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

// The start student and seconds per student of the monitoring cycle.
class SpyTimeForm : public TwoListForm {
    Q_OBJECT
public:
    SpyTimeForm(Console &console, const TwoListChoice &choice);
    static std::optional<std::pair<int, int>> ask(Console &console, const TwoListChoice &choice);
};

// How many students the random pick draws and how fast.
class AskPeopleForm : public TwoListForm {
    Q_OBJECT
public:
    AskPeopleForm(Console &console, const TwoListChoice &choice);
    static std::optional<std::pair<int, int>> ask(Console &console, const TwoListChoice &choice);
};
