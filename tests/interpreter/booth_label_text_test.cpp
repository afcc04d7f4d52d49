#include "boxcmd/booths.h"

#include <gtest/gtest.h>

// The name part of an examinee list entry: after the first ".", the whole
// entry without one, and the part before a "." that ends the entry; always
// trimmed.
TEST(BoothLabelText, NamePartOfAnExamineeEntry)
{
    const std::pair<const char *, const char *> cases[] = {
        {"12.XYZ", "XYZ"},
        {" 3.  Ann Lee ", "Ann Lee"},
        {"1.2.3", "2.3"},
        {"  XYZ  ", "XYZ"},
        {"XYZ", "XYZ"},
        {"XYZ.", "XYZ"},
        {" XYZ .  ", "XYZ"},
        {".", ""},
        {"", ""},
        {"   ", ""},
        {".Bob", "Bob"},
        {"12. ", "12"},
    };
    for (const auto &[entry, name] : cases)
        EXPECT_EQ(GetBoothLabelText(QString::fromLatin1(entry)), QString::fromLatin1(name)) << '"' << entry << '"';
}
