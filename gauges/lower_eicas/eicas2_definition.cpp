// "EICAS2": the lower EICAS, 396 wide. One chain of 101 elements, the frame and then each of the
// eight pages as one contiguous run (the gauge callback shows and hides them by chain index), row by
// row; no mouse areas of its own. The ENG page's rows are the upper EICAS's secondary page, rule for
// rule.
#include "gauges/lower_eicas/eicas2_definition.h"

#include "gauges/eicas/n2_rows.h"
#include "gauges/eicas/secondary_engine_elements.h"
#include "gauges/eicas/secondary_engine_rules.h"
#include "gauges/lower_eicas/eicas2_elements.h"
#include "gauges/lower_eicas/eicas2_gauge.h"
#include "gauges/lower_eicas/lower_pages.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
using eicas::Rgb;
using namespace eicas2;

// clang-format off
constexpr const FailureEntry* F3 = kFailureAction3;

// The ENG page's readouts: Courier New, light grey on dark blue, as on the upper display.
constexpr StringRow EngineReadout(uint32_t source, uint32_t width, uint32_t maximum_length, ElementCallback callback) {
    // Position, flags and failure action stay in the table row, so the ENG readouts differ here
    // only in source, width, length and callback. A fuel flow is split over two elements that
    // share one source: on the left the whole part starts at x 38 and is 28 wide, so it ends at
    // 66, and the single tenths digit starts at 68. On the right 170 + 28 = 198, exactly where the
    // tenths begin. Change a width or an x in one half and the other has to follow.
    return StringRow{{source, 0, 0}, width, 22, Rgb(250, 250, 250), Rgb(0, 56, 80), Rgb(92, 92, 92), "Courier New", 400,
                     maximum_length, callback};
}
// The synoptic pages' readouts: Courier New bold, grey on dark grey, highlighted yellow.
constexpr StringRow SynopticReadout(uint32_t source, uint32_t width, uint32_t height, uint32_t maximum_length,
                                    ElementCallback callback, uint32_t text_colour = Rgb(210, 210, 210)) {
    // Height is a parameter here, unlike on the ENG page, because these rows use 18, 20, 22 and
    // 24. The text colour is only the starting one: a callback may overwrite it in the element
    // while the gauge runs, and it then stays until it is written again or the definition is
    // restored. The maximum length has to cover the longest text the callback writes, so a new
    // format in a callback means checking its row as well.
    return StringRow{{source, 0, 0}, width, height, text_colour, Rgb(47, 47, 47), Rgb(255, 255, 0), "Courier New", 700,
                     maximum_length, callback};
}
// Slightly darker than the default 210 grey of the other synoptic readouts. Only the FUEL page's
// temperature, element 72, passes it, as the optional last argument of SynopticReadout.
constexpr uint32_t kFuelTemperatureText = Rgb(190, 190, 190);

// Bars and surface pointers that move vertically with their source.
constexpr SliderRow Bar(uint32_t source, double vertical_scale, ElementCallback callback) {
    // The horizontal half is left empty (source 0, scale 0, no callback), so the element keeps the
    // x of its row and only its y follows the callback. The sign of the scale sets the direction:
    // the ENG page bars use negative scales and the aileron, flaperon and elevator pointers use
    // +0.28, so a growing value moves the two groups opposite ways. Paired left and right bars
    // share one scale, which keeps equal readings level with each other; change both together.
    return SliderRow{0, 0, source, vertical_scale, nullptr, callback};
}
// The counterpart of Bar with the vertical half empty, so the y of the row stays fixed. Only the
// rudder pointer, element 58, uses it. Take care with the argument order when editing either
// helper: source and scale come in pairs, horizontal first and then vertical, and the two
// callbacks follow in the same order.
constexpr SliderRow HorizontalBar(uint32_t source, double horizontal_scale, ElementCallback callback) {
    return SliderRow{source, horizontal_scale, 0, 0, callback, nullptr};
}

// A row's position is its chain index, so inserting, removing or moving one shifts every later
// index that the gauge callback relies on. The runs are ENG 1 to 31, DOOR 32 to 37, ELEC 38 to 48,
// FCTL 49 to 61, FUEL 62 to 73, GEAR 74 to 77, HYD 78 to 87 and STAT 88 to 100, each opening with
// its page background. Order also matters inside a page: exits 33 to 36 set the flags that the
// marks at 37 read, and the left main gear door at 75 steps the timer whose results 76 and 77
// show.
constexpr ElementRow kEicas2Elements[] = {
    //          bitmap  x    y    flags failure  source pictures type callback
    Static     ({4864,  0,   0,   0x3,  F3}),                                                           // 0 frame
    // ENG
    Static     ({4880,  0,   0,   0x7,  F3}),                                                           // 1 ENG page
    n2_rows::kRightArc1,                                                                                // 2 right N2
    n2_rows::kRightArc2,                                                                                // 3
    n2_rows::kRightLimit,                                                                               // 4
    n2_rows::kRightHold,                                                                                // 5
    n2_rows::kLeftArc1,                                                                                 // 6 left N2
    n2_rows::kLeftArc2,                                                                                 // 7
    n2_rows::kLeftLimit,                                                                                // 8
    n2_rows::kLeftHold,                                                                                 // 9
    n2_rows::kRightTenths,                                                                              // 10 right
    n2_rows::kRightWhole,                                                                               // 11
    n2_rows::kLeftTenths,                                                                               // 12 left
    n2_rows::kLeftWhole,                                                                                // 13
    String     (68,  108, 0x7, F3, EngineReadout(0x27e, 14, 1, FuelFlowTenthsDigit)),                   // 14 left
    String     (38,  108, 0x7, F3, EngineReadout(0x27e, 28, 2, FuelFlowWholePart)),                     // 15
    String     (198, 108, 0x7, F3, EngineReadout(0x291, 14, 1, FuelFlowTenthsDigit)),                   // 16 right
    String     (170, 108, 0x7, F3, EngineReadout(0x291, 28, 2, FuelFlowWholePart)),                     // 17
    String     (54,  164, 0x7, F3, EngineReadout(0x2dc, 28, 2, OilPressureReadout)),                    // 18 left
    String     (179, 164, 0x7, F3, EngineReadout(0x2de, 28, 2, OilPressureReadout)),                    // 19 right
    //          bitmap  x    y    flags failure  source vertical scale callback
    Slider     ({4896,  90,  196, 0x7,  F3}, Bar(0x2dc, -1.14, OilPressureBar)),                        // 20 left
    Slider     ({4912,  149, 196, 0x7,  F3}, Bar(0x2de, -1.14, OilPressureBar)),                        // 21 right
    String     (54,  236, 0x7, F3, EngineReadout(0x231, 28, 2, OilTemperatureReadout)),                 // 22 left
    Slider     ({4896,  90,  266, 0x7,  F3}, Bar(0x231, -0.4,  OilTemperatureBar)),                     // 23
    String     (179, 236, 0x7, F3, EngineReadout(0x23b, 28, 2, OilTemperatureReadout)),                 // 24 right
    Slider     ({4912,  149, 266, 0x7,  F3}, Bar(0x23b, -0.4,  OilTemperatureBar)),                     // 25
    String     (57,  291, 0x7, F3, EngineReadout(0x95,  24, 2, OilQuantityReadout)),                    // 26 left
    String     (173, 291, 0x7, F3, EngineReadout(0xb8,  24, 2, OilQuantityReadout)),                    // 27 right
    String     (54,  347, 0x7, F3, EngineReadout(0x282, 30, 2, VibrationReadout)),                      // 28 left
    Slider     ({4896,  90,  379, 0x7,  F3}, Bar(0x282, -2.15, VibrationBar)),                          // 29
    String     (175, 347, 0x7, F3, EngineReadout(0x295, 30, 2, VibrationReadout)),                      // 30 right
    Slider     ({4912,  149, 379, 0x7,  F3}, Bar(0x295, -2.15, VibrationBar)),                          // 31
    // DOOR: the exit pictures carry 0x370 and do not read it; the marks read 0x170.
    Static     ({4944,  0,   0,   0x7,  F3}),                                                           // 32 DOOR page
    Icon       ({4960,  167, 75,  0x7,  F3}, {0x370, 1, 0, Exit0Picture}),                              // 33 ENTRY 1L
    Icon       ({4976,  199, 97,  0x7,  F3}, {0x370, 1, 0, Exit1Picture}),                              // 34 FWD CARGO
    Icon       ({4992,  167, 126, 0x7,  F3}, {0x370, 1, 0, Exit2Picture}),                              // 35 ENTRY 2L, AFT CARGO
    Icon       ({5008,  167, 273, 0x7,  F3}, {0x370, 1, 0, Exit3Picture}),                              // 36 ENTRY 3L, BULK, 4L
    Icon       ({5152,  167, 73,  0x7,  F3}, {0x170, 2, 0, DoorModeMarks}),                             // 37 M / A marks
    // ELEC
    Static     ({5216,  0,   0,   0x7,  F3}),                                                           // 38 ELEC page
    Icon       ({5232,  16,  272, 0x7,  F3}, {0x83,  1, 0, LitWhenNonZero}),                            // 39 L DRIVE
    Icon       ({5248,  314, 272, 0x7,  F3}, {0xa6,  1, 0, LitWhenNonZero}),                            // 40 R DRIVE
    Icon       ({5264,  13,  34,  0x7,  F3}, {0x236, 1, 0, LitWhenNonZero}),                            // 41 left network
    Icon       ({5376,  13,  34,  0x7,  F3}, {0x240, 1, 0, LitWhenNonZero}),                            // 42 right network
    Icon       ({5392,  14,  4,   0x7,  F3}, {0x3d2, 1, 0, ApuGeneratorNetwork}),                       // 43 APU network
    Icon       ({5408,  38,  380, 0x7,  F3}, {0x16c, 1, 0, LitWhenNonZero}),                            // 44 BATTERY ON
    String     (55,  348, 0x7, F3, SynopticReadout(0x2f7, 20, 20, 2, BatteryReadout)),                  // 45 main volts
    String     (55,  362, 0x7, F3, SynopticReadout(0x2f8, 20, 20, 2, BatteryReadout)),                  // 46 main amps
    String     (328, 348, 0x7, F3, SynopticReadout(0x2f7, 20, 20, 2, BatteryReadout)),                  // 47 APU volts
    String     (328, 362, 0x7, F3, SynopticReadout(0x2f8, 20, 20, 2, BatteryReadout)),                  // 48 APU amps
    // FCTL
    Static     ({5440,  0,   0,   0x7,  F3}),                                                           // 49 FCTL page
    //          bitmap  x    y    flags failure  source least most callback
    MovingImage({5472,  44,  68,  0x7,  F3}, {0x146, -100, 0, SpoilerPanels}),                          // 50 left spoilers
    MovingImage({5504,  246, 70,  0x7,  F3}, {0x147, -100, 0, SpoilerPanels}),                          // 51 right spoilers
    Slider     ({14592, 39,  132, 0x7,  F3}, Bar(0x139, 0.28, LeftOutboardAileronBar)),                 // 52
    Slider     ({14592, 101, 132, 0x7,  F3}, Bar(0x139, 0.28, LeftFlaperonBar)),                        // 53
    Slider     ({14608, 292, 134, 0x7,  F3}, Bar(0x139, 0.28, RightFlaperonBar)),                       // 54
    Slider     ({14608, 354, 134, 0x7,  F3}, Bar(0x139, 0.28, RightOutboardAileronBar)),                // 55
    Slider     ({14608, 288, 304, 0x7,  F3}, Bar(0x13d, 0.28, ElevatorBar)),                            // 56
    Slider     ({14592, 101, 305, 0x7,  F3}, Bar(0x13d, 0.28, ElevatorBar)),                            // 57
    Slider     ({14624, 194, 332, 0x7,  F3}, HorizontalBar(0x13c, 0.61, RudderBar)),                    // 58 rudder
    String     (30,  239, 0x7, F3, SynopticReadout(0x13e, 55, 22, 5, StabilizerReadout)),               // 59
    String     (305, 239, 0x7, F3, SynopticReadout(0x313, 55, 22, 5, RudderTrimReadout)),               // 60
    Icon       ({5456,  0,   0,   0x7,  F3}, {0x16c, 1, 0, HydraulicLossOverlay}),                      // 61
    // FUEL
    Static     ({14656, 0,   0,   0x7,  F3}),                                                           // 62 FUEL page
    Icon       ({14704, 21,  140, 0x7,  F3}, {0x37b, 2, 0, LeftTankPumps}),                             // 63
    Icon       ({14736, 55,  19,  0x7,  F3}, {0x37b, 1, 0, LeftEngineFeedLine}),                        // 64
    Icon       ({16384, 199, 139, 0x7,  F3}, {0x37c, 2, 0, RightTankPumps}),                            // 65
    Icon       ({16432, 231, 19,  0x7,  F3}, {0x37c, 1, 0, RightEngineFeedLine}),                       // 66
    Icon       ({16480, 120, 138, 0x7,  F3}, {0x37c, 2, 0, Crossfeed}),                                 // 67
    Icon       ({16528, 35,  34,  0x7,  F3}, {0x37c, 1, 0, ApuFeedLine}),                               // 68
    String     (59,  168, 0x7, F3, SynopticReadout(0x130, 36, 18, 4, TankQuantity)),                    // 69 L MAIN
    String     (294, 168, 0x7, F3, SynopticReadout(0x12f, 36, 18, 4, TankQuantity)),                    // 70 R MAIN
    String     (174, 284, 0x7, F3, SynopticReadout(0x131, 36, 18, 4, TankQuantity)),                    // 71 CENTER
    String     (143, 367, 0x7, F3, SynopticReadout(0x15e, 36, 24, 3, FuelTemperatureReadout, kFuelTemperatureText)), // 72
    String     (192, 60,  0x7, F3, SynopticReadout(0x182, 45, 18, 5, TotalFuelReadout)),                // 73
    // GEAR
    Static     ({16656, 0,   0,   0x7,  F3}),                                                           // 74 GEAR page
    Icon       ({16672, 49,  354, 0x7,  F3}, {0x14d, 1, 0, LeftMainGearDoor}),                          // 75 steps the timer
    Icon       ({16672, 272, 354, 0x7,  F3}, {0x14d, 1, 0, RightMainGearDoor}),                         // 76
    Icon       ({16672, 163, 69,  0x7,  F3}, {0x14d, 1, 0, NoseGearDoor}),                              // 77
    // HYD
    Static     ({16704, 0,   0,   0x7,  F3}),                                                           // 78 HYD page
    Icon       ({16720, 9,   74,  0x7,  F3}, {0x2dc, 1, 0, SystemPressurised}),                         // 79 left
    Icon       ({16736, 319, 74,  0x7,  F3}, {0x2de, 1, 0, SystemPressurised}),                         // 80 right
    Icon       ({16752, 85,  74,  0x7,  F3}, {0x2e0, 1, 0, SystemPressurised}),                         // 81 centre
    String     (25,  352, 0x7, F3, SynopticReadout(0x2dc, 44, 22, 4, HydraulicPressureReadout)),        // 82 left
    String     (180, 352, 0x7, F3, SynopticReadout(0x2e0, 44, 22, 4, HydraulicPressureReadout)),        // 83 centre
    String     (332, 352, 0x7, F3, SynopticReadout(0x2de, 44, 22, 4, HydraulicPressureReadout)),        // 84 right
    String     (25,  319, 0x7, F3, SynopticReadout(0x2dc, 44, 22, 4, HydraulicQuantity1)),              // 85
    String     (180, 319, 0x7, F3, SynopticReadout(0x2e0, 44, 22, 4, HydraulicQuantity3)),              // 86
    String     (332, 319, 0x7, F3, SynopticReadout(0x2e0, 44, 22, 4, HydraulicQuantity2)),              // 87
    // STAT: 95 to 100 carry 0x2de and do not read it.
    Static     ({16784, 0,   0,   0x7,  F3}),                                                           // 88 STAT page
    String     (105, 53,  0x7, F3, SynopticReadout(0x2dc, 44, 22, 4, HydraulicQuantity1)),              // 89
    String     (205, 53,  0x7, F3, SynopticReadout(0x2e0, 44, 22, 4, HydraulicQuantity3)),              // 90
    String     (312, 53,  0x7, F3, SynopticReadout(0x2e0, 44, 22, 4, HydraulicQuantity2)),              // 91
    String     (105, 82,  0x7, F3, SynopticReadout(0x2dc, 44, 22, 4, HydraulicPressureReadout)),        // 92
    String     (205, 82,  0x7, F3, SynopticReadout(0x2e0, 44, 22, 4, HydraulicPressureReadout)),        // 93
    String     (312, 82,  0x7, F3, SynopticReadout(0x2de, 44, 22, 4, HydraulicPressureReadout)),        // 94
    String     (137, 147, 0x7, F3, SynopticReadout(0x2de, 60, 22, 5, ApuRpmReadout)),                   // 95
    String     (232, 147, 0x7, F3, SynopticReadout(0x2de, 36, 22, 3, ApuEgtReadout)),                   // 96
    String     (97,  170, 0x7, F3, SynopticReadout(0x2de, 24, 22, 2, ApuOilPressureReadout)),           // 97
    String     (231, 170, 0x7, F3, SynopticReadout(0x2de, 24, 22, 2, ApuOilTemperatureReadout)),        // 98
    String     (340, 170, 0x7, F3, SynopticReadout(0x2de, 36, 22, 3, ApuOilQuantityReadout)),           // 99
    String     (222, 249, 0x7, F3, SynopticReadout(0x2de, 48, 22, 4, CrewOxygenReadout)),               // 100
};

// The list holds just the parent area and the end marker, so the gauge adds no clickable region of
// its own. The end marker has to stay last because it is what closes the list; a new area would go
// between the two. The array is constant-initialised but not const, and the gauge header below
// refers to it, so it must live as long as the module does.
constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on

constinit ElementChain<kEicas2Elements> eicas2_elements{&eicas2_gauge};
// Ties the table to the length that the rest of the gauge code counts on, so adding or dropping a
// row without updating kEicas2ChainLength stops the build. It checks the total only: swapping two
// rows, or moving one from one page to another, still compiles while the page runs no longer match
// their indices. After such an edit, check the page boundaries and the index remarks by hand.
static_assert(decltype(eicas2_elements)::size() == kEicas2ChainLength);
}  // namespace

// The chain is private to this source, so this is the way in for code elsewhere that needs it put
// back. It matters because the elements are changed while the gauge runs: a readout that recolours
// itself writes the new colour into its own element, and without a restore that colour would still
// be there the next time the definition is used.
void RestoreEicas2Definition() { eicas2_elements.RestoreDefinition(); }

// The header and the chain refer to each other: the chain was given this record's address through
// the extern declaration, and the record takes the chain's element list. Only addresses are
// involved, so both can be initialised as constants, and constinit makes the build fail if an
// initialiser ever stops being one. The record is therefore complete before any run-time
// initialisation, whatever the order in which sources are initialised. It has to follow the chain
// and the mouse areas, which it names.
constinit GaugeHeader eicas2_gauge =
    MakeGaugeHeader("EICAS2", eicas2_elements.ElementList(), 396, mouse_areas, Eicas2GaugeCallback);
