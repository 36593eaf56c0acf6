// How the live view lets the crew drag a control instead of clicking it again and again: a stepping
// area (a knob's halves, the flap lever's detents, the speedbrake) steps once for every few pixels
// the pointer moves toward it; the thrust levers, set by the height of the click, follow the pointer.
#pragma once

#include <string>

#include "host/report/gauge_tables.h"

namespace torvik_host {

enum class DragRule {
    kNone,            // a push button or a switch: one click per press
    kSteps,           // dragging toward the area clicks it, once per step of the pointer
    kFollowsPointer,  // dragging clicks at the pointer, wherever it is in the area
};

DragRule AreaDrag(const std::string& gauge, const AreaRow& row);
const char* DragRuleName(DragRule rule);  // "none", "steps", "follows"

}  // namespace torvik_host
