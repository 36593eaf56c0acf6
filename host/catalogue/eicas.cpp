// The names of the elements and mouse areas of the upper EICAS, the master lights and the autobrake selector
// ("EICAS", "MC", "ABK").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
// clang-format off
constexpr std::string_view kAbkElements[] = {
    "ABK panel and legends",      // 1
    "ABK night panel",            // 2
    "ABK lit legends",            // 3
    "ABK knob, day",              // 4
    "ABK knob, night",            // 5
    "ABK knob, backlit",          // 6
};

// The left half must stay first, because the position is all that tells the two halves apart:
// AreaName("ABK", 1) gives the down side and AreaName("ABK", 2) the up side, while 3 gives an
// empty name. The six elements above have their own numbering, in which 1 and 2 are the panel and
// the night panel.
constexpr std::string_view kAbkAreas[] = {
    "ABK knob, left half (down)",  // 1
    "ABK knob, right half (up)",   // 2
};

// Numbered by the chain index the gauge callback shows and hides them by (the frame is 0).
constexpr std::string_view kEicasElements[] = {
    "EICAS frame",                               // 0
    "EICAS primary page",                        // 1
    "EICAS TAT",                                 // 2
    "EICAS right EPR reference marker",          // 3
    "EICAS left EPR reference marker",           // 4
    "EICAS memo line 1 (bottom)",                // 5
    "EICAS memo line 2",                         // 6
    "EICAS memo line 3",                         // 7
    "EICAS memo line 4",                         // 8
    "EICAS memo line 5 (top)",                   // 9
    "EICAS warning line",                        // 10
    "EICAS caution line 1",                      // 11
    "EICAS caution line 2",                      // 12
    "EICAS caution line 3",                      // 13
    "EICAS fuel temperature",                    // 14
    "EICAS total fuel, tenths",                  // 15
    "EICAS total fuel",                          // 16
    "EICAS right EGT",                           // 17
    "EICAS left EGT",                            // 18
    "EICAS right N1, tenths",                    // 19
    "EICAS right N1",                            // 20
    "EICAS left N1, tenths",                     // 21
    "EICAS left N1",                             // 22
    "EICAS right REV label",                     // 23
    "EICAS left REV label",                      // 24
    "EICAS right EPR, decimals",                 // 25
    "EICAS right EPR, units",                    // 26
    "EICAS left EPR, decimals",                  // 27
    "EICAS left EPR, units",                     // 28
    "EICAS right EGT pointer, part 1",           // 29
    "EICAS right EGT pointer, part 2",           // 30
    "EICAS right EGT pointer, part 3",           // 31
    "EICAS right EGT exceedance",                // 32
    "EICAS right EGT exceedance hold",           // 33
    "EICAS left EGT pointer, part 1",            // 34
    "EICAS left EGT pointer, part 2",            // 35
    "EICAS left EGT pointer, part 3",            // 36
    "EICAS left EGT exceedance",                 // 37
    "EICAS left EGT exceedance hold",            // 38
    "EICAS right N1 arc, first half",            // 39
    "EICAS right N1 arc, second half",           // 40
    "EICAS right N1 exceedance",                 // 41
    "EICAS right N1 exceedance hold",            // 42
    "EICAS left N1 arc, first half",             // 43
    "EICAS left N1 arc, second half",            // 44
    "EICAS left N1 exceedance",                  // 45
    "EICAS left N1 exceedance hold",             // 46
    "EICAS right EPR arc, first half",           // 47
    "EICAS right EPR arc, second half",          // 48
    "EICAS right EPR exceedance",                // 49
    "EICAS right EPR exceedance hold",           // 50
    "EICAS left EPR arc, first half",            // 51
    "EICAS left EPR arc, second half",           // 52
    "EICAS left EPR exceedance",                 // 53
    "EICAS left EPR exceedance hold",            // 54
    "EICAS flap lever label",                    // 55
    "EICAS flap position label",                 // 56
    "EICAS flap position bar",                   // 57
    "EICAS gear indicator",                      // 58
    "EICAS secondary page",                      // 59
    "EICAS right N2 arc, first half",            // 60
    "EICAS right N2 arc, second half",           // 61
    "EICAS right N2 exceedance",                 // 62
    "EICAS right N2 exceedance hold",            // 63
    "EICAS left N2 arc, first half",             // 64
    "EICAS left N2 arc, second half",            // 65
    "EICAS left N2 exceedance",                  // 66
    "EICAS left N2 exceedance hold",             // 67
    "EICAS right N2, tenths",                    // 68
    "EICAS right N2",                            // 69
    "EICAS left N2, tenths",                     // 70
    "EICAS left N2",                             // 71
    "EICAS left fuel flow, tenths",              // 72
    "EICAS left fuel flow",                      // 73
    "EICAS right fuel flow, tenths",             // 74
    "EICAS right fuel flow",                     // 75
    "EICAS left oil pressure",                   // 76
    "EICAS right oil pressure",                  // 77
    "EICAS left oil pressure bar",               // 78
    "EICAS right oil pressure bar",              // 79
    "EICAS left oil temperature",                // 80
    "EICAS left oil temperature bar",            // 81
    "EICAS right oil temperature",               // 82
    "EICAS right oil temperature bar",           // 83
    "EICAS left oil quantity",                   // 84
    "EICAS right oil quantity",                  // 85
    "EICAS left vibration",                      // 86
    "EICAS left vibration bar",                  // 87
    "EICAS right vibration",                     // 88
    "EICAS right vibration bar",                 // 89
};

constexpr std::string_view kEicasAreas[] = {
    "EICAS upper half (engine page)",  // 1
    "EICAS lower half (window 502)",   // 2
};

// The trailing numbers start at 1 again, unlike those of kEicasElements, so here they can go to
// ElementName as they stand: ElementName("MC", 5) reads entry 4, the WARNING light. Each light
// takes two neighbouring places, the light itself and then its picture for the backlit panel, with
// CAUTION at 3 and 4 and WARNING at 5 and 6.
constexpr std::string_view kMcElements[] = {
    "MC lenses",                          // 1
    "MC night lenses",                    // 2
    "MC CAUTION light",                   // 3
    "MC CAUTION light, backlit panel",    // 4
    "MC WARNING light",                   // 5
    "MC WARNING light, backlit panel",    // 6
};

// One area serves each light whichever of its pictures is showing, so two areas stand against six
// elements. CAUTION comes before WARNING, as in the elements, but the indices do not carry over: 3
// is the CAUTION light as an element and gives an empty name as an area.
constexpr std::string_view kMcAreas[] = {
    "MC CAUTION (acknowledge)",  // 1
    "MC WARNING (acknowledge)",  // 2
};
// clang-format on

constexpr GaugeNames kNames[] = {
    {"ABK", kAbkElements, kAbkAreas},
    {"EICAS", kEicasElements, kEicasAreas},
    {"MC", kMcElements, kMcAreas},
};
}  // namespace

// The three rows are appended after the "AP" row, in the order of kNames. FindGaugeNames returns
// the first row whose gauge name is equal, so a second row for a name already listed would never
// be reached. The comparison takes the whole name: "EICAS2" does not fall back to the "EICAS" row,
// and as LowerEicasNames returns an empty span, lookups for it find no row there. kNames sits in
// an unnamed namespace, which lets the other group files use the same name for their own tables.
std::span<const GaugeNames> EicasNames() { return kNames; }

}  // namespace torvik_host
