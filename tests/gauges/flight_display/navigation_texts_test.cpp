// The navigation receiver's texts and pictures: blank without a station, the identifier from the
// text its pointer names, four characters at most, the course, the three DME formats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "gauges/flight_display/navigation_texts.h"
#include "gauges/flight_display/receiver_pictures.h"
#include "tests/gauges/flight_display/number_text.h"
#include "tests/support/gauge_driver.h"

namespace {

// Bit 0x80 of the receiver flags means that a station is received; bit 0x40 shows the localizer
// scale.
constexpr double kStation = 0x80;
constexpr double kStationAndScale = 0xc0;

std::string IdentifierShown(double flags, const char* handed_over) {
    const StationIdentifier identifier = IdentifierFromText(handed_over);
    const IdentifierText text = StationIdentifierText(flags, identifier);
    GuardedText buffer;
    WriteBoundedText(buffer.Open(kStationIdentifierLength), kStationIdentifierLength + 1, text.format, text.identifier);
    return buffer.Close("the station identifier");
}

TEST(NavigationTexts, TheIdentifierIsReadThroughItsPointerForFourCharactersAtMost) {
    // Four characters with nothing after them: a read of a fifth byte would leave the array (the
    // sanitizer build reports it).
    static const char kNoTerminator[kStationIdentifierLength] = {'I', 'K', 'S', 'F'};
    static const char kBytesAfterTerminator[] = {'V', 'O', 0, 'X', 'Y', 'Z'};
    struct Case {
        const char* what;
        const char* handed_over;
        const char* identifier;  // as copied out
        const char* shown;       // "%-4s" in four characters
    };
    const Case cases[] = {
        {"a four-letter airport", "KLAX", "KLAX", "KLAX"},
        {"two letters", "AB", "AB", "AB  "},
        {"empty", "", "", "    "},
        {"longer than the readout", "LONGER", "LONG", "LONG"},
        {"four and then no terminator", kNoTerminator, "IKSF", "IKSF"},
        {"bytes after a terminator", kBytesAfterTerminator, "VO", "VO  "},
        {"no text at all (a null pointer)", nullptr, "", "    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(IdentifierFromText(c.handed_over).text, c.identifier);
        EXPECT_EQ(IdentifierShown(kStation, c.handed_over), c.shown);
        EXPECT_EQ(IdentifierShown(0x40, c.handed_over), "    ");  // no station received
    }
}

TEST(NavigationTexts, CourseWhileAStationIsReceived) {
    // The course is cut to whole degrees, not rounded: 90.7 shows as 090.
    EXPECT_EQ(Rendered(CourseText(kStation, 90.7), kCourseLength), "/090");
    EXPECT_EQ(Rendered(CourseText(kStationAndScale, 360), kCourseLength), "/360");
    EXPECT_EQ(Rendered(CourseText(0, 90), kCourseLength), "    ");
    // A value too large for 32 bits becomes 2147483647, and the readout keeps the slash and the
    // first three digits.
    EXPECT_EQ(Rendered(CourseText(kStation, 1e300), kCourseLength), "/214");
}

TEST(NavigationTexts, DmeInItsThreeFormats) {
    struct Case {
        double distance;
        const char* text;
    };
    // Tenths are cut, not rounded, so 99.95 stays at 99.9 and cannot spill into a fourth digit.
    // Negative distances and NaN give dashes.
    const Case cases[] = {
        {0, "DME 0.0"},   {5.25, "DME 5.2"},  {12.96, "DME12.9"}, {99.95, "DME99.9"},
        // From 100 nm whole miles: "DME%2d.%1d" of 100 would be eight characters in a seven-character
        // readout.
        {100, "DME 100"}, {100.5, "DME 100"}, {250.9, "DME 250"},
        {-0.1, "DME ---"}, {-1e300, "DME ---"},
        {std::numeric_limits<double>::quiet_NaN(), "DME ---"},
        {1e300, "DME 214"},  // beyond the readout: cut to its seven characters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rendered(DmeText(kStation, c.distance), kDmeLength), c.text) << c.distance;
    }
    // Without a station the readout is seven spaces, not the dashes of an unusable distance.
    EXPECT_EQ(Rendered(DmeText(0, 12), kDmeLength), "       ");
}

TEST(NavigationTexts, ReceiverFlagsAreReadAsA32BitInteger) {
    struct Case {
        double flags;
        bool station, scale;
    };
    // The fraction is dropped before the bits are tested, so 128.9 counts as 0x80. In -1 both bits
    // are set, NaN counts as 0, and bits other than these two are ignored, as 0x1c0 and 0x3f show.
    const Case cases[] = {
        {0, false, false},  {0x80, true, false}, {0x40, false, true},  {0xc0, true, true},
        {0x1c0, true, true}, {0x3f, false, false}, {128.9, true, false}, {-1, true, true},
        {std::numeric_limits<double>::quiet_NaN(), false, false},
        {std::numeric_limits<double>::infinity(), true, true},  // the 32-bit limit 0x7fffffff
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(StationReceived(c.flags), c.station);
        EXPECT_EQ(LocalizerScaleShown(c.flags), c.scale);
        // The scale has one picture to show, number 1; -1 hides it.
        EXPECT_EQ(LocalizerScalePicture(c.flags), c.scale ? 1 : -1);
    }
}

TEST(NavigationTexts, GlideslopeScaleAndMarkerBeacon) {
    EXPECT_EQ(GlideslopeScalePicture(0), -1);
    EXPECT_EQ(GlideslopeScalePicture(1), 1);
    struct Case {
        double marker, picture;
    };
    // Markers 1 to 3 map to pictures 0 to 2. The value must match exactly: 1.5 shows nothing,
    // where cutting it to 1 would light the first picture.
    for (const Case& c : {Case{0, -1}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, -1}, Case{1.5, -1}}) {
        EXPECT_EQ(MarkerBeaconPicture(c.marker), c.picture) << c.marker;
    }
}

}  // namespace
