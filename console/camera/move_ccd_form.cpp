/*
 * Builds the camera setup dialog as three tabbed pages of camera rows around a CameraSetup, which
 * holds the rules and the row data. Each control's user signal goes to CameraSetup, and
 * syncFromModel then repaints every row from it, so the controls hold no state of their own. That
 * repaint uses setCurrentIndex, which does not fire the activated signals the handlers listen to.
 * A timer flashes the taught row's button, a CameraMoveControls pane drives the camera and saves
 * its position, and the dialog registers itself as the open camera window so the camera link can
 * switch its buttons. Every way of closing passes done, which refuses while CameraSetup says the
 * camera is busy.
 */
#include "camera/move_ccd_form.h"

#include "camera/camera_move_controls.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/stored_color.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// Half period of the taught row's flashing button.
constexpr int BlinkMs = 350;
// Longest label the edit accepts.
constexpr int LabelLength = 20;
constexpr int Margin = 10, Gap = 6;
// A drop-down list's arrow and frame beside its text.
constexpr int ListChrome = 36;

// The columns of a row, as wide as the window's font needs them: button,
// label, model, port, camera id, video channel, seat list.
enum Column { ButtonCol, LabelCol, TypeCol, PortCol, IdCol, ChannelCol, LocateCol, ColumnCount };
// Where each column of a row sits, plus the first row's top, the distance between rows and the
// page's right edge.
struct RowGeometry {
    std::array<int, ColumnCount> x{};
    std::array<int, ColumnCount> width{};
    int top = 0;
    int step = 0;
    int height = 0;
    int right = 0;
};

// Each column is as wide as a sample of its widest text plus room for a list's arrow. Columns
// follow left to right with Gap between them, so a column's x is Margin plus the widths and gaps
// before it. Rows are font height plus 10 high, at least 26, and are set 14 pixels further apart;
// a 16-pixel font gives rows 26 high and 40 apart.
RowGeometry rowGeometry(const QFont &font)
{
    const QFontMetrics m(font);
    const auto text = [&](const char *t) { return m.horizontalAdvance(QLatin1String(t)); };
    RowGeometry g;
    g.width = {text("6.") + 18,
               m.averageCharWidth() * 12 + 12,
               text("SONY EVI-D100") + ListChrome,
               text("COM 9") + ListChrome,
               text(" 7") + ListChrome,
               std::max(text("CCD0"), text("80")) + ListChrome,
               text("10-10") + ListChrome};
    int x = Margin;
    for (int c = 0; c < ColumnCount; ++c) {
        g.x[size_t(c)] = x;
        x += g.width[size_t(c)] + Gap;
    }
    g.right = x - Gap + Margin;
    g.height = std::max(26, m.height() + 10);
    g.step = g.height + 14;
    g.top = 14;
    return g;
}

// The lists a teacher must fill first stand out.
const QString RequiredListSheet = QStringLiteral("QComboBox { background-color: #E8FEFF; }");

// Pads a tooltip with one space on each side.
QString tip(const QString &text)
{
    return QLatin1Char(' ') + text.trimmed() + QLatin1Char(' ');
}

// A drop-down list at a fixed place that shows up to 16 entries; required lists get the highlight.
QComboBox *makeList(QWidget *parent, const QString &name, const QStringList &items, const QString &toolTip, int x,
                    int y, int width, int height, bool required)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setGeometry(x, y, width, height);
    list->setToolTip(toolTip);
    list->setMaxVisibleItems(16);
    if (required)
        list->setStyleSheet(RequiredListSheet);
    return list;
}

// Object-name prefix of a page's controls, e.g. "A_TypeCombo3" for row 3 of area A.
const char *prefixOf(SetupPage page)
{
    return page == SetupPage::Seats ? "S_" : page == SetupPage::AreaA ? "A_" : "B_";
}

} // namespace

// The option-window setup returns the text widget that takeFocus parks the focus on. Every page is
// sized with the seat page's row count.
MoveCcdForm::MoveCcdForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console), setup_(console)
{
    const TextVariables &texts = console.texts;
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("MoveCcdForm"), texts.value("MStr_SystemItem(13)").trimmed(),
                                  9300, 4260);
    const int fontSize = RefFontSize(console);
    const RowGeometry rows = rowGeometry(font());
    const int pageHeight = rows.top + CameraSetup::rowCount(SetupPage::Seats) * rows.step;

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    SetControlFontSize(tabs_, fontSize);
    const QString captions[3] = {texts.value("MStr_Student"), QStringLiteral("  A  "), QStringLiteral("  B  ")};
    for (SetupPage page : SetupPages) {
        auto *tab = new QWidget;
        tabs_->addTab(tab, captions[size_t(page)]);
        auto *frame = new QFrame(tab);
        frame->setObjectName(QLatin1String(prefixOf(page)) + QStringLiteral("Frame"));
        frame->setGeometry(0, 0, rows.right, pageHeight);
        frames_[size_t(page)] = frame;
        buildPage(page);
    }
    const int tabBar = tabs_->tabBar()->sizeHint().height();
    tabs_->setGeometry(Margin, Margin, rows.right + 6, tabBar + pageHeight + 6);
    tabs_->setCurrentIndex(0);
    // A page whose option is off keeps its tab but shows no rows.
    frames_[0]->setVisible(console.options.OptStudentMoveCcd);
    frames_[1]->setVisible(console.options.OptPosMoveCcd);
    frames_[2]->setVisible(console.options.OptPosMoveCcd);

    controls_ = new CameraMoveControls(console, true, this);
    // Lets CameraSetup repaint the rows before the message it shows after a save.
    setup_.showRows = [this] { syncFromModel(); };
    controls_->move(tabs_->geometry().right() + 2 * Margin, tabs_->y() + tabBar + 2 * Margin);
    connect(controls_, &CameraMoveControls::moveReleased, this, &MoveCcdForm::takeFocus);
    // The rows repaint after a save, so the row that stopped being taught loses its flash.
    connect(controls_, &CameraMoveControls::saveClicked, this, [this] {
        takeFocus();
        setup_.save();
        syncFromModel();
    });

    const int width = controls_->geometry().right() + 2 * Margin;
    const int buttonTop = tabs_->geometry().bottom() + 2 * Margin;
    const QFontMetrics buttonText(tabs_->font());
    const int buttonHeight = std::max(32, buttonText.height() + 14);
    // Buttons are as wide as the widest caption plus 30, and at least 100.
    int buttonWidth = 100;
    for (const char *key : {"MStr_Apply", "MStr_Ok", "MStr_Cancel"})
        buttonWidth = std::max(buttonWidth, buttonText.horizontalAdvance(texts.value(key)) + 30);
    // Places buttons from the right edge: with width 700 and buttonWidth 100, Cancel (0) starts at
    // 590, OK (1) at 480 and Apply (2) at 370.
    const auto buttonPlace = [&](int fromRight) {
        return QRect(width - Margin - fromRight * (buttonWidth + Margin) - buttonWidth, buttonTop, buttonWidth,
                     buttonHeight);
    };
    applyButton_ = MakeOptionButton(this, QStringLiteral("ApplyButton"), texts.value("MStr_Apply"), buttonPlace(2),
                                    fontSize);
    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), texts.value("MStr_Ok"), buttonPlace(1), fontSize);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), texts.value("MStr_Cancel"), buttonPlace(0),
                                     fontSize);
    setFixedSize(width, buttonTop + buttonHeight + 2 * Margin);
    CenterOnMainForm(console, this);
    connect(applyButton_, &QPushButton::clicked, this, [this] {
        setup_.apply();
        takeFocus();
    });
    // confirm runs before accept, and accept passes done, so when mayClose refuses, the rows are
    // already stored but the window stays open.
    connect(setButton_, &QPushButton::clicked, this, [this] {
        setup_.confirm();
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    blinkTimer_ = new QTimer(this);
    blinkTimer_->setInterval(BlinkMs);
    connect(blinkTimer_, &QTimer::timeout, this, &MoveCcdForm::blink);

    // From here on the camera link can reach this window's buttons; the destructor takes the
    // pointer back.
    console.camera.OpenWindow = this;
    syncFromModel();
    takeFocus();
}

// Clears the pointer only if no other window has taken its place.
MoveCcdForm::~MoveCcdForm()
{
    if (console_.camera.OpenWindow == this)
        console_.camera.OpenWindow = nullptr;
}

// Lays out the page's rows 1 to rowCount, each at top plus (n-1) steps, so row 3 sits at 14 plus
// two steps. The id list starts empty and is filled by syncFromModel for the row's model, and only
// the seat page gets a seat list.
void MoveCcdForm::buildPage(SetupPage page)
{
    const TextVariables &texts = console_.texts;
    QFrame *frame = frames_[size_t(page)];
    const QString prefix = QLatin1String(prefixOf(page));
    const QStringList models = ModelListItems(console_);
    const QStringList ports = PortListItems();
    const QStringList channels = ChannelListItems();
    const RowGeometry g = rowGeometry(font());
    const auto place = [&](QWidget *control, Column column, int y) {
        control->setGeometry(g.x[size_t(column)], y, g.width[size_t(column)], g.height);
    };
    const auto list = [&](const QString &name, const QStringList &items, const QString &toolTip, Column column, int y,
                          bool required) {
        return makeList(frame, name, items, toolTip, g.x[size_t(column)], y, g.width[size_t(column)], g.height,
                        required);
    };
    for (int n = 1; n <= CameraSetup::rowCount(page); ++n) {
        const int y = g.top + (n - 1) * g.step;
        RowControls &c = rows_[size_t(page)][size_t(n)];
        const QString suffix = QString::number(n);
        c.button = new QPushButton(QStringLiteral("%1.").arg(n), frame);
        c.button->setObjectName(prefix + QStringLiteral("Button") + suffix);
        place(c.button, ButtonCol, y);
        c.button->setAutoDefault(false);
        c.label = new QLineEdit(setup_.row(page, n).label, frame);
        c.label->setObjectName(prefix + QStringLiteral("LabelText") + suffix);
        place(c.label, LabelCol, y);
        c.label->setMaxLength(LabelLength);
        c.label->setToolTip(tip(texts.value("MStr_Label")));
        c.type = list(prefix + QStringLiteral("TypeCombo") + suffix, models, tip(texts.value("MStr_Model")), TypeCol,
                      y, true);
        c.port = list(prefix + QStringLiteral("PortCombo") + suffix, ports, tip(texts.value("MStr_VoqComPort")),
                      PortCol, y, true);
        c.id = list(prefix + QStringLiteral("IdCombo") + suffix, {}, tip(texts.value("MStr_ID")), IdCol, y, false);
        c.channel = list(prefix + QStringLiteral("ChannelCombo") + suffix, channels,
                         tip(texts.value("MStr_SystemItem(12)")), ChannelCol, y, false);
        if (page == SetupPage::Seats) {
            c.locate = list(prefix + QStringLiteral("LocateCombo") + suffix, {}, tip(texts.value("MStr_TeachingList")),
                            LocateCol, y, true);
        }

        // A false return means an area row without a label; the label edit takes the focus so the
        // teacher can type one.
        connect(c.button, &QPushButton::clicked, this, [this, page, n] {
            takeFocus();
            if (!setup_.clickRow(page, n))
                rows_[size_t(page)][size_t(n)].label->setFocus();
            syncFromModel();
        });
        // Every keystroke goes to the model; editingFinished then shows the model's text if the
        // model kept a different one.
        connect(c.label, &QLineEdit::textEdited, this,
                [this, page, n](const QString &text) { setup_.setLabel(page, n, text); });
        connect(c.label, &QLineEdit::editingFinished, this, [this, page, n] {
            QLineEdit *edit = rows_[size_t(page)][size_t(n)].label;
            setup_.setLabel(page, n, edit->text());
            if (edit->text() != setup_.row(page, n).label)
                edit->setText(setup_.row(page, n).label);
        });
        // Model, port and seat choice change other fields of the row, so these repaint; id and
        // channel only store their index.
        connect(c.type, &QComboBox::activated, this, [this, page, n](int index) {
            setup_.changeModel(page, n, index);
            syncFromModel();
            takeFocus();
        });
        connect(c.port, &QComboBox::activated, this, [this, page, n](int index) {
            setup_.changePort(page, n, index);
            syncFromModel();
            takeFocus();
        });
        connect(c.id, &QComboBox::activated, this, [this, page, n](int index) {
            setup_.setId(page, n, index);
            takeFocus();
        });
        connect(c.channel, &QComboBox::activated, this, [this, page, n](int index) {
            setup_.setChannel(page, n, index);
            takeFocus();
        });
        if (c.locate) {
            connect(c.locate, &QComboBox::activated, this, [this, n](int index) {
                setup_.changeSeatChoice(n, index);
                syncFromModel();
                takeFocus();
            });
        }
    }
}

// Repaints every row from the model, adding items before setting indexes so each index lands in
// the current list. The id list is refilled only when its entry count differs from the model's
// list, and the seat list only when its texts differ.
void MoveCcdForm::syncFromModel()
{
    for (SetupPage page : SetupPages) {
        for (int n = 1; n <= CameraSetup::rowCount(page); ++n) {
            const SetupRow &r = setup_.row(page, n);
            RowControls &c = rows_[size_t(page)][size_t(n)];
            c.type->setCurrentIndex(r.model);
            const QStringList ids = IdListItems(r.model);
            if (c.id->count() != ids.size()) {
                c.id->clear();
                c.id->addItems(ids);
            }
            c.port->setCurrentIndex(r.port);
            c.id->setCurrentIndex(r.id);
            c.channel->setCurrentIndex(r.channel);
            // Port, id and channel stay disabled while the model is the empty entry.
            c.port->setEnabled(r.model != 0);
            c.id->setEnabled(r.model != 0);
            c.channel->setEnabled(r.model != 0);
            if (c.locate) {
                const QStringList entries = QStringList{QString()} + r.seats;
                QStringList shown;
                for (int i = 0; i < c.locate->count(); ++i)
                    shown << c.locate->itemText(i);
                if (shown != entries) {
                    c.locate->clear();
                    c.locate->addItems(entries);
                }
                c.locate->setCurrentIndex(r.seatChoice);
                // A seat list holding only the empty entry is disabled.
                c.locate->setEnabled(!r.seats.isEmpty());
            }
            // Untaught rows lose any colour a flash left behind.
            if (!r.taught)
                c.button->setStyleSheet(QString());
        }
    }
    setButton_->setEnabled(setup_.setButtonEnabled());
    // The timer runs while some row is taught and stops when none is.
    if (setup_.taughtRow() > 0 && !blinkTimer_->isActive())
        blinkTimer_->start();
    else if (setup_.taughtRow() == 0)
        blinkTimer_->stop();
    controls_->sync();
}

// Switches the taught row's button between the active colour and the default look on every tick.
void MoveCcdForm::blink()
{
    const int n = setup_.taughtRow();
    if (n == 0)
        return;
    blinkOn_ = !blinkOn_;
    const QString sheet = blinkOn_ ? QStringLiteral("background-color: %1")
                                         .arg(storedToQColor(console_.colors.ActiveButtonColor).name())
                                   : QString();
    rows_[size_t(setup_.taughtPage())][size_t(n)].button->setStyleSheet(sheet);
}

// Parks keyboard focus on the option window's text widget, away from the control just used.
void MoveCcdForm::takeFocus()
{
    tempText_->setFocus();
}

// Called by the camera link; only the move pane follows the camera state.
void MoveCcdForm::syncMoveButtons()
{
    controls_->sync();
}

// Every close ends here, whether by OK, Cancel, the title bar or Esc; while CameraSetup refuses,
// the window stays open and the focus is parked.
void MoveCcdForm::done(int result)
{
    if (!setup_.mayClose()) {
        takeFocus();
        return;
    }
    QDialog::done(result);
}

// Runs the dialog modally on the stack; its destructor releases OpenWindow once exec returns.
void ShowMoveCcdForm(Console &console)
{
    MoveCcdForm form(console);
    form.exec();
}
