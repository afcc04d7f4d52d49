#pragma once

#include <QHash>
#include <QString>

#include <array>

// The key of element index of a text array: "MStr_NullItem(3)".
QString arrayElementKey(const QString &array, int index);

// One row of the help keyword table: the login prompt shows a help text
// when the teacher types "?" and one of the keywords of a row.
struct HelpKeyword {
    QString LongKeyword;
    QString ShortKeyword;
    bool ExactCase = false;
};

// The UI text variables, keyed by their language-file key ("MStr_Message",
// "MStr_NullItem(3)"). Every window and message takes its texts from here,
// so a language change is one refill of this table. The font variables
// (SysFontName, SysCharSet, RefFontSize) and the language names
// (LangName1 to LangName9) are held under their names as well, as text,
// because the language files carry them as text.
struct TextVariables {
    // The text of a key in the current language; an unknown key gives an
    // empty text.
    QString value(const char *key) const { return texts_.value(QLatin1String(key)); }
    QString value(const QString &key) const { return texts_.value(key); }
    void set(const QString &key, const QString &text) { texts_.insert(key, text); }
    bool contains(const QString &key) const { return texts_.contains(key); }

    // Element index (1-based) of a text array: item("MStr_ExamItem", 3).
    QString item(const char *array, int index) const;

    QString SysFontName() const { return value("SysFontName"); }
    QString SysCharSet() const { return value("SysCharSet"); }
    QString RefFontSize() const { return value("RefFontSize"); }
    // The name of language code 1 to 9, always in English.
    QString LangName(int code) const;

    // The keyboard help of the current language and the keyword rows that
    // lead to it; rebuilt whenever a language is applied.
    QString KeyHelpText;
    // The status bar's line that the language file in use gave no text;
    // empty while none shows.
    QString LanguageNotice;
    std::array<HelpKeyword, 10> HelpKeywordTable;

private:
    QHash<QString, QString> texts_;
};
