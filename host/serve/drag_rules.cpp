#include "host/serve/drag_rules.h"

#include <string_view>

#include "module/records.h"

namespace torvik_host {

namespace {
// Areas whose handler reads where in the area the click fell, and so follow a dragging pointer.
struct FollowingArea {
    std::string_view gauge;
    std::string_view handler;
};
constexpr FollowingArea kFollowingAreas[] = {
    {"THR", "ThrustLeverSet"},
};
}  // namespace

DragRule AreaDrag(const std::string& gauge, const AreaRow& row) {
    for (const FollowingArea& following : kFollowingAreas) {
        if (following.gauge == gauge && following.handler == row.handler) return DragRule::kFollowsPointer;
    }
    if (row.area->cursor == kCursorIncrease || row.area->cursor == kCursorDecrease) return DragRule::kSteps;
    return DragRule::kNone;
}

const char* DragRuleName(DragRule rule) {
    switch (rule) {
        case DragRule::kNone: return "none";
        case DragRule::kSteps: return "steps";
        case DragRule::kFollowsPointer: return "follows";
    }
    return "none";
}

}  // namespace torvik_host
