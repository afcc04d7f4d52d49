/*
 * Controls live in a vector in the order they are added, and a hash maps each name to its index.
 * Because emplace_back may reallocate, a reference from add or find is only good until the next
 * add. The stored indices stay valid because nothing is ever removed.
 */
#include "options/option_controls.h"

OptionControl &OptionControls::add(const QString &name, ControlKind kind)
{
    // The duplicate check runs only in debug builds. In other builds the hash entry is repointed
    // to the newer control.
    Q_ASSERT_X(!byName_.contains(name), "OptionControls", "a control name is given twice");
    byName_.insert(name, controls_.size());
    OptionControl &control = controls_.emplace_back();
    control.name = name;
    control.kind = kind;
    // A new list starts with nothing selected (-1), and a new check box starts unchecked (0).
    control.value = kind == ControlKind::List ? -1 : 0;
    return control;
}

OptionControl *OptionControls::find(const QString &name)
{
    const auto it = byName_.constFind(name);
    return it == byName_.constEnd() ? nullptr : &controls_[*it];
}

const OptionControl *OptionControls::find(const QString &name) const
{
    const auto it = byName_.constFind(name);
    return it == byName_.constEnd() ? nullptr : &controls_[*it];
}

OptionControl &OptionControls::at(const QString &name)
{
    OptionControl *control = find(name);
    Q_ASSERT_X(control, "OptionControls", qPrintable(name));
    return *control;
}

const OptionControl &OptionControls::at(const QString &name) const
{
    const OptionControl *control = find(name);
    Q_ASSERT_X(control, "OptionControls", qPrintable(name));
    return *control;
}

bool OptionControls::checked(const QString &name) const
{
    const OptionControl *control = find(name);
    // A greyed value of 2 counts as off here.
    return control && control->value == 1;
}

int OptionControls::selected(const QString &name) const
{
    const OptionControl *control = find(name);
    return control ? control->value : -1;
}

QString OptionControls::text(const QString &name) const
{
    const OptionControl *control = find(name);
    // A selection outside the items, such as 3 with two items, gives an empty text.
    if (!control || control->value < 0 || control->value >= control->items.size())
        return QString();
    return control->items.at(control->value);
}

void OptionControls::setItems(const QString &name, const QStringList &items, const QList<int> &itemData)
{
    OptionControl &control = at(name);
    control.items = items;
    control.itemData = itemData;
    // Clearing the selection keeps an old index from picking a different item of the new list.
    control.value = -1;
}
