// The overhead panel's pictures through its real element records: legends, selectors, annunciator
// lights and switches, with the edge cases of lighting power 0, 1000 psi, the PRESS limits, pack
// OFF and every knob position.
#include <gtest/gtest.h>

#include <vector>

#include "gauges/overhead/control_words.h"
#include "gauges/overhead/oh_definition.h"
#include "gauges/overhead/oh_state.h"
#include "gauges/overhead/oh_variables.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"

namespace {

// Draws single elements of the "OH" gauge by calling their record callbacks and compares the
// number that comes back: -1 hides the picture, 0 or above shows it, and for knobs and levers the
// number is the position itself. A callback's answer can hang on the element's own source value,
// on the panel state, on the gauge's switch and selector words, or on a simulator reading, so a
// test sets the inputs in question first and draws afterwards. No gauge frame is run here; apart
// from the simulator's crossfeed valve, the inputs are written directly. Drawing can also write
// state, as the engine fault lights do.
constexpr double kLit = 1;
constexpr double kOut = -1;

// Lighting power is on when a test body starts, so a light that comes back dark is dark through
// its own condition unless the test has called Lighting(false). Element numbers are positions in
// the order ElementsInOrder gives.
class OhPictures : public ::testing::Test {
protected:
    void SetUp() override {
        elements = ElementsInOrder(oh_gauge);
        // The tests address elements by bare number, so an element added or removed would shift
        // the numbers after it. The assertion ends the test before a wrong record is drawn.
        ASSERT_EQ(elements.size(), 120u);
        Lighting(true);
    }
    // Elements are numbered from 0, the background.
    double Draw(int n) { return As<IconElement>(elements[n])->callback(elements[n]); }
    // Writes the value held in the element's own record, so a day picture and its lit twin need
    // one call each.
    void SetSource(int n, double value) { As<IconElement>(elements[n])->source.value = value; }
    void Lighting(bool powered) { Panel().records.ap_lighting_power = powered ? 1 : 0; }
    // Two separate words: the first brings up lit legends and markings, the second swaps day knobs
    // and levers for their night pictures. Some tests set one without the other to show which word
    // a picture obeys.
    void Backlight(int32_t backlight, int32_t night) {
        Panel().backlight_on = backlight;
        Panel().night_artwork = night;
    }

    FakePanel fake;
    std::vector<GaugeElement*> elements;
};

TEST_F(OhPictures, AnOnLegendShowsItsDayOrItsLitPictureNeverBoth) {
    // Day/lit pairs whose condition is the element's own value.
    const int day_pictures[] = {3, 5, 10, 15, 66, 68, 70, 72, 74, 76, 102, 104, 106, 108};
    struct Case {
        double value;
        int32_t backlight;
        double day, lit;
    };
    // The night word stays 0 throughout, so the backlight alone chooses between the pair. The -2
    // row shows that "on" means not 0 rather than 1 or positive: with the backlight on, -2 still
    // lights the lit picture.
    const Case cases[] = {{1, 0, kLit, kOut}, {1, 1, kOut, kLit}, {0, 0, kOut, kOut}, {0, 1, kOut, kOut}, {-2, 1, kOut, kLit}};
    for (int day : day_pictures) {
        for (const Case& c : cases) {
            Backlight(c.backlight, 0);
            SetSource(day, c.value);
            SetSource(day + 1, c.value);
            EXPECT_EQ(Draw(day), c.day) << "#" << day << " value " << c.value << " backlight " << c.backlight;
            EXPECT_EQ(Draw(day + 1), c.lit) << "#" << day + 1 << " value " << c.value << " backlight " << c.backlight;
        }
    }
}

// Both sources are held at 0, so a legend that read its source would stay dark while its switch
// word is 1, and the first expectation would fail.
TEST_F(OhPictures, SwitchLegendsFollowTheirSwitchWordsNotTheirSources) {
    struct Pair {
        int day;
        OverheadSwitch which;
    };
    // Elements 37 and 44 share one switch word, so a single push button moves both legends.
    const Pair pairs[] = {{37, OverheadSwitch::kCentreElecPumps}, {44, OverheadSwitch::kCentreElecPumps},
                          {91, OverheadSwitch::kLeftPack},        {93, OverheadSwitch::kRightPack},
                          {95, OverheadSwitch::kApuBleed}};
    for (const Pair& pair : pairs) {
        SetSource(pair.day, 0);
        SetSource(pair.day + 1, 0);
        for (uint32_t word : {1u, 0u}) {
            SwitchWord(Overhead().controls, pair.which) = word;
            Backlight(0, 0);
            EXPECT_EQ(Draw(pair.day), word != 0 ? kLit : kOut) << "#" << pair.day;
            Backlight(1, 1);
            EXPECT_EQ(Draw(pair.day + 1), word != 0 ? kLit : kOut) << "#" << pair.day + 1;
            // Checked with the backlight on for both words: at word 1 the day picture must give
            // way to the lit one, at word 0 neither shows.
            EXPECT_EQ(Draw(pair.day), kOut) << "#" << pair.day;
        }
    }
}

// The four readings run 1, 0, 1, none. Changing the simulator's answer between two drawings, with
// no frame in between, proves that the callback itself asks for the valve.
TEST_F(OhPictures, CrossfeedLegendsReadTheValveAtEveryDrawingAndKeepTheLastReading) {
    Backlight(1, 1);
    fake.expressions["(A:FUEL CROSS FEED, bool)"] = 1;
    EXPECT_EQ(Draw(79), kLit);
    EXPECT_EQ(Draw(81), kLit);
    EXPECT_EQ(Draw(78), kOut);  // the day picture, with the backlight on
    fake.expressions["(A:FUEL CROSS FEED, bool)"] = 0;
    EXPECT_EQ(Draw(79), kOut);
    fake.expressions["(A:FUEL CROSS FEED, bool)"] = 1;
    EXPECT_EQ(Draw(81), kLit);
    fake.expressions.clear();  // the simulator stops answering: the last reading stands
    // Element 79 itself last read 0; the 1 came from drawing element 81. That 79 now lights shows
    // the kept reading is shared by the legends and not held per element.
    EXPECT_EQ(Draw(79), kLit);
}

// A knob returns its selector word as the picture number, so position 0 yields 0, which is a
// visible picture; only -1 hides it.
TEST_F(OhPictures, ASelectorShowsExactlyOneKnobPlusTheBacklitMarkingInEveryPosition) {
    struct Triple {
        int day;
        OverheadSelector selector;
    };
    using enum OverheadSelector;
    // The day knob's number is followed by the night knob (+1) and the backlit marking (+2). The
    // centre air pumps have two such triples, 39 and 46, on one selector word.
    const Triple triples[] = {{17, kApu},       {27, kLeftElecPump},  {32, kRightElecPump},     {39, kCentreAirPumps},
                              {46, kCentreAirPumps}, {50, kNoSmoking}, {53, kSeatBelts},       {56, kLeftStart},
                              {59, kRightStart}, {82, kWingAntiIce},  {85, kLeftEngineAntiIce}, {88, kRightEngineAntiIce}};
    // Inside this test the name hides the fixture's Lighting() function, so power stays as SetUp
    // left it.
    struct Lighting {
        int32_t backlight, night;
        bool day, night_knob, backlit;
    };
    // The night word swaps the knob and the backlight word adds the marking. With backlight 1 and
    // night 0, the day knob and the marking show together.
    const Lighting lightings[] = {{0, 0, true, false, false}, {1, 0, true, false, true}, {1, 1, false, true, true}};
    for (const Triple& t : triples) {
        for (uint32_t word : {0u, 1u, 2u}) {
            // The APU knob's word lives in the panel state and the other selectors' words in the
            // overhead controls, hence both arguments.
            SetSelectorWord(Panel().apu_selector, Overhead().controls, t.selector, word);
            for (const Lighting& l : lightings) {
                SCOPED_TRACE(testing::Message() << "#" << t.day << " word " << word << " backlight " << l.backlight
                                                << " night " << l.night);
                Backlight(l.backlight, l.night);
                // Mixing word with the double kOut makes the result a double, so -1 stays -1 and
                // does not wrap to a large unsigned number.
                EXPECT_EQ(Draw(t.day), l.day ? word : kOut);
                EXPECT_EQ(Draw(t.day + 1), l.night_knob ? word : kOut);
                EXPECT_EQ(Draw(t.day + 2), l.backlit ? word : kOut);
            }
        }
    }
}

TEST_F(OhPictures, PumpFaultsLightBelow1000Psi) {
    struct Case {
        double raw;  // psi = raw x 9 / 1024
        bool powered;
        double shown;
    };
    // The limit lies at raw 1000 x 1024 / 9 = 113777.8, so 113777 and 113778 are the nearest whole
    // values on either side of it. The last row repeats a low pressure without power and must stay
    // dark.
    const Case cases[] = {
        {0, true, kLit},
        {113777, true, kLit},        // 999.996 psi
        {113778, true, kOut},        // 1000.004 psi
        {1024.0 * 111, true, kLit},  // exactly 999 psi
        {1024.0 * 112, true, kOut},  // exactly 1008 psi
        {364089, true, kOut},        // 3200 psi
        {113777, false, kOut},       // no lighting power
    };
    for (int n : {30, 35, 42, 49}) {
        for (const Case& c : cases) {
            Lighting(c.powered);
            SetSource(n, c.raw);
            EXPECT_EQ(Draw(n), c.shown) << "#" << n << " raw " << c.raw << (c.powered ? "" : " unpowered");
        }
    }
}

TEST_F(OhPictures, FuelPressLightsLightBelowTheirLimits) {
    struct Case {
        double value;
        double forward, aft;
    };
    // Both limits are strict: 500 leaves the forward lights (62, 64) out while 499.9 lights them,
    // and 300 leaves the aft lights (63, 65) out while 299.9 lights them. At 400 the forward pair
    // is lit alone.
    const Case cases[] = {{400, kLit, kOut}, {500, kOut, kOut}, {499.9, kLit, kOut}, {300, kLit, kOut}, {299.9, kLit, kLit}, {0, kLit, kLit}};
    for (const Case& c : cases) {
        for (int n : {62, 63, 64, 65}) SetSource(n, c.value);
        EXPECT_EQ(Draw(62), c.forward) << c.value;
        EXPECT_EQ(Draw(64), c.forward) << c.value;
        EXPECT_EQ(Draw(63), c.aft) << c.value;
        EXPECT_EQ(Draw(65), c.aft) << c.value;
    }
}

TEST_F(OhPictures, WithoutLightingPowerOnlyTheOffDriveAndPackOffLightsShow) {
    // The EXT PWR lights follow these words and not a source, so zeroing the sources below would
    // not light them.
    Panel().ext_power_primary_lit = 1;
    Panel().ext_power_secondary_lit = 1;
    // Every source at 0 and both engines stopped: each light's own condition holds.
    for (GaugeElement* element : elements) {
        // The element list holds other kinds besides icons, so the kind is checked before the
        // record is treated as an icon.
        if (element->kind == kElementIcon) As<IconElement>(element)->source.value = 0;
    }
    struct Case {
        int element;
        double powered, unpowered;
    };
    const Case cases[] = {
        {20, kLit, kOut}, {21, kLit, kOut},                                      // EXT PWR ON
        {22, kLit, kOut}, {23, kLit, kOut}, {24, kLit, kOut}, {25, kLit, kOut},  // INOP
        {26, kLit, kOut}, {31, kLit, kOut},                                      // ENG pump FAULT
        {30, kLit, kOut}, {35, kLit, kOut}, {42, kLit, kOut}, {49, kLit, kOut},  // pressure FAULT
        {36, kLit, kOut}, {43, kLit, kOut},                                      // C ELEC FAULT
        {62, kLit, kOut}, {63, kLit, kOut}, {64, kLit, kOut}, {65, kLit, kOut},  // PRESS
        {7, kLit, kLit},  {9, kLit, kLit},  {12, kLit, kLit}, {14, kLit, kLit},  // generator OFF
        {99, kLit, kLit}, {100, kLit, kLit},                                     // bleed OFF
        {8, kLit, kLit},  {13, kLit, kLit},                                      // DRIVE
        {97, kLit, kLit}, {98, kLit, kLit},                                      // PACK OFF
    };
    // Nothing but the power changes between the two drawings, so a difference comes from the power
    // condition alone. Power is restored at the start of every pass because the previous one ended
    // without it.
    for (const Case& c : cases) {
        Lighting(true);
        EXPECT_EQ(Draw(c.element), c.powered) << "#" << c.element << " powered";
        Lighting(false);
        EXPECT_EQ(Draw(c.element), c.unpowered) << "#" << c.element << " without lighting power";
    }
}

// One word is set at a time, so a light wired to the other's word would be caught.
TEST_F(OhPictures, ExtPowerLightsFollowTheirWords) {
    Panel().ext_power_primary_lit = 1;
    EXPECT_EQ(Draw(20), kLit);
    EXPECT_EQ(Draw(21), kOut);
    Panel().ext_power_primary_lit = 0;
    Panel().ext_power_secondary_lit = 1;
    EXPECT_EQ(Draw(20), kOut);
    EXPECT_EQ(Draw(21), kLit);
}

TEST_F(OhPictures, PackOffShowsUnlessThePackIsOnAndItsGeneratorValueIsNot0) {
    struct Case {
        double generator;
        uint32_t pack_on;
        double off_light;
    };
    // The light is the negation of "pack on and generator not 0", so of the four combinations only
    // 1 and 1 puts it out.
    const Case cases[] = {{1, 1, kOut}, {0, 1, kLit}, {1, 0, kLit}, {0, 0, kLit}};
    for (const Case& c : cases) {
        Overhead().controls.l_pack_on = c.pack_on;
        Overhead().controls.r_pack_on = c.pack_on;
        SetSource(97, c.generator);
        SetSource(98, c.generator);
        EXPECT_EQ(Draw(97), c.off_light) << c.generator << " " << c.pack_on;
        EXPECT_EQ(Draw(98), c.off_light) << c.generator << " " << c.pack_on;
    }
    // L PACK on with the left generator value 0: OFF together with the AUTO legend.
    Overhead().controls.l_pack_on = 1;
    SetSource(97, 0);
    // With the backlight off the AUTO legend is drawn by its day picture, 91, which looks at the
    // switch word alone. The generator value of 0 therefore lights OFF without taking AUTO away.
    Backlight(0, 0);
    EXPECT_EQ(Draw(97), kLit);
    EXPECT_EQ(Draw(91), kLit);
}

TEST_F(OhPictures, ApuBleedOffShowsWithTheKnobAtOffAndTheBleedSwitchedOff) {
    struct Case {
        int32_t apu_selector;
        uint32_t bleed_on;
        double shown;
    };
    // Both conditions are needed: with the bleed off, knob positions 1 and 2 put the light out,
    // and with the knob at 0, a bleed word of 1 does the same.
    const Case cases[] = {{0, 0, kLit}, {1, 0, kOut}, {2, 0, kOut}, {0, 1, kOut}};
    SetSource(101, 0);  // its source is not read
    for (const Case& c : cases) {
        Panel().apu_selector = c.apu_selector;
        Overhead().controls.apu_bleed_on = c.bleed_on;
        EXPECT_EQ(Draw(101), c.shown) << c.apu_selector << " " << c.bleed_on;
        Lighting(false);
        EXPECT_EQ(Draw(101), c.shown) << "no lighting condition";
        Lighting(true);
    }
}

TEST_F(OhPictures, EngineLightsReadTheEnginesAndTheFaultLightsRememberThem) {
    SetSource(26, 1);
    SetSource(31, 0);
    EXPECT_EQ(Draw(26), kOut);
    EXPECT_EQ(Draw(31), kLit);
    // The copies are written by the drawing, so they are read only after Draw. The hydraulic pump
    // logic works from them, so a fault light that stopped copying would leave the pumps with a
    // stale engine state.
    EXPECT_EQ(Overhead().engine_running.left_engine_running_copy, 1);
    EXPECT_EQ(Overhead().engine_running.right_engine_running_copy, 0);
    SetSource(26, 0);
    Lighting(false);
    EXPECT_EQ(Draw(26), kOut);
    EXPECT_EQ(Overhead().engine_running.left_engine_running_copy, 0);  // copied whether lit or not
    // DRIVE reads the gauge's own engine records, not its generator source.
    SetSource(8, 0);
    SetSource(13, 0);
    // Source 0 on element 8 would mean a lit DRIVE if it were read; the running left engine keeps
    // it out. Power is still off here, so the lit element 13 also shows that DRIVE needs none.
    oh_variables.left_engine_running.value = 1;
    oh_variables.right_engine_running.value = 0;
    EXPECT_EQ(Draw(8), kOut);
    EXPECT_EQ(Draw(13), kLit);
}

// A lever returns its position, 0 or 1, as the picture number. The backlight is on in both halves
// of the loop, so the swap from day to night lever comes from the night word alone.
TEST_F(OhPictures, LeverSwitchesAndTheWholePanelPictures) {
    for (int day : {110, 112, 114, 116, 118}) {
        for (double position : {0.0, 1.0}) {
            SetSource(day, position);
            SetSource(day + 1, position);
            Backlight(1, 0);
            EXPECT_EQ(Draw(day), position) << "#" << day;
            EXPECT_EQ(Draw(day + 1), kOut) << "#" << day + 1;
            Backlight(1, 1);
            EXPECT_EQ(Draw(day), kOut) << "#" << day;
            EXPECT_EQ(Draw(day + 1), position) << "#" << day + 1;
        }
    }
    // The night artwork follows the panel-light switch outside daytime, with or without power.
    Lighting(false);
    SetSource(1, 1);
    // The night word still holds 1 from the loop, yet element 1 goes out once time_of_day is 1: it
    // depends on its source and the time of day.
    Panel().time_of_day = 3;
    EXPECT_EQ(Draw(1), kLit);
    Panel().time_of_day = 1;
    EXPECT_EQ(Draw(1), kOut);
    // Element 2 follows the backlight word, and lights here although lighting power is still off.
    Backlight(1, 0);
    EXPECT_EQ(Draw(2), kLit);
    Backlight(0, 0);
    EXPECT_EQ(Draw(2), kOut);
}

}  // namespace
