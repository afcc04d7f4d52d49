#pragma once

#include "modes/item_dialogs.h"
#include "modes/two_list_form.h"

#include <QComboBox>
#include <QPushButton>

#include <optional>
#include <utility>

// What a two-list dialog shows when it comes up: its entries and the rows
// chosen.
inline TwoListChoice shownChoice(const TwoListForm &form)
{
    TwoListChoice shown;
    for (int i = 0; i < form.firstList()->count(); ++i)
        shown.first << form.firstList()->itemText(i);
    for (int i = 0; i < form.secondList()->count(); ++i)
        shown.second << form.secondList()->itemText(i);
    shown.firstIndex = form.firstList()->currentIndex();
    shown.secondIndex = form.secondList()->currentIndex();
    return shown;
}

// The teacher picks the two rows and presses OK, or presses Cancel.
inline void answerTwoLists(TwoListForm &form, const std::optional<std::pair<int, int>> &rows)
{
    if (!rows) {
        form.cancelButton()->click();
        return;
    }
    form.firstList()->setCurrentIndex(rows->first);
    form.secondList()->setCurrentIndex(rows->second);
    form.okButton()->click();
}
