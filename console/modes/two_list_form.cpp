/*
 * Builds a modal tool dialog with two labelled drop-down lists, placed in twips, and OK and Cancel
 * buttons wired to accept and reject. SpyTimeForm and AskPeopleForm differ only in the caption and
 * label texts they pass to it. Their static ask builds a fresh dialog on the stack and returns its
 * answer.
 */
#include "modes/two_list_form.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

TwoListTexts spyTimeTexts(const Console &console)
{
    const TextVariables &t = console.texts;
    return {t.value("MStr_NullItem(1)").trimmed(), t.value("MStr_StartSiteNo"), t.value("MStr_SpyTime")};
}

TwoListTexts askPeopleTexts(const Console &console)
{
    const TextVariables &t = console.texts;
    return {t.value("MStr_TuitionItem(6)").trimmed(), t.value("MStr_PeopleNumber"), t.value("MStr_RandomSpeed")};
}

QComboBox *makeList(QWidget *parent, const QStringList &entries, int row, int top)
{
    auto *list = new QComboBox(parent);
    list->addItems(entries);
    // A row outside the entries, such as -1 or one past the end, leaves the list with no current
    // row, so answer reports -1 for that list.
    list->setCurrentIndex(row >= 0 && row < entries.size() ? row : -1);
    // Both lists share one column at 1500 twips; top only picks the row, matching its label.
    list->setGeometry(rectFromTwips(1500, top, 1200, 315));
    return list;
}

} // namespace

TwoListForm::TwoListForm(Console &console, const TwoListTexts &texts, const TwoListChoice &choice)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setFont(LanguageFont(console));
    SetFormZOrder(this);
    setWindowTitle(texts.caption);
    setFixedSize(twipsToPixels(3000), twipsToPixels(1900));

    // Labels and buttons get the reference point size, while the lists keep the dialog's language
    // font because they are left out of the loop below.
    QFont labelFont = font();
    labelFont.setPointSize(RefFontSize(console));
    auto *firstLabel = new QLabel(texts.firstLabel, this);
    firstLabel->setGeometry(rectFromTwips(180, 240, 1260, 315));
    auto *secondLabel = new QLabel(texts.secondLabel, this);
    secondLabel->setGeometry(rectFromTwips(180, 720, 1260, 315));
    first_ = makeList(this, choice.first, choice.firstIndex, 240);
    second_ = makeList(this, choice.second, choice.secondIndex, 720);

    ok_ = new QPushButton(console.texts.value("MStr_Ok"), this);
    ok_->setGeometry(rectFromTwips(300, 1260, 1095, 372));
    cancel_ = new QPushButton(console.texts.value("MStr_Cancel"), this);
    cancel_->setGeometry(rectFromTwips(1600, 1260, 1095, 372));
    for (QWidget *w : std::initializer_list<QWidget *>{firstLabel, secondLabel, ok_, cancel_})
        w->setFont(labelFont);
    // As the default button, OK is pressed by Enter even while a list has focus.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    CenterOnMainForm(console, this);
}

std::optional<std::pair<int, int>> TwoListForm::answer()
{
    // Cancel, Esc and the title bar's close button all end in reject, so each of them yields no
    // value.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return std::make_pair(first_->currentIndex(), second_->currentIndex());
}

SpyTimeForm::SpyTimeForm(Console &console, const TwoListChoice &choice)
    : TwoListForm(console, spyTimeTexts(console), choice)
{
}

std::optional<std::pair<int, int>> SpyTimeForm::ask(Console &console, const TwoListChoice &choice)
{
    // The temporary dialog lives until answer returns, and its child widgets are destroyed with
    // it.
    return SpyTimeForm(console, choice).answer();
}

AskPeopleForm::AskPeopleForm(Console &console, const TwoListChoice &choice)
    : TwoListForm(console, askPeopleTexts(console), choice)
{
}

std::optional<std::pair<int, int>> AskPeopleForm::ask(Console &console, const TwoListChoice &choice)
{
    return AskPeopleForm(console, choice).answer();
}
