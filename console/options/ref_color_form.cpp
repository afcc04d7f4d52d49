/*
 * Builds the reference-colour window over a RefColorEditor. Every button click calls one editor
 * method and then mirror, which repaints all swatches, border samples, demo buttons and palette
 * rows from the editor and parks the focus on tempText_. OK closes only when the editor's confirm
 * succeeds. Every close goes through done, which calls the editor's unload once, and the
 * destructor covers a form closed without done. ShowRefColorForm runs the window modally on the
 * stack.
 */
#include "options/ref_color_form.h"

#include "core/console.h"
#include "core/language_font.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/stored_color.h"
#include "platform/twips.h"
#include "texts/window_texts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Swatch = RefColorEditor::Swatch;

// The window size in twips, handed to SetUpOptionWindow.
constexpr int FormWidth = 8520, FormHeight = 6300;

// Without autoFillBackground, a QLabel or QFrame leaves its Window role unpainted, so the swatch
// would not show the colour.
void fill(QWidget *widget, qint32 stored, QPalette::ColorRole role = QPalette::Window)
{
    QPalette palette = widget->palette();
    palette.setColor(role, storedToQColor(stored));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Pads a group-box title with one space on each side.
QString framed(const QString &text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

RefColorForm::RefColorForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), console_(console),
      model_(console)
{
    // SetUpOptionWindow returns the widget that parkFocus sends the focus to; the title is item 8
    // of MStr_SystemItem, trimmed.
    tempText_ = SetUpOptionWindow(this, console, QStringLiteral("RefColorForm"),
                                  console.texts.item("MStr_SystemItem", 8).trimmed(), FormWidth, FormHeight);
    const int size = languageFontSize(console.texts);

    auto *seatFrame = new QGroupBox(framed(console.texts.value("MStr_RC_Seat")), this);
    seatFrame->setObjectName(QStringLiteral("SeatFrame"));
    seatFrame->setGeometry(rectFromTwips(120, 60, 3960, 1320));
    buildSwatch(seatFrame, Swatch::SiteCursor, "OperLabel", "MStr_SeatOperColor", "SiteCursorPicture",
                "SiteCursorButton", 360);
    buildSwatch(seatFrame, Swatch::SiteNormal, "NormalLabel", "MStr_SeatNormalColor", "SiteNormalPicture",
                "SiteNormalButton", 840);

    // No title here: the caption is a label inside the frame instead.
    auto *borderFrame = new QGroupBox(this);
    borderFrame->setObjectName(QStringLiteral("BorderFrame"));
    borderFrame->setGeometry(rectFromTwips(120, 1440, 3960, 2100));
    auto *borderLabel = new QLabel(console.texts.value("MStr_RC_Frame"), borderFrame);
    borderLabel->setObjectName(QStringLiteral("BorderLabel"));
    borderLabel->setGeometry(rectFromTwips(120, 120, 1800, 252));
    buildSwatch(borderFrame, Swatch::Light, "LightLabel", "MStr_BorderLightColor", "LightPicture", "LightButton",
                480);
    buildSwatch(borderFrame, Swatch::Dark, "DarkLabel", "MStr_BorderDarkColor", "DarkPicture", "DarkButton", 960);
    buildSamples(borderFrame);

    auto *buttonFrame = new QGroupBox(framed(console.texts.value("MStr_RC_Button")), this);
    buttonFrame->setObjectName(QStringLiteral("ButtonFrame"));
    buttonFrame->setGeometry(rectFromTwips(120, 3600, 3960, 1980));
    buildSwatch(buttonFrame, Swatch::ButtonRun, "RunLabel", "MStr_SeatOperColor", "ButtonRunPicture",
                "ButtonRunButton", 360);
    // Four 780-twip squares set 900 apart, with lefts 240, 1140, 2040 and 2940; a click lights
    // that button and repaints.
    for (int i = 1; i <= 4; ++i) {
        auto *demo = MakeOptionButton(buttonFrame, QStringLiteral("DemoButton%1").arg(i), QString(),
                                rectFromTwips(240 + (i - 1) * 900, 960, 780, 780), 0);
        demoButtons_[std::size_t(i)] = demo;
        connect(demo, &QPushButton::clicked, this, [this, i] {
            model_.demo(i);
            mirror();
        });
    }

    auto *teamFrame = new QGroupBox(framed(console.texts.value("MStr_RC_TeamGroup")), this);
    teamFrame->setObjectName(QStringLiteral("TeamFrame"));
    teamFrame->setGeometry(rectFromTwips(4200, 60, 4200, 5520));
    buildPalette(teamFrame);

    // Captions made by buildSwatch set their own size; the border frame has no title, so only its
    // label needs it.
    for (QGroupBox *frame : {seatFrame, buttonFrame, teamFrame})
        SetControlFontSize(frame, size);
    SetControlFontSize(borderLabel, size);

    preSetButton_ = MakeOptionButton(this, QStringLiteral("PreSetButton"), console.texts.value("MStr_PreSet"),
                                     rectFromTwips(120, 5760, 1095, 375), size);
    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), console.texts.value("MStr_Ok"),
                                  rectFromTwips(6000, 5760, 1095, 375), size);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), console.texts.value("MStr_Cancel"),
                                     rectFromTwips(7260, 5760, 1095, 375), size);
    connect(preSetButton_, &QPushButton::clicked, this, [this] {
        model_.preset();
        mirror();
    });
    // A failed confirm has already shown its message and changed nothing; mirror repaints the
    // unchanged state and puts the focus back.
    connect(setButton_, &QPushButton::clicked, this, [this] {
        if (model_.confirm())
            accept();
        else
            mirror();
    });
    // Cancel goes through done like OK, so the seat map is refreshed either way.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // Runs before the window is visible, so parkFocus does nothing yet; showEvent parks the focus
    // once the window is shown.
    mirror();
    CenterOnMainForm(console, this);
}

RefColorForm::~RefColorForm()
{
    // Reached only when done never ran.
    if (!unloaded_)
        model_.unload();
}

void RefColorForm::buildSwatch(QWidget *frame, Swatch swatch, const char *label, const char *labelKey,
                               const char *pictureName, const char *buttonName, int top)
{
    auto *caption = new QLabel(console_.texts.value(labelKey), frame);
    caption->setObjectName(QString::fromLatin1(label));
    // The caption sits 36 twips below the picture's top; the picture (720 wide at 2460) and the
    // "..." button (540 wide at 3240) share the row top.
    caption->setGeometry(rectFromTwips(120, top + 36, 2280, 252));
    SetControlFontSize(caption, languageFontSize(console_.texts));
    auto *picture = new QLabel(frame);
    picture->setObjectName(QString::fromLatin1(pictureName));
    picture->setFrameShape(QFrame::Box);
    picture->setGeometry(rectFromTwips(2460, top, 720, 336));
    swatchPictures_[std::size_t(swatch)] = picture;
    auto *button = MakeOptionButton(frame, QString::fromLatin1(buttonName), QStringLiteral("..."),
                              rectFromTwips(3240, top, 540, 336), 0);
    swatchButtons_[std::size_t(swatch)] = button;
    connect(button, &QPushButton::clicked, this, [this, swatch] {
        model_.pickColor(swatch);
        mirror();
    });
}

// A small raised frame drawn with the light lines on its top and left and
// the dark lines on its bottom and right, as the console's frames are.
void RefColorForm::buildSamples(QWidget *frame)
{
    // Example: the outer light line on top is 2760 by 24 at (600, 1440), and the inner one starts
    // 48 twips in at (648, 1488) and is 2664 wide; the outer dark line on the bottom lies at top
    // 1896, the inner one at 1848.
    const int left = 600, top = 1440, width = 2760, height = 480;
    const QRect light[] = {rectFromTwips(left, top, width, 24), rectFromTwips(left, top, 24, height),
                           rectFromTwips(left + 48, top + 48, width - 96, 24),
                           rectFromTwips(left + 48, top + 48, 24, height - 96)};
    const QRect dark[] = {rectFromTwips(left, top + height - 24, width, 24),
                          rectFromTwips(left + width - 24, top, 24, height),
                          rectFromTwips(left + 48, top + height - 72, width - 96, 24),
                          rectFromTwips(left + width - 72, top + 48, 24, height - 96)};
    for (int i = 1; i <= 4; ++i) {
        auto *white = new QFrame(frame);
        white->setObjectName(QStringLiteral("WhiteLine%1").arg(i));
        white->setGeometry(light[i - 1]);
        whiteLines_[std::size_t(i)] = white;
        auto *black = new QFrame(frame);
        black->setObjectName(QStringLiteral("BlackLine%1").arg(i));
        black->setGeometry(dark[i - 1]);
        blackLines_[std::size_t(i)] = black;
    }
}

void RefColorForm::buildPalette(QWidget *frame)
{
    for (int row = 1; row <= 20; ++row) {
        // Two columns of ten: row 11 starts column 1 at left 2160, top 360, and row 20 sits at top
        // 360 + 9 × 504 = 4896.
        const int column = (row - 1) / 10;
        const int left = 120 + column * 2040;
        const int top = 360 + ((row - 1) % 10) * 504;
        // Field width 2 pads single digits, so row 1 reads " 1.".
        auto *number = new QLabel(QStringLiteral("%1.").arg(row, 2), frame);
        number->setGeometry(rectFromTwips(left, top + 48, 360, 252));
        auto *picture = new QLabel(frame);
        picture->setObjectName(QStringLiteral("ColorPicture%1").arg(row));
        picture->setFrameShape(QFrame::Box);
        picture->setGeometry(rectFromTwips(left + 360, top, 600, 336));
        colorPictures_[std::size_t(row)] = picture;
        auto *button = MakeOptionButton(frame, QStringLiteral("ColorButton%1").arg(row), QStringLiteral("..."),
                                  rectFromTwips(left + 1020, top, 480, 336), 0);
        colorButtons_[std::size_t(row)] = button;
        connect(button, &QPushButton::clicked, this, [this, row] {
            model_.pickPaletteColor(row);
            mirror();
        });
        auto *check = new QCheckBox(frame);
        check->setObjectName(QStringLiteral("EnableCheck%1").arg(row));
        check->setGeometry(rectFromTwips(left + 1560, top + 48, 300, 252));
        enableChecks_[std::size_t(row)] = check;
        // QCheckBox has already flipped its own tick; the editor flips its value too, and mirror
        // then sets the box to the editor's value.
        connect(check, &QCheckBox::clicked, this, [this, row] {
            model_.clickEnable(row);
            mirror();
        });
    }
}

void RefColorForm::mirror()
{
    // Swatch values 0 to 4 cast straight to the enum's five members.
    for (int s = 0; s < 5; ++s)
        fill(swatchPictures_[std::size_t(s)], model_.color(Swatch(s)));
    for (int i = 1; i <= 4; ++i) {
        fill(whiteLines_[std::size_t(i)], model_.color(Swatch::Light));
        fill(blackLines_[std::size_t(i)], model_.color(Swatch::Dark));
        // Only the lit demo button shows the run colour, in the Button role; the others get the
        // button face.
        fill(demoButtons_[std::size_t(i)],
             i == model_.litDemoButton() ? model_.color(Swatch::ButtonRun) : SysButtonFaceColor, QPalette::Button);
    }
    for (int row = 1; row <= 20; ++row) {
        fill(colorPictures_[std::size_t(row)], model_.paletteColor(row));
        QCheckBox *check = enableChecks_[std::size_t(row)];
        check->setChecked(model_.enableValue(row) == 1);
        check->setEnabled(model_.enableEnabled(row));
    }
    // Parking after every repaint keeps the focus away from the button just clicked.
    parkFocus();
}

void RefColorForm::parkFocus()
{
    // Focus is not set while the window is hidden; showEvent repeats the call once it is shown.
    if (isVisible())
        tempText_->setFocus();
}

void RefColorForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    parkFocus();
}

void RefColorForm::done(int result)
{
    // accept and reject both end here; the flag limits unload to one call even if done runs again,
    // and tells the destructor that unload has already run.
    if (!unloaded_) {
        unloaded_ = true;
        model_.unload();
    }
    QDialog::done(result);
}

void ShowRefColorForm(Console &console)
{
    // Modal: exec returns after OK or Cancel, and the form is destroyed on return.
    RefColorForm form(console);
    form.exec();
}
