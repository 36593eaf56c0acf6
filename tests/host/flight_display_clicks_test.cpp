// Clicks on the real "GS", "BALT" and "PFD" areas through the host and the real module: what the
// flight display shows in the next frame, what the aircraft makes of the events, and the station
// identifier as the simulator hands it over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/simulator/session.h"
#include "state/panel_state.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;

// Points inside one area each, and the elements (1-based tree order: the table's number + 1).
struct Point {
    int32_t x, y;
};
constexpr Point kGsReference{50, 10};   // area 1
constexpr Point kGsRst{60, 50};         // area 2
constexpr Point kGsMinimumsUp{95, 50};  // area 4
constexpr Point kGsStd{260, 15};        // area 5
constexpr Point kGsBaroUp{275, 60};     // area 7, the host's event
constexpr Point kGsModeLeft{85, 110};   // area 9
constexpr Point kGsRangeRight{215, 110};  // area 16
constexpr Point kBaltBaroUp{18, 60};    // area 2
constexpr Point kApLnav{307, 80};

constexpr int kPfdRollMode = 49;
constexpr int kPfdBaroSetting = 44;
constexpr int kPfdStdCaption = 46;
constexpr int kPfdMinimums = 55;
constexpr int kPfdStationIdentifier = 60;
constexpr int kPfdCourse = 61;
constexpr int kPfdDme = 62;
constexpr int kBaltInches = 2;
constexpr int kBaltHectopascals = 3;

class FlightDisplayClicks : public ::testing::Test {
protected:
    void SetUp() override {
        session.Sim().SetVariable(0x2ee, 1);
        session.Sim().SetVariable(0x4c, 29.92);
        session.Sim().SetVariable(0x4b, 1013.2);
        session.Start();
        session.Step();
    }
    // A click between frames, then the frame in which the panel shows it.
    void ClickAndStep(const std::string& gauge, Point point) {
        session.BeginFrame();
        const ClickResult result = session.Click(gauge, point.x, point.y);
        EXPECT_TRUE(result.area != 0) << gauge << " (" << point.x << ", " << point.y << ")";
        session.RunFrame();
    }
    const ElementView& Pfd(int index) { return *session.Runner().Element("PFD", index); }
    std::vector<uint32_t> EventsSentAfter(size_t from, uint32_t event) {
        std::vector<uint32_t> values;
        const auto& events = session.Sim().Events();
        for (size_t i = from; i < events.size(); ++i) {
            if (events[i].event == event) values.push_back(events[i].value);
        }
        return values;
    }

    Session session{SessionOptions{}};
};

TEST_F(FlightDisplayClicks, TheMinimumsSetOnTheGsShowOnThePfdInTheNextFrame) {
    EXPECT_FALSE(Pfd(kPfdMinimums).drawn);
    ClickAndStep("GS", kGsRst);
    EXPECT_TRUE(Pfd(kPfdMinimums).drawn);
    EXPECT_EQ(Pfd(kPfdMinimums).text, "RADIO 200");
    ClickAndStep("GS", kGsMinimumsUp);
    EXPECT_EQ(Pfd(kPfdMinimums).text, "RADIO 205");
    ClickAndStep("GS", kGsReference);
    EXPECT_EQ(Pfd(kPfdMinimums).text, "BARO 1000");
    ClickAndStep("GS", kGsRst);
    EXPECT_FALSE(Pfd(kPfdMinimums).drawn);
    EXPECT_TRUE(session.Runner().Faults().empty());
}

TEST_F(FlightDisplayClicks, StdSetsStandardPressureAndTheDisplayShowsStd) {
    EXPECT_TRUE(Pfd(kPfdBaroSetting).drawn);
    EXPECT_EQ(Pfd(kPfdBaroSetting).text, "29.92");
    EXPECT_FALSE(Pfd(kPfdStdCaption).drawn);
    const size_t before = session.Sim().Events().size();
    ClickAndStep("GS", kGsStd);
    EXPECT_FALSE(Pfd(kPfdBaroSetting).drawn);
    EXPECT_TRUE(Pfd(kPfdStdCaption).drawn);
    EXPECT_THAT(EventsSentAfter(before, 0x101f8), ElementsAre(16213u));
    // The aircraft sets 16213 / 16 hPa; the standby altimeter shows it in both windows.
    EXPECT_DOUBLE_EQ(session.Sim().Variable(0x4b), 1013.3125);
    EXPECT_EQ(session.Runner().Element("BALT", kBaltHectopascals)->text, "1013");
    EXPECT_EQ(session.Runner().Element("BALT", kBaltInches)->text, "29.92");
    ClickAndStep("GS", kGsStd);  // STD off: nothing sent
    EXPECT_TRUE(Pfd(kPfdBaroSetting).drawn);
    EXPECT_THAT(EventsSentAfter(before, 0x101f8), ElementsAre(16213u));
}

TEST_F(FlightDisplayClicks, TheBarometricKnobsOfTheGsAndTheStandbyAltimeterStepTheSetting) {
    ClickAndStep("GS", kGsBaroUp);  // the host sends 0x1015b; the aircraft applies it next frame
    session.Step();
    EXPECT_EQ(Pfd(kPfdBaroSetting).text, "29.93");
    ClickAndStep("BALT", kBaltBaroUp);
    session.Step();
    EXPECT_EQ(Pfd(kPfdBaroSetting).text, "29.94");
    EXPECT_EQ(session.Runner().Element("BALT", kBaltInches)->text, "29.94");
    EXPECT_EQ(session.Runner().Element("BALT", kBaltHectopascals)->text, "1013");  // 29.94 x 33.8639 = 1013.9
}

TEST(FlightDisplayModes, TheModeSelectorDecidesWhetherLnavShowsAsLnavOrNav) {
    // Airborne above 400 ft: the LNAV button engages at once; the roll annunciation shows LNAV with the
    // mode selector at MAP, NAV with it elsewhere.
    for (bool map : {true, false}) {
        SCOPED_TRACE(map ? "MAP" : "VOR");
        Session airborne{SessionOptions{}};
        airborne.Sim().SetVariable(0x49, 1000);  // about 3260 ft above the ground
        airborne.Start();
        airborne.Step();
        const size_t before = airborne.Sim().Events().size();
        if (!map) {
            airborne.BeginFrame();
            airborne.Click("GS", kGsModeLeft.x, kGsModeLeft.y);
            airborne.RunFrame();
        }
        airborne.BeginFrame();
        airborne.Click("AP", kApLnav.x, kApLnav.y);
        airborne.RunFrame();  // the navigation hold is sent
        airborne.Step();      // and on in the simulator: the roll annunciation shows it, boxed
        EXPECT_EQ(airborne.Runner().Element("PFD", kPfdRollMode)->picture, map ? 10 : 6);
        std::vector<uint32_t> codes;
        const auto& events = airborne.Sim().Events();
        for (size_t i = before; i < events.size(); ++i) {
            if (events[i].event == 0x1032e) codes.push_back(events[i].value);
        }
        EXPECT_EQ(codes, map ? std::vector<uint32_t>{} : std::vector<uint32_t>{11100});
    }
}

TEST_F(FlightDisplayClicks, TheRangeSelectorSendsTheStateCodeOnceAndTheSimulationKeepsIt) {
    const size_t before = session.Sim().Events().size();
    ClickAndStep("GS", kGsRangeRight);
    session.Step();
    session.Step();
    EXPECT_THAT(EventsSentAfter(before, 0x1032e), ElementsAre(12200u));
    EXPECT_EQ(session.Sim().Expression("(L:EFIS STATE CODE, number)"), 12200);
    EXPECT_THAT(EventsSentAfter(0, 0x1032e), ElementsAre(12100u, 12200u));
}

TEST_F(FlightDisplayClicks, AClickOnThePfdTogglesPanelWindow500) {
    session.BeginFrame();
    const ClickResult result = session.Click("PFD", 150, 150);
    session.RunFrame();
    EXPECT_TRUE(result.had_handler);
    EXPECT_EQ(result.handler_result, 1);  // what the host answered
    ASSERT_EQ(session.Sim().Toggles().size(), 1u);
    EXPECT_EQ(session.Sim().Toggles()[0].window, 500u);
}

TEST(FlightDisplayTexts, TheStationIdentifierAsTheSimulatorHandsItOver) {
    struct Case {
        const char* what;
        std::optional<std::string> text;
        const char* shown;
    };
    const Case cases[] = {
        {"an airport", "KLAX", "KLAX"},
        {"two letters", "AB", "AB  "},
        {"empty", "", "    "},
        {"longer than the readout", "LONGNAME", "LONG"},
        {"much longer", std::string(300, 'Q'), "QQQQ"},
        {"no text: a null pointer", std::nullopt, "    "},
    };
    // A number given the identifier is never taken for a pointer: the module is handed no text.
    {
        Session session{SessionOptions{}};
        session.Sim().SetVariable(0x2e, 0x80);
        session.Sim().SetVariable(0x2f, 1e300);
        session.Start();
        session.Step();
        const ElementView& identifier = *session.Runner().Element("PFD", kPfdStationIdentifier);
        EXPECT_EQ(identifier.text, "    ");
        const double& value = reinterpret_cast<const StringElement*>(identifier.element)->sources[0].value;
        const unsigned char zeros[sizeof value] = {};
        EXPECT_EQ(std::memcmp(&value, zeros, sizeof value), 0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session session{SessionOptions{}};
        session.Sim().SetVariable(0x2e, 0x80);
        session.Sim().SetText(0x2f, c.text);
        session.Sim().SetVariable(0x2d, 92);
        session.Sim().SetVariable(0x1f, 12.34);
        session.Start();
        session.Step();
        const ElementView& identifier = *session.Runner().Element("PFD", kPfdStationIdentifier);
        EXPECT_EQ(identifier.text, c.shown);
        EXPECT_EQ(session.Runner().Element("PFD", kPfdCourse)->text, "/092");
        EXPECT_EQ(session.Runner().Element("PFD", kPfdDme)->text, "DME12.3");
        EXPECT_TRUE(session.Runner().Faults().empty());

        // The record holds the pointer in the first bytes of its value field, the rest zero.
        const auto& record = *reinterpret_cast<const StringElement*>(identifier.element);
        unsigned char field[sizeof record.sources[0].value];
        std::memcpy(field, &record.sources[0].value, sizeof field);
        const char* pointer = nullptr;
        std::memcpy(&pointer, field, sizeof pointer);
        for (size_t i = sizeof pointer; i < sizeof field; ++i) EXPECT_EQ(field[i], 0) << "byte " << i;
        if (c.text) {
            ASSERT_NE(pointer, nullptr);
            EXPECT_STREQ(pointer, c.text->c_str());
        } else {
            EXPECT_EQ(pointer, nullptr);
        }
    }
}

}  // namespace
}  // namespace torvik_host
