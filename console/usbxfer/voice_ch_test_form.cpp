/*
 * Builds the channel-test dialog and tracks its one active channel. The constructor lays out one
 * button per host channel from the host version's layout, in twips. press toggles the active
 * button and sends the test, a timer flashes that button, and done sends the all-off test once on
 * closing. active_ holds the 1-based button under test, or -1.
 */
#include "usbxfer/voice_ch_test_form.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/transmission_log.h"
#include "platform/stored_color.h"
#include "platform/twips.h"
#include "usbxfer/channel_test.h"
#include "usbxfer/usb_transfer.h"

#include <QPushButton>

namespace {

constexpr int FlashMs = 350;
// Room right of and below the last buttons, as designed.
constexpr int MarginTwips = 250;

} // namespace

VoiceChTestForm::VoiceChTestForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    setObjectName(QStringLiteral("VoiceChTestForm"));
    setFont(LanguageFont(console));
    SetFormZOrder(this);
    setWindowTitle(console.texts.item("MStr_SystemItem", 18).trimmed());

    const int host = console.options.OptVoqHostVer;
    const ChannelTestLayout layout = ChannelTestLayoutFor(host);
    // Both vectors get one extra slot so button k sits at index k, and index 0 stays null and
    // unlit.
    buttons_.assign(size_t(layout.buttons) + 1, nullptr);
    lit_.assign(size_t(layout.buttons) + 1, false);
    QRect all;
    for (int k = 1; k <= layout.buttons; ++k) {
        const QRect place = ChannelButtonTwips(host, k);
        auto *button = new QPushButton(ChannelButtonCaption(host, k), this);
        button->setGeometry(rectFromTwips(place.x(), place.y(), place.width(), place.height()));
        // No button keeps the focus frame, as the focus sink did.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, k] { press(k); });
        buttons_[size_t(k)] = button;
        // The union of all button rectangles gives the right and bottom edges that fix the
        // dialog's size.
        all |= place;
    }
    setFixedSize(twipsToPixels(all.right() + MarginTwips), twipsToPixels(all.bottom() + MarginTwips));

    flashTimer_.setInterval(FlashMs);
    connect(&flashTimer_, &QTimer::timeout, this, &VoiceChTestForm::flash);
}

VoiceChTestForm::~VoiceChTestForm() = default;

void VoiceChTestForm::light(int k, bool on)
{
    lit_[size_t(k)] = on;
    QPushButton *button = buttons_[size_t(k)];
    button->setStyleSheet(
        on ? QStringLiteral("background-color: %1").arg(storedToQColor(console_.colors.ActiveButtonColor).name())
           : QString());
}

void VoiceChTestForm::press(int k)
{
    // Everything lit is cleared first, so switching from button 2 to button 4 leaves only 4 lit.
    flashTimer_.stop();
    for (int i = 1; i <= buttonCount(); ++i) {
        if (lit_[size_t(i)])
            light(i, false);
    }
    if (k != active_) {
        light(k, true);
        active_ = k;
        flashTimer_.start();
        // The channel sent is 0-based, so button 1 tests channel 0. Pressing the active button
        // again sends -1 instead.
        SendChannelTest(console_, k - 1);
    } else {
        SendChannelTest(console_, -1);
        active_ = -1;
    }
}

void VoiceChTestForm::flash()
{
    // Each 350 ms tick toggles the active button's colour. With no active button, the tick does
    // nothing.
    if (active_ > 0)
        light(active_, !lit_[size_t(active_)]);
}

void VoiceChTestForm::done(int result)
{
    // closed_ makes the teardown run only once, even if done is called again.
    if (!closed_) {
        closed_ = true;
        if (active_ != -1)
            SendChannelTest(console_, -1);
        active_ = -1;
        EndLogLine(console_);
        flashTimer_.stop();
    }
    QDialog::done(result);
}

void ShowVoiceChTestForm(Console &console)
{
    VoiceChTestForm form(console, console.core.MainWindowWidget.data());
    form.exec();
}
