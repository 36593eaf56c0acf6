// The names of the elements and mouse areas of the gear lever and the ground proximity panels ("GEAR", "GNDP",
// "GNDP2").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
// clang-format off
constexpr std::string_view kGearElements[] = {
    "GEAR panel background",         // 1
    "GEAR lit overlay",              // 2
    "GEAR backlight overlay",        // 3
    "GEAR lever, day",               // 4 (also gives the radio-altitude callouts)
    "GEAR lever, night",             // 5
};

constexpr std::string_view kGearAreas[] = {
    "GEAR lever",                    // 1
};

constexpr std::string_view kGndpElements[] = {
    "GNDP panel background",         // 1
    "GNDP lit overlay",              // 2
    "GNDP backlight overlay",        // 3
    "GNDP G/S GND PROX legend",      // 4
    "GNDP FLAP OVRD legend",         // 5
    "GNDP GEAR OVRD legend",         // 6
};

constexpr std::string_view kGndpAreas[] = {
    "GNDP G/S inhibit switch",       // 1
    "GNDP FLAP inhibit switch",      // 2
    "GNDP GEAR inhibit switch",      // 3
};

constexpr std::string_view kGndp2Elements[] = {
    "GNDP2 ALTN GEAR panel background",  // 1
    "GNDP2 lit overlay",                 // 2
    "GNDP2 backlight overlay",           // 3
};
// clang-format on

constexpr GaugeNames kNames[] = {
    {"GEAR", kGearElements, kGearAreas},
    {"GNDP", kGndpElements, kGndpAreas},
    {"GNDP2", kGndp2Elements, {}},
};
}  // namespace

std::span<const GaugeNames> GroundProximityNames() { return kNames; }

}  // namespace torvik_host
