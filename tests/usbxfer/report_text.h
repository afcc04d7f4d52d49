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
