// "MOH": the exterior lighting strip, 370 pixels wide. It repeats the overhead panel's exterior
// light controls with the same events and the same simulator variables, so both always agree; it
// has no logic of its own. Element chain and mouse areas, row by row.
#include "gauges/overhead/moh_definition.h"

#include "gauges/overhead/moh_elements.h"
#include "gauges/overhead/oh_events.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
constexpr Placement Day(uint32_t bitmap, int32_t x, int32_t y) { return {bitmap, x, y, 0x3, kNoFailure}; }
constexpr Placement Night(uint32_t bitmap, int32_t x, int32_t y) { return {bitmap, x, y, 0x4003, kNoFailure}; }

constexpr uint32_t kPanelLights = 0xa;
constexpr uint32_t kCapDay = 10384;
constexpr uint32_t kCapNight = 10496;

// clang-format off
constexpr ElementRow kMohElements[] = {
    //     placement                                 source  pictures type rule
    Static(Day(10240, 0, 0)),                                                                   // 0 day artwork with all legends
    Icon({10256, 0, 0, 0x3, kFailureAction0},    {kPanelLights, 1, 0, LitWhenNight}),           // 1 night artwork
    Icon({10272, 0, 0, 0x4083, kFailureAction0}, {kPanelLights, 1, 0, LitWhenBacklight}),       // 2 backlit overlay
    Icon(Day(10288, 65, 22),                     {0xe,   2, 0, DayPicture}),                    // 3 LANDING LIGHTS switches
    Icon(Night(10304, 65, 22),                   {0xe,   2, 0, NightPicture}),                  // 4
    Icon(Day(10320, 219, 37),                    {0xf,   2, 0, DayPicture}),                    // 5 RUNWAY TURNOFF switches
    Icon(Night(10336, 219, 37),                  {0xf,   2, 0, NightPicture}),                  // 6
    Icon(Day(10352, 285, 38),                    {0x171, 2, 0, DayPicture}),                    // 7 TAXI switch
    Icon(Night(10368, 285, 38),                  {0x171, 2, 0, NightPicture}),                  // 8
    Icon(Day(10352, 317, 38),                    {0xb,   2, 0, DayPicture}),                    // 9 STROBE switch
    Icon(Night(10368, 317, 38),                  {0xb,   2, 0, NightPicture}),                  // 10
    Icon(Day(kCapDay, 223, 7),                   {0x170, 1, 0, UnlitCapDay}),                   // 11 BEACON button face
    Icon(Night(kCapNight, 223, 7),               {0x170, 1, 0, UnlitCapNight}),                 // 12
    Icon(Day(kCapDay, 251, 7),                   {0x26b, 1, 0, UnlitCapDay}),                   // 13 NAV button face
    Icon(Night(kCapNight, 251, 7),               {0x26b, 1, 0, UnlitCapNight}),                 // 14
    Icon(Day(kCapDay, 279, 7),                   {0x26c, 1, 0, UnlitCapDay}),                   // 15 LOGO button face
    Icon(Night(kCapNight, 279, 7),               {0x26c, 1, 0, UnlitCapNight}),                 // 16
    Icon(Day(kCapDay, 307, 7),                   {0x26d, 1, 0, UnlitCapDay}),                   // 17 WING button face
    Icon(Night(kCapNight, 307, 7),               {0x26d, 1, 0, UnlitCapNight}),                 // 18
};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //        x    y   w    h   cursor        flags        event
    EventArea(59,  6,  128, 58, kCursorPush,  kMouseClick, oh_event::kLandingLights),        // all three
    EventArea(216, 35, 56,  41, kCursorPush,  kMouseClick, oh_event::kRunwayTurnoffLights),  // both
    EventArea(282, 35, 22,  41, kCursorPush,  kMouseClick, oh_event::kTaxiLight),
    EventArea(315, 35, 24,  41, kCursorPush,  kMouseClick, oh_event::kStrobeLights),
    EventArea(225, 5,  26,  20, kCursorPush,  kMouseClick, oh_event::kBeaconLight),
    EventArea(253, 5,  26,  20, kCursorPush,  kMouseClick, oh_event::kNavLights),
    EventArea(281, 5,  26,  20, kCursorPush,  kMouseClick, oh_event::kLogoLights),
    EventArea(309, 5,  26,  20, kCursorPush,  kMouseClick, oh_event::kWingLights),
    EndArea(),
};
// clang-format on

constinit ElementChain<kMohElements> moh_elements{&moh_gauge};
}  // namespace

void RestoreMohDefinition() { moh_elements.RestoreDefinition(); }

constinit GaugeHeader moh_gauge = MakeGaugeHeader("MOH", moh_elements.ElementList(), 370, mouse_areas, nullptr);
