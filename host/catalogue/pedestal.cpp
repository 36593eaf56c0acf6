// The names of the elements and mouse areas of the pedestal ("RADIO", "THR", "MFDC").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
// clang-format off
constexpr std::string_view kRadioElements[] = {
    "RADIO day artwork",                   // 0
    "RADIO night artwork",                 // 1
    "RADIO backlit lettering",             // 2
    "RADIO navigation page legends",       // 3
    "RADIO radio 1 ACTIVE frequency",      // 4
    "RADIO radio 1 STANDBY frequency",     // 5
    "RADIO radio 2 ACTIVE frequency",      // 6
    "RADIO radio 2 STANDBY frequency",     // 7
    "RADIO transponder code",              // 8
    "RADIO NAV 1 frequency",               // 9
    "RADIO NAV 2 frequency",               // 10
    "RADIO ADF 1 frequency",               // 11
    "RADIO NAV 1 course",                  // 12
    "RADIO first radial",                  // 13
    "RADIO second radial",                 // 14
    "RADIO L VHF light",                   // 15
    "RADIO R VHF light",                   // 16
    "RADIO 1 NAV light",                   // 17
    "RADIO 2 NAV light",                   // 18
    "RADIO MKR light",                     // 19
    "RADIO ADF light",                     // 20
    "RADIO ADF 2 frequency",               // 21
};

// Areas are numbered from 1 while the elements above start at 0, so area 13, the radio 1 transfer
// button, is at index 12. The up area comes before the down area in each pair but one: for the NAV
// 1 course, 33 is down and 34 is up. No RADIO area has a row in the click action table, so
// ClickActionOf gives an empty text for each of them.
constexpr std::string_view kRadioAreas[] = {
    "RADIO NAV 1 whole MHz up",                 // 1
    "RADIO NAV 1 whole MHz down",               // 2
    "RADIO NAV 1 fraction up",                  // 3
    "RADIO NAV 1 fraction down",                // 4
    "RADIO NAV 2 whole MHz up",                 // 5
    "RADIO NAV 2 whole MHz down",               // 6
    "RADIO NAV 2 fraction up",                  // 7
    "RADIO NAV 2 fraction down",                // 8
    "RADIO radio 1 standby knob, whole MHz up",   // 9
    "RADIO radio 1 standby knob, whole MHz down", // 10
    "RADIO radio 1 standby knob, fraction up",    // 11
    "RADIO radio 1 standby knob, fraction down",  // 12
    "RADIO radio 1 transfer button",            // 13
    "RADIO radio 2 standby knob, whole MHz up",   // 14
    "RADIO radio 2 standby knob, whole MHz down", // 15
    "RADIO radio 2 standby knob, fraction up",    // 16
    "RADIO radio 2 standby knob, fraction down",  // 17
    "RADIO radio 2 transfer button",            // 18
    "RADIO transponder first digit up",         // 19
    "RADIO transponder first digit down",       // 20
    "RADIO transponder second digit up",        // 21
    "RADIO transponder second digit down",      // 22
    "RADIO transponder third digit up",         // 23
    "RADIO transponder third digit down",       // 24
    "RADIO transponder fourth digit up",        // 25
    "RADIO transponder fourth digit down",      // 26
    "RADIO audio button L VHF",                 // 27
    "RADIO audio button R VHF",                 // 28
    "RADIO audio button 1 NAV",                 // 29
    "RADIO audio button 2 NAV",                 // 30
    "RADIO audio button MKR",                   // 31
    "RADIO audio button ADF",                   // 32
    "RADIO NAV 1 course down",                  // 33
    "RADIO NAV 1 course up",                    // 34
    "RADIO ADF 1 whole kHz up",                 // 35
    "RADIO ADF 1 whole kHz down",               // 36
    "RADIO ADF 1 tenths up",                    // 37
    "RADIO ADF 1 tenths down",                  // 38
    "RADIO ADF 2 whole kHz up",                 // 39
    "RADIO ADF 2 whole kHz down",               // 40
    "RADIO ADF 2 tenths up",                    // 41
    "RADIO ADF 2 tenths down",                  // 42
};

// The distance from a day picture to its night picture is not the same throughout. For the thrust
// and reverse levers it is two, since both day pictures of a side come first: 3 and 5, 4 and 6, 7
// and 9, 8 and 10. From the flap lever on it is one: 15 and 16, up to 25 and 26. The trim scales
// and pointers, 11 to 14, have a single entry each.
constexpr std::string_view kThrElements[] = {
    "THR day artwork",                     // 0
    "THR night artwork",                   // 1
    "THR backlit overlay",                 // 2
    "THR left thrust lever, day",          // 3
    "THR left reverse lever, day",         // 4
    "THR left thrust lever, night",        // 5
    "THR left reverse lever, night",       // 6
    "THR right thrust lever, day",         // 7
    "THR right reverse lever, day",        // 8
    "THR right thrust lever, night",       // 9
    "THR right reverse lever, night",      // 10
    "THR left stabilizer trim scale",      // 11
    "THR left stabilizer trim pointer",    // 12
    "THR right stabilizer trim scale",     // 13
    "THR right stabilizer trim pointer",   // 14
    "THR flap lever, day",                 // 15
    "THR flap lever, night",               // 16
    "THR L FUEL CONTROL, day",             // 17
    "THR L FUEL CONTROL, night",           // 18
    "THR R FUEL CONTROL, day",             // 19
    "THR R FUEL CONTROL, night",           // 20
    "THR speedbrake lever, day",           // 21
    "THR speedbrake lever, night",         // 22
    "THR alternate pitch trim switch, day",    // 23
    "THR alternate pitch trim switch, night",  // 24
    "THR parking brake, day",              // 25
    "THR parking brake, night",            // 26
};

// Numbered from 1, so the thrust levers are area 1 at index 0. That first name is also a key in
// the click action table and has to be changed there too if it changes here; the other twelve have
// no row in it. The flap lever has two areas that move it a detent, whereas the speedbrake has one
// area for each named position.
constexpr std::string_view kThrAreas[] = {
    "THR thrust levers (set by height)",        // 1
    "THR flap lever, up one detent",            // 2
    "THR flap lever, down one detent",          // 3
    "THR speedbrake DOWN",                      // 4
    "THR speedbrake ARMED",                     // 5
    "THR speedbrake UP",                        // 6
    "THR L FUEL CONTROL RUN",                   // 7
    "THR L FUEL CONTROL CUTOFF",                // 8
    "THR R FUEL CONTROL RUN",                   // 9
    "THR R FUEL CONTROL CUTOFF",                // 10
    "THR alternate pitch trim switch, decrease", // 11
    "THR alternate pitch trim switch, increase", // 12
    "THR parking brake handle",                 // 13
};

// The night artwork is number 2 here, not 1 as in the RADIO and THR lists, because the lit bar
// comes between the day and night pictures. Code that took 1 for the night picture of every
// pedestal gauge would get the bar.
constexpr std::string_view kMfdcElements[] = {
    "MFDC day artwork",                    // 0
    "MFDC LWR CTR lit bar",                // 1
    "MFDC night artwork",                  // 2
    "MFDC backlit legends",                // 3
};

// The order of the buttons is not the order of the page values in lower_display_page, so an area
// number cannot be turned into a page by subtracting one. Only ENG fits that: area 1, page 0. STAT
// is area 2 but page 7, HYD is area 4 but page 6, and DOOR is area 6 but page 1. All eight names
// are keys in the click action table as well.
constexpr std::string_view kMfdcAreas[] = {
    "MFDC ENG button",                     // 1
    "MFDC STAT button",                    // 2
    "MFDC ELEC button",                    // 3
    "MFDC HYD button",                     // 4
    "MFDC FUEL button",                    // 5
    "MFDC DOOR button",                    // 6
    "MFDC GEAR button",                    // 7
    "MFDC FCTL button",                    // 8
};
// clang-format on

constexpr GaugeNames kNames[] = {
    {"THR", kThrElements, kThrAreas},
    {"RADIO", kRadioElements, kRadioAreas},
    {"MFDC", kMfdcElements, kMfdcAreas},
};
}  // namespace

// Each row gives the gauge's name, then its elements, then its areas. Both lists hold plain
// strings, so the order within the row is all that tells them apart. The span refers to a static
// array and stays valid for the whole run.
std::span<const GaugeNames> PedestalNames() { return kNames; }

}  // namespace torvik_host
