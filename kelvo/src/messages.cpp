/*
 * Shows the control's warnings and about box as modal message boxes when the application object is
 * a QApplication. Otherwise it prints one "title: text" line to standard error.
 */
#include "messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <cstdio>

namespace kelvo {

namespace {

bool hostHasWidgets()
{
    // A QCoreApplication or QGuiApplication host, or no application at all, fails the cast.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

void showBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (!hostHasWidgets()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    // A box as narrow as "Init Err!" would cut its own caption.
    const int captionWidth = box.fontMetrics().horizontalAdvance(title) + 160;
    // The spacer fills a new last row across every column, so the box is at least the caption's
    // width plus 160 pixels.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                      0, 1, grid->columnCount());
    // exec blocks until OK is pressed while running a nested event loop, so socket and recorder
    // notifications can still run.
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
