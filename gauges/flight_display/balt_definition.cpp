// "BALT": the standby altimeter, a 79 x 79 face. Eight elements in one chain and the two areas of its
// barometric setting knob.
#include "gauges/flight_display/balt_definition.h"

#include "gauges/flight_display/balt_events.h"
#include "gauges/flight_display/drum_elements.h"
#include "gauges/flight_display/standby_elements.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr NeedleScaleEntry kAltimeterScale[] = {
    {39, 2, 0, {}}, {77, 40, 250, {}}, {39, 77, 500, {}}, {1, 40, 750, {}}, {39, 2, 1000, {}},
};

// Both windows: bold Courier New, green on dark grey.
constexpr StringRow Window(uint32_t source, uint32_t maximum_length, ElementCallback callback) {
    return StringRow{{source, 0, 0}, 20, 10, 0x05f000, 0x141414, 0x5c5c5c, "Courier New", 700, maximum_length, callback};
}

constexpr ElementRow kBaltElements[] = {
    //            bitmap x   y   flags fail
    Static     ({14080, 0,  0,  0x7,  kFailureAction3}),                                                   // 0 dial face
    //            x   y   flags fail             window
    String     (42, 28, 0x7,  kFailureAction3, Window(0x4c, kStandbyInchesLength, StandbyInchesReadout)),            // 1 IN
    String     (16, 27, 0x7,  kFailureAction3, Window(0x4b, kStandbyHectopascalsLength, StandbyHectopascalsReadout)), // 2 HPA
    //            bitmap x   y   flags fail               source range     callback
    MovingImage({14112, 44, 45, 0x7,  kFailureAction3}, {0x4a, 0, 100,   AltitudeTwentiesDrumImage}),      // 3
    MovingImage({14144, 39, 47, 0x7,  kFailureAction3}, {0x4a, 0, 999.9, AltitudeHundredsDrumImage}),      // 4
    MovingImage({14176, 33, 46, 0x7,  kFailureAction3}, {0x4a, 0, 999.9, AltitudeThousandsDrumImage}),     // 5
    MovingImage({14208, 26, 46, 0x7,  kFailureAction3}, {0x4a, 0, 1000,  AltitudeTenThousandsDrumImage}),  // 6
    //            bitmap x   y   flags fail               source pivot scale                   rate callback
    Needle     ({14224, 39, 40, 0x7,  kFailureAction3}, {0x4a, 3, 3, Scale(kAltimeterScale), 0, AltimeterPointerNeedle}),  // 7
};

// The barometric knob sits at the face's lower left: the two halves keep their size and spacing and
// lie on the 79 x 79 face, so a click on the knob reaches them.
constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //        x   y   w   h   cursor           flags       event
    EventArea(0,  50, 12, 29, kCursorDecrease, kMouseStep, balt_event::kBarometricSettingDown),  // 1 barometric setting down
    EventArea(13, 50, 12, 29, kCursorIncrease, kMouseStep, balt_event::kBarometricSettingUp),    // 2 barometric setting up
    EndArea(),
};
// clang-format on

constinit ElementChain<kBaltElements> balt_elements{&balt_gauge};
}  // namespace

void RestoreBaltDefinition() { balt_elements.RestoreDefinition(); }

constinit GaugeHeader balt_gauge = MakeGaugeHeader("BALT", balt_elements.ElementList(), 79, mouse_areas, nullptr);
