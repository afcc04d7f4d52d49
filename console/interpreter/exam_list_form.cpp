/*
 * Builds and runs the examinee list dialog: a segment chooser, one editable box per booth filled
 * with the seated students, and free texts for the audio source and the teacher. Choosing a
 * segment stores its index in the interpreter state and reloads the boxes through ShowSegInfo.
 * Update collects the boxes and passes them to SaveExamSegment, and Clear resets the booth
 * channels after the user confirms. After each button or pick, focus moves to the temp text.
 * ShowExamListForm runs the dialog modally and redraws the seat map once the dialog is gone.
 */
#include "interpreter/exam_list_form.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "interpreter/audio_routing.h"
#include "interpreter/audio_window_style.h"
#include "interpreter/interpreter_state.h"
#include "platform/stored_color.h"
#include "platform/twips.h"
#include "seatfaces/face_pictures.h"
#include "seatfaces/seat_views.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

// The function number passed to RefreshSeatMap after the dialog closes.
constexpr int InterpreterFunction = 10;
constexpr int AudioPicture = 6; // the music CD among the source pictures
constexpr int TeacherPicture = 1;
// The pixel size of the booth and source pictures.
constexpr int PictureSize = 26;

// The rows of the booth frame: booths 1 to 6, then the audio source and
// the teacher.
constexpr int RowTop = 240;
constexpr int RowStep = 456;
// Row 1 starts at 240 twips and each later row sits 456 lower. Row 7 (audio) is at 240 + 6*456 =
// 2976, and rowTop(9) = 3888 serves as the booth frame's height.
constexpr int rowTop(int row)
{
    return RowTop + (row - 1) * RowStep;
}

QLabel *picture(QWidget *parent, const QString &name, FacePicture face, const QString &tip, int row)
{
    auto *image = new QLabel(parent);
    image->setObjectName(name);
    image->setPixmap(QPixmap::fromImage(facePictureImage(face, PictureSize)));
    image->setToolTip(u' ' + tip + u' ');
    // The picture sits left of its row's box, which starts at 780 twips.
    image->setGeometry(rectFromTwips(240, rowTop(row), 360, 360));
    return image;
}

void paintBase(QWidget *box, qint32 color)
{
    QPalette palette = box->palette();
    // Only the Base role changes, which is the colour behind a combo's text.
    palette.setColor(QPalette::Base, storedToQColor(color));
    box->setPalette(palette);
}

} // namespace

ExamListForm::ExamListForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    const TextVariables &t = console.texts;
    setObjectName(QStringLiteral("ExamListForm"));
    PrepareAudioWindow(console, this, t.item("MStr_TranSysItem", 4).trimmed());
    setFixedSize(twipsToPixels(4920), twipsToPixels(5868));

    classLabel_ = new QLabel(ExamClassCaption(console), this);
    classLabel_->setObjectName(QStringLiteral("ClassLabel"));
    classLabel_->setGeometry(rectFromTwips(240, 120, 4440, 300));

    auto *segFrame = new QGroupBox(this);
    segFrame->setObjectName(QStringLiteral("SegFrame"));
    segFrame->setGeometry(rectFromTwips(120, 480, 4680, 720));
    auto *noLabel = new QLabel(t.value("MStr_SegNo"), segFrame);
    noLabel->setObjectName(QStringLiteral("NoLabel"));
    noLabel->setGeometry(rectFromTwips(240, 250, 1860, 300));
    segCombo_ = new QComboBox(segFrame);
    segCombo_->setObjectName(QStringLiteral("SegCombo"));
    segCombo_->setGeometry(rectFromTwips(2220, 200, 1200, 372));
    // The items run from segment 1 upward, so index i shows segment i+1. shownSegment reads the
    // number back from the item text.
    for (int segment = 1; segment <= TranSegmentCount; ++segment)
        segCombo_->addItem(ExamSegmentItem(segment));

    auto *boothFrame = new QGroupBox(this);
    boothFrame->setObjectName(QStringLiteral("BoothFrame"));
    // The frame is as tall as the top a ninth row would have, which holds all eight rows.
    boothFrame->setGeometry(rectFromTwips(120, 1260, 4680, rowTop(9)));
    const QStringList choices = ExamineeChoices(console);
    const auto seated = BoothsWithSeats(console);
    for (int booth = FirstListedBooth; booth <= LastListedBooth; ++booth) {
        noImage_[size_t(booth)] = picture(boothFrame, QStringLiteral("NoImage%1").arg(booth),
                                          boothBadgePicture(booth + 1), t.value("MStr_SimpleIK"), booth);
        auto *combo = new QComboBox(boothFrame);
        combo->setObjectName(QStringLiteral("NoCombo%1").arg(booth));
        combo->setEditable(true);
        // NoInsert keeps typed names out of the item list. A typed name still reaches save through
        // currentText.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(choices);
        combo->setGeometry(rectFromTwips(780, rowTop(booth), 3720, 372));
        // Booths without a seat keep their grey box and take nothing.
        combo->setEnabled(seated[size_t(booth)]);
        paintBase(combo, seated[size_t(booth)] ? SysWindowColor : SysButtonFaceColor);
        // activated fires only when the user picks an item, not when ShowSegInfo sets the index.
        connect(combo, &QComboBox::activated, this, &ExamListForm::toTempText);
        noCombo_[size_t(booth)] = combo;
    }
    const auto freeText = [&](const QString &name, int row) {
        auto *text = new QLineEdit(boothFrame);
        text->setObjectName(name);
        text->setGeometry(rectFromTwips(780, rowTop(row), 3720, 372));
        return text;
    };
    picture(boothFrame, QStringLiteral("AImage"), musicPicture(AudioPicture), t.value("MStr_MSource"), 7);
    aCombo_ = freeText(QStringLiteral("ACombo"), 7);
    picture(boothFrame, QStringLiteral("TImage"), musicPicture(TeacherPicture), t.value("MStr_Teacher"), 8);
    tCombo_ = freeText(QStringLiteral("TCombo"), 8);

    // The buttons sit 120 twips below the frame's bottom: 1260 + 3888 + 120 = 5268.
    const int buttonTop = 1260 + rowTop(9) + 120;
    const auto button = [&](const QString &name, const char *key, int left) {
        auto *b = new QPushButton(t.value(key), this);
        b->setObjectName(name);
        // With autoDefault off, a button does not become the default just by taking focus.
        b->setAutoDefault(false);
        b->setGeometry(rectFromTwips(left, buttonTop, 1380, 420));
        return b;
    };
    clearButton_ = button(QStringLiteral("ClearButton"), "MStr_Clear", 240);
    updateButton_ = button(QStringLiteral("UpdateButton"), "MStr_Update", 1770);
    setButton_ = button(QStringLiteral("SetButton"), "MStr_Close", 3300);
    connect(clearButton_, &QPushButton::clicked, this, &ExamListForm::clear);
    connect(updateButton_, &QPushButton::clicked, this, &ExamListForm::save);
    // Close only accepts the dialog, so unsaved edits of the shown segment are lost.
    connect(setButton_, &QPushButton::clicked, this, &QDialog::accept);

    tempText_ = MakeTempText(this);

    // This is connected before the index is set, so a stored index other than 0 loads that segment
    // through segmentChosen. Index 0 emits no change, which is why ShowSegInfo is also called
    // directly below.
    connect(segCombo_, &QComboBox::currentIndexChanged, this, &ExamListForm::segmentChosen);
    const int position = console.interpreter.ExamineeSegment;
    // A stored index outside 0 to TranSegmentCount-1 falls back to the first segment.
    segCombo_->setCurrentIndex(position >= 0 && position < TranSegmentCount ? position : 0);
    ShowSegInfo(shownSegment());
    segCombo_->setFocus();
    CenterOnMainForm(console, this);
}

ExamListForm::~ExamListForm() = default;

int ExamListForm::shownSegment() const
{
    // The item text is the right-aligned number, so "  12" gives 12.
    return segCombo_->currentText().trimmed().toInt();
}

void ExamListForm::ShowSegInfo(int segment)
{
    const ExamSegmentTexts shown = ExamSegmentShown(console_, segment);
    for (int booth = FirstListedBooth; booth <= LastListedBooth; ++booth) {
        QComboBox *combo = noCombo_[size_t(booth)];
        const QString &entry = shown.booth[size_t(booth)];
        // findText gives -1 for an entry not in the list, which clears the selection. setEditText
        // then shows the entry as it was typed. Disabled booths get an empty entry.
        combo->setCurrentIndex(combo->findText(entry));
        combo->setEditText(entry);
    }
    aCombo_->setText(shown.audio);
    tCombo_->setText(shown.teacher);
}

void ExamListForm::segmentChosen(int position)
{
    // Keeping the index in the interpreter state makes the next opening start on this segment.
    console_.interpreter.ExamineeSegment = qint16(position);
    ShowSegInfo(shownSegment());
}

void ExamListForm::save()
{
    ExamSegmentTexts typed;
    for (int booth = FirstListedBooth; booth <= LastListedBooth; ++booth)
        typed.booth[size_t(booth)] = noCombo_[size_t(booth)]->currentText();
    typed.audio = aCombo_->text();
    typed.teacher = tCombo_->text();
    // On a refusal, SaveExamSegment has already shown its message, so nothing more is shown here.
    if (SaveExamSegment(console_, shownSegment(), typed)) {
        const TextVariables &t = console_.texts;
        ShowMessage(console_,
                    t.value("MStr_SegListUpdateOk_1") + segCombo_->currentText().trimmed()
                        + t.value("MStr_SegListUpdateOk_2"),
                    64, t.value("MStr_Message"));
    }
    toTempText();
}

void ExamListForm::clear()
{
    const TextVariables &t = console_.texts;
    if (ShowMessage(console_, t.value("MStr_AskClearAllTranRecList"), 64, t.value("MStr_Message"), true)
        == MsgOk) {
        ResetBoothChannels(console_);
        // The blocker keeps segmentChosen from running, so ExamineeSegment keeps its old value
        // while segment 1 is shown here.
        const QSignalBlocker quiet(segCombo_);
        segCombo_->setCurrentIndex(0);
        ShowSegInfo(shownSegment());
    }
    toTempText();
}

void ExamListForm::toTempText()
{
    tempText_->setFocus();
}

void ShowExamListForm(Console &console)
{
    {
        // The inner scope destroys the dialog before the seat map is refreshed.
        ExamListForm form(console, console.core.MainWindowWidget.data());
        form.exec();
    }
    // The seats show the names of the segment chosen last.
    RefreshSeatMap(console, InterpreterFunction, 0);
}
