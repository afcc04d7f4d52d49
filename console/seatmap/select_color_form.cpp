/*
 * Builds the colour-picker dialog and keeps it in step with its ColorPicker model. The constructor
 * lays out twenty numbered options with their swatches and the Define, OK and Cancel buttons, and
 * wires each of them to a model call. After each model call it runs mirror, which copies every
 * option's enabled state, check mark and colour, and both buttons' states, from the model. pick is
 * the entry point: it stores the kind in the console's colour-pick state, runs the dialog modally
 * and reads the answer back from that same state.
 */
#include "seatmap/select_color_form.h"

#include "core/console.h"
#include "core/language_font.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/stored_color.h"
#include "platform/twips.h"
#include "seatmap/color_pick.h"
#include "texts/window_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Dialog size in twips, the same unit rectFromTwips converts for every control below.
constexpr int FormWidth = 4920, FormHeight = 4140;

} // namespace

SelectColorForm::SelectColorForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console),
      model_(console)
{
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("SelectColorForm"),
                                  console.texts.value("MStr_SelectColor"), FormWidth, FormHeight);
    const int size = languageFontSize(console.texts);

    // Rows 1 to 20 are laid out as two columns of ten; index 0 of options_ and pictures_ stays
    // null.
    for (int row = 1; row <= 20; ++row) {
        // Column by (row - 1) / 10 and line by (row - 1) % 10: row 10 sits at left 180, top 180 +
        // 9 × 336 = 3204, and row 11 starts the second column at left 2580, top 180.
        const int left = 180 + (row - 1) / 10 * 2400;
        const int top = 180 + (row - 1) % 10 * 336;
        auto *option = new QRadioButton(QStringLiteral("%1.").arg(row, 2), this);
        option->setObjectName(QStringLiteral("SelectOption%1").arg(row));
        option->setGeometry(rectFromTwips(left, top, 900, 288));
        options_[std::size_t(row)] = option;
        // Clicking an option only selects it in the model; mirror then redraws every row, so the
        // other check marks and the button states follow.
        connect(option, &QRadioButton::clicked, this, [this, row] {
            model_.select(row);
            mirror();
        });
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("ColorPicture%1").arg(row));
        picture->setFrameShape(QFrame::Box);
        picture->setAutoFillBackground(true);
        picture->setGeometry(rectFromTwips(left + 960, top + 24, 1080, 252));
        pictures_[std::size_t(row)] = picture;
    }

    selfButton_ = MakeOptionButton(this, QStringLiteral("SelfButton"), console.texts.value("MStr_SelfDefine"),
                             rectFromTwips(180, 3600, 1500, 375), size);
    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), console.texts.value("MStr_Ok"), rectFromTwips(2400, 3600, 1095, 375),
                            size);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), console.texts.value("MStr_Cancel"),
                               rectFromTwips(3600, 3600, 1095, 375), size);
    connect(setButton_, &QPushButton::clicked, this, [this] {
        model_.confirm();
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // When the model reports that the teacher's own colour was taken, the dialog closes as
    // accepted; otherwise the form is redrawn from the model's new state.
    connect(selfButton_, &QPushButton::clicked, this, [this] {
        if (model_.chooseOwnColor())
            accept();
        else
            mirror();
    });

    // The first mirror fills the swatches before the dialog is shown; focus is left to showEvent
    // because the form is not yet visible.
    mirror();
    CenterOnMainForm(console, this);
}

qint32 SelectColorForm::pick(Console &console, int kind)
{
    // The kind is written into the console before the form and its model are built.
    console.colorPick.ColorPickKind = kind;
    SelectColorForm form(console);
    form.exec();
    // The result comes from console state, not from exec's return code, so OK, Define and Cancel
    // are all read the same way.
    return console.colorPick.PickedColor;
}

void SelectColorForm::mirror()
{
    for (int row = 1; row <= 20; ++row) {
        QRadioButton *option = options_[std::size_t(row)];
        option->setEnabled(model_.optionEnabled(row));
        option->setChecked(model_.selected() == row);
        QLabel *picture = pictures_[std::size_t(row)];
        QPalette palette = picture->palette();
        palette.setColor(QPalette::Window, storedToQColor(model_.color(row)));
        picture->setPalette(palette);
    }
    setButton_->setEnabled(model_.okEnabled());
    selfButton_->setEnabled(model_.selfEnabled());
    // Focus returns to the temporary text box so that no option or button keeps it after a redraw;
    // this happens only while the dialog is visible.
    if (isVisible())
        tempText_->setFocus();
}

void SelectColorForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus is set after the base show handling, when the widget can take it.
    tempText_->setFocus();
}
