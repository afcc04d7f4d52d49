/*
 * A modal dialog over EarSourceSettings for the teacher's earphone source and level. An option
 * click calls chooseSource at once, a timer polls the slider every EarSliderPollMs, and OK stops
 * the timer and calls confirm before accepting. With OptStPc off and OptStEar on, the compact
 * layout hides the source frame and moves the level frame and buttons up. Focus returns to the
 * off-screen TempText after a click or a poll, and an event filter on the controls maps Enter to
 * OK and Esc to Close.
 */
#include "interpreter/ear_source_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_caption.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "interpreter/audio_routing.h"
#include "interpreter/audio_window_style.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// Options top to bottom: PC only, VOQ box only, both.
constexpr std::array<int, LastEarSource + 1> OptionTops{0, 1044, 696, 348};

// The design lays OK over the level's frame and Close under it; here they
// stand side by side below the frame, in both layouts.
struct Layout {
    int height;
    int volFrameTop;
    int buttonTop;
};
// The values are in twips; in CompactLayout the level frame takes the top because the source frame
// is hidden.
constexpr Layout FullLayout{3732, 1848, 3084};
constexpr Layout CompactLayout{2408, 216, 1474};

} // namespace

EarSourceForm::EarSourceForm(Console &console, QWidget *parent) : QDialog(parent), settings_(console)
{
    const TextVariables &t = console.texts;
    setObjectName(QStringLiteral("EarSourceForm"));
    PrepareAudioWindow(console, this, t.value("MStr_EarMusicSource").trimmed());
    const bool compact = !console.options.OptStPc && console.options.OptStEar;
    const Layout &layout = compact ? CompactLayout : FullLayout;
    setFixedSize(twipsToPixels(2892), twipsToPixels(layout.height));
    const QString product = GetProductPrefix(console);

    sourceFrame_ = new QGroupBox(this);
    sourceFrame_->setObjectName(QStringLiteral("SourceFrame"));
    sourceFrame_->setGeometry(rectFromTwips(258, 120, 2388, 1500));
    sourceFrame_->setVisible(!compact);
    auto *group = new QButtonGroup(this);
    // Indexed by source id, with 0 unused: 1 is the trimmed prefix plus " / PC", 2 is the prefix
    // alone.
    const QString captions[] = {QString(), product.trimmed() + QStringLiteral(" / PC"), product,
                                QStringLiteral("PC ")};
    for (int source = FirstEarSource; source <= LastEarSource; ++source) {
        auto *option = new QRadioButton(captions[source], sourceFrame_);
        option->setObjectName(QStringLiteral("TypeOption%1").arg(source));
        // OptionTops is indexed the same way, so PC only (3) sits highest at 348 twips and both
        // (1) lowest at 1044.
        option->setGeometry(rectFromTwips(312, OptionTops[size_t(source)], 1950, 300));
        option->installEventFilter(this);
        // The button id is the source, so idClicked hands chooseSource the number directly.
        group->addButton(option, source);
        typeOption_[size_t(source)] = option;
    }
    // Source 0 leaves every option unchecked, and selectedSource then returns 0 until one is
    // clicked.
    if (const int source = settings_.source())
        typeOption_[size_t(source)]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int source) {
        settings_.chooseSource(source);
        toTempText();
    });

    volFrame_ = new QGroupBox(product + t.value("MStr_Volumn"), this);
    volFrame_->setObjectName(QStringLiteral("VolFrame"));
    volFrame_->setGeometry(rectFromTwips(258, layout.volFrameTop, 2388, 1008));
    volSlider_ = new QSlider(Qt::Horizontal, volFrame_);
    volSlider_->setObjectName(QStringLiteral("VolSlider"));
    volSlider_->setRange(LowestEarLevel, HighestEarLevel);
    volSlider_->setSingleStep(1);
    volSlider_->setPageStep(1);
    volSlider_->setTickPosition(QSlider::TicksBelow);
    volSlider_->setTickInterval(1);
    // level() is already clamped into the slider's 1 to 6 range.
    volSlider_->setValue(settings_.level());
    volSlider_->setGeometry(rectFromTwips(372, 408, 1668, 408));
    volSlider_->installEventFilter(this);

    const auto button = [&](const QString &name, const char *key, int left) {
        auto *b = new QPushButton(t.value(key), this);
        b->setObjectName(name);
        // With autoDefault on, a button could take Enter as its own click; the filter handles
        // Enter instead.
        b->setAutoDefault(false);
        b->setGeometry(rectFromTwips(left, layout.buttonTop, 1140, 420));
        b->installEventFilter(this);
        return b;
    };
    setButton_ = button(QStringLiteral("SetButton"), "MStr_Ok", 258);
    cancelButton_ = button(QStringLiteral("CancelButton"), "MStr_Close", 1506);
    connect(setButton_, &QPushButton::clicked, this, &EarSourceForm::pressOk);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    tempText_ = MakeTempText(this);
    // TempText holds focus most of the time, so it needs the filter for Enter and Esc to work.
    tempText_->installEventFilter(this);
    tempText_->setFocus();

    buttonTimer_.setInterval(EarSliderPollMs);
    connect(&buttonTimer_, &QTimer::timeout, this, &EarSourceForm::ButtonTimer_Timer);
    buttonTimer_.start();
    CenterOnMainForm(console, this);
}

EarSourceForm::~EarSourceForm() = default;

int EarSourceForm::selectedSource() const
{
    for (int source = FirstEarSource; source <= LastEarSource; ++source) {
        if (typeOption_[size_t(source)]->isChecked())
            return source;
    }
    return 0;
}

void EarSourceForm::ButtonTimer_Timer()
{
    settings_.pollSlider(volSlider_->value());
    toTempText();
}

void EarSourceForm::toTempText()
{
    tempText_->setFocus();
}

void EarSourceForm::pressOk()
{
    // The timer is stopped first so that no poll can send a level after confirm.
    buttonTimer_.stop();
    settings_.confirm(selectedSource(), volSlider_->value());
    accept();
}

// The window takes the keys before its controls: Enter is OK, Esc Close.
bool EarSourceForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pressOk();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EarSourceForm::keyPressEvent(QKeyEvent *event)
{
    // Keys reaching the dialog itself go through the same Enter and Esc mapping; other keys get
    // the default handling.
    if (!eventFilter(this, event))
        QDialog::keyPressEvent(event);
}

void ShowEarSourceForm(Console &console)
{
    // The form lives on the stack, so it and its timer are destroyed when exec returns.
    EarSourceForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
