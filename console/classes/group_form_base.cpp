/*
 * Supplies the shared frame of the group and team dialogs: a tool window captioned from the
 * console texts, OK and Cancel buttons, and a helper that checks one radio option. A subclass
 * calls placeButtons to create the buttons (or to move them when it calls again) and finishLayout
 * once its size is known. OK runs the subclass's confirm and then accepts.
 */
#include "classes/group_form_base.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Any index outside 0 to size-1, such as -1, matches no option, so every option ends up cleared;
// exclusivity is switched back on for each option once its state is set.
void CheckOneOption(std::span<QRadioButton *const> options, int selected)
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        // An exclusive option cannot be cleared by itself.
        options[i]->setAutoExclusive(false);
        options[i]->setChecked(int(i) == selected);
        options[i]->setAutoExclusive(true);
    }
}

GroupFormBase::GroupFormBase(Console &console, const char *captionKey, int widthTwips, int heightTwips)
    : SmallDialog(console, console.texts.value(captionKey).trimmed(), widthTwips, heightTwips, Qt::Tool)
{
    TempText()->move(twipsToPixels(288), twipsToPixels(324));
}

void GroupFormBase::placeButtons(int okLeft, int cancelLeft, int top)
{
    // Only the first call creates and connects the buttons; later calls just move them, so a click
    // is never connected twice.
    if (!setButton_) {
        setButton_ = makeButton("MStr_Ok", "SetButton", okLeft, top);
        cancelButton_ = makeButton("MStr_Cancel", "CancelButton", cancelLeft, top);
        connect(setButton_, &QPushButton::clicked, this, [this] {
            confirm();
            accept();
        });
        connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
        return;
    }
    setButton_->move(twipsToPixels(okLeft), twipsToPixels(top));
    cancelButton_->move(twipsToPixels(cancelLeft), twipsToPixels(top));
}

void GroupFormBase::finishLayout(int widthTwips, int heightTwips)
{
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    CenterOnMainForm(console_, this);
}
