// The names of the elements and mouse areas of the flight display, the EFIS control panel and the standby
// instruments ("PFD", "GS", "BALT", "BASI").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
// clang-format off
constexpr std::string_view kPfdElements[] = {
    "PFD background",                         // 1 (chain position 0)
    "PFD attitude sphere",                    // 2
    "PFD attitude sphere, second layer",      // 3
    "PFD aircraft symbol",                    // 4
    "PFD bank pointer",                       // 5
    "PFD sideslip pointer",                   // 6
    "PFD localizer scale",                    // 7
    "PFD localizer pointer",                  // 8
    "PFD localizer pointer, pegged",          // 9
    "PFD glideslope scale",                   // 10
    "PFD glideslope pointer",                 // 11
    "PFD glideslope pointer, pegged",         // 12
    "PFD flight-director pitch bar",          // 13
    "PFD flight-director roll bar",           // 14
    "PFD expanded localizer scale",           // 15
    "PFD expanded localizer pointer",         // 16
    "PFD heading rose",                       // 17
    "PFD selected-heading marker",            // 18
    "PFD heading pointer",                    // 19
    "PFD selected heading",                   // 20
    "PFD selected-heading box",               // 21
    "PFD speed tape",                         // 22
    "PFD speed readout window",               // 23
    "PFD speed units drum",                   // 24
    "PFD speed tens drum",                    // 25
    "PFD speed hundreds drum",                // 26
    "PFD flap and speed limit marker",        // 27
    "PFD selected-speed marker",              // 28
    "PFD altitude tape",                      // 29
    "PFD radio-altitude ground band",         // 30
    "PFD altitude readout window",            // 31
    "PFD altitude twenties drum",             // 32
    "PFD altitude hundreds drum",             // 33
    "PFD altitude thousands drum",            // 34
    "PFD altitude ten-thousands drum",        // 35
    "PFD selected-altitude marker",           // 36
    "PFD vertical-speed scale",               // 37
    "PFD vertical-speed needle",              // 38
    "PFD marker beacon",                      // 39
    "PFD Mach readout",                       // 40
    "PFD selected speed",                     // 41
    "PFD selected altitude, thousands",       // 42
    "PFD selected altitude, last three digits",  // 43
    "PFD barometric setting",                 // 44
    "PFD IN. label",                          // 45
    "PFD STD caption",                        // 46
    "PFD autopilot status (A/P, FLT DIR, LAND 3)",  // 47
    "PFD annunciation frame",                 // 48
    "PFD roll mode",                          // 49
    "PFD autothrottle mode",                  // 50
    "PFD pitch mode",                         // 51
    "PFD altitude alert box",                 // 52
    "PFD radio altitude",                     // 53
    "PFD unused picture (always hidden)",     // 54
    "PFD minimums readout",                   // 55
    "PFD armed roll mode",                    // 56
    "PFD armed pitch mode",                   // 57
    "PFD climb-rate digits",                  // 58
    "PFD descent-rate digits",                // 59
    "PFD navigation station identifier",      // 60
    "PFD selected course",                    // 61
    "PFD DME distance",                       // 62
};

// With a single area, index 1 is the only one that gives a name. The elements above are numbered
// for ElementName, one more than the chain position: position 0 is the background at index 1. The
// always hidden picture at 54 has to keep its entry, since without it the minimums readout and all
// names after it would answer to an index one too low.
constexpr std::string_view kPfdAreas[] = {
    "PFD whole display (panel window 500)",   // 1
};

// From 4 on, the names run in pairs, the day picture at an even number and the night picture at
// the next odd one: the range selector is 6 by day and 7 by night. A control added in the middle
// needs both entries together, and it still moves the later indices by two.
constexpr std::string_view kGsElements[] = {
    "GS panel artwork",                       // 1
    "GS night artwork",                       // 2
    "GS glowing labels",                      // 3
    "GS mode selector, day",                  // 4
    "GS mode selector, night",                // 5
    "GS range selector, day",                 // 6
    "GS range selector, night",               // 7
    "GS left VOR/ADF switch, day",            // 8
    "GS left VOR/ADF switch, night",          // 9
    "GS right VOR/ADF switch, day",           // 10
    "GS right VOR/ADF switch, night",         // 11
    "GS minimums reference, day",             // 12
    "GS minimums reference, night",           // 13
};

// The same index means different things in the two lists of this gauge: 8 is the left VOR/ADF
// switch by day as an element and the CTR push of the mode selector as an area. Each VOR/ADF
// switch has separate up and down areas, 17 to 20, so those indices have names here and none among
// the 13 elements.
constexpr std::string_view kGsAreas[] = {
    "GS minimums reference RADIO/BARO",       // 1
    "GS minimums RST",                        // 2
    "GS minimums knob, left half (down)",     // 3
    "GS minimums knob, right half (up)",      // 4
    "GS barometric STD",                      // 5
    "GS barometric knob, left half (down)",   // 6
    "GS barometric knob, right half (up)",    // 7
    "GS mode selector CTR",                   // 8
    "GS mode selector, left half",            // 9
    "GS mode selector, right half",           // 10
    "GS NDB button",                          // 11
    "GS WPT button",                          // 12
    "GS ARPT button",                         // 13
    "GS VOR button",                          // 14
    "GS range selector, left half",           // 15
    "GS range selector, right half",          // 16
    "GS left VOR/ADF switch, up",             // 17
    "GS left VOR/ADF switch, down",           // 18
    "GS right VOR/ADF switch, up",            // 19
    "GS right VOR/ADF switch, down",          // 20
};

// The setting takes two entries because inches and hectopascals are separate elements. The drums
// run from the lowest digits to the highest, twenties at 4 up to ten-thousands at 7, the same
// order as the altitude drums of the "PFD" at 32 to 35.
constexpr std::string_view kBaltElements[] = {
    "BALT dial face",                         // 1
    "BALT setting, inches",                   // 2
    "BALT setting, hectopascals",             // 3
    "BALT twenties drum",                     // 4
    "BALT hundreds drum",                     // 5
    "BALT thousands drum",                    // 6
    "BALT ten-thousands drum",                // 7
    "BALT pointer",                           // 8
};

// Down comes before up, as with the barometric knob of "GS", but there the halves are areas 6 and
// 7 and here 1 and 2. An area index means something only together with its gauge name.
constexpr std::string_view kBaltAreas[] = {
    "BALT barometric knob, left half (down)", // 1
    "BALT barometric knob, right half (up)",  // 2
};

// This gauge has no table of areas; its row in kNames carries an empty span instead.
// FindGaugeNames still finds the row and the five elements have names, while AreaName("BASI", 1)
// fails the size check, 1 against 0, and returns an empty name.
constexpr std::string_view kBasiElements[] = {
    "BASI dial face",                         // 1
    "BASI units drum",                        // 2
    "BASI tens drum",                         // 3
    "BASI hundreds drum",                     // 4
    "BASI pointer",                           // 5
};
// clang-format on

constexpr GaugeNames kNames[] = {
    {"PFD", kPfdElements, kPfdAreas},
    {"GS", kGsElements, kGsAreas},
    {"BALT", kBaltElements, kBaltAreas},
    {"BASI", kBasiElements, {}},
};
}  // namespace

// The rows enter the catalogue in the order PFD, GS, BALT, BASI, directly after "MC", because the
// lower EICAS group between them adds nothing. The first field of each row is the key the lookups
// compare. The same word at the start of the element and area names is plain text that no lookup
// reads, so renaming a gauge means changing both by hand.
std::span<const GaugeNames> FlightDisplayNames() { return kNames; }

}  // namespace torvik_host
