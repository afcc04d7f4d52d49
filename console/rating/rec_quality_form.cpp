/*
 * Builds a modal tool dialog that lists the enabled rows of the console's record-quality table,
 * with each item carrying its quality number in Qt::UserRole. The constructor preselects the row
 * that matches OptRecQuality, and only that match enables OK. take reads the current item's number
 * and passes it to TakeRecQuality. TakeRecQuality stores the option, reapplies the recorder format
 * through ApplyRecQuality and saves the advance options. ShowRecQualityForm runs the dialog on the
 * stack with exec, so it returns only after OK, Cancel or the close button.
 */
#include "rating/rec_quality_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/option_record.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "rating/rec_quality.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

RecQualityForm::RecQualityForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      console_(console)
{
    setObjectName(QStringLiteral("RecQualityForm"));
    setFont(LanguageFont(console));
    const TextVariables &t = console.texts;
    setWindowTitle(t.value("MStr_RecQuality"));
    const int fontSize = RefFontSize(console);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("QualityList"));
    // The entries line their columns up with blanks.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(fontSize);
    list_->setFont(fixed);
    // The loop starts at row 1, so row 0 of the table is never offered; rows whose Enabled is
    // false are skipped as well.
    for (int q = 1; q < int(console.panel.RecQualityTable.size()); ++q) {
        const RecQualityRow &row = console.panel.RecQualityTable[size_t(q)];
        if (!row.Enabled)
            continue;
        auto *item = new QListWidgetItem(row.Text, list_);
        // Disabled rows leave gaps, so the stored number, not the list position, identifies the
        // quality: with rows 1 to 3 and row 2 disabled, list row 1 carries number 3.
        item->setData(Qt::UserRole, row.Number);
    }
    // rows is at least 1, so an empty list is still sized as one row; the width comes from the
    // widest entry plus both frame edges and a small margin.
    const int rows = std::max(list_->count(), 1);
    list_->setFixedSize(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 8,
                        list_->sizeHintForRow(0) * rows + 2 * list_->frameWidth() + 4);

    setButton_ = new QPushButton(t.value("MStr_Ok"), this);
    setButton_->setObjectName(QStringLiteral("SetButton"));
    cancelButton_ = new QPushButton(t.value("MStr_Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton *button : {setButton_, cancelButton_}) {
        QFont font = button->font();
        font.setPointSize(fontSize);
        button->setFont(font);
        // With auto-default off, a button does not become the Enter target just because it has
        // focus.
        button->setAutoDefault(false);
    }
    connect(setButton_, &QPushButton::clicked, this, &RecQualityForm::take);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // OK stays disabled unless the loop below finds the saved quality among the offered entries.
    setButton_->setEnabled(false);
    for (int i = 0; i < list_->count(); ++i) {
        if (list_->item(i)->data(Qt::UserRole).toInt() == console.options.OptRecQuality) {
            list_->setCurrentRow(i);
            setButton_->setEnabled(true);
            break;
        }
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(setButton_);
    buttons->addWidget(cancelButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size hint and keeps it from being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainForm(console, this);
    SetFormZOrder(this);
}

void RecQualityForm::take()
{
    const QListWidgetItem *chosen = list_->currentItem();
    // With no current item there is nothing to take, and the dialog stays open.
    if (!chosen)
        return;
    TakeRecQuality(console_, chosen->data(Qt::UserRole).toInt());
    accept();
}

void ShowRecQualityForm(Console &console)
{
    RecQualityForm form(console);
    form.exec();
}

void TakeRecQuality(Console &console, int quality)
{
    // The option must be set before ApplyRecQuality runs, because that call reads OptRecQuality.
    console.options.OptRecQuality = quint8(quality);
    ApplyRecQuality(console);
    SaveAdvanceOptions(console);
}
