/*
 * Builds and runs the audio-list window. The constructor lays out five label and box pairs from
 * OpenMusicMap's view, adds a Close button and the temp text from MakeTempText (which takes the
 * first focus), and registers the window in console.interpreter.MusicMapWindow. Return, Enter or
 * Esc closes the window, whether pressed in a box, on the button, in the temp text (through the
 * event filter) or on the window itself. closeEvent does its work once: it unregisters the window,
 * keeps the texts, switches the item button off and restores the key focus. ShowMusicMapForm
 * reuses the registered window or makes a new one.
 */
#include "interpreter/music_map_form.h"

#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "interpreter/audio_routing.h"
#include "interpreter/audio_window_style.h"
#include "interpreter/interpreter_state.h"
#include "panel/item_marks.h"
#include "platform/stored_color.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The item number whose button MarkItemButton switches off when the window closes.
constexpr int AudioListItem = 2;
// Top of each box in twips; slot 0 is unused, and each label sits 30 twips below its box's top.
constexpr std::array<int, MusicMapBoxCount + 1> BoxTops{0, 360, 840, 1308, 1788, 2256};
constexpr const char *BoxCaptions[] = {"", "1 / A", "2 / B", "3 / C", "4 / D", "5 / E"};

// True only for a key press of Return, keypad Enter or Escape; every other event passes on.
bool closesWindow(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

MusicMapForm::MusicMapForm(Console &console, QWidget *parent)
    : QWidget(parent), console_(console)
{
    setObjectName(QStringLiteral("MusicMapForm"));
    // Qt deletes the window after it closes, which is why closeEvent clears the console's pointer
    // at once.
    setAttribute(Qt::WA_DeleteOnClose);
    PrepareAudioWindow(console, this, console.texts.value("MStr_FreeMusicItem(2)").trimmed(), true);
    setFixedSize(twipsToPixels(4680), twipsToPixels(3660));

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("ChannelFrame"));
    frame->setGeometry(rectFromTwips(120, 60, 4440, 2760));
    const MusicMapView view = OpenMusicMap(console);
    for (int i = 1; i <= MusicMapBoxCount; ++i) {
        const MusicMapBox &box = view[size_t(i)];
        auto *label = new QLabel(QLatin1String(BoxCaptions[i]), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        label->setGeometry(rectFromTwips(252, BoxTops[size_t(i)] + 30, 780, 300));
        label->setToolTip(box.tip);
        label_[size_t(i)] = label;

        auto *text = new QLineEdit(frame);
        text->setObjectName(QStringLiteral("MapText%1").arg(i));
        // A numbered name may run past the limit; the keyboard adds no more.
        text->setMaxLength(std::max(MusicMapTextLength, int(box.text.size())));
        // For example, a 40-character name numbered "1 " is 42 characters long, and the limit
        // above then allows exactly 42.
        text->setText(box.text);
        text->setGeometry(rectFromTwips(1068, BoxTops[size_t(i)], 3024, 360));
        QPalette palette = text->palette();
        // Boxes of entries not shown take the button face color, so they look inactive.
        palette.setColor(QPalette::Base, storedToQColor(box.inUse ? SysWindowColor : SysButtonFaceColor));
        text->setPalette(palette);
        // Only the boxes of shown entries take the focus and the keys.
        text->setReadOnly(!box.inUse);
        text->setFocusPolicy(box.inUse ? Qt::StrongFocus : Qt::NoFocus);
        // Each box, the button and the temp text are filtered, so the closing keys work wherever
        // the focus is.
        text->installEventFilter(this);
        mapText_[size_t(i)] = text;
    }

    setButton_ = new QPushButton(console.texts.value("MStr_Close"), this);
    setButton_->setObjectName(QStringLiteral("SetButton"));
    setButton_->setGeometry(rectFromTwips(1740, 2940, 1200, 420));
    setButton_->installEventFilter(this);
    // Close goes through close(), so it takes the same closeEvent path as the keys.
    connect(setButton_, &QPushButton::clicked, this, &QWidget::close);

    tempText_ = MakeTempText(this);
    tempText_->installEventFilter(this);
    tempText_->setFocus();
    // ShowMusicMapForm and UnloadMusicMapForm find the window through this pointer.
    console.interpreter.MusicMapWindow = this;
}

MusicMapForm::~MusicMapForm() = default;

bool MusicMapForm::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key, so the watched widget does not also act on it.
    if (closesWindow(event)) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MusicMapForm::keyPressEvent(QKeyEvent *event)
{
    if (closesWindow(event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MusicMapForm::closeEvent(QCloseEvent *event)
{
    // The flag keeps the work to the first close event, so a second one neither stores the texts
    // again nor switches the button again.
    if (!unloaded_) {
        unloaded_ = true;
        // Gone for the console at once: the item may show a new window
        // before this one is deleted.
        console_.interpreter.MusicMapWindow = nullptr;
        MusicMapTextSet texts;
        for (int i = 1; i <= MusicMapBoxCount; ++i)
            texts[size_t(i)] = mapText_[size_t(i)]->text();
        KeepMusicMapTexts(console_, texts);
        MarkItemButton(console_, FreeMusicFunction, AudioListItem, false);
        RestoreKeyFocus(console_);
    }
    QWidget::closeEvent(event);
}

void ShowMusicMapForm(Console &console)
{
    MusicMapForm *window = console.interpreter.MusicMapWindow;
    // A window is registered only from construction to its first close, so a closing window is
    // never shown again.
    if (!window) {
        window = new MusicMapForm(console, console.core.MainWindowWidget.data());
        CenterOnMainForm(console, window);
    }
    window->show();
    window->raise();
}

void UnloadMusicMapForm(Console &console)
{
    // Does nothing when no window is registered.
    if (MusicMapForm *window = console.interpreter.MusicMapWindow)
        window->close();
}
