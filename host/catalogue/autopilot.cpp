// The names of the autopilot mode control panel's elements and mouse areas ("AP").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
// clang-format off
constexpr std::string_view kApElements[] = {
    "AP panel background",                // 1
    "AP flood light",                     // 2
    "AP glowing labels",                  // 3
    "AP IAS/MACH window",                 // 4
    "AP HDG window",                      // 5
    "AP V/S window",                      // 6
    "AP ALTITUDE window",                 // 7
    "AP ALT HOLD light",                  // 8
    "AP HDG HOLD light",                  // 9
    "AP V/S light",                       // 10
    "AP APP light",                       // 11
    "AP LOC light",                       // 12
    "AP A/T light, Mach hold",            // 13
    "AP A/T light, airspeed hold",        // 14
    "AP VNAV light",                      // 15
    "AP FLCH light",                      // 16
    "AP LNAV light",                      // 17
    "AP left A/P light",                  // 18
    "AP V/S legend",                      // 19
    "AP HDG legend",                      // 20
    "AP IAS/MACH legend",                 // 21
    "AP A/T ARM switch, day",             // 22
    "AP A/T ARM switch, night",           // 23
    "AP right F/D switch, day",           // 24
    "AP left F/D switch, day",            // 25
    "AP right F/D switch, night",         // 26
    "AP left F/D switch, night",          // 27
    "AP BANK LIMIT selector, day",        // 28
    "AP BANK LIMIT selector, night",      // 29
    "AP right A/P light",                 // 30
};

// AreaName subtracts one from the index it gets and reads that entry, so the order of the strings
// is the data and the trailing numbers are only a reading aid that the compiler does not check.
// AreaName("AP", 5) reads entry 4, the heading knob push. A name inserted in the middle moves all
// later ones up by one. The numbers are unrelated to those of the elements above: 12 is the LOC
// light there and the ALT HOLD button here, so the two lists cannot share an index.
constexpr std::string_view kApAreas[] = {
    "AP heading knob, outer left (-10)",     // 1
    "AP heading knob, outer right (+10)",    // 2
    "AP heading knob, left half (-1)",       // 3
    "AP heading knob, right half (+1)",      // 4
    "AP HDG SEL (heading knob push)",        // 5
    "AP HDG HOLD button",                    // 6
    "AP altitude knob, outer left (-1000)",  // 7
    "AP altitude knob, outer right (+1000)", // 8
    "AP altitude knob, left half (-100)",    // 9
    "AP altitude knob, right half (+100)",   // 10
    "AP altitude knob push",                 // 11
    "AP ALT HOLD button",                    // 12
    "AP LOC button",                         // 13
    "AP APP button",                         // 14
    "AP left F/D switch",                    // 15
    "AP right F/D switch",                   // 16
    "AP A/T ARM switch",                     // 17
    "AP left A/P button",                    // 18
    "AP right A/P button",                   // 19
    "AP A/P DISENGAGE bar",                  // 20
    "AP LNAV button",                        // 21
    "AP V/S window, left half (down)",       // 22
    "AP V/S window, right half (up)",        // 23
    "AP V/S thumbwheel, DOWN half",          // 24
    "AP V/S thumbwheel, UP half",            // 25
    "AP A/T button",                         // 26
    "AP IAS/MACH switch",                    // 27
    "AP speed window, left half (down)",     // 28
    "AP speed window, right half (up)",      // 29
    "AP speed knob, left half (-10)",        // 30
    "AP speed knob, right half (+10)",       // 31
    "AP VNAV button",                        // 32
    "AP FLCH button",                        // 33
    "AP speed knob push",                    // 34
    "AP V/S button",                         // 35
    "AP BANK LIMIT selector, left half",     // 36
    "AP BANK LIMIT selector, right half",    // 37
};
// clang-format on

constexpr GaugeNames kNames[] = {{"AP", kApElements, kApAreas}};
}  // namespace

// GaugeCatalogue calls this once while it builds its list and copies the row, but the copy still
// views kApElements and kApAreas. Those arrays must therefore keep static storage, as they do at
// namespace scope. The spans take their lengths from the arrays, so a longer table needs no count
// changed. In the row the elements come before the areas; both are spans of the same type, so
// swapping them would compile and give each lookup the wrong list. This function must not call
// GaugeCatalogue, whose static would still be under construction.
std::span<const GaugeNames> AutopilotNames() { return kNames; }

}  // namespace torvik_host
