// The names of the elements and mouse areas of the overhead panels ("OH", "MOH"). The comments number
// the elements from 0, the background being 0, and the areas from 1.
#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
// clang-format off
constexpr std::string_view kOhElements[] = {
    "OH day artwork",                          // 0
    "OH night artwork",                        // 1
    "OH backlit overlay",                      // 2
    "OH BATTERY ON, day",                      // 3
    "OH BATTERY ON, lit",                      // 4
    "OH L GEN CTRL ON, day",                   // 5
    "OH L GEN CTRL ON, lit",                   // 6
    "OH L GEN CTRL OFF",                       // 7
    "OH L DRIVE",                              // 8
    "OH BACKUP GEN L OFF",                     // 9
    "OH R GEN CTRL ON, day",                   // 10
    "OH R GEN CTRL ON, lit",                   // 11
    "OH R GEN CTRL OFF",                       // 12
    "OH R DRIVE",                              // 13
    "OH BACKUP GEN R OFF",                     // 14
    "OH APU GEN ON, day",                      // 15
    "OH APU GEN ON, lit",                      // 16
    "OH APU selector, day",                    // 17
    "OH APU selector, night",                  // 18
    "OH APU selector, backlit",                // 19
    "OH PRIMARY EXT PWR ON",                   // 20
    "OH SECONDARY EXT PWR ON",                 // 21
    "OH WINDOW HEAT L SIDE INOP",              // 22
    "OH WINDOW HEAT L FWD INOP",               // 23
    "OH WINDOW HEAT R FWD INOP",               // 24
    "OH WINDOW HEAT R SIDE INOP",              // 25
    "OH L ENG pump FAULT",                     // 26
    "OH L ELEC pump selector, day",            // 27
    "OH L ELEC pump selector, night",          // 28
    "OH L ELEC pump selector, backlit",        // 29
    "OH L ELEC pump FAULT",                    // 30
    "OH R ENG pump FAULT",                     // 31
    "OH R ELEC pump selector, day",            // 32
    "OH R ELEC pump selector, night",          // 33
    "OH R ELEC pump selector, backlit",        // 34
    "OH R ELEC pump FAULT",                    // 35
    "OH C1 ELEC pump FAULT",                   // 36
    "OH C1 ELEC ON, day",                      // 37
    "OH C1 ELEC ON, lit",                      // 38
    "OH C1 AIR pump selector, day",            // 39
    "OH C1 AIR pump selector, night",          // 40
    "OH C1 AIR pump selector, backlit",        // 41
    "OH C1 AIR pump FAULT",                    // 42
    "OH C2 ELEC pump FAULT",                   // 43
    "OH C2 ELEC ON, day",                      // 44
    "OH C2 ELEC ON, lit",                      // 45
    "OH C2 AIR pump selector, day",            // 46
    "OH C2 AIR pump selector, night",          // 47
    "OH C2 AIR pump selector, backlit",        // 48
    "OH C2 AIR pump FAULT",                    // 49
    "OH NO SMOKING selector, day",             // 50
    "OH NO SMOKING selector, night",           // 51
    "OH NO SMOKING selector, backlit",         // 52
    "OH SEAT BELTS selector, day",             // 53
    "OH SEAT BELTS selector, night",           // 54
    "OH SEAT BELTS selector, backlit",         // 55
    "OH L START selector, day",                // 56
    "OH L START selector, night",              // 57
    "OH L START selector, backlit",            // 58
    "OH R START selector, day",                // 59
    "OH R START selector, night",              // 60
    "OH R START selector, backlit",            // 61
    "OH L FWD fuel pump PRESS",                // 62
    "OH L AFT fuel pump PRESS",                // 63
    "OH R FWD fuel pump PRESS",                // 64
    "OH R AFT fuel pump PRESS",                // 65
    "OH L FWD fuel pump ON, day",              // 66
    "OH L FWD fuel pump ON, lit",              // 67
    "OH L AFT fuel pump ON, day",              // 68
    "OH L AFT fuel pump ON, lit",              // 69
    "OH CENTER L fuel pump ON, day",           // 70
    "OH CENTER L fuel pump ON, lit",           // 71
    "OH R FWD fuel pump ON, day",              // 72
    "OH R FWD fuel pump ON, lit",              // 73
    "OH R AFT fuel pump ON, day",              // 74
    "OH R AFT fuel pump ON, lit",              // 75
    "OH CENTER R fuel pump ON, day",           // 76
    "OH CENTER R fuel pump ON, lit",           // 77
    "OH CROSSFEED FWD ON, day",                // 78
    "OH CROSSFEED FWD ON, lit",                // 79
    "OH CROSSFEED AFT ON, day",                // 80
    "OH CROSSFEED AFT ON, lit",                // 81
    "OH WING anti-ice selector, day",          // 82
    "OH WING anti-ice selector, night",        // 83
    "OH WING anti-ice selector, backlit",      // 84
    "OH ENGINE L anti-ice selector, day",      // 85
    "OH ENGINE L anti-ice selector, night",    // 86
    "OH ENGINE L anti-ice selector, backlit",  // 87
    "OH ENGINE R anti-ice selector, day",      // 88
    "OH ENGINE R anti-ice selector, night",    // 89
    "OH ENGINE R anti-ice selector, backlit",  // 90
    "OH L PACK AUTO, day",                     // 91
    "OH L PACK AUTO, lit",                     // 92
    "OH R PACK AUTO, day",                     // 93
    "OH R PACK AUTO, lit",                     // 94
    "OH APU bleed AUTO, day",                  // 95
    "OH APU bleed AUTO, lit",                  // 96
    "OH L PACK OFF",                           // 97
    "OH R PACK OFF",                           // 98
    "OH L ENG bleed OFF",                      // 99
    "OH R ENG bleed OFF",                      // 100
    "OH APU bleed OFF",                        // 101
    "OH BEACON ON, day",                       // 102
    "OH BEACON ON, lit",                       // 103
    "OH NAV ON, day",                          // 104
    "OH NAV ON, lit",                          // 105
    "OH LOGO ON, day",                         // 106
    "OH LOGO ON, lit",                         // 107
    "OH WING lights ON, day",                  // 108
    "OH WING lights ON, lit",                  // 109
    "OH LANDING lights switches, day",         // 110
    "OH LANDING lights switches, night",       // 111
    "OH RUNWAY TURNOFF L switch, day",         // 112
    "OH RUNWAY TURNOFF L switch, night",       // 113
    "OH RUNWAY TURNOFF R switch, day",         // 114
    "OH RUNWAY TURNOFF R switch, night",       // 115
    "OH TAXI switch, day",                     // 116
    "OH TAXI switch, night",                   // 117
    "OH STROBE switch, day",                   // 118
    "OH STROBE switch, night",                 // 119
};

// Areas are numbered from 1 and their numbers go to AreaName unchanged, while the element numbers
// above start at 0 and need one added for ElementName: the APU selector by day, marked 17, is
// ElementName("OH", 18), and its left half is AreaName("OH", 5). Some areas cover several
// controls, such as 11, 22, 24, 41 and 42, so the name alone does not tell which switch was
// clicked. In 12 and 13, left and right stand for two different knobs, C1 and C2, and not for the
// two halves of one selector.
constexpr std::string_view kOhAreas[] = {
    "OH BATTERY switch",                               // 1
    "OH L GEN CTRL switch",                            // 2
    "OH R GEN CTRL switch",                            // 3
    "OH APU GEN switch",                               // 4
    "OH APU selector, left half",                      // 5
    "OH APU selector, right half",                     // 6
    "OH L ELEC pump selector, left half",              // 7
    "OH L ELEC pump selector, right half",             // 8
    "OH R ELEC pump selector, left half",              // 9
    "OH R ELEC pump selector, right half",             // 10
    "OH C1 and C2 ELEC pump switches",                 // 11
    "OH C AIR pump selectors, left (C1 AIR knob)",     // 12
    "OH C AIR pump selectors, right (C2 AIR knob)",    // 13
    "OH NO SMOKING selector, left half",               // 14
    "OH NO SMOKING selector, right half",              // 15
    "OH SEAT BELTS selector, left half",               // 16
    "OH SEAT BELTS selector, right half",              // 17
    "OH L START selector, left half",                  // 18
    "OH L START selector, right half",                 // 19
    "OH R START selector, left half",                  // 20
    "OH R START selector, right half",                 // 21
    "OH L FWD and AFT fuel pump switches",             // 22
    "OH CENTER L fuel pump switch",                    // 23
    "OH R FWD and AFT fuel pump switches",             // 24
    "OH CENTER R fuel pump switch",                    // 25
    "OH CROSSFEED FWD switch",                         // 26
    "OH CROSSFEED AFT switch",                         // 27
    "OH WING anti-ice selector, left half",            // 28
    "OH WING anti-ice selector, right half",           // 29
    "OH ENGINE L anti-ice selector, left half",        // 30
    "OH ENGINE L anti-ice selector, right half",       // 31
    "OH ENGINE R anti-ice selector, left half",        // 32
    "OH ENGINE R anti-ice selector, right half",       // 33
    "OH L PACK switch",                                // 34
    "OH R PACK switch",                                // 35
    "OH APU bleed switch",                             // 36
    "OH BEACON switch",                                // 37
    "OH NAV lights switch",                            // 38
    "OH LOGO lights switch",                           // 39
    "OH WING lights switch",                           // 40
    "OH LANDING lights switches (LEFT, NOSE, RIGHT)",  // 41
    "OH RUNWAY TURNOFF switches (L and R)",            // 42
    "OH TAXI switch",                                  // 43
    "OH STROBE switch",                                // 44
};

// The numbers start at 0 as in kOhElements, so ElementName needs one more: the BEACON button face
// by night, marked 12, is ElementName("MOH", 13), which reads entry 12. Valid indices are
// therefore 1 to 19, and both 0 and 20 give an empty name. After the three full-panel pictures
// come pairs of day and night, with day at the odd marks from 3 to 17 and night at the even mark
// that follows. Keep the pairs whole when adding a control, and remember that all later names
// move.
constexpr std::string_view kMohElements[] = {
    "MOH day artwork",                     // 0
    "MOH night artwork",                   // 1
    "MOH backlit overlay",                 // 2
    "MOH LANDING LIGHTS switches, day",    // 3
    "MOH LANDING LIGHTS switches, night",  // 4
    "MOH RUNWAY TURNOFF switches, day",    // 5
    "MOH RUNWAY TURNOFF switches, night",  // 6
    "MOH TAXI switch, day",                // 7
    "MOH TAXI switch, night",              // 8
    "MOH STROBE switch, day",              // 9
    "MOH STROBE switch, night",            // 10
    "MOH BEACON button face, day",         // 11
    "MOH BEACON button face, night",       // 12
    "MOH NAV button face, day",            // 13
    "MOH NAV button face, night",          // 14
    "MOH LOGO button face, day",           // 15
    "MOH LOGO button face, night",         // 16
    "MOH WING button face, day",           // 17
    "MOH WING button face, night",         // 18
};

// The same controls have other numbers than on "OH". Areas 1 to 4 here match 41 to 44 there, and
// the buttons 5 to 8 match 37 to 40: the TAXI switch is AreaName("MOH", 3) but AreaName("OH", 43).
// Passing an index with the wrong gauge name gives no error, only a wrong name, since "OH" has
// areas at 1 to 8 as well. The first two areas each span a whole group of switches, just as one
// element in the list above draws the whole group.
constexpr std::string_view kMohAreas[] = {
    "MOH LANDING LIGHTS switches (all three)",  // 1
    "MOH RUNWAY TURNOFF switches (both)",       // 2
    "MOH TAXI switch",                          // 3
    "MOH STROBE switch",                        // 4
    "MOH BEACON button",                        // 5
    "MOH NAV button",                           // 6
    "MOH LOGO button",                          // 7
    "MOH WING button",                          // 8
};
// clang-format on

constexpr GaugeNames kNames[] = {{"OH", kOhElements, kOhAreas}, {"MOH", kMohElements, kMohAreas}};
}  // namespace

// Both rows go into the catalogue after the ground proximity gauges and before the pedestal ones.
// Only the two small rows are copied there; the 120 "OH" elements and the other names stay in the
// arrays above and are viewed through the spans. The tables are constexpr and so ready before any
// code runs, whichever file asks for the catalogue first. A further overhead gauge needs its
// arrays and one more row in kNames, with nothing to change here or in GaugeCatalogue. Because
// whole names are compared, "OH" and "MOH" do not match each other.
std::span<const GaugeNames> OverheadNames() { return kNames; }

}  // namespace torvik_host
