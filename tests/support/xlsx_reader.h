#pragma once

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads back a workbook written by the exports: the zip's parts, the sheet
// names, and per worksheet its cells with their values, types and looks,
// so tests check what a spreadsheet program would show.
class XlsxReader {
public:
    explicit XlsxReader(const QString &path);

    bool ok() const { return ok_; }
    // A part of the package ("xl/workbook.xml"); empty when missing.
    QByteArray part(const QString &name) const { return parts_.value(name); }
    QStringList partNames() const { return parts_.keys(); }

    // Sheet names in the book's order.
    QStringList sheetNames() const;
    // The part of a sheet by its name ("xl/worksheets/sheet1.xml").
    QString sheetPart(const QString &sheet) const;

    struct Cell {
        bool exists = false;
        bool isNumber = false; // else text (or blank)
        QString text;          // a text cell's text
        double number = 0;
        QColor fill;           // solid interior colour, invalid for none
        QString align;         // "center", "left" or "" (general)
        QString font;          // font name
        QString numberFormat;  // "" for General
    };
    // Column letters of a 1-based column number, 1 to 702: 1 "A", 26 "Z",
    // 27 "AA", 702 "ZZ"; empty outside that range.
    static QString columnName(int column);
    // A cell of a worksheet by reference ("C14").
    Cell cell(const QString &sheet, const QString &reference) const;
    // Every cell reference of a worksheet that holds a value.
    QStringList valueCells(const QString &sheet) const;
    // The cells with a value from a row on, in the sheet's order, each as
    // "C19 text:Student 13" or "D19 number:85": what and of which type.
    QStringList cellsFromRow(const QString &sheet, int firstRow) const;
    // Column widths as written (1-based column), 0 when not set.
    double columnWidth(const QString &sheet, int column) const;

    // The chart part of a chart sheet (its XML), empty without a chart.
    QByteArray chartOf(const QString &sheet) const;

private:
    struct Style {
        QColor fill;
        QString align, font, numberFormat;
    };
    void readStyles();
    QString relationTarget(const QString &relsPart, const QString &id) const;

    bool ok_ = false;
    QMap<QString, QByteArray> parts_;
    QStringList sharedStrings_;
    QList<Style> styles_;
};
