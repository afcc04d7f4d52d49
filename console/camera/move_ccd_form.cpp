#include "camera/move_ccd_form.h"

#include "camera/camera_move_controls.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "core/console.h"
#include "core/utilities.h"
#include "options/option_window.h"
#include "platform/stored_color.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int BlinkMs = 350;
constexpr int LabelLength = 20;
constexpr int RowTop = 14, RowStep = 40, RowHeight = 26;

// Columns of a row: button, label, model, port, id, channel, seat list.
constexpr int ButtonX = 10, ButtonW = 30;
constexpr int LabelX = 46, LabelW = 120;
constexpr int TypeX = 172, TypeW = 140;
constexpr int PortX = 318, PortW = 74;
constexpr int IdX = 398, IdW = 52;
constexpr int ChannelX = 456, ChannelW = 66;
constexpr int LocateX = 528, LocateW = 66;

// The lists a teacher must fill first stand out.
const QString RequiredListSheet = QStringLiteral("QComboBox { background-color: #E8FEFF; }");

QString tip(const QString &text)
{
    return QLatin1Char(' ') + text.trimmed() + QLatin1Char(' ');
}

QComboBox *makeList(QWidget *parent, const QString &name, const QStringList &items, const QString &toolTip, int x,
                    int y, int width, bool required)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setGeometry(x, y, width, RowHeight);
    list->setToolTip(toolTip);
    list->setMaxVisibleItems(16);
    if (required)
        list->setStyleSheet(RequiredListSheet);
    return list;
}

const char *prefixOf(SetupPage page)
{
    return page == SetupPage::Seats ? "S_" : page == SetupPage::AreaA ? "A_" : "B_";
}

} // namespace

MoveCcdForm::MoveCcdForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console), setup_(console)
{
    const TextVariables &texts = console.texts;
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("MoveCcdForm"), texts.value("MStr_SystemItem(13)").trimmed(),
                                  9300, 4260);
    CenterForm(this);
    const int fontSize = RefFontSize(console);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    tabs_->setGeometry(8, 8, 608, 292);
    SetControlFontSize(tabs_, fontSize);
    const QString captions[3] = {texts.value("MStr_Student"), QStringLiteral("  A  "), QStringLiteral("  B  ")};
    for (SetupPage page : SetupPages) {
        auto *tab = new QWidget;
        tabs_->addTab(tab, captions[size_t(page)]);
        auto *frame = new QFrame(tab);
        frame->setObjectName(QLatin1String(prefixOf(page)) + QStringLiteral("Frame"));
        frame->setGeometry(0, 0, 600, 262);
        frames_[size_t(page)] = frame;
        buildPage(page);
    }
    tabs_->setCurrentIndex(0);
    frames_[0]->setVisible(console.options.OptStudentMoveCcd);
    frames_[1]->setVisible(console.options.OptPosMoveCcd);
    frames_[2]->setVisible(console.options.OptPosMoveCcd);

    controls_ = new CameraMoveControls(console, true, this);
    controls_->move(624, 60);
    connect(controls_, &CameraMoveControls::moveReleased, this, &MoveCcdForm::takeFocus);
    connect(controls_, &CameraMoveControls::saveClicked, this, [this] {
        takeFocus();
        setup_.save();
        syncFromModel();
    });

    applyButton_ = MakeOptionButton(this, QStringLiteral("ApplyButton"), texts.value("MStr_Apply"),
                                    QRect(402, 312, 100, 32), fontSize);
    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), texts.value("MStr_Ok"), QRect(512, 312, 100, 32),
                                  fontSize);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), texts.value("MStr_Cancel"),
                                     QRect(622, 312, 100, 32), fontSize);
    connect(applyButton_, &QPushButton::clicked, this, [this] {
        setup_.apply();
        takeFocus();
    });
    connect(setButton_, &QPushButton::clicked, this, [this] {
        setup_.confirm();
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    blinkTimer_ = new QTimer(this);
    blinkTimer_->setInterval(BlinkMs);
    connect(blinkTimer_, &QTimer::timeout, this, &MoveCcdForm::blink);

    console.camera.OpenWindow = this;
    syncFromModel();
    takeFocus();
}

MoveCcdForm::~MoveCcdForm()
{
    if (console_.camera.OpenWindow == this)
        console_.camera.OpenWindow = nullptr;
}

void MoveCcdForm::buildPage(SetupPage page)
{
    const TextVariables &texts = console_.texts;
    QFrame *frame = frames_[size_t(page)];
    const QString prefix = QLatin1String(prefixOf(page));
    const QStringList models = ModelListItems(console_);
    const QStringList ports = PortListItems();
    const QStringList channels = ChannelListItems();
    for (int n = 1; n <= CameraSetup::rowCount(page); ++n) {
        const int y = RowTop + (n - 1) * RowStep;
        RowControls &c = rows_[size_t(page)][size_t(n)];
        const QString suffix = QString::number(n);
        c.button = new QPushButton(QStringLiteral("%1.").arg(n), frame);
        c.button->setObjectName(prefix + QStringLiteral("Button") + suffix);
        c.button->setGeometry(ButtonX, y, ButtonW, RowHeight);
        c.button->setAutoDefault(false);
        c.label = new QLineEdit(setup_.row(page, n).label, frame);
        c.label->setObjectName(prefix + QStringLiteral("LabelText") + suffix);
        c.label->setGeometry(LabelX, y, LabelW, RowHeight);
        c.label->setMaxLength(LabelLength);
        c.label->setToolTip(tip(texts.value("MStr_Label")));
        c.type = makeList(frame, prefix + QStringLiteral("TypeCombo") + suffix, models,
                          tip(texts.value("MStr_Model")), TypeX, y, TypeW, true);
        c.port = makeList(frame, prefix + QStringLiteral("PortCombo") + suffix, ports,
                          tip(texts.value("MStr_VoqComPort")), PortX, y, PortW, true);
        c.id = makeList(frame, prefix + QStringLiteral("IdCombo") + suffix, {}, tip(texts.value("MStr_ID")),
                        IdX, y, IdW, false);
        c.channel = makeList(frame, prefix + QStringLiteral("ChannelCombo") + suffix, channels,
                             tip(texts.value("MStr_SystemItem(12)")), ChannelX, y, ChannelW, false);
        if (page == SetupPage::Seats) {
            c.locate = makeList(frame, prefix + QStringLiteral("LocateCombo") + suffix, {},
                                tip(texts.value("MStr_TeachingList")), LocateX, y, LocateW, true);
        }

        connect(c.button, &QPushButton::clicked, this, [this, page, n] {
            takeFocus();
            if (!setup_.clickRow(page, n))
                rows_[size_t(page)][size_t(n)].label->setFocus();
            syncFromModel();
        });
        connect(c.label, &QLineEdit::textEdited, this,
                [this, page, n](const QString &text) { setup_.setLabel(page, n, text); });
        connect(c.label, &QLineEdit::editingFinished, this, [this, page, n] {
            QLineEdit *edit = rows_[size_t(page)][size_t(n)].label;
            setup_.setLabel(page, n, edit->text());
            if (edit->text() != setup_.row(page, n).label)
                edit->setText(setup_.row(page, n).label);
        });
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
                c.locate->setEnabled(!r.seats.isEmpty());
            }
            if (!r.taught)
                c.button->setStyleSheet(QString());
        }
    }
    setButton_->setEnabled(setup_.setButtonEnabled());
    if (setup_.taughtRow() > 0 && !blinkTimer_->isActive())
        blinkTimer_->start();
    else if (setup_.taughtRow() == 0)
        blinkTimer_->stop();
    controls_->sync();
}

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

void MoveCcdForm::takeFocus()
{
    tempText_->setFocus();
}

void MoveCcdForm::syncMoveButtons()
{
    controls_->sync();
}

void MoveCcdForm::done(int result)
{
    if (!setup_.mayClose()) {
        takeFocus();
        return;
    }
    QDialog::done(result);
}

void ShowMoveCcdForm(Console &console)
{
    MoveCcdForm form(console);
    form.exec();
}
