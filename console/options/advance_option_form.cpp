#include "options/advance_option_form.h"

#include "core/console.h"
#include "core/utilities.h"
#include "options/advance_option_table.h"
#include "options/option_window.h"
#include "platform/twips.h"
#include "texts/window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Places in twips (Part of the design): the client area, the tab control,
// the frame of each page inside it, and the rows of the pages.
constexpr int FormWidth = 9720, FormHeight = 6684;
constexpr int TabLeft = 204, TabTop = 204, TabWidth = 9300, TabHeight = 5664;
constexpr int FrameLeft = 240, FrameTop = 180, FrameWidth = 8784, FrameHeight = 4920;

QRect listPlace(int column, int row)
{
    const int top = 300 + (row - 1) * 432;
    return column == 0 ? rectFromTwips(2400, top, 2016, 276) : rectFromTwips(7650, top, 940, 276);
}

QRect labelPlace(int column, int row)
{
    const int top = 300 + (row - 1) * 432 + 24;
    return column == 0 ? rectFromTwips(240, top, 2100, 252) : rectFromTwips(4800, top, 2800, 252);
}

QRect checkPlace(const OptionControlRow &row)
{
    if (row.row == 0) // the hidden one keeps its design place
        return rectFromTwips(7200, 4560, 1440, 240);
    const int top = 348 + (row.row - 1) * 336;
    if (row.column == 0)
        return rectFromTwips(264, top, 3840, 240);
    const int width = QLatin1String(row.control) == QLatin1String("VodSystemCheck") ? 3840 : 4548;
    return rectFromTwips(4200, top, width, 240);
}

void setBackColor(QWidget *widget, qint32 stored)
{
    QPalette palette = widget->palette();
    const QColor color = storedToQColor(stored);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    widget->setPalette(palette);
}

} // namespace

AdvanceOptionForm::AdvanceOptionForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console),
      model_(console)
{
    // The title and the captions come with the texts (mirror).
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("AdvanceOptionForm"), QString(), FormWidth,
                                  FormHeight);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setGeometry(rectFromTwips(TabLeft, TabTop, TabWidth, TabHeight));
    for (int tab = 0; tab < 5; ++tab) {
        auto *page = new QWidget;
        auto *frame = new QFrame(page);
        frame->setObjectName(QStringLiteral("Frame%1").arg(tab));
        frame->setGeometry(rectFromTwips(FrameLeft - 204, FrameTop, FrameWidth, FrameHeight));
        buildPage(tab, frame);
        tabs_->addTab(page, QString());
    }
    tabs_->setCurrentIndex(qBound(0, model_.tab, 4));

    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), QString(), rectFromTwips(7116, 6084, 1095, 375), 0);
    setButton_->installEventFilter(this);
    connect(setButton_, &QPushButton::clicked, this, &AdvanceOptionForm::confirm);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), QString(),
                                     rectFromTwips(8412, 6084, 1095, 375), 0);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    lastLabel_ = new QLabel(this);
    lastLabel_->setObjectName(QStringLiteral("LastLabel"));
    lastLabel_->setGeometry(rectFromTwips(756, 6156, 5292, 252));
    lastLabel_->installEventFilter(this);

    mirror();
    CenterForm(this);
}

AdvanceOptionForm::~AdvanceOptionForm()
{
    if (!unloaded_)
        model_.unload(tabs_->currentIndex());
}

void AdvanceOptionForm::buildPage(int tab, QWidget *frame)
{
    for (const OptionControlRow &row : AdvanceOptionRows) {
        if (row.tab != tab)
            continue;
        const QString name = QString::fromLatin1(row.control);
        if (row.label) {
            auto *label = new QLabel(frame);
            label->setObjectName(QString::fromLatin1(row.label));
            label->setGeometry(labelPlace(row.column, row.row));
            label->setVisible((row.design & DesignHidden) == 0);
            auto *list = new QComboBox(frame);
            list->setObjectName(name);
            list->setGeometry(row.row == 0 ? listPlace(1, 8) : listPlace(row.column, row.row));
            connect(list, &QComboBox::activated, this, [this, name](int index) {
                model_.pick(name, index);
                mirror();
            });
            widgets_.insert(name, list);
        } else {
            auto *box = new QCheckBox(frame);
            box->setObjectName(name);
            box->setGeometry(checkPlace(row));
            box->setTristate(false);
            if (row.design & DesignRedCaption) {
                QPalette palette = box->palette();
                palette.setColor(QPalette::WindowText, storedToQColor(0x0000FF));
                box->setPalette(palette);
            }
            connect(box, &QCheckBox::clicked, this, [this, name] {
                model_.click(name);
                mirror();
            });
            widgets_.insert(name, box);
        }
    }
}

void AdvanceOptionForm::mirror()
{
    if (textsShown_ != model_.textsRevision) {
        textsShown_ = model_.textsRevision;
        setFont(LanguageFont(console_));
        ApplyOptionTextsToForm(this, console_.texts, console_.optionDialogs.OptionSiteArrange);
    }
    for (const OptionControl &control : model_.controls.all()) {
        QWidget *widget = widgets_.value(control.name);
        if (!widget)
            continue;
        widget->setEnabled(control.enabled);
        widget->setVisible(control.visible);
        widget->setToolTip(control.tooltip);
        if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            box->setTristate(control.value == 2);
            box->setCheckState(control.value == 1   ? Qt::Checked
                               : control.value == 2 ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
        } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
            if (shown != control.items) {
                list->clear();
                list->addItems(control.items);
            }
            list->setCurrentIndex(control.value);
            setBackColor(list, control.backColor);
        }
    }
    lastLabel_->setText(model_.lastLabelCaption);
    lastLabel_->setVisible(model_.lastLabelVisible);
    QWidget *focus = model_.focus == QLatin1String(FocusSink) ? tempText_ : widgets_.value(model_.focus);
    if (focus && isVisible())
        focus->setFocus();
}

void AdvanceOptionForm::activate()
{
    model_.activate();
    mirror();
}

void AdvanceOptionForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (model_.loading)
        activate();
}

void AdvanceOptionForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        activate();
}

bool AdvanceOptionForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == setButton_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        model_.rightClickOk();
        mirror();
        return true;
    }
    if (watched == lastLabel_ && event->type() == QEvent::MouseButtonDblClick) {
        model_.exportOptionNote();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AdvanceOptionForm::confirm()
{
    hide();
    PumpMessages();
    AdvanceOptionOk(model_);
    accept();
}

void AdvanceOptionForm::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        model_.unload(tabs_->currentIndex());
    }
    QDialog::done(result);
}

void ShowAdvanceOptionForm(Console &console)
{
    AdvanceOptionForm form(console);
    form.exec();
}
