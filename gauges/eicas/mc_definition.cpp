// "MC": the master WARNING and CAUTION lights, 42 wide. Element chain and mouse areas, row by row.
#include "gauges/eicas/mc_definition.h"

#include "gauges/eicas/mc_elements.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
// clang-format off
constexpr ElementRow kMcElements[] = {
    //     bitmap  x  y   flags failure list       source pictures type callback
    Static({6400,  0, 0,  0x3,  kNoFailure}),                                                 // 0 lenses, dark
    Icon  ({6448,  0, 0,  0x3,  kNoFailure},      {0xa, 1, 0, LitWhenNight}),                 // 1
    Icon  ({6416,  1, 19, 0x7,  kFailureAction3}, {0,   1, 0, CautionLightUnlitPanel}),       // 2 CAUTION
    Icon  ({6464,  1, 19, 0x7,  kFailureAction3}, {0,   1, 0, CautionLightBacklitPanel}),     // 3 CAUTION, backlit
    Icon  ({6432,  1, 0,  0x7,  kFailureAction3}, {0,   1, 0, WarningLightUnlitPanel}),       // 4 WARNING
    Icon  ({6480,  1, 0,  0x7,  kFailureAction3}, {0,   1, 0, WarningLightBacklitPanel}),     // 5 WARNING, backlit
};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //          x  y   w   h   cursor       flags        handler
    HandlerArea(0, 21, 42, 20, kCursorPush, kMouseClick, CautionAcknowledgeClick),
    HandlerArea(0, 0,  42, 20, kCursorPush, kMouseClick, WarningAcknowledgeClick),
    EndArea(),
};
// clang-format on

constinit ElementChain<kMcElements> mc_elements{&mc_gauge};
}  // namespace

void RestoreMcDefinition() { mc_elements.RestoreDefinition(); }

constinit GaugeHeader mc_gauge = MakeGaugeHeader("MC", mc_elements.ElementList(), 42, mouse_areas, nullptr);
