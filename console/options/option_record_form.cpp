/*
 * Builds the window of an options dialog from the rows of its tables and keeps it in step with the
 * model. Each widget forwards a pick or click to the model and then calls mirror(), which copies
 * the model's state onto the widgets, the captions, the last-update line and the focus. When the
 * model's text revision changes, mirror() applies the texts again. The first time it does so it
 * records each control's design font, and on later changes it gives the controls the new face. OK
 * first asks about the seat reset, then hides the window and runs the subclass's OK sequence.
 * Every close goes through done(), which unloads the model once.
 */
#include "options/option_record_form.h"

#include "core/console.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "options/advance_option_table.h"
#include "options/option_ok.h"
#include "options/option_record_dialog.h"
#include "options/options_state.h"
#include "platform/text_fit.h"
#include "texts/window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

void setBackColor(QWidget *widget, qint32 stored)
{
    QPalette palette = widget->palette();
    const QColor color = storedToQColor(stored);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    widget->setPalette(palette);
}

} // namespace

OptionRecordForm::OptionRecordForm(Console &console, const QString &name, int widthTwips, int heightTwips)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console)
{
    // The title and the captions come with the texts (mirror).
    tempText_ = SetUpOptionWindow(this, console, name, QString(), widthTwips, heightTwips);
}

void OptionRecordForm::addControl(QWidget *parent, const OptionControlRow &row, const QRect &place,
                                  const QRect &labelPlace)
{
    const QString name = QString::fromLatin1(row.control);
    if (row.label) {
        auto *label = new QLabel(parent);
        label->setObjectName(QString::fromLatin1(row.label));
        label->setGeometry(labelPlace);
        label->setVisible((row.design & DesignHidden) == 0);
        auto *list = new QComboBox(parent);
        list->setObjectName(name);
        list->setGeometry(place);
        // The model takes the pick first, so its rules have run before the widgets are brought up
        // to it.
        connect(list, &QComboBox::activated, this, [this, name](int index) {
            recordModel().pick(name, index);
            mirror();
        });
        widgets_.insert(name, list);
    } else {
        auto *box = new QCheckBox(parent);
        box->setObjectName(name);
        box->setGeometry(place);
        box->setTristate(false);
        if (row.design & DesignRedCaption) {
            QPalette palette = box->palette();
            palette.setColor(QPalette::WindowText, storedToQColor(0x0000FF));
            box->setPalette(palette);
        }
        connect(box, &QCheckBox::clicked, this, [this, name] {
            recordModel().click(name);
            mirror();
        });
        widgets_.insert(name, box);
    }
}

void OptionRecordForm::addButtons(const QRect &ok, const QRect &cancel, const QRect &lastLine)
{
    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), QString(), ok, 0);
    setButton_->installEventFilter(this);
    connect(setButton_, &QPushButton::clicked, this, &OptionRecordForm::confirm);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), QString(), cancel, 0);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    lastLabel_ = new QLabel(this);
    lastLabel_->setObjectName(QStringLiteral("LastLabel"));
    lastLabel_->setGeometry(lastLine);
    lastLabel_->installEventFilter(this);
}

void OptionRecordForm::mirror()
{
    OptionRecordDialog &model = recordModel();
    if (textsShown_ != model.textsRevision) {
        // textsShown_ starts at -1, so the first texts mirrored record the design fonts. Any later
        // revision, from a language picked in the list, refits the fonts instead.
        const bool first = textsShown_ < 0;
        textsShown_ = model.textsRevision;
        setFont(LanguageFont(console_));
        ApplyOptionTextsToForm(this, console_.texts, console_.optionDialogs.OptionSiteArrange);
        first ? keepDesignFonts() : followLanguageFont();
    }
    for (const OptionControl &control : model.controls.all()) {
        QWidget *widget = widgets_.value(control.name);
        if (!widget)
            continue;
        widget->setEnabled(control.enabled);
        widget->setVisible(control.visible);
        widget->setToolTip(control.tooltip);
        if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            // Tristate is on only while the value is 2. Otherwise a click could never move the box
            // into the partial state, which the model alone sets.
            box->setTristate(control.value == 2);
            box->setCheckState(control.value == 1   ? Qt::Checked
                               : control.value == 2 ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
        } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
            // The list is rebuilt only when its texts differ from the model's, so an unchanged
            // list is not cleared on every mirror.
            if (shown != control.items) {
                list->clear();
                list->addItems(control.items);
            }
            list->setCurrentIndex(control.value);
            setBackColor(list, control.backColor);
        }
    }
    lastLabel_->setText(model.lastLabelCaption);
    lastLabel_->setVisible(model.lastLabelVisible);
    // The FocusSink name stands for the hidden text box. Any other name is looked up among the
    // controls, and an unknown one gives null and moves no focus.
    QWidget *focus = model.focus == QLatin1String(FocusSink) ? tempText_ : widgets_.value(model.focus);
    if (focus && isVisible())
        focus->setFocus();
}

void OptionRecordForm::keepDesignFonts()
{
    // WA_SetFont marks a control given a font of its own. Its point size is kept, and 0 is kept
    // for a control that inherits the window's font.
    for (QWidget *control : findChildren<QWidget *>())
        designPoints_.insert(control, control->testAttribute(Qt::WA_SetFont) ? control->font().pointSizeF() : 0);
}

void OptionRecordForm::followLanguageFont()
{
    // A control fitted to the former language's text, or given a size of
    // its own, holds a font of its own: the new face reaches it only here.
    for (auto it = designPoints_.cbegin(); it != designPoints_.cend(); ++it) {
        QWidget *control = it.key();
        if (it.value() <= 0) {
            control->setFont(QFont());
            continue;
        }
        // The window's font already holds the new language's face, so only the kept size is put
        // back on it.
        QFont own = font();
        own.setPointSizeF(it.value());
        control->setFont(own);
    }
    if (isVisible())
        FitTextsToControls(*this);
}

void OptionRecordForm::activate()
{
    recordModel().activate();
    mirror();
}

void OptionRecordForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show activates here, because activate() clears loading. Later activations
    // arrive through changeEvent.
    if (recordModel().loading)
        activate();
}

void OptionRecordForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        activate();
}

bool OptionRecordForm::eventFilter(QObject *watched, QEvent *event)
{
    // The right press is consumed, so it never reaches the button as a click.
    if (watched == setButton_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        recordModel().rightClickOk();
        mirror();
        return true;
    }
    if (watched == lastLabel_ && event->type() == QEvent::MouseButtonDblClick) {
        recordModel().exportOptionNote();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OptionRecordForm::confirm()
{
    // When the teacher declines the reset, the window stays open and nothing is stored.
    if (!ConfirmSeatSetupReset(recordModel()))
        return;
    // The window is hidden and pending events are processed before the OK sequence runs, so the
    // hidden window is no longer on screen meanwhile. accept() then closes it through done().
    hide();
    PumpMessages();
    runOk();
    accept();
}

void OptionRecordForm::unloadOnce()
{
    // Both accept and reject reach done(); the flag keeps the unload to a single run.
    if (!unloaded_) {
        unloaded_ = true;
        recordModel().unload(shownTab());
    }
}

void OptionRecordForm::done(int result)
{
    unloadOnce();
    QDialog::done(result);
}
