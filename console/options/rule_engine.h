#pragma once

#include "core/advance_options.h"
#include "options/option_controls.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

class Console;
class OptionDialogModel;

// The rules of an options dialog as data. A rule belongs to one control:
// it runs when the teacher clicks that check box or picks in that list,
// and equally whenever code changes the control's value or selection to a
// different one (also while it is disabled), at once and to its end before
// the code that changed it goes on; setting the value a control already
// has, or enabling and disabling it, runs nothing. While the dialog loads
// no rule runs. A rule is a list of effects in order; each effect holds
// under the conditions it names, read when its turn comes, so an earlier
// effect (and the rules it set off) can change what a later one sees.

enum class Test : quint8 {
    Always,
    Checked,        // the check box `name` is on (value 1)
    BothChecked,    // `name` and `other` are both on
    ListIs,         // the list `name` shows item number `arg` (index + 1; 0 none)
    ListIn,         // bit (index + 1) of `arg` is set for the item the list shows; bit 0: none
    ListNumberAbove, // the number in the text of the list `name` is above `arg`
    OptionIs,       // the stored option `name` equals `arg` (a flag counts 1 or 0, a "True" text 1)
    OptionAtLeast,  // the stored option `name` is `arg` or more
    DialogFlag,     // ForeignLangPicked: a language other than Chinese was picked
    Custom,         // pred(model, arg)
};

struct Cond {
    Test test = Test::Always;
    const char *name = nullptr;
    int arg = 0;
    bool invert = false;
    const char *other = nullptr;
    bool (*pred)(const OptionDialogModel &, int) = nullptr;

    constexpr Cond operator!() const
    {
        Cond c = *this;
        c.invert = !invert;
        return c;
    }
};

constexpr Cond checked(const char *name) { return {Test::Checked, name}; }
constexpr Cond unchecked(const char *name) { return !checked(name); }
constexpr Cond bothChecked(const char *name, const char *other)
{
    return {Test::BothChecked, name, 0, false, other};
}
constexpr Cond listIs(const char *name, int item) { return {Test::ListIs, name, item}; }
// Items by number (index + 1); 0 stands for no selection.
constexpr Cond listIn(const char *name, std::initializer_list<int> items)
{
    int mask = 0;
    for (int item : items)
        mask |= 1 << item;
    return {Test::ListIn, name, mask};
}
constexpr Cond listNumberAbove(const char *name, int n) { return {Test::ListNumberAbove, name, n}; }
constexpr Cond optionIs(const char *option, int value) { return {Test::OptionIs, option, value}; }
constexpr Cond optionAtLeast(const char *option, int value) { return {Test::OptionAtLeast, option, value}; }
constexpr Cond foreignLanguagePicked() { return {Test::DialogFlag}; }
constexpr Cond custom(bool (*pred)(const OptionDialogModel &, int), int arg = 0)
{
    return {Test::Custom, nullptr, arg, false, nullptr, pred};
}

enum class Op : quint8 {
    Enable,
    Disable,
    Check,    // value 1; runs the control's rule when that changes it
    Clear,    // value 0; likewise
    Select,   // the list's item `arg` (an index, -1 none); likewise
    DisableClear, // "disable and clear": disabled first, then cleared
    ClearDisable, // "clear and disable": cleared first, then disabled
    EnableCheck,  // "enable and check": enabled first, then checked
    RunRule,  // runs the rule of `target` as a click would
    Call,     // call(model)
    Message,  // the text of key `target` in the console's message box, as a notice
};

struct Effect {
    Op op = Op::Enable;
    const char *target = nullptr;
    int arg = 0;
    void (*call)(OptionDialogModel &) = nullptr;
    std::array<Cond, 3> conds{};
    int condCount = 0;

    // The same effect, taken only while the condition holds as well.
    constexpr Effect when(Cond c) const
    {
        Effect e = *this;
        e.conds[std::size_t(e.condCount++)] = c;
        return e;
    }
};

constexpr Effect enable(const char *target) { return {Op::Enable, target}; }
constexpr Effect disable(const char *target) { return {Op::Disable, target}; }
constexpr Effect check(const char *target) { return {Op::Check, target}; }
constexpr Effect clear(const char *target) { return {Op::Clear, target}; }
constexpr Effect disableClear(const char *target) { return {Op::DisableClear, target}; }
constexpr Effect clearDisable(const char *target) { return {Op::ClearDisable, target}; }
constexpr Effect enableCheck(const char *target) { return {Op::EnableCheck, target}; }
constexpr Effect select(const char *target, int index) { return {Op::Select, target, index}; }
constexpr Effect runRule(const char *target) { return {Op::RunRule, target}; }
constexpr Effect call(void (*fn)(OptionDialogModel &)) { return {Op::Call, nullptr, 0, fn}; }
constexpr Effect message(const char *key) { return {Op::Message, key}; }

// The rule of one control. A rule ends by moving the keyboard focus to the
// dialog's focus sink (TempText) unless keepFocus says otherwise.
struct ControlRule {
    const char *control;
    std::span<const Effect> effects;
    bool keepFocus = false;
};

// The focus sink of every options dialog.
inline constexpr const char *FocusSink = "TempText";

// An options dialog's state and its rule engine. Each dialog gives its own
// rule table; the engine is shared.
class OptionDialogModel {
public:
    OptionDialogModel(Console &console, std::span<const ControlRule> rules);
    virtual ~OptionDialogModel() = default;
    OptionDialogModel(const OptionDialogModel &) = delete;
    OptionDialogModel &operator=(const OptionDialogModel &) = delete;

    Console &console() const { return console_; }
    OptionControls controls;

    // No rule runs while the dialog loads; the first activation clears it.
    bool loading = true;
    // A language other than Chinese was picked in this dialog.
    bool foreignLangPicked = false;
    // Where the keyboard focus stands after the last action: a control's
    // name, or FocusSink.
    QString focus = QString::fromLatin1(FocusSink);
    // Grows whenever the dialog's texts change (a language preview); the
    // window then labels itself again.
    int textsRevision = 0;
    // Rules refused because they nested deeper than a rule table can
    // sensibly ask (a table that loops).
    int refusedRules = 0;
    static constexpr int MaxRuleDepth = 24;

    // The teacher clicks a check box (it toggles) or picks an item; nothing
    // happens on a disabled control.
    void click(const QString &name);
    void pick(const QString &name, int index);

    // Code sets a value or a selection: the control's rule runs when that
    // changes it.
    void setValue(const QString &name, int value);
    void setEnabled(const QString &name, bool enabled);
    // Runs a control's rule directly, as a click would.
    void runRule(const QString &name);
    // Applies effects in order outside any rule (the load applies its
    // rules this way while no control rule may run).
    void apply(std::span<const Effect> effects);

    bool holds(const Cond &cond) const;
    bool holds(const Effect &effect) const;

    // The number in a list's text (blanks ignored), 0 when it holds none.
    int listNumber(const QString &name) const;

private:
    const ControlRule *ruleOf(const QString &name) const;
    void applyEffect(const Effect &effect);

    Console &console_;
    std::span<const ControlRule> rules_;
    int depth_ = 0;
};

// The member of an option by its name in the option record, the options
// kept only for the run included; none for an unknown name.
std::optional<OptionMember> FindOptionMember(const char *option);

// An option's value as a number: a flag 1 or 0, a "True" or "False" text 1
// or 0, a number as it is.
int OptionNumberOf(const AdvanceOptions &options, const OptionMember &member);

// The number value of a stored option by its name in the option record
// (also the options kept only for the run): a flag 1 or 0, a "True" or
// "False" text 1 or 0, a number as it is. 0 for an unknown name.
int StoredOptionNumber(const Console &console, const char *option);
