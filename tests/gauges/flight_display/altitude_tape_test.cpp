// The altitude tape, the ground band, the selected altitude and its texts, the radio altitude, and the
// heading rose and selected heading beside them.
#include <gtest/gtest.h>

#include "gauges/flight_display/altitude_tape.h"
#include "gauges/flight_display/heading_display.h"
#include "tests/gauges/flight_display/number_text.h"

namespace {

// The tape counts down from 45700, so 10000 ft gives 45700 - 10000 = 35700. An altitude outside 0
// to 45700 is held at the nearer end: -100 reads as 0 ft and 1e300 as the top.
TEST(AltitudeTape, ReadsZeroToItsTop) {
    struct Case {
        double altitude, tape;
    };
    for (const Case& c : {Case{-100, 45700}, Case{0, 45700}, Case{10000, 35700}, Case{45700, 0}, Case{45701, 0},
                          Case{1e300, 0}}) {
        EXPECT_EQ(AltitudeTape(c.altitude), c.tape) << c.altitude;
    }
}

TEST(AltitudeTape, GroundBandRisesInTheLast420Feet) {
    struct Case {
        double radio_altitude, band;
    };
    // The band is 419 less the radio altitude, so 100 ft gives 319, and a negative radio altitude
    // is held at 419. At 419 ft the result 0 is still a position; from 420 ft it is -1, which is
    // not one.
    for (const Case& c : {Case{-5, 419}, Case{0, 419}, Case{100, 319}, Case{419, 0}, Case{420, -1}, Case{2000, -1}}) {
        EXPECT_EQ(GroundBand(c.radio_altitude), c.band) << c.radio_altitude;
    }
}

TEST(AltitudeTape, SelectedAltitudeIsTheCrewsInAltHoldElseTheAutopilots) {
    AltitudeSelectionWords words;
    words.mcp_altitude = 7000;
    EXPECT_EQ(SelectedAltitudeMarker(words, 5000, 4800), 200);
    // The difference of 5000 - 3000 = 2000 ft is held at the marker's limit of 420, and the next
    // case at -420. The 7000 in the words has no effect until ALT HOLD is engaged.
    EXPECT_EQ(SelectedAltitudeMarker(words, 5000, 3000), 420);
    EXPECT_EQ(SelectedAltitudeMarker(words, 5000, 9000), -420);
    words.alt_hold_engaged = 1;
    // The 7000 now replaces the 5000 passed in: 7000 - 6900 = 100. The two texts below must switch
    // with the marker, or the digits would contradict it.
    EXPECT_EQ(SelectedAltitudeMarker(words, 5000, 6900), 100);
    EXPECT_EQ(Rendered(SelectedAltitudeThousands(words, 5000), kSelectedThousandsLength), " 7");
    EXPECT_EQ(Rendered(SelectedAltitudeHundreds(words, 5000), kSelectedHundredsLength), "000");
}

TEST(AltitudeTape, SelectedAltitudeTexts) {
    struct Case {
        double selected;
        const char* thousands;
        const char* hundreds;
    };
    // The thousands are right-aligned in two characters and blank below 1000, while the hundreds
    // keep their leading zeros. A negative selection reads as 0.
    const Case cases[] = {
        {0, "  ", "000"},     {999, "  ", "999"},    {1000, " 1", "000"}, {12345, "12", "345"},
        {35000, "35", "000"}, {-500, "  ", "000"},   {50000, "50", "000"},
        {1e300, "21", "647"},  // the 32-bit limit 2147483647: its thousands cut to two characters
    };
    const AltitudeSelectionWords words;  // ALT HOLD not engaged: the autopilot's altitude
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        EXPECT_EQ(Rendered(SelectedAltitudeThousands(words, c.selected), kSelectedThousandsLength), c.thousands);
        EXPECT_EQ(Rendered(SelectedAltitudeHundreds(words, c.selected), kSelectedHundredsLength), c.hundreds);
    }
}

TEST(AltitudeTape, RadioAltitudeReadoutShowsBelow2500Feet) {
    struct Case {
        double radio_altitude;
        const char* text;
        int32_t shown;
    };
    // Decimals are cut, not rounded, so 185.7 reads 185 and -12.5 reads -12. The limit is tested
    // on the uncut value: 2499.9 is shown and 2500 is not, though its text is still written.
    for (const Case& c : {Case{0, "   0", 1}, Case{185.7, " 185", 1}, Case{2499.9, "2499", 1}, Case{2500, "2500", 0},
                          Case{-12.5, " -12", 1}, Case{1e300, "2147", 0}}) {
        // The start value 7 is neither 0 nor 1, so a call that failed to write the flag would fail
        // the check below.
        int32_t shown = 7;
        EXPECT_EQ(Rendered(RadioAltitudeText(c.radio_altitude, shown), kRadioAltitudeLength), c.text)
            << c.radio_altitude;
        EXPECT_EQ(shown, c.shown) << c.radio_altitude;
    }
}

TEST(HeadingDisplay, RoseMarkerAndSelectedHeading) {
    HeadingSelectionWords words;
    words.mcp_heading = 270;
    EXPECT_EQ(HeadingRose(90), 269);
    EXPECT_EQ(HeadingRose(0), 359);
    // The marker: 359 - heading + H - 1, H the autopilot's heading unless HDG HOLD is engaged.
    EXPECT_EQ(SelectedHeadingMarker(words, 90, 120), 388);
    EXPECT_EQ(Rendered(SelectedHeadingText(words, 45.9), kSelectedHeadingLength), "045");
    EXPECT_EQ(Rendered(SelectedHeadingText(words, 0), kSelectedHeadingLength), "360");
    words.hdg_hold_engaged = 1;
    // With HDG HOLD the crew's 270 counts: 359 - 90 + 270 - 1 = 538. The result is not folded back
    // into one turn.
    EXPECT_EQ(SelectedHeadingMarker(words, 90, 120), 538);
    EXPECT_EQ(Rendered(SelectedHeadingText(words, 120), kSelectedHeadingLength), "270");
    words.mcp_heading = 0;
    EXPECT_EQ(Rendered(SelectedHeadingText(words, 120), kSelectedHeadingLength), "360");
}

}  // namespace
