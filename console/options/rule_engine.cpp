/*
 * Runs the rules of an options dialog. A click, a pick or a code change updates a control's value
 * and sets off that control's rule, whose effects each apply only while all their conditions hold.
 * Effects change other controls through setValue and setEnabled, so one change can cascade into
 * further rules; depth_ counts that nesting and stops it at MaxRuleDepth. Conditions read either
 * the dialog's controls or the console's stored options, found by name in OptionFields and then in
 * the run-only MemoryOptions.
 */
#include "options/rule_engine.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/text_variables.h"

#include <QLoggingCategory>

#include <cstring>

Q_LOGGING_CATEGORY(lcOptionRules, "voq.options.rules")

namespace {

// The options kept only for the run, beside the stored fields.
struct MemoryOption {
    const char *name;
    bool AdvanceOptions::*member;
};
constexpr MemoryOption MemoryOptions[] = {
    {"OptBoxCall", &AdvanceOptions::OptBoxCall},
    {"OptSelfDefBlock", &AdvanceOptions::OptSelfDefBlock},
    {"OptAutoNext", &AdvanceOptions::OptAutoNext},
};

} // namespace

// std::visit picks the member's type at compile time. A QString counts 1 only when it reads True,
// ignoring case and outer blanks (" true " gives 1, "Yes" gives 0); a bool gives 1 or 0; any other
// type goes through int().
int OptionNumberOf(const AdvanceOptions &options, const OptionMember &member)
{
    return std::visit(
        [&](auto pointer) -> int {
            using T = std::decay_t<decltype(options.*pointer)>;
            if constexpr (std::is_same_v<T, QString>)
                return (options.*pointer).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ? 1 : 0;
            else if constexpr (std::is_same_v<T, bool>)
                return (options.*pointer) ? 1 : 0;
            else
                return int(options.*pointer);
        },
        member);
}

// The stored fields are searched first, so a name found in both tables resolves to the stored
// field.
std::optional<OptionMember> FindOptionMember(const char *option)
{
    for (const OptionField &field : OptionFields) {
        if (std::strcmp(field.name, option) == 0)
            return field.member;
    }
    for (const MemoryOption &memory : MemoryOptions) {
        if (std::strcmp(memory.name, option) == 0)
            return OptionMember(memory.member);
    }
    return std::nullopt;
}

int StoredOptionNumber(const Console &console, const char *option)
{
    const std::optional<OptionMember> member = FindOptionMember(option);
    // An unknown name logs a warning and reads as 0, so an OptionIs test against 0 holds for it.
    if (!member) {
        qCWarning(lcOptionRules, "no option %s", option);
        return 0;
    }
    return OptionNumberOf(console.options, *member);
}

OptionDialogModel::OptionDialogModel(Console &console, std::span<const ControlRule> rules)
    : console_(console), rules_(rules)
{
}

void OptionDialogModel::click(const QString &name)
{
    OptionControl *control = controls.find(name);
    // Only enabled check boxes toggle: value 1 becomes 0, and anything else, 0 included, becomes
    // 1.
    if (!control || !control->enabled || control->kind != ControlKind::Check)
        return;
    focus = name;
    setValue(name, control->value == 1 ? 0 : 1);
}

void OptionDialogModel::pick(const QString &name, int index)
{
    OptionControl *control = controls.find(name);
    if (!control || !control->enabled || control->kind != ControlKind::List)
        return;
    // -1 (no selection) is accepted; an index past the last item is ignored, and focus does not
    // move.
    if (index < -1 || index >= control->items.size())
        return;
    focus = name;
    // A pick runs the list's rule even when it picks the item shown.
    if (control->value == index)
        runRule(name);
    else
        setValue(name, index);
}

void OptionDialogModel::setValue(const QString &name, int value)
{
    OptionControl *control = controls.find(name);
    // An unknown name or an unchanged value stops here. This is what ends a pair of rules that set
    // each other to values they already hold.
    if (!control || control->value == value)
        return;
    control->value = value;
    runRule(name);
}

void OptionDialogModel::setEnabled(const QString &name, bool enabled)
{
    if (OptionControl *control = controls.find(name))
        control->enabled = enabled;
}

const ControlRule *OptionDialogModel::ruleOf(const QString &name) const
{
    for (const ControlRule &rule : rules_) {
        if (name == QLatin1String(rule.control))
            return &rule;
    }
    return nullptr;
}

void OptionDialogModel::runRule(const QString &name)
{
    if (loading)
        return;
    // A refused rule applies no effect and leaves focus where it is; only refusedRules records it.
    if (depth_ >= MaxRuleDepth) {
        ++refusedRules;
        qCWarning(lcOptionRules, "rule of %s refused: rules nest deeper than %d", qPrintable(name), MaxRuleDepth);
        return;
    }
    const ControlRule *rule = ruleOf(name);
    // Counting around the effects means every setValue, RunRule or Call that an effect makes runs
    // one level deeper.
    ++depth_;
    if (rule) {
        for (const Effect &effect : rule->effects) {
            if (holds(effect))
                applyEffect(effect);
        }
    }
    --depth_;
    // Focus is set after all effects, so the outermost rule overrides a nested rule's choice
    // unless the outer one keeps focus. A control with no rule also sends focus to the sink.
    if (!rule || !rule->keepFocus)
        focus = QString::fromLatin1(FocusSink);
}

// This counts no depth and ignores loading, so it works during the load; any control rule it sets
// off still returns early while loading is true.
void OptionDialogModel::apply(std::span<const Effect> effects)
{
    for (const Effect &effect : effects) {
        if (holds(effect))
            applyEffect(effect);
    }
}

bool OptionDialogModel::holds(const Effect &effect) const
{
    // All conditions must hold; with condCount 0 the effect always applies.
    for (int i = 0; i < effect.condCount; ++i) {
        if (!holds(effect.conds[std::size_t(i)]))
            return false;
    }
    return true;
}

int OptionDialogModel::listNumber(const QString &name) const
{
    QString digits = controls.text(name);
    // Spaces are dropped before parsing, so "1 2" reads 12, while "3 boxes" becomes "3boxes" and
    // reads 0.
    digits.remove(QLatin1Char(' '));
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? number : 0;
}

bool OptionDialogModel::holds(const Cond &cond) const
{
    const QString name = cond.name ? QString::fromLatin1(cond.name) : QString();
    bool result = true;
    switch (cond.test) {
    case Test::Always:
        break;
    case Test::Checked:
        result = controls.checked(name);
        break;
    case Test::BothChecked:
        result = controls.checked(name) && controls.checked(QString::fromLatin1(cond.other));
        break;
    case Test::ListIs:
        // Adding 1 turns the index into an item number: index 0 matches arg 1, and -1 (none)
        // matches arg 0.
        result = controls.selected(name) + 1 == cond.arg;
        break;
    case Test::ListIn: {
        const int item = controls.selected(name) + 1;
        // For example, listIn({4, 6}) gives the mask 80; index 3 is item 4, bit 4 is set, so the
        // test holds. Items outside 0 to 30 never hold, which keeps the shift in range.
        result = item >= 0 && item < 31 && (cond.arg >> item & 1) != 0;
        break;
    }
    case Test::ListNumberAbove:
        result = listNumber(name) > cond.arg;
        break;
    case Test::OptionIs:
        // These tests read the console's stored options, not the dialog's controls.
        result = StoredOptionNumber(console_, cond.name) == cond.arg;
        break;
    case Test::OptionAtLeast:
        result = StoredOptionNumber(console_, cond.name) >= cond.arg;
        break;
    case Test::DialogFlag:
        result = foreignLangPicked;
        break;
    case Test::Custom:
        // A null predicate counts as false, and so as true when inverted.
        result = cond.pred && cond.pred(*this, cond.arg);
        break;
    }
    // Inversion applies after the test, so an inverted Always never holds.
    return cond.invert ? !result : result;
}

void OptionDialogModel::applyEffect(const Effect &effect)
{
    const QString target = effect.target ? QString::fromLatin1(effect.target) : QString();
    switch (effect.op) {
    case Op::Enable:
        setEnabled(target, true);
        break;
    case Op::Disable:
        setEnabled(target, false);
        break;
    case Op::Check:
        setValue(target, 1);
        break;
    case Op::Clear:
        setValue(target, 0);
        break;
    case Op::Select:
        setValue(target, effect.arg);
        break;
    // Either clear can start the target's rule, but only with DisableClear does that rule already
    // see the target disabled.
    case Op::DisableClear:
        setEnabled(target, false);
        setValue(target, 0);
        break;
    case Op::ClearDisable:
        setValue(target, 0);
        setEnabled(target, false);
        break;
    case Op::EnableCheck:
        setEnabled(target, true);
        setValue(target, 1);
        break;
    case Op::RunRule:
        runRule(target);
        break;
    case Op::Call:
        if (effect.call)
            effect.call(*this);
        break;
    case Op::Message:
        // Both the message and its caption are looked up in the console's texts.
        ShowMessage(console_, console_.texts.value(effect.target), 64, console_.texts.value("MStr_Message"));
        break;
    }
}
