#pragma once

#include "platform/stored_color.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// The controls of an options dialog as data: what each check box and list
// shows, whether the teacher can change it, and its colours and tooltip.
// The rules and the load and OK sequences work on this model; the window
// only mirrors it and forwards the teacher's clicks.

enum class ControlKind : quint8 { Check, List };

// The light red of a count that differs from the stored one.
inline constexpr qint32 ChangedMarkColor = 0x8080FF;

struct OptionControl {
    QString name;
    ControlKind kind = ControlKind::Check;
    // A check box: 0 unchecked, 1 checked, 2 greyed (counts as off). A
    // list: the selected item, -1 none.
    int value = 0;
    bool enabled = true;
    bool visible = true;
    qint32 backColor = SysWindowColor;
    QString captionKey;
    QString tooltip;
    // A list's items and the number each carries (the language codes).
    QStringList items;
    QList<int> itemData;
};

class OptionControls {
public:
    OptionControl &add(const QString &name, ControlKind kind);

    // Null for a name the dialog does not have.
    OptionControl *find(const QString &name);
    const OptionControl *find(const QString &name) const;
    // The control of a name the dialog has.
    OptionControl &at(const QString &name);
    const OptionControl &at(const QString &name) const;

    // A check box counts as on only when its value is 1.
    bool checked(const QString &name) const;
    // A list's selected item, -1 none.
    int selected(const QString &name) const;
    // The text of a list's selected item, empty when none is.
    QString text(const QString &name) const;
    // Empties a list; nothing is selected then.
    void setItems(const QString &name, const QStringList &items, const QList<int> &itemData = {});

    const std::vector<OptionControl> &all() const { return controls_; }

private:
    std::vector<OptionControl> controls_;
    QHash<QString, std::size_t> byName_;
};
