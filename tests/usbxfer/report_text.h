#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// A transfer log or its index with the date and time left out: the
// file-name stamps read "<stamp>", dates "<date>", times "<time>".
inline QByteArray WithoutClock(const QByteArray &text)
{
    QString s = QString::fromLatin1(text);
    s.replace(QRegularExpression(QStringLiteral(R"(\d{4}-\d{1,2}-\d{1,2} \d{6})")), QStringLiteral("<stamp>"));
    s.replace(QRegularExpression(QStringLiteral(R"(\d{4}/\d{1,2}/\d{1,2})")), QStringLiteral("<date>"));
    s.replace(QRegularExpression(QStringLiteral(R"(\d{2}:\d{2}:\d{2})")), QStringLiteral("<time>"));
    return s.toLatin1();
}

// A transfer log of one run of one repeat with the stored delays, the
// student and segment lines given and the failure lines (without their
// leading empty line), dates and times left out.
inline QByteArray OneRepeatLog(const QByteArray &students, const QByteArray &segments,
                               const QByteArray &failures = {})
{
    return QByteArray("\r\n"
                      "[ 1 ]  \r\n"
                      "<date>   V1.82\r\n"
                      "\r\n"
                      "USB Online Delay = 4000\r\n"
                      "USB Timeout Before Connect = 1000\r\n"
                      "A file copy finished = 300\r\n"
                      "A file conversion finished = 500\r\n"
                      "A student export finished = 1500\r\n"
                      "A student import finished = 6000\r\n"
                      "USB Offline Delay = 4000\r\n"
                      "\r\n")
           + students + "\r\n" + segments + "\r\n"
           + "\r\n[ 1/1 ]     <time>\r\n\r\n\r\n" + failures + "\r\n" + QByteArray(58, '-') + "\r\n";
}
