// The tape deck window as the teacher sees it in the running console, in
// English, Chinese and Italian: the record tab while every deck records,
// the play tab while one student's deck plays. Every text fits its
// control.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/tape_rec_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/recorders_tests --gtest_filter='TapeRecGallery.*'
#include "recorder_window_lab.h"

#include "core/advance_options.h"
#include "panel/item_marks.h"
#include "recorders/tape_rec_form.h"
#include "recorders/tape_rec_rules.h"
#include "support/window_shots.h"

#include <QDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct GalleryLanguage {
    int code;
    const char *suffix;
};
constexpr GalleryLanguage Languages[] = {{2, "en"}, {1, "zh"}, {3, "it"}};

void keep(QWidget &window, const QString &name)
{
    const QImage shot = ShootWindow(window);
    EXPECT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_EQ(TextsCutOff(window), QStringList()) << name.toStdString();
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name))) << name.toStdString();
    }
}

} // namespace

TEST(TapeRecGallery, BothTabsInEveryLanguage)
{
    for (const GalleryLanguage &language : Languages) {
        SCOPED_TRACE(language.suffix);
        RecorderWindowLab lab;
        ASSERT_TRUE(lab.start([&](AdvanceOptions &o) { o.OptTextLang = quint8(language.code); }));
        ASSERT_TRUE(lab.clickFunction(TuitionFunction));
        ASSERT_TRUE(lab.clickSource(1));
        ASSERT_TRUE(lab.clickItem(TuitionFunction, 8));
        ASSERT_TRUE(lab.tapeForm());
        TapeRecForm &form = *lab.tapeForm();

        ASSERT_TRUE(RecorderWindowLab::click(form.Button(TapeRecordTab, TapeActionButton)));
        keep(form, QStringLiteral("tape_rec_record_%1.png").arg(QLatin1String(language.suffix)));

        ASSERT_TRUE(lab.clickTab(TapePlayTab));
        lab.chooseStudent(QStringLiteral("  3"));
        ASSERT_TRUE(RecorderWindowLab::click(form.Button(TapePlayTab, TapeActionButton)));
        keep(form, QStringLiteral("tape_rec_play_%1.png").arg(QLatin1String(language.suffix)));
        lab.batch();
    }
}
