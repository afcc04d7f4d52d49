#include "messages.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace kelvo {

namespace {

bool hostHasWidgets()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

void showBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (!hostHasWidgets()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void BoxMessages::show(const QString &text)
{
    showBox(QMessageBox::Warning, QStringLiteral("Kelvo"), text);
}

void BoxMessages::about()
{
    showBox(QMessageBox::NoIcon, QStringLiteral("About Kelvo Control"), QStringLiteral("Kelvo Control, Version 2.0"));
}

} // namespace kelvo
