/*
 * Turns the events the panel sent into changes of the simulator's variables and expressions.
 * ApplyEvents finds each event's rule in one table joined from the groups' rows, reads the
 * target's old value, works out the new one, writes it and records both. Events are handled one
 * after another, so a later one starts from what an earlier one left: two toggles of a 0 in one
 * frame end at 0.
 */
#include "host/aircraft/aircraft_model.h"

#include "host/aircraft/aircraft_groups.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <vector>

namespace torvik_host {

namespace {
using enum EventEffect;

// Negative values arrive wrapped round as unsigned numbers: 4294967286 becomes -10.
double SignedValue(uint32_t value) { return static_cast<double>(static_cast<int32_t>(value)); }
}  // namespace

std::span<const EventRule> EventRules() {
    // Every group's rows, in the order of the groups; built once.
    static const std::vector<EventRule> rules = [] {
        std::vector<EventRule> all;
        for (const AircraftGroup& group : AircraftGroups()) {
            const std::span<const EventRule> rows = group.event_rules();
            all.insert(all.end(), rows.begin(), rows.end());
        }
        return all;
    }();
    return rules;
}

// Searches in the order of the groups, so the first row wins if two share an event number. The
// pointer stays good because the table is not changed once built.
const EventRule* FindEventRule(uint32_t event) {
    for (const EventRule& rule : EventRules()) {
        if (rule.event == event) return &rule;
    }
    return nullptr;
}

void StepAircraftSystems(Simulator& simulator) {
    for (const AircraftGroup& group : AircraftGroups()) {
        if (group.step != nullptr) group.step(simulator);
    }
}

std::vector<AppliedEffect> ApplyEvents(const std::vector<SentEvent>& events, Simulator& simulator) {
    std::vector<AppliedEffect> applied;
    for (const SentEvent& event : events) {
        AppliedEffect effect;
        effect.event = event;
        effect.rule = FindEventRule(event.event);
        if (effect.rule == nullptr) {
            // An event without a rule is still recorded, so the result has one entry per event
            // sent.
            applied.push_back(effect);
            continue;
        }
        const EventRule& rule = *effect.rule;
        const char* expression = rule.expression_for_value != nullptr ? rule.expression_for_value(event.value) : rule.expression;
        if (rule.expression_for_value != nullptr && expression == nullptr) {
            effect.rule = nullptr;  // the value names nothing: the event changes nothing
            applied.push_back(effect);
            continue;
        }
        const bool on_expression = expression != nullptr;
        effect.target = on_expression ? expression : fmt::format("{:#x}", rule.variable);
        effect.before = on_expression ? simulator.Expression(expression) : simulator.Variable(rule.variable);
        switch (rule.effect) {
            case kSetTo: effect.after = rule.amount; break;
            case kSetToValue: effect.after = SignedValue(event.value) * rule.amount; break;
            // Any value but 0 counts as on, so 16384 toggles to 0.
            case kToggle: effect.after = effect.before != 0 ? 0 : 1; break;
            // With an amount of 10 and a maximum of 100, a value of 95 ends at 100, not 105.
            case kStep: effect.after = std::clamp(effect.before + rule.amount, rule.minimum, rule.maximum); break;
            case kCustom: effect.after = rule.custom(simulator, event.value); break;
        }
        if (rule.effect == kCustom) {
            // The rule has set what it changes itself.
            applied.push_back(effect);
            continue;
        }
        if (on_expression) {
            simulator.SetExpression(expression, effect.after);
        } else {
            simulator.SetVariable(rule.variable, effect.after);
        }
        applied.push_back(effect);
    }
    return applied;
}

}  // namespace torvik_host
