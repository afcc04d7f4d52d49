#include "classes/group_form_base.h"

#include "core/console.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console)
{
    setWindowTitle(console.texts.value(captionKey).trimmed());
    setFont(LanguageFont(console));
    SetFormZOrder(this);
    // It only takes the focus: shown, so that it can, but of no size.
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(twipsToPixels(288), twipsToPixels(324), 0, 0);
    finishLayout(widthTwips, heightTwips);
}

QPushButton *GroupFormBase::makeButton(const char *captionKey, const char *name, int left, int top)
{
    auto *button = new QPushButton(console_.texts.value(captionKey), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rectFromTwips(left, top, 1095, 375));
    button->setAutoDefault(false);
    return button;
}

void GroupFormBase::placeButtons(int okLeft, int cancelLeft, int top)
{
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
    CenterForm(this);
}

void GroupFormBase::parkFocus()
{
    tempText_->setFocus();
}

void GroupFormBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loading_ = false;
    parkFocus();
}
