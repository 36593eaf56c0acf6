// Mapping the module from the command line: `gauges`, `elements AP` and `areas AP` against the
// definition tables, and a click at each listed area doing what its row says.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/catalogue/catalogue.h"
#include "host/report/gauge_tables.h"
#include "host/simulator/panel_words.h"
#include "host/simulator/session.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// The fixture adds JSON reading to the command runner it inherits. Tests that look at the text
// output, the error output or a failing status call Run themselves, because JsonOf expects the
// command to succeed.
class GaugeTables : public testing::HostCommand {
protected:
    // A non-zero status is recorded with EXPECT because googletest's fatal assertions can't be
    // used in a function that returns a value. Parsing therefore still goes ahead, and Json::parse
    // throws when the output isn't JSON, which also ends the calling test as failed.
    Json JsonOf(const std::string& arguments) const {
        const testing::Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return Json::parse(outcome.out);
    }
};

// The "AP" mouse-area table: box, cursor, whether it repeats while held, and the click's event or
// the rule its handler carries out.
struct ApArea {
    // x and y are the corner with the smallest coordinates, so the centre is found by adding half
    // the width and half the height.
    int32_t x, y, width, height;
    // In the table below, 5 goes with the pushes, while 2 and 1 come in pairs for the two
    // directions of a step, with 2 on the box that has the smaller x or y.
    int32_t cursor;
    // This can't be derived from the cursor: the two BankLimitStep areas have cursors 2 and 1 like
    // the other steps, yet don't repeat.
    bool repeats;
    uint32_t event;    // 0: a handler
    const char* rule;  // the handler's rule, for areas without an event
};
// clang-format off
constexpr ApArea kApAreas[] = {
    {418, 87, 60, 20, 2, true, 0, "HeadingStep"},      {479, 87, 60, 20, 1, true, 0, "HeadingStep"},
    {415, 38, 63, 46, 2, true, 0, "HeadingStep"},      {479, 38, 63, 46, 1, true, 0, "HeadingStep"},
    {458, 108, 41, 40, 5, false, 0, "HdgSelPush"},     {449, 164, 65, 55, 5, false, 0, "HdgHoldPush"},
    {732, 91, 44, 65, 2, true, 0, "AltitudeStep"},     {830, 91, 44, 65, 1, true, 0, "AltitudeStep"},
    {735, 37, 64, 47, 2, true, 0, "AltitudeStep"},     {800, 37, 64, 47, 1, true, 0, "AltitudeStep"},
    {779, 89, 45, 69, 5, false, 0, "AltKnobPush"},     {776, 162, 53, 57, 5, false, 0, "AltHoldPush"},
    {871, 112, 58, 50, 5, false, 0, "LocPush"},        {871, 163, 58, 50, 5, false, 0, "AppPush"},
    {9, 121, 67, 76, 5, false, 0x102f0, nullptr},      {946, 125, 67, 76, 5, false, 0x102f0, nullptr},
    {76, 12, 80, 86, 5, false, 0x10144, nullptr},      {14, 52, 57, 57, 5, false, 0, "ApPush"},
    {946, 52, 57, 57, 5, false, 0, "ApPush"},          {342, 195, 95, 34, 5, false, 0, "ApDisengagePush"},
    {285, 59, 45, 43, 5, false, 0, "LnavPush"},        {566, 31, 76, 46, 2, true, 0x10167, nullptr},
    {643, 31, 76, 46, 1, true, 0x10166, nullptr},      {576, 94, 99, 60, 2, true, 0x10167, nullptr},
    {576, 155, 99, 60, 1, true, 0x10166, nullptr},     {94, 157, 60, 56, 5, false, 0, "AtPush"},
    {173, 1, 102, 34, 5, false, 0, "IasMachSwitch"},   {164, 43, 56, 51, 2, true, 0, "SpeedWindowStep"},
    {221, 43, 56, 51, 1, true, 0, "SpeedWindowStep"},  {165, 115, 35, 70, 2, true, 0, "SpeedKnobStep"},
    {237, 115, 35, 70, 1, true, 0, "SpeedKnobStep"},   {285, 107, 45, 43, 5, false, 0, "VnavPush"},
    {285, 170, 45, 43, 5, false, 0, "FlchPush"},       {201, 115, 35, 70, 5, false, 0, "SpeedKnobPush"},
    {681, 161, 49, 49, 5, false, 0, "VsPush"},         {416, 108, 41, 40, 2, false, 0, "BankLimitStep"},
    {500, 108, 41, 40, 1, false, 0, "BankLimitStep"},
};
// clang-format on

TEST_F(GaugeTables, TheAreasOfApAreItsDefinitionWithEveryBoxAndEvent) {
    // The table has to stay a named variable, since areas and each row below are references into
    // it.
    const Json table = JsonOf("areas AP --format json");
    ASSERT_EQ(table["gauge"], "AP");
    const Json& areas = table["areas"];
    // The row order is part of the check, as rows are compared by position. The size has to match
    // before the loop, because indexing a const JSON array past its end is undefined.
    ASSERT_EQ(areas.size(), std::size(kApAreas));
    for (size_t i = 0; i < std::size(kApAreas); ++i) {
        const ApArea& expected = kApAreas[i];
        const Json& row = areas[i];
        SCOPED_TRACE(::testing::Message() << "area " << i + 1);
        // Listed indexes start at 1, so kApAreas[0] is area 1.
        EXPECT_EQ(row["index"], i + 1);
        EXPECT_EQ(row["x"], expected.x);
        EXPECT_EQ(row["y"], expected.y);
        EXPECT_EQ(row["width"], expected.width);
        EXPECT_EQ(row["height"], expected.height);
        EXPECT_EQ(row["cursor"], expected.cursor);
        // The two values differ only in bit 0x200000, which is set for areas that repeat. The
        // flags and the decoded "repeats" field are both held to the same expected value, so they
        // can't drift apart.
        EXPECT_EQ(row["flags"], expected.repeats ? 0x20200000u : 0x20000000u);
        EXPECT_EQ(row["repeats"], expected.repeats);
        // 0 stands for "no event" only in the expected table. In the JSON the missing side is
        // null, so a row has either an event or a handler.
        if (expected.event != 0) {
            EXPECT_EQ(row["event"], expected.event);
            EXPECT_TRUE(row["handler"].is_null());
        } else {
            EXPECT_TRUE(row["event"].is_null());
            // This must be fatal: reading a null as a string on the next line would throw.
            ASSERT_TRUE(row["handler_function"].is_string());
            // Only the start is compared, so a name may go on after the rule, for instance with
            // template arguments. The two directions of a step share one rule, such as
            // HeadingStep, and this check doesn't tell them apart.
            EXPECT_THAT(row["handler_function"].get<std::string>(), ::testing::StartsWith(expected.rule));
            // A panel developer's words for what the click does, not the function's name.
            ASSERT_TRUE(row["handler"].is_string());
            EXPECT_THAT(row["handler"].get<std::string>(), ::testing::Not(::testing::HasSubstr(expected.rule)));
        }
        // No area of "AP" covers another's centre, so the point to click is the centre.
        EXPECT_EQ(row["click_at"]["x"], expected.x + expected.width / 2);
        // Integer division drops the half: area 5 gives 458 + 41 / 2 = 478 and 108 + 40 / 2 = 128,
        // the point (478, 128) that the text table must show too.
        EXPECT_EQ(row["click_at"]["y"], expected.y + expected.height / 2);
        EXPECT_TRUE(row["name"].is_string());
    }
}

TEST_F(GaugeTables, AClickAtEachListedAreaSendsItsEventOrRunsItsHandler) {
    // One session serves all the clicks, so each area is clicked with the panel in whatever state
    // the earlier clicks left it.
    Session session(SessionOptions{});
    session.Sim().SetVariable(0x2ee, 1);
    session.Start();
    const std::vector<AreaRow> rows = GaugeAreas(session.Module(), "AP");
    // Without equal sizes, the lookup by row.index further down could run past the end of
    // kApAreas.
    ASSERT_EQ(rows.size(), std::size(kApAreas));
    for (const AreaRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << "area " << row.index);
        ASSERT_TRUE(row.click_at.has_value());
        // The step comes before the count, so events sent during the step are already in
        // events_before and aren't taken for the click's.
        session.Step();
        const size_t events_before = session.Sim().Events().size();
        const ClickResult result = session.Click("AP", row.click_at->first, row.click_at->second);
        // The click is resolved from its coordinates alone, so this shows that the listed point
        // really hits its own area and not a neighbour.
        EXPECT_EQ(result.area, row.index);
        const ApArea& expected = kApAreas[static_cast<size_t>(row.index - 1)];
        if (expected.event != 0) {
            EXPECT_FALSE(result.had_handler);
            // Exactly one new event is allowed. The check is fatal because the next lines read the
            // last event, which must be the one this click added.
            ASSERT_EQ(session.Sim().Events().size(), events_before + 1);
            EXPECT_EQ(session.Sim().Events().back().event, expected.event);
            EXPECT_EQ(session.Sim().Events().back().origin, EventOrigin::kMouseArea);
        } else {
            // The number of events isn't checked for these areas, only that a handler ran and what
            // it returned.
            EXPECT_TRUE(result.had_handler);
            EXPECT_EQ(result.handler_result, 1);  // every handler of "AP" returns 1
        }
    }
}

TEST_F(GaugeTables, TheElementsOfApAreItsTreeInOrder) {
    struct ApElement {
        const char* kind;
        uint32_t bitmap;  // 0: none (a string)
        // 0 leaves the picture count unchecked, as for the static and string elements.
        uint32_t pictures;
        int32_t x, y;
        uint32_t flags;
        bool fails;
        // Compared as a whole list, so the order counts: SpeedWindow must give 0x76 before 0x74.
        std::vector<uint32_t> sources;
        // A null rule means that the element's list of rules must be empty.
        const char* rule;
    };
    // clang-format off
    const ApElement expected[] = {
        {"static", 5632, 0, 0, 0, 0x2, false, {}, nullptr},
        {"icon", 5680, 1, 0, 0, 0x3, true, {0xa}, "PanelLightOverlay"},
        {"icon", 5968, 1, 0, 0, 0x4083, true, {0xa}, "LitWhenBacklight"},
        {"string", 0, 0, 211, 43, 0x7, true, {0x76, 0x74}, "SpeedWindow"},
        {"string", 0, 0, 467, 43, 0x7, true, {0x6b}, "HeadingWindow"},
        {"string", 0, 0, 608, 43, 0x7, true, {0x78}, "VsWindow"},
        {"string", 0, 0, 748, 43, 0x7, true, {0x6d}, "AltitudeWindow"},
        {"icon", 5696, 1, 785, 183, 0x7, true, {}, "AltHoldLight"},
        {"icon", 5696, 1, 460, 183, 0x7, true, {}, "HdgHoldLight"},
        {"icon", 5696, 1, 687, 183, 0x7, true, {0x78}, "VsLight"},
        {"icon", 5696, 1, 883, 183, 0x7, true, {0x70}, "AppLight"},
        {"icon", 5696, 1, 883, 135, 0x7, true, {}, "LocLight"},
        {"icon", 5696, 1, 111, 187, 0x7, true, {0x75}, "AtLight"},
        {"icon", 5696, 1, 111, 187, 0x7, true, {0x73}, "AtLight"},
        {"icon", 5696, 1, 291, 128, 0x7, true, {0x69}, "VnavLight"},
        {"icon", 5696, 1, 291, 191, 0x7, true, {0x69}, "FlchLight"},
        {"icon", 5696, 1, 291, 80, 0x7, true, {0x69}, "LnavLight"},
        {"icon", 5696, 1, 23, 79, 0x7, true, {0x67}, "ApLight"},
        {"static", 5888, 0, 580, 47, 0x7, true, {}, nullptr},
        {"static", 5776, 0, 426, 47, 0x7, true, {}, nullptr},
        {"icon", 5760, 2, 170, 52, 0x7, true, {}, "SpeedModeLabel"},
        {"icon", 5712, 2, 73, 34, 0x3, false, {0x7b}, "AtArmSwitch"},
        {"icon", 6016, 2, 73, 34, 0x3, false, {0x7b}, "NightPicture"},
        {"icon", 5728, 2, 951, 124, 0x3, false, {0x318}, "FdSwitchDay"},
        {"icon", 5744, 2, 18, 121, 0x3, false, {0x318}, "FdSwitchDay"},
        {"icon", 5984, 2, 951, 124, 0x3, false, {0x318}, "FdSwitchNight"},
        {"icon", 6000, 2, 18, 121, 0x3, false, {0x318}, "FdSwitchNight"},
        {"icon", 5920, 6, 457, 103, 0x3, false, {0x7b}, "BankLimitDay"},
        {"icon", 6032, 6, 457, 103, 0x3, false, {0x7b}, "BankLimitNight"},
        {"icon", 5696, 1, 957, 79, 0x7, true, {0x67}, "ApLight"},
    };
    // clang-format on
    const Json table = JsonOf("elements AP --format json");
    const Json& elements = table["elements"];
    ASSERT_EQ(elements.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ApElement& element = expected[i];
        const Json& row = elements[i];
        SCOPED_TRACE(::testing::Message() << "element " << i + 1);
        EXPECT_EQ(row["index"], i + 1);
        // 1 to 17 form the chain; 17's list of two makes 18 (with 19 to 29 after it) and 30 branches.
        EXPECT_EQ(row["depth"], i + 1 >= 18 ? 1 : 0);
        EXPECT_EQ(row["kind"], element.kind);
        if (element.bitmap == 0) {
            EXPECT_TRUE(row["bitmap"].is_null());
        } else {
            EXPECT_EQ(row["bitmap"], element.bitmap);
        }
        // Unlike a bitmap of 0, which requires a null in the row, a count of 0 requires nothing.
        if (element.pictures != 0) {
            EXPECT_EQ(row["pictures"], element.pictures);
        }
        EXPECT_EQ(row["x"], element.x);
        EXPECT_EQ(row["y"], element.y);
        EXPECT_EQ(row["flags"], element.flags);
        EXPECT_EQ(row["failure_list"], element.fails);
        EXPECT_EQ(row["sources"].get<std::vector<uint32_t>>(), element.sources);
        if (element.rule != nullptr) {
            // Fatal, so that the first rule is read only when there is exactly one.
            ASSERT_EQ(row["rules"].size(), 1u);
            EXPECT_EQ(row["rules"][0], element.rule);
        } else {
            EXPECT_TRUE(row["rules"].empty());
        }
        // The expected name comes from the host's own catalogue, so rewording a name there doesn't
        // break this line; the few names spelled out in the text checks below would need changing.
        EXPECT_EQ(row["name"], std::string(ElementName("AP", static_cast<int>(i + 1))));
    }
    // The text table shows the same rows, the names indented by depth.
    const testing::Outcome text = Run("elements AP");
    // The bitmap column gives a range when an element has several pictures: BankLimitDay starts at
    // 5920 and has 6, so it ends at 5920 + 6 - 1 = 5925.
    EXPECT_THAT(text.out, HasSubstr("5920-5925"));
    EXPECT_THAT(text.out, HasSubstr("LnavLight                  AP LNAV light\n"));
    // Element 30 is at depth 1 and element 17 at depth 0, so this name starts further right than
    // the one above. "right" tells it from element 18, which has the same rule.
    EXPECT_THAT(text.out, HasSubstr("ApLight                      AP right A/P light\n"));
}

TEST_F(GaugeTables, GaugesListsTheSeventeenWithTheirWidthsInLinkageOrder) {
    struct Expected {
        const char* name;
        uint32_t width;
    };
    // Matched by position, so a gauge added or moved in the module's linkage changes this list.
    // "AP" has to stay first for the gauges[0] checks below.
    const Expected expected[] = {{"AP", 1024}, {"ABK", 119},   {"EICAS", 396}, {"GS", 313},     {"PFD", 307},
                                 {"GEAR", 45}, {"OH", 736},    {"MC", 42},     {"EICAS2", 396}, {"MOH", 370},
                                 {"THR", 640}, {"RADIO", 580}, {"BALT", 79},   {"BASI", 79},    {"MFDC", 205},
                                 {"GNDP", 81}, {"GNDP2", 44}};
    const Json gauges = JsonOf("gauges --format json");
    ASSERT_EQ(gauges.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(gauges[i]["gauge"], expected[i].name);
        EXPECT_EQ(gauges[i]["width"], expected[i].width) << expected[i].name;
    }
    EXPECT_EQ(gauges[0]["elements"], 30);
    EXPECT_EQ(gauges[0]["areas"], 37);
    // Equal to the totals above, so an element or area added to "AP" without a name makes this
    // test fail.
    EXPECT_EQ(gauges[0]["named_elements"], 30);
    EXPECT_EQ(gauges[0]["named_areas"], 37);
    EXPECT_EQ(gauges[0]["callback"], true);

    const testing::Outcome text = Run("gauges");
    EXPECT_EQ(text.status, 0);
    EXPECT_THAT(text.out, HasSubstr("AP         1024        30     37  yes       30 of 30, 37 of 37"));
}

TEST_F(GaugeTables, TheTextTableOfAreasReadsAsAScenarioNeedsIt) {
    const testing::Outcome text = Run("areas AP");
    EXPECT_EQ(text.status, 0);
    // The regular expression lets the column widths vary, but the order of the columns and the
    // words are fixed. Area 5 shows a handler row, described in words; area 15 below shows an
    // event row, with its centre at 9 + 67 / 2 = 42 and 121 + 76 / 2 = 159.
    EXPECT_THAT(text.out,
                ::testing::ContainsRegex("  5 +458 +108 +41 +40  push +0x20000000  \\(478, 128\\) +engages heading select "
                                         "\\(HDG SEL\\) +AP HDG SEL \\(heading knob push\\)"));
    EXPECT_THAT(text.out,
                ::testing::ContainsRegex(" 15 +9 +121 +67 +76  push +0x20000000  \\(42, 159\\) +sends event 0x102f0"));
}

// The function's own name stays in the JSON beside what the click does, for a developer looking for its code.
TEST_F(GaugeTables, AHandlerMadeFromATemplateIsNamedWithItsArgumentsAndWithoutItsReturnType) {
    // Held by value, because the object JsonOf returns is gone after this statement and a
    // reference to its "areas" would dangle.
    const Json areas = JsonOf("areas OH --format json")["areas"];
    std::vector<std::string> functions;
    for (const Json& area : areas) {
        // Areas that send an event have null here, which can't be converted to a string.
        if (area["handler_function"].is_string()) functions.push_back(area["handler_function"]);
    }
    EXPECT_THAT(functions, ::testing::Contains("ApuSelectorDownClick"));
    // An enum argument is written as a cast of its number, not by its enumerator's name.
    EXPECT_THAT(functions, ::testing::Contains("SelectorUpClick<(OverheadSelector)0>"));
    EXPECT_THAT(functions, ::testing::Contains("SelectorDownClick<(OverheadSelector)1>"));
    // rfind with position 0 can match only at the very start, so it returns 0 exactly when the
    // name begins with "int ".
    for (const std::string& function : functions) EXPECT_NE(function.rfind("int ", 0), 0u) << function;
}

TEST_F(GaugeTables, AGaugeTheModuleLacksIsNamedWithTheNearest) {
    const testing::Outcome elements = Run("elements EICA");
    EXPECT_EQ(elements.status, 1);
    EXPECT_THAT(elements.err, HasSubstr("the module has no gauge \"EICA\"; did you mean \"EICAS\"?"));
    const testing::Outcome areas = Run("areas");
    // With the gauge left out, any failing status will do, whereas an unknown gauge must give
    // exactly 1.
    EXPECT_NE(areas.status, 0);
    EXPECT_THAT(areas.err, HasSubstr("gauge"));
}

TEST(Catalogue, EveryWordWithNamedValuesIsASharedPanelWord) {
    for (const WordValueNames& names : WordValueCatalogue()) {
        // A null result means that the catalogue names a word the shared panel words don't have,
        // for example after a rename on one side only.
        EXPECT_NE(FindPanelWord(names.word), nullptr) << names.word;
        EXPECT_FALSE(names.values.empty()) << names.word;
    }
    // The stages as the autoland names them.
    EXPECT_EQ(ValueNameOf("autoland_stage", 4), "below 110 ft");
    EXPECT_EQ(ValueNameOf("autoland_stage", 9), "autopilot off");
    EXPECT_EQ(ValueNameOf("autoland_stage", 10), "");
    EXPECT_EQ(ValueNameOf("lower_display_page", 7), "STAT");
}

}  // namespace
}  // namespace torvik_host
