// The names of the elements and mouse areas of the lower EICAS ("EICAS2").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
// clang-format off
// Numbered by the chain index the gauge callback shows and hides them by (the frame is 0); each page
// is one run.
constexpr std::string_view kEicas2Elements[] = {
    "EICAS2 frame",                              // 0
    "EICAS2 ENG page",                           // 1
    "EICAS2 right N2 arc, first half",           // 2
    "EICAS2 right N2 arc, second half",          // 3
    "EICAS2 right N2 exceedance",                // 4
    "EICAS2 right N2 exceedance hold",           // 5
    "EICAS2 left N2 arc, first half",            // 6
    "EICAS2 left N2 arc, second half",           // 7
    "EICAS2 left N2 exceedance",                 // 8
    "EICAS2 left N2 exceedance hold",            // 9
    "EICAS2 right N2, tenths",                   // 10
    "EICAS2 right N2",                           // 11
    "EICAS2 left N2, tenths",                    // 12
    "EICAS2 left N2",                            // 13
    "EICAS2 left fuel flow, tenths",             // 14
    "EICAS2 left fuel flow",                     // 15
    "EICAS2 right fuel flow, tenths",            // 16
    "EICAS2 right fuel flow",                    // 17
    "EICAS2 left oil pressure",                  // 18
    "EICAS2 right oil pressure",                 // 19
    "EICAS2 left oil pressure bar",              // 20
    "EICAS2 right oil pressure bar",             // 21
    "EICAS2 left oil temperature",               // 22
    "EICAS2 left oil temperature bar",           // 23
    "EICAS2 right oil temperature",              // 24
    "EICAS2 right oil temperature bar",          // 25
    "EICAS2 left oil quantity",                  // 26
    "EICAS2 right oil quantity",                 // 27
    "EICAS2 left vibration",                     // 28
    "EICAS2 left vibration bar",                 // 29
    "EICAS2 right vibration",                    // 30
    "EICAS2 right vibration bar",                // 31
    "EICAS2 DOOR page",                          // 32
    "EICAS2 ENTRY 1L open",                      // 33
    "EICAS2 FWD CARGO open",                     // 34
    "EICAS2 ENTRY 2L and AFT CARGO open",        // 35
    "EICAS2 ENTRY 3L, BULK CARGO and ENTRY 4L open", // 36
    "EICAS2 door mode marks (M/A)",              // 37
    "EICAS2 ELEC page",                          // 38
    "EICAS2 L DRIVE",                            // 39
    "EICAS2 R DRIVE",                            // 40
    "EICAS2 left generator network",             // 41
    "EICAS2 right generator network",            // 42
    "EICAS2 APU generator network",              // 43
    "EICAS2 BATTERY ON",                         // 44
    "EICAS2 main battery volts",                 // 45
    "EICAS2 main battery amps",                  // 46
    "EICAS2 APU battery volts",                  // 47
    "EICAS2 APU battery amps",                   // 48
    "EICAS2 FCTL page",                          // 49
    "EICAS2 left spoilers",                      // 50
    "EICAS2 right spoilers",                     // 51
    "EICAS2 left outboard aileron",              // 52
    "EICAS2 left flaperon",                      // 53
    "EICAS2 right flaperon",                     // 54
    "EICAS2 right outboard aileron",             // 55
    "EICAS2 right elevator",                     // 56
    "EICAS2 left elevator",                      // 57
    "EICAS2 rudder",                             // 58
    "EICAS2 stabilizer",                         // 59
    "EICAS2 rudder trim",                        // 60
    "EICAS2 hydraulic-loss crosses",             // 61
    "EICAS2 FUEL page",                          // 62
    "EICAS2 left pumps",                         // 63
    "EICAS2 left engine feed",                   // 64
    "EICAS2 right pumps",                        // 65
    "EICAS2 right engine feed",                  // 66
    "EICAS2 crossfeed",                          // 67
    "EICAS2 APU feed",                           // 68
    "EICAS2 L MAIN quantity",                    // 69
    "EICAS2 R MAIN quantity",                    // 70
    "EICAS2 CENTER quantity",                    // 71
    "EICAS2 fuel temperature",                   // 72
    "EICAS2 total fuel",                         // 73
    "EICAS2 GEAR page",                          // 74
    "EICAS2 left main gear door in transit",     // 75
    "EICAS2 right main gear door in transit",    // 76
    "EICAS2 nose gear door in transit",          // 77
    "EICAS2 HYD page",                           // 78
    "EICAS2 left system pressurised",            // 79
    "EICAS2 right system pressurised",           // 80
    "EICAS2 centre system pressurised",          // 81
    "EICAS2 HYD left pressure",                  // 82
    "EICAS2 HYD centre pressure",                // 83
    "EICAS2 HYD right pressure",                 // 84
    "EICAS2 HYD left quantity",                  // 85
    "EICAS2 HYD centre quantity",                // 86
    "EICAS2 HYD right quantity",                 // 87
    "EICAS2 STAT page",                          // 88
    "EICAS2 STAT left hydraulic quantity",       // 89
    "EICAS2 STAT centre hydraulic quantity",     // 90
    "EICAS2 STAT right hydraulic quantity",      // 91
    "EICAS2 STAT left hydraulic pressure",       // 92
    "EICAS2 STAT centre hydraulic pressure",     // 93
    "EICAS2 STAT right hydraulic pressure",      // 94
    "EICAS2 APU RPM",                            // 95
    "EICAS2 APU EGT",                            // 96
    "EICAS2 APU oil pressure",                   // 97
    "EICAS2 APU oil temperature",                // 98
    "EICAS2 APU oil quantity",                   // 99
    "EICAS2 crew oxygen pressure",               // 100
};
// clang-format on

constexpr GaugeNames kNames[] = {
    {"EICAS2", kEicas2Elements, {}},
};
}  // namespace

// A single row: the display has elements but no mouse areas, hence the empty second list. An
// element's number is its position in the array, so an entry added or removed in the middle
// renumbers all that follow and breaks the match with the callback's chain index. The runs are ENG
// 1-31, DOOR 32-37, ELEC 38-48, FCTL 49-61, FUEL 62-73, GEAR 74-77, HYD 78-87 and STAT 88-100, in
// the same order as the values 0 to 7 of lower_display_page. The span refers to static storage, so
// it may be kept.
std::span<const GaugeNames> LowerEicasNames() { return kNames; }

}  // namespace torvik_host
