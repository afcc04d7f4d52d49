#pragma once

#include "options/rule_engine.h"

#include <span>

// The rules of AdvanceOptionForm, the options dialog with all pages, as
// data for the rule engine. The partial options dialog has rules of its
// own; these are not shared with it.

// The rule of each control that has one: what a click or a pick changes.
std::span<const ControlRule> AdvanceOptionRules();

// Applied while the stored values go in (they read the stored options).
std::span<const Effect> AdvanceOptionValueRules();
// Applied once every value is in, in order (they read the controls as the
// values and the earlier rules left them).
std::span<const Effect> AdvanceOptionLoadRules();

// The box-type list's tooltip: the models of the box type shown; nothing
// changes while no box type is shown.
void BoxTypeTip(OptionDialogModel &model);
