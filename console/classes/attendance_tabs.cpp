/*
 * Builds a three-tab panel of read-only attendance counts: a summary tab, a present tab and an
 * absent tab. The constructor walks CountLines and places a label and a right-aligned box for each
 * entry on its tab and line. Lines with a legend also get a face picture. boxes_ follows the table
 * order, and showCounts depends on that order when it fills in the seven values.
 */
#include "classes/attendance_tabs.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "seatfaces/face_pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <optional>

namespace {

struct CountLine {
    // Tab 0 to 2 and row within the tab.
    int tab;
    int line;
    const char *labelName;
    const char *labelKey;
    const char *boxName;
    std::optional<FacePicture> legend;
};

// The order must match the texts in showCounts: all, attend, not attend, present, late, absent,
// left early.
constexpr CountLine CountLines[] = {
    {0, 0, "AllLabel", "MStr_ClassPeople", "AllText", std::nullopt},
    {0, 1, "AttendLabel", "MStr_AttendPeople", "AttendText", std::nullopt},
    {0, 2, "NoAttendLabel", "MStr_NoAttendPeople", "NoAttendText", std::nullopt},
    {1, 0, "Y_AttendLabel", "MStr_AttendPeople", "Y_AttendText", FacePicture::CallRed},
    {1, 1, "Y_LateLabel", "MStr_LatePeople", "Y_LateText", FacePicture::CallBlue},
    {2, 0, "N_NoAttendLabel", "MStr_NoAttendPeople", "N_NoAttendText", FacePicture::CallWhite},
    {2, 1, "N_EscapeLabel", "MStr_EscapePeople", "N_EscapeText", FacePicture::CallBlack},
};

constexpr const char *TabCaptions[] = {"MStr_Brief", "MStr_Attend", "MStr_NoAttend"};
// The four legend lines take these names in table order.
constexpr const char *LegendNames[] = {"RedImage", "BlueImage", "WhiteImage", "BlackImage"};

} // namespace

AttendanceTabs::AttendanceTabs(Console &console, QWidget *parent, int widthTwips, int heightTwips)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("SSTab"));
    QFont font = LanguageFont(console);
    setFont(font);
    std::array<QWidget *, 3> pages{};
    for (int tab = 0; tab < 3; ++tab) {
        pages[size_t(tab)] = new QWidget(this);
        addTab(pages[size_t(tab)], console.texts.value(TabCaptions[tab]).trimmed());
    }
    // Boxes start 1300 twips left of the right edge and are 900 wide.
    const int boxLeft = widthTwips - 1300;
    int legend = 0;
    for (size_t i = 0; i < std::size(CountLines); ++i) {
        const CountLine &line = CountLines[i];
        QWidget *page = pages[size_t(line.tab)];
        const int top = 360 + line.line * 600;
        int labelLeft = 240;
        // A legend takes a 420-twip picture at 200, and its label moves from 240 to 720.
        if (line.legend) {
            auto *picture = new QLabel(page);
            picture->setObjectName(QLatin1String(LegendNames[legend++]));
            picture->setGeometry(rectFromTwips(200, top - 60, 420, 420));
            picture->setPixmap(QPixmap::fromImage(facePictureImage(*line.legend, 28)));
            labelLeft = 720;
        }
        auto *label = new QLabel(console.texts.value(line.labelKey).trimmed(), page);
        label->setObjectName(QLatin1String(line.labelName));
        // The label runs up to 60 twips short of the box, e.g. a width of 4000 gives boxLeft 2700
        // and a plain label 2400 wide.
        label->setGeometry(rectFromTwips(labelLeft, top, boxLeft - labelLeft - 60, 300));
        auto *box = new QLineEdit(page);
        box->setObjectName(QLatin1String(line.boxName));
        box->setGeometry(rectFromTwips(boxLeft, top - 30, 900, 340));
        box->setAlignment(Qt::AlignRight);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        boxes_[i] = box;
    }
    // The tab widget's own size is given in twips and converted to pixels.
    setGeometry(0, 0, twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void AttendanceTabs::showCounts(const AttendanceCounts &counts)
{
    // counts.all is used as given text; the other six are numbers.
    const std::array<QString, 7> texts{counts.all,
                                       QString::number(counts.attend),
                                       QString::number(counts.noAttend),
                                       QString::number(counts.present),
                                       QString::number(counts.late),
                                       QString::number(counts.absent),
                                       QString::number(counts.leftEarly)};
    for (size_t i = 0; i < texts.size(); ++i)
        boxes_[i]->setText(texts[i]);
}
