// Reading scenario files: what a well-formed one holds, and the message each mistake gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/support/host_error.h"
#include "host/scenario/scenario_parser.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;

TEST(ScenarioParser, AWellFormedScenario) {
    const Scenario scenario = ParseScenarioText(R"toml(
name = "dusk"
description = "a test"
duration = 20.5
windows = ["FS98MAIN", "Other"]

[variables]
0x2ee = 1
751 = 2.5
"0x10" = true

[expressions]
"(P:TIME OF DAY, number)" = 3

[[click]]
at = 2
gauge = "AP"
x = 478
y = 128

[[set]]
at = 2
variable = 0xa
value = 1

[[ramp]]
variable = "0x4a"
start = 1
end = 3
from = 2500
to = 0

[[set]]
at = 0.5
expression = "(A:IS SLEW ACTIVE, bool)"
value = 1

[[freeze]]
at = 2
[[resume]]
at = 4
)toml",
                                                "dusk.toml");
    EXPECT_EQ(scenario.name, "dusk");
    EXPECT_EQ(scenario.duration_s, 20.5);
    ASSERT_TRUE(scenario.windows.has_value());
    EXPECT_EQ(scenario.windows->size(), 2u);
    EXPECT_EQ(scenario.variables.at(0x2ee), 1);
    EXPECT_EQ(scenario.variables.at(751), 2.5);
    EXPECT_EQ(scenario.variables.at(0x10), 1);
    EXPECT_EQ(scenario.expressions.at("(P:TIME OF DAY, number)"), 3);

    // In running order: by time; at 2 s the set, then the freeze, then the click.
    ASSERT_EQ(scenario.actions.size(), 6u);
    EXPECT_EQ(scenario.actions[0].kind, ActionKind::kSet);
    EXPECT_TRUE(scenario.actions[0].target.is_expression);
    EXPECT_EQ(scenario.actions[1].kind, ActionKind::kRamp);
    EXPECT_EQ(scenario.actions[1].target.variable, 0x4au);
    EXPECT_EQ(scenario.actions[1].end_s, 3);
    EXPECT_EQ(scenario.actions[2].kind, ActionKind::kSet);
    EXPECT_EQ(scenario.actions[2].target.variable, 0xau);
    EXPECT_EQ(scenario.actions[3].kind, ActionKind::kFreeze);
    EXPECT_EQ(scenario.actions[4].kind, ActionKind::kClick);
    EXPECT_EQ(scenario.actions[4].gauge, "AP");
    EXPECT_EQ(scenario.actions[4].x, 478);
    EXPECT_EQ(scenario.actions[4].place.line, 15);
    EXPECT_EQ(scenario.actions[5].kind, ActionKind::kResume);
}

struct BadCase {
    const char* what;
    const char* text;
    const char* message;
};

TEST(ScenarioParser, MistakesNameTheFileTheLineAndTheField) {
    const BadCase cases[] = {
        {"time not a number", "duration = 10\n[[set]]\nat = \"soon\"\nvariable = 0xa\nvalue = 1\n",
         "bad.toml:3: field 'at': expected a number of seconds"},
        {"negative time", "duration = 10\n[[freeze]]\nat = -1\n", "bad.toml:3: field 'at': -1 s is before the start"},
        {"time after the end", "duration = 10\n[[resume]]\nat = 12\n",
         "bad.toml:3: field 'at': 12 s is after the end of the scenario (duration 10 s)"},
        {"no duration", "name = \"x\"\n", "bad.toml:1: field 'duration': missing"},
        {"duration zero", "duration = 0\n", "bad.toml:1: field 'duration': expected more than 0 seconds"},
        {"absurd duration", "duration = 1e9\n", "bad.toml:1: field 'duration': 1000000000 s is more than the 3600 s"},
        {"duration text", "duration = \"long\"\n", "bad.toml:1: field 'duration': expected a number of seconds"},
        {"misspelt field", "duration = 10\n[[set]]\nat = 1\nvariable = 0xa\nvalu = 1\n",
         "bad.toml:5: field 'valu': unknown field in a [[set]] entry"},
        {"missing value", "duration = 10\n[[set]]\nat = 1\nvariable = 0xa\n", "bad.toml:2: field 'value': missing"},
        {"both variable and expression", "duration = 10\n[[set]]\nat = 1\nvariable = 1\nexpression = \"x\"\nvalue = 1\n",
         "bad.toml:2: a [[set]] entry names either a 'variable'"},
        {"variable id zero", "duration = 10\n[[set]]\nat = 1\nvariable = 0\nvalue = 1\n",
         "bad.toml:4: field 'variable': 0 names no variable"},
        {"variable id not a number", "duration = 10\n[variables]\n0xzz = 1\n",
         "bad.toml:3: field '0xzz': \"0xzz\" is not a variable id"},
        {"variable id too wide", "duration = 10\n[[set]]\nat = 1\nvariable = 0x100000000\nvalue = 1\n",
         "bad.toml:4: field 'variable': 0x100000000 is wider than a 32-bit variable id"},
        {"value not a number", "duration = 10\n[variables]\n0xa = \"on\"\n", "bad.toml:3: field '0xa': expected a number"},
        {"ramp backwards", "duration = 10\n[[ramp]]\nvariable = 1\nstart = 5\nend = 2\nfrom = 0\nto = 1\n",
         "bad.toml:5: field 'end': the ramp ends at 2 s, not after its start at 5 s"},
        {"click pixel not whole", "duration = 10\n[[click]]\nat = 1\ngauge = \"AP\"\nx = 1.5\ny = 2\n",
         "bad.toml:5: field 'x': expected a whole number of pixels"},
        {"click without gauge", "duration = 10\n[[click]]\nat = 1\nx = 1\ny = 2\n", "bad.toml:2: field 'gauge': missing"},
        {"set as a plain value", "duration = 10\nset = 5\n", "bad.toml:2: field 'set': expected [[set]] entries"},
        {"unknown top-level field", "duration = 10\nspeed = 5\n", "bad.toml:2: field 'speed': unknown field at the top"},
        {"windows not a list", "duration = 10\nwindows = \"FS98MAIN\"\n", "bad.toml:2: field 'windows': expected a list"},
        {"one variable given twice", "duration = 10\n[variables]\n0x2ee = 1\n750 = 2\n",
         "bad.toml:4: field '750': variable 0x2ee is already given on line 3"},
        {"one variable given twice, decimal first", "duration = 10\n[variables]\n750 = 1\n0x2ee = 2\n",
         "bad.toml:4: field '0x2ee': variable 0x2ee is already given on line 3"},
        {"broken TOML", "duration = 10\n[[set]\n", "bad.toml:2: "},
        {"infinite value", "duration = 10\n[variables]\n0xa = inf\n", "bad.toml:3: field '0xa': expected a number, not inf"},
    };
    for (const BadCase& c : cases) {
        try {
            ParseScenarioText(c.text, "bad.toml");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const HostError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
    }
}

TEST(ScenarioParser, AMissingFileIsNamed) {
    try {
        ParseScenarioFile("/nonexistent/dir/approach.toml", "approach.toml");
        ADD_FAILURE() << "accepted";
    } catch (const HostError& error) {
        EXPECT_THAT(error.what(), HasSubstr("approach.toml: no such scenario file"));
    }
}

TEST(ScenarioParser, TimesLandOnTheFrameTheyName) {
    struct Case {
        double time_s;
        uint64_t frame;
    };
    // 18 frames per second: 1 s is frame 18; 0.05 s lies between frames 0 and 1 and runs at 1.
    for (const Case c : {Case{0, 0}, Case{1, 18}, Case{0.05, 1}, Case{1.0 / 18 * 5, 5}, Case{94.6, 1703}}) {
        EXPECT_EQ(FrameAt(c.time_s), c.frame) << c.time_s;
    }
}

TEST(ScenarioParser, WatchedValuesInEveryForm) {
    const Scenario scenario = ParseScenarioText(R"toml(
duration = 10
watch = [
    0x6c,
    "74",
    "(A:AUTOPILOT MAX BANK,degrees)",
    "radio_altitude",
    { variable = 0x41, name = "V/S ft/min", scale = 0.76884375 },
    { expression = "(P:TIME OF DAY, number)", name = "time of day" },
    { word = "autoland_stage" },
]
)toml",
                                                "w.toml");
    using Kind = WatchTarget::Kind;
    struct Expected {
        Kind kind;
        uint32_t variable;
        std::string text;
        std::string label;
        double scale;
    };
    const Expected expected[] = {
        {Kind::kVariable, 0x6c, "", "0x6c", 1},
        {Kind::kVariable, 0x4a, "", "0x4a", 1},  // decimal 74
        {Kind::kExpression, 0, "(A:AUTOPILOT MAX BANK,degrees)", "(A:AUTOPILOT MAX BANK,degrees)", 1},
        {Kind::kPanelWord, 0, "radio_altitude", "radio_altitude", 1},
        {Kind::kVariable, 0x41, "", "V/S ft/min", 0.76884375},
        {Kind::kExpression, 0, "(P:TIME OF DAY, number)", "time of day", 1},
        {Kind::kPanelWord, 0, "autoland_stage", "autoland_stage", 1},
    };
    ASSERT_EQ(scenario.watch.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const WatchTarget& watched = scenario.watch[i];
        EXPECT_EQ(watched.kind, expected[i].kind) << i;
        if (watched.kind == Kind::kVariable) {
            EXPECT_EQ(watched.variable, expected[i].variable) << i;
        } else {
            EXPECT_EQ(watched.text, expected[i].text) << i;
        }
        EXPECT_EQ(watched.label, expected[i].label) << i;
        EXPECT_EQ(watched.scale, expected[i].scale) << i;
    }
    EXPECT_EQ(scenario.watch[0].place.line, 4);
}

TEST(ScenarioParser, WatchMistakesAreNamedWithTheNearestWord) {
    const BadCase cases[] = {
        {"a mistyped panel word", "duration = 1\nwatch = [\"radio_altitud\"]\n",
         "bad.toml:2: field 'watch': \"radio_altitud\" is no shared panel word, variable id (0x4a) or expression "
         "(\"(A:...)\"); did you mean \"radio_altitude\"?"},
        {"one value twice", "duration = 1\nwatch = [\n  0x4a,\n  \"74\",\n]\n",
         "bad.toml:4: field 'watch': \"0x4a\" is already watched (line 3); give one of them a 'name'"},
        {"not a list", "duration = 1\nwatch = \"0x4a\"\n", "bad.toml:2: field 'watch': expected a list"},
        {"a number that is no id", "duration = 1\nwatch = [1.5]\n",
         "bad.toml:2: field 'watch': expected a variable id (0x4a)"},
        {"a table naming two values", "duration = 1\nwatch = [{ variable = 1, word = \"ap_tick\" }]\n",
         "bad.toml:2: field 'watch': a watch entry names one 'variable', 'expression' or 'word'"},
        {"a misspelt field in a table", "duration = 1\nwatch = [{ variable = 1, scal = 2 }]\n",
         "field 'scal': unknown field in a watch entry"},
        {"a word that is none", "duration = 1\nwatch = [{ word = \"altitude\" }]\n",
         "bad.toml:2: field 'word': \"altitude\" is no shared panel word"},
        {"id zero", "duration = 1\nwatch = [\"0\"]\n", "bad.toml:2: field 'watch': 0 names no variable"},
    };
    for (const BadCase& c : cases) {
        try {
            ParseScenarioText(c.text, "bad.toml");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const HostError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
    }
    // The same rules on the command line.
    EXPECT_EQ(ParseWatchText("radio_altitude", "--watch").kind, WatchTarget::Kind::kPanelWord);
    try {
        ParseWatchText("alerts_enabeld", "--watch alerts_enabeld");
        ADD_FAILURE() << "accepted";
    } catch (const HostError& error) {
        EXPECT_THAT(error.what(), HasSubstr("--watch alerts_enabeld: \"alerts_enabeld\" is no shared panel word"));
        EXPECT_THAT(error.what(), HasSubstr("did you mean \"alerts_enabled\"?"));
    }
}

TEST(ScenarioParser, ADirectoryIsNoScenarioFile) {
    try {
        ParseScenarioFile("/tmp", "/tmp");
        ADD_FAILURE() << "accepted";
    } catch (const HostError& error) {
        EXPECT_THAT(error.what(), HasSubstr("/tmp: is a directory, not a scenario file"));
    }
}

}  // namespace
}  // namespace torvik_host
