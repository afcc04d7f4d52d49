#pragma once

#include <QHash>
#include <QString>

// The UI text variables, keyed by their language-file key ("MStr_Message").
// Every window and message takes its texts from here, so a language change
// is one refill of this table.
class TextVariables {
public:
    // The text of a key in the current language; an unknown key gives an
    // empty text.
    QString value(const char *key) const { return texts_.value(QLatin1String(key)); }
    QString value(const QString &key) const { return texts_.value(key); }
    void set(const QString &key, const QString &text) { texts_.insert(key, text); }
    bool contains(const QString &key) const { return texts_.contains(key); }

private:
    QHash<QString, QString> texts_;
};
