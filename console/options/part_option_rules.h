#pragma once

#include "options/rule_engine.h"

#include <span>

// The rules of PartOptionForm, the options dialog without advanced rights,
// as data for the rule engine; they are its own, not those of the dialog
// with all pages.

// The rule of each control that has one: what a click or a pick changes.
std::span<const ControlRule> PartOptionRules();
// Applied while the stored values go in (they read the stored options).
std::span<const Effect> PartOptionValueRules();
// Applied once every value is in, in order (they read the controls as the
// values and the earlier rules left them).
std::span<const Effect> PartOptionLoadRules();
