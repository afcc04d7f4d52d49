/*
 * Builds a fixed-size tool dialog listing three display requirements, each row showing a name, the
 * required value and a warning mark that appears only when the runtime state flags that row as
 * failing. All positions are given in twips and converted to pixels by the twips helpers. Both
 * buttons only end the dialog with accept or reject, and nothing here acts on the result.
 */
#include "core/disp_info_form.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

DispInfoForm::DispInfoForm(Console &console)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    const TextVariables &t = console.texts;
    setWindowTitle(t.value("MStr_VgaInfo"));
    setFont(LanguageFont(console));
    setFixedSize(twipsToPixels(5292), twipsToPixels(3036));

    auto *frame = new QGroupBox(t.value("MStr_NeedSpec"), this);
    frame->setObjectName(QStringLiteral("C_NeedFrame"));
    frame->setGeometry(rectFromTwips(216, 180, 4860, 2040));

    struct Row {
        int markTop, labelTop;
        QString name, value;
        bool fails;
    };
    const RuntimeState &run = console.runtime;
    // Each row's fails flag comes from RuntimeState (DisplayDpiLow, DisplaySizeLow,
    // DisplayColorLow). The same flag sets both the mark's visibility and the blue value text, so
    // the two always agree.
    const Row rows[3] = {
        {372, 450, t.value("MStr_FontType"), t.value("MStr_LargeFonts"), run.DisplayDpiLow},
        {912, 990, t.value("MStr_Pixel"), QStringLiteral("1024 x 768 "), run.DisplaySizeLow},
        {1440, 1530, t.value("MStr_Color"), t.value("MStr_HighColor"), run.DisplayColorLow},
    };
    const QPixmap mark = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
    // marks_ keeps the three mark labels in row order (0 font, 1 pixel, 2 colour) for markImage.
    // The name and value labels are parented to the frame and are not kept.
    for (int i = 0; i < 3; ++i) {
        marks_[i] = new QLabel(frame);
        marks_[i]->setPixmap(mark);
        marks_[i]->setGeometry(rectFromTwips(96, rows[i].markTop, 384, 384));
        marks_[i]->setVisible(rows[i].fails);
        auto *name = new QLabel(rows[i].name, frame);
        name->setGeometry(rectFromTwips(645, rows[i].labelTop, 720, 225));
        auto *value = new QLabel(rows[i].value, frame);
        value->setGeometry(rectFromTwips(1410, rows[i].labelTop, 2880, 225));
        if (rows[i].fails)
            value->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    }

    auto *ok = new QPushButton(t.value("MStr_Ok"), this);
    ok->setObjectName(QStringLiteral("SetButton"));
    ok->setGeometry(rectFromTwips(2676, 2448, 1095, 375));
    auto *cancel = new QPushButton(t.value("MStr_Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(rectFromTwips(3972, 2448, 1095, 375));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    CenterOnMainForm(console, this);
    SetFormZOrder(this);
}
