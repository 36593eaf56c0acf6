// "BASI": the standby airspeed indicator, a 79 x 79 face marked KNOTS. Five elements in one chain and
// no click areas.
#include "gauges/flight_display/basi_definition.h"

#include "gauges/flight_display/drum_elements.h"
#include "gauges/flight_display/standby_elements.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
// Knots to the point on the face.
constexpr NeedleScaleEntry kAirspeedScale[] = {
    {38, 1,  30,  {}}, {56, 3,  80,  {}}, {70, 14, 100, {}}, {77, 30, 120, {}}, {77, 47, 140, {}}, {71, 65, 160, {}},
    {38, 77, 200, {}}, {3,  56, 250, {}}, {1,  39, 300, {}}, {1,  26, 350, {}}, {7,  12, 400, {}}, {17, 3,  450, {}},
};

constexpr ElementRow kBasiElements[] = {
    //            bitmap x   y   flags fail
    Static     ({14336, 0,  0,  0x7,  kFailureAction3}),                                           // 0 dial face
    //            bitmap x   y   flags fail               source range   callback
    MovingImage({14368, 42, 17, 0x7,  kFailureAction3}, {0x3d, 0, 100, SpeedUnitsDrumImage}),    // 1
    MovingImage({14400, 35, 20, 0x7,  kFailureAction3}, {0x3d, 0, 100, SpeedTensDrumImage}),     // 2
    MovingImage({14432, 28, 20, 0x7,  kFailureAction3}, {0x3d, 0, 100, SpeedHundredsDrumImage}), // 3
    //            bitmap x   y   flags fail               source pivot scale                  rate callback
    Needle     ({14464, 39, 39, 0x7,  kFailureAction3}, {0x3d, 3, 3, Scale(kAirspeedScale), 6, AirspeedPointerNeedle}),  // 4
};

constinit MouseArea mouse_areas[] = {
    ParentArea(0xab02),
    EndArea(),
};
// clang-format on

constinit ElementChain<kBasiElements> basi_elements{&basi_gauge};
}  // namespace

void RestoreBasiDefinition() { basi_elements.RestoreDefinition(); }

constinit GaugeHeader basi_gauge = MakeGaugeHeader("BASI", basi_elements.ElementList(), 79, mouse_areas, nullptr);
