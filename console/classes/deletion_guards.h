#pragma once

#include <QString>
#include <QStringView>

// What guards teachers and classes against deletion.

// The sample teachers that come with the console, one for each built-in
// language of the sample data, each with its sample class: the teacher
// cannot be deleted, nor the class while it is that teacher's (the same
// class name of another teacher can).
struct SampleTeacher {
    const char16_t *teacher;
    const char16_t *className;
};
inline constexpr SampleTeacher SampleTeachers[] = {
    {u"範例老師", u"五年二班"},
    {u"Sample Teacher", u"2-4"},
};

// Exact comparisons, as the names are stored.
inline bool IsSampleTeacher(const QString &teacher)
{
    for (const SampleTeacher &sample : SampleTeachers) {
        if (teacher == QStringView(sample.teacher))
            return true;
    }
    return false;
}

inline bool IsSampleClass(const QString &teacher, const QString &className)
{
    for (const SampleTeacher &sample : SampleTeachers) {
        if (teacher == QStringView(sample.teacher) && className == QStringView(sample.className))
            return true;
    }
    return false;
}

// Accepted in place of any teacher's password when a teacher or a class is
// deleted (never when a teacher is modified).
inline constexpr QStringView MasterDeletePassword = u"MuseKin";
