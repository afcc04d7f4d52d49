/*
 * Builds the storage formatting dialog and keeps it a view of Mp3FormatModel: each choice the
 * teacher makes calls the model, then render() copies the whole model state into the widgets.
 * start() asks the model to run and, when it is running, ticks it once per TickMs through
 * console_.WaitMs until it is idle, redrawing after each tick. showEvent activates the model so
 * choices count only from then on. done() refuses while the model is not idle and has the model
 * close once before the dialog ends.
 */
#include "recorders/mp3_format_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "recorders/box_recorders.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Names a new widget and hands it back, so creating and naming fit in one expression.
template <class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void setPointSize(QWidget *widget, int size)
{
    QFont font = widget->font();
    font.setPointSize(size);
    widget->setFont(font);
}

} // namespace

// The title bar keeps just a title and a close button. model_ is built here, before the body runs,
// so its student list is ready for list_.
Mp3FormatForm::Mp3FormatForm(Console &console, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      console_(console), model_(console)
{
    setObjectName(QStringLiteral("Mp3FormatForm"));
    setFont(LanguageFont(console));
    const TextVariables &t = console.texts;
    setWindowTitle(t.item("MStr_SystemItem", 10).trimmed());

    typeFrame_ = named(new QGroupBox(this), "TypeFrame");
    teacherOption_ = named(new QRadioButton(t.value("MStr_Teacher"), typeFrame_), "TypeOption1");
    studentOption_ = named(new QRadioButton(t.value("MStr_Student"), typeFrame_), "TypeOption2");
    areaFrame_ = named(new QGroupBox(this), "AreaFrame");
    allOption_ = named(new QRadioButton(t.value("MStr_All"), areaFrame_), "AreaOption1");
    oneOption_ = named(new QRadioButton(t.value("MStr_Assign"), areaFrame_), "AreaOption2");
    siteFrame_ = named(new QGroupBox(this), "SiteFrame");
    noLabel_ = named(new QLabel(t.value("MStr_SiteNo"), siteFrame_), "NoLabel");
    list_ = named(new QComboBox(siteFrame_), "SegmentNoCombo");
    // An entry's combo index equals its index in model_.students, which is what chooseStudent
    // stores as listIndex.
    list_->addItems(model_.students);
    bar_ = named(new QProgressBar(this), "ProgressBar");
    bar_->setTextVisible(false);
    setButton_ = named(new QPushButton(t.value("MStr_Run"), this), "SetButton");
    cancelButton_ = named(new QPushButton(t.value("MStr_Close"), this), "CancelButton");
    const int size = RefFontSize(console);
    for (QWidget *w : std::initializer_list<QWidget *>{setButton_, cancelButton_, teacherOption_, studentOption_,
                                                       allOption_, oneOption_, noLabel_})
        setPointSize(w, size);
    // Neither button becomes the default, so Return does not start a format or close the dialog.
    for (QPushButton *button : {setButton_, cancelButton_})
        button->setAutoDefault(false);

    auto *types = new QVBoxLayout(typeFrame_);
    types->addWidget(teacherOption_);
    types->addWidget(studentOption_);
    auto *areas = new QVBoxLayout(areaFrame_);
    areas->addWidget(allOption_);
    areas->addWidget(oneOption_);
    auto *site = new QVBoxLayout(siteFrame_);
    site->addWidget(noLabel_);
    site->addWidget(list_);
    auto *frames = new QHBoxLayout;
    frames->addWidget(typeFrame_);
    frames->addWidget(areaFrame_);
    frames->addWidget(siteFrame_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(setButton_);
    buttons->addWidget(cancelButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    tempText_ = named(new QLineEdit(this), "TempText");
    // Outside the layout and off the visible area; it takes the focus after each action.
    tempText_->setGeometry(-100, -100, 16, 16);

    // A choice counts when the teacher makes it, not when the window shows
    // the model's.
    const auto onChosen = [this](QRadioButton *option, void (Mp3FormatModel::*choose)(bool), bool value) {
        connect(option, &QRadioButton::toggled, this, [this, choose, value](bool on) {
            if (!on || rendering_)
                return;
            (model_.*choose)(value);
            render();
            toTempText();
        });
    };
    onChosen(teacherOption_, &Mp3FormatModel::chooseStudents, false);
    onChosen(studentOption_, &Mp3FormatModel::chooseStudents, true);
    onChosen(allOption_, &Mp3FormatModel::chooseAllStudents, true);
    onChosen(oneOption_, &Mp3FormatModel::chooseAllStudents, false);
    // activated comes only from the user, not from render's setCurrentIndex. It changes only
    // listIndex, so no redraw follows.
    connect(list_, &QComboBox::activated, this, [this](int index) {
        model_.chooseStudent(index);
        toTempText();
    });
    connect(setButton_, &QPushButton::clicked, this, &Mp3FormatForm::start);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // The first render shows or hides the area widgets before adjustSize fixes the size.
    render();
    adjustSize();
    SetFormZOrder(this);
    CenterOnMainForm(console, this);
}

Mp3FormatForm::~Mp3FormatForm() = default;

void Mp3FormatForm::render()
{
    // While set, the toggled handlers ignore the setChecked calls below.
    rendering_ = true;
    const Mp3FormatModel &m = model_;
    teacherOption_->setChecked(!m.studentTarget);
    studentOption_->setChecked(m.studentTarget);
    studentOption_->setEnabled(m.studentChoice);
    // No option of the two checked when neither is chosen.
    allOption_->setAutoExclusive(false);
    oneOption_->setAutoExclusive(false);
    // An area of 0 leaves both options unchecked.
    allOption_->setChecked(m.area == 1);
    oneOption_->setChecked(m.area == 2);
    allOption_->setAutoExclusive(true);
    oneOption_->setAutoExclusive(true);
    for (QWidget *w : std::initializer_list<QWidget *>{allOption_, oneOption_}) {
        w->setEnabled(m.studentChoice);
        w->setVisible(m.areaShown);
    }
    noLabel_->setVisible(m.areaShown);
    list_->setVisible(m.areaShown);
    list_->setEnabled(m.studentChoice && m.listEnabled);
    list_->setCurrentIndex(m.listIndex);
    // While a run goes, all three frames and both buttons are disabled; Run also needs runEnabled.
    for (QWidget *frame : std::initializer_list<QWidget *>{typeFrame_, areaFrame_, siteFrame_})
        frame->setEnabled(m.idle);
    setButton_->setEnabled(m.idle && m.runEnabled);
    cancelButton_->setEnabled(m.idle);
    bar_->setRange(0, m.barMax);
    bar_->setValue(m.barValue);
    rendering_ = false;
}

void Mp3FormatForm::toTempText()
{
    tempText_->setFocus();
}

// Only from idle. When run reports NothingSent, the model is already idle and the render below
// shows that.
void Mp3FormatForm::start()
{
    if (!model_.idle)
        return;
    const Mp3FormatModel::Started started = model_.run();
    render();
    toTempText();
    if (started != Mp3FormatModel::Started::Running)
        return;
    // The bar runs on the console's clock; the console keeps working in
    // each second's wait.
    QPointer<Mp3FormatForm> self(this);
    // WaitMs lets other code run, and that code can end the window. If the window is gone after
    // the wait, the loop returns without touching it.
    while (!model_.idle) {
        console_.WaitMs(Mp3FormatModel::TickMs);
        if (!self)
            return;
        model_.tick();
        render();
    }
}

void Mp3FormatForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base show; choices made before this point are not counted by the model.
    model_.activate();
    toTempText();
}

void Mp3FormatForm::done(int result)
{
    // The close box, Escape and Close all end here; not while the boxes
    // format.
    if (!model_.idle)
        return;
    // closed_ makes model_.close() run only once, even if done() runs again.
    if (!closed_) {
        closed_ = true;
        model_.close();
    }
    QDialog::done(result);
}

void ShowMp3FormatForm(Console &console)
{
    // Parented to the main window and shown with exec, which returns once done() has passed.
    Mp3FormatForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
