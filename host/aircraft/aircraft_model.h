// The least of an aircraft that the panel's loops need: what each host event the panel sends does to
// the simulator's variables, and what its systems do by themselves. The flight path itself (altitude,
// speed, heading, flaps, ...) comes from the scenario; this model only answers the panel's commands,
// on the frame after they were sent, as the simulator does. Each group of gauges has its part in
// host/aircraft/.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/simulator/simulator.h"

namespace torvik_host {

enum class EventEffect {
    kSetTo,       // the target becomes `amount`, whatever value the event carries
    kSetToValue,  // the target becomes the event's value, read as a signed 32-bit number, times `amount`
    kToggle,      // the target switches between 0 and 1
    kStep,        // the target moves by `amount`, kept within [minimum, maximum]
    kCustom,      // `custom` works out the change itself and returns the target's new value
};

struct EventRule {
    uint32_t event;
    const char* name;
    EventEffect effect;
    uint32_t variable;       // the module variable it changes, or 0 when it changes an expression
    const char* expression;  // the calculator expression it changes, or null
    double amount;
    double minimum;
    double maximum;
    // For kCustom: applies the event with its value to the simulator (it may change more than the
    // target) and returns the target's new value, for the timeline.
    double (*custom)(Simulator& simulator, uint32_t value) = nullptr;
    // For an event whose value names what it changes (a pump switch by its number): the expression
    // changed for that value, or null when the value names nothing the simulator has.
    const char* (*expression_for_value)(uint32_t value) = nullptr;
};

std::span<const EventRule> EventRules();
const EventRule* FindEventRule(uint32_t event);

struct AppliedEffect {
    SentEvent event;
    const EventRule* rule = nullptr;  // null: the event changes nothing this simulator models
    std::string target;               // "0x6a" or the expression's text
    double before = 0;
    double after = 0;
};

// Applies each event's effect, in the order they were sent.
std::vector<AppliedEffect> ApplyEvents(const std::vector<SentEvent>& events, Simulator& simulator);

// What the aircraft's systems do by themselves in one frame (spool-ups, transits), after the
// frame's events and before the panel runs.
void StepAircraftSystems(Simulator& simulator);

}  // namespace torvik_host
