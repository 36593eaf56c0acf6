// Reading scenario files: what a well-formed one holds, and the message each mistake gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/support/host_error.h"
#include "host/scenario/scenario_parser.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;

// Feeds scenario texts to ParseScenarioText and checks either the Scenario it returns or the
// HostError it throws. Good texts are compared field by field. Bad ones stand in tables that pair
// a text with a piece of the expected message, and a loop fails the test when such a text is
// accepted. The second argument is the name the messages start with, followed by a line number
// counted from 1. Smaller tests cover ParseScenarioFile on paths that hold no scenario,
// ParseWatchText for the command line, and FrameAt, which turns seconds into frames.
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
    // A key may be bare hexadecimal, decimal or quoted, and each form ends up as the same kind of
    // number: 0x2ee is 750, so 751 beside it is another variable.
    EXPECT_EQ(scenario.variables.at(0x2ee), 1);
    EXPECT_EQ(scenario.variables.at(751), 2.5);
    // The file says true here; a flag is stored as the number 1.
    EXPECT_EQ(scenario.variables.at(0x10), 1);
    EXPECT_EQ(scenario.expressions.at("(P:TIME OF DAY, number)"), 3);

    // In running order: by time; at 2 s the set, then the freeze, then the click.
    ASSERT_EQ(scenario.actions.size(), 6u);
    // The entries were written as click, set, ramp, set, freeze, resume. The set at 0.5 s comes
    // last but one kind of entry later in the file than the click, yet runs first, and the ramp is
    // placed by its start at 1 s, not by its end at 3 s.
    EXPECT_EQ(scenario.actions[0].kind, ActionKind::kSet);
    EXPECT_TRUE(scenario.actions[0].target.is_expression);
    EXPECT_EQ(scenario.actions[1].kind, ActionKind::kRamp);
    EXPECT_EQ(scenario.actions[1].target.variable, 0x4au);
    EXPECT_EQ(scenario.actions[1].end_s, 3);
    EXPECT_EQ(scenario.actions[2].kind, ActionKind::kSet);
    EXPECT_EQ(scenario.actions[2].target.variable, 0xau);
    EXPECT_EQ(scenario.actions[3].kind, ActionKind::kFreeze);
    // The click was written before the set and the freeze of the same moment but runs after both,
    // so at equal times the kind of action decides before the order in the file does.
    EXPECT_EQ(scenario.actions[4].kind, ActionKind::kClick);
    EXPECT_EQ(scenario.actions[4].gauge, "AP");
    EXPECT_EQ(scenario.actions[4].x, 478);
    EXPECT_EQ(scenario.actions[4].place.line, 15);
    EXPECT_EQ(scenario.actions[5].kind, ActionKind::kResume);
}

// One row of a table of mistakes. The message may be just a part of the real one, since it is
// looked for as a substring, and 'what' only labels a failure.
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
            // Reached only if the parser returned without throwing. It records a failure and lets
            // the loop go on, so one run shows every case that is wrongly accepted.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const HostError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
    }
}

TEST(ScenarioParser, TextVariablesAtTheStartAndAtAMoment) {
    const Scenario scenario = ParseScenarioText(R"toml(
duration = 10
[texts]
0x2f = "KLAX"
48 = ""
"0x31" = false

[[set]]
at = 1
variable = 0x2f
text = "AB"

[[set]]
at = 2
variable = 0x2f
text = false
)toml",
                                                "texts.toml");
    ASSERT_EQ(scenario.texts.size(), 3u);
    // Texts are optional strings so that three states stay apart: a key that is absent, a key with
    // a text, which may be empty as for 48 (0x30), and a key given as false, which holds no text.
    EXPECT_EQ(scenario.texts.at(0x2f), std::optional<std::string>("KLAX"));
    EXPECT_EQ(scenario.texts.at(0x30), std::optional<std::string>(""));
    EXPECT_EQ(scenario.texts.at(0x31), std::nullopt);
    EXPECT_EQ(scenario.text_places.at(0x30).line, 5);
    // An entry in [texts] must not appear among the numbers as well; a variable holds one or the
    // other.
    EXPECT_TRUE(scenario.variables.empty());
    ASSERT_EQ(scenario.actions.size(), 2u);
    // This flag is what marks a set as one of text. The optional text cannot do it alone, because
    // the second action sets 'no text' and so has an empty optional too.
    EXPECT_TRUE(scenario.actions[0].sets_text);
    EXPECT_EQ(scenario.actions[0].target.variable, 0x2fu);
    EXPECT_EQ(scenario.actions[0].text, std::optional<std::string>("AB"));
    EXPECT_TRUE(scenario.actions[1].sets_text);
    EXPECT_EQ(scenario.actions[1].text, std::nullopt);
}

TEST(ScenarioParser, TextVariableMistakes) {
    const BadCase cases[] = {
        {"a number as a text", "duration = 10\n[texts]\n0x2f = 5\n",
         "bad.toml:3: field '0x2f': expected a text such as \"KLAX\", or false for none"},
        {"true as a text", "duration = 10\n[texts]\n0x2f = true\n", "bad.toml:3: field '0x2f': expected a text"},
        {"a number and a text", "duration = 10\n[variables]\n0x30 = 1\n[texts]\n48 = \"AB\"\n",
         "bad.toml:5: field '48': variable 0x30 is given a number on line 3; a variable is a number or a text"},
        {"one text given twice", "duration = 10\n[texts]\n47 = \"A\"\n0x2f = \"B\"\n",
         "bad.toml:4: field '0x2f': variable 0x2f is already given on line 3"},
        {"texts not a table", "duration = 10\ntexts = \"KLAX\"\n", "bad.toml:2: field 'texts': expected a [texts] table"},
        {"a text and a value", "duration = 10\n[[set]]\nat = 1\nvariable = 0x2f\nvalue = 1\ntext = \"AB\"\n",
         "bad.toml:6: field 'text': a [[set]] entry gives a 'value' or a 'text', not both"},
        {"a text for an expression", "duration = 10\n[[set]]\nat = 1\nexpression = \"(L:X, number)\"\ntext = \"AB\"\n",
         "bad.toml:5: field 'text': only a variable holds a text"},
        {"the identifier given a number", "duration = 10\n[variables]\n0x2f = 1\n",
         "bad.toml:3: field '0x2f': variable 0x2f holds a text, not a number: give it in [texts]"},
        {"the identifier set to a number", "duration = 10\n[[set]]\nat = 1\nvariable = 0x2f\nvalue = 1\n",
         "bad.toml:5: field 'value': variable 0x2f holds a text, not a number"},
        {"the identifier ramped", "duration = 10\n[[ramp]]\nvariable = 47\nstart = 1\nend = 2\nfrom = 0\nto = 1\n",
         "bad.toml:3: field 'variable': variable 0x2f holds a text, not a number"},
        {"a set text not a text", "duration = 10\n[[set]]\nat = 1\nvariable = 0x2f\ntext = 3\n",
         "bad.toml:5: field 'text': expected a text"},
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
        // The first argument is the path to open, the second the name shown to the user, and the
        // message is expected to start its complaint with the second.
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
        // A time is turned into frames by the factor 18: 94.6 s is 1702.8 frames and runs at 1703.
        // The case 1.0 / 18 * 5 guards against floating point error, as a product a hair above 5
        // must still give frame 5 and not 6.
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
    // What each entry of the list should become, in the order written. The text is left empty for
    // variables, where it is not compared.
    struct Expected {
        Kind kind;
        uint32_t variable;
        std::string text;
        std::string label;
        double scale;
    };
    // A plain string is sorted by its look: a number is a variable id, one in the bracketed form
    // is an expression, and a known name is a panel word. The table form says the kind by its key
    // instead. Without a 'name' the label is derived from the value itself, a variable's in
    // hexadecimal, so "74" is labelled 0x4a. The scale is 1 unless given.
    const Expected expected[] = {
        {Kind::kVariable, 0x6c, "", "0x6c", 1},
        {Kind::kVariable, 0x4a, "", "0x4a", 1},  // decimal 74
        {Kind::kExpression, 0, "(A:AUTOPILOT MAX BANK,degrees)", "(A:AUTOPILOT MAX BANK,degrees)", 1},
        {Kind::kPanelWord, 0, "radio_altitude", "radio_altitude", 1},
        {Kind::kVariable, 0x41, "", "V/S ft/min", 0.76884375},
        {Kind::kExpression, 0, "(P:TIME OF DAY, number)", "time of day", 1},
        {Kind::kPanelWord, 0, "autoland_stage", "autoland_stage", 1},
    };
    // Must stop the test on a mismatch, because the loop indexes both lists with the same counter.
    ASSERT_EQ(scenario.watch.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const WatchTarget& watched = scenario.watch[i];
        EXPECT_EQ(watched.kind, expected[i].kind) << i;
        // The kind decides which member carries the target: the id for a variable, the text for an
        // expression or a panel word.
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

TEST(ScenarioParser, ExpectationsInEveryForm) {
    const Scenario scenario = ParseScenarioText(R"toml(
duration = 20
no_unexpected_alerts = true
[[expect]]
at = 3
word = "radio_altitude"
min = 0
max = 50
[[expect]]
start = 2
end = 5
sometime = true
variable = 0x44
value = 1
tolerance = 0.5
[[expect]]
at = 4
element = "MC WARNING light"
picture = 0
[[expect]]
at = 4
element = "EICAS warning line"
text = "OVERSPEED"
[[expect]]
start = 1
end = 9
sound = "TK_CAT.wav"
played = false
[[expect]]
at = 2
event = 0x1002c
value = -1
[[expect]]
at = 2
message = "ENG SHUTDOWN L"
on = false
)toml",
                                                "ok.toml");
    ASSERT_EQ(scenario.expectations.size(), 7u);
    EXPECT_TRUE(scenario.no_unexpected_alerts);
    const auto& rows = scenario.expectations;
    EXPECT_EQ(rows[0].kind, Expectation::Kind::kValue);
    EXPECT_EQ(rows[0].value.kind, WatchTarget::Kind::kPanelWord);
    // A row with 'at' is a single moment: 'interval' stays false and the moment is held in
    // start_s.
    EXPECT_FALSE(rows[0].interval);
    EXPECT_EQ(rows[0].start_s, 3);
    // The bounds are optional values, so a minimum of 0 is a real bound and differs from a bound
    // not given.
    EXPECT_EQ(*rows[0].minimum, 0);
    EXPECT_EQ(*rows[0].maximum, 50);
    EXPECT_EQ(rows[0].place.line, 4);
    EXPECT_TRUE(rows[1].interval && rows[1].sometime);
    EXPECT_EQ(rows[1].value.variable, 0x44u);
    // A 'value' row about a variable fills 'equals' together with a tolerance, where the first row
    // filled the two bounds.
    EXPECT_EQ(*rows[1].equals, 1);
    EXPECT_EQ(rows[1].tolerance, 0.5);
    // The row names only the element; the parser looks the name up in the catalogue and fills in
    // the gauge and the element's number. The numbers 5 and 11 checked here follow the catalogue
    // and must change with it.
    EXPECT_EQ(rows[2].gauge, "MC");
    EXPECT_EQ(rows[2].element, 5);
    EXPECT_EQ(*rows[2].picture, 0);
    EXPECT_EQ(rows[3].gauge, "EICAS");
    EXPECT_EQ(rows[3].element, 11);
    EXPECT_EQ(*rows[3].text, "OVERSPEED");
    EXPECT_EQ(rows[4].kind, Expectation::Kind::kSound);
    // Both 'played = false' for a sound and 'on = false' for a message arrive in this one flag,
    // turning the row into an expectation that the thing does not happen.
    EXPECT_FALSE(rows[4].happens);
    EXPECT_EQ(rows[5].event, 0x1002cu);
    // For an event, 'value' goes to a member of its own and may be negative.
    EXPECT_EQ(*rows[5].event_value, -1);
    // The row says nothing on whether the event is sent, and the default is that it is.
    EXPECT_TRUE(rows[5].happens);
    EXPECT_EQ(rows[6].message, "ENG SHUTDOWN L");
    EXPECT_FALSE(rows[6].happens);
    // Describe builds its sentence from the parsed members: the subject, the condition, then the
    // time. A single moment reads 'at 3 s', an interval 'from 1 s to 9 s', and an interval marked
    // 'sometime' has 'at some time' in front. The exact wording is compared, so a change to it
    // shows up here.
    EXPECT_EQ(rows[0].Describe(), "radio_altitude within 0 to 50 at 3 s");
    EXPECT_EQ(rows[1].Describe(), "0x44 = 1 ± 0.5 at some time from 2 s to 5 s");
    EXPECT_EQ(rows[3].Describe(), "EICAS \"EICAS warning line\" showing \"OVERSPEED\" at 4 s");
    EXPECT_EQ(rows[4].Describe(), "TK_CAT.wav not played from 1 s to 9 s");
    EXPECT_EQ(rows[6].Describe(), "EICAS message \"ENG SHUTDOWN L\" off at 2 s");
}

// A row written after a common head.
struct BadRow {
    const char* what;
    // An owned string, unlike the pointer in BadCase, because the rows join the head and a tail at
    // run time; a pointer into that temporary would dangle once the table is built.
    std::string text;
    const char* message;
};

TEST(ScenarioParser, ExpectationMistakesAreNamed) {
    const std::string head = "duration = 10\n[[expect]]\n";
    // Which fields a row may hold depends on its subject: 'sometime' is accepted with a word over
    // an interval but is an unknown field with a sound. An interval needs a length, so 5 s to 5 s
    // is refused. Names must match exactly: "OVERSPEED" with trailing spaces is no message, and
    // "AP LNAV light" is not found when the gauge is MC. The last case leaves out the head because
    // its field belongs at the top of the file.
    const BadRow cases[] = {
        {"about nothing", head + "at = 1\nvalue = 1\n", "bad.toml:2: an [[expect]] row names what it is about"},
        {"about two things", head + "at = 1\nword = \"ap_tick\"\nsound = \"x.wav\"\n",
         "bad.toml:2: an [[expect]] row is about one thing; this one names both 'word' and 'sound'"},
        {"no time", head + "word = \"ap_tick\"\nvalue = 1\n", "field 'start': missing; an [[expect]] row gives 'at'"},
        {"a moment and an interval", head + "at = 1\nstart = 1\nend = 2\nword = \"ap_tick\"\nvalue = 1\n",
         "bad.toml:3: field 'at': give either 'at' (a moment) or 'start' and 'end'"},
        {"an interval backwards", head + "start = 5\nend = 5\nword = \"ap_tick\"\nvalue = 1\n",
         "bad.toml:4: field 'end': the interval ends at 5 s, not after its start at 5 s"},
        {"after the end", head + "at = 11\nword = \"ap_tick\"\nvalue = 1\n", "bad.toml:3: field 'at': 11 s is after the end"},
        {"sometime at a moment", head + "at = 1\nsometime = true\nword = \"ap_tick\"\nvalue = 1\n",
         "bad.toml:4: field 'sometime': 'sometime' needs an interval"},
        {"sometime for a sound", head + "start = 1\nend = 2\nsometime = true\nsound = \"TK_CAT.wav\"\n",
         "field 'sometime': unknown field in an [[expect]] row about a sound"},
        {"no value", head + "at = 1\nword = \"ap_tick\"\n", "bad.toml:2: field 'value': missing; the row expects a 'value'"},
        {"a value and a range", head + "at = 1\nword = \"ap_tick\"\nvalue = 1\nmax = 2\n",
         "bad.toml:5: field 'value': give either 'value' (equal to) or 'min' and 'max'"},
        {"a range upside down", head + "at = 1\nword = \"ap_tick\"\nmin = 3\nmax = 2\n",
         "bad.toml:6: field 'max': the range's 'max' 2 is below its 'min' 3"},
        {"a tolerance without a value", head + "at = 1\nword = \"ap_tick\"\nmin = 1\ntolerance = 2\n",
         "field 'tolerance': a tolerance goes with a 'value'"},
        {"a mistyped word", head + "at = 1\nword = \"radio_altitud\"\nvalue = 1\n", "did you mean \"radio_altitude\"?"},
        {"a misspelt field", head + "at = 1\nword = \"ap_tick\"\nvalu = 1\n",
         "bad.toml:5: field 'valu': unknown field in an [[expect]] row about a word"},
        {"an unknown element", head + "at = 1\nelement = \"AP LNAV ligth\"\nshown = true\n",
         "bad.toml:4: field 'element': the catalogue has no element \"AP LNAV ligth\"; did you mean \"AP LNAV light\"?"},
        {"an element of another gauge", head + "at = 1\nelement = \"AP LNAV light\"\ngauge = \"MC\"\nshown = true\n",
         "field 'element': the catalogue has no element \"AP LNAV light\" on MC"},
        {"a gauge with no names", head + "at = 1\nelement = \"AP LNAV light\"\ngauge = \"HUD\"\nshown = true\n",
         "field 'gauge': the catalogue names no element of a gauge \"HUD\""},
        {"an element and nothing it shows", head + "at = 1\nelement = \"AP LNAV light\"\n",
         "field 'shown': missing; say what the element shows"},
        {"hidden with a picture", head + "at = 1\nelement = \"AP LNAV light\"\nshown = false\npicture = 1\n",
         "field 'shown': a hidden element shows no picture and no text"},
        {"a picture and a text", head + "at = 1\nelement = \"AP LNAV light\"\npicture = 1\ntext = \"x\"\n",
         "field 'text': an element shows a 'picture' or a 'text', not both"},
        {"a negative picture", head + "at = 1\nelement = \"AP LNAV light\"\npicture = -1\n",
         "field 'picture': -1 is no picture"},
        {"shown not a flag", head + "at = 1\nelement = \"AP LNAV light\"\nshown = 1\n", "field 'shown': expected true or false"},
        {"an unknown message", head + "at = 1\nmessage = \"AIRSPEED LO\"\n",
         "field 'message': the EICAS shows no message \"AIRSPEED LO\"; did you mean \"AIRSPEED LOW\"?"},
        {"a padded message", head + "at = 1\nmessage = \"OVERSPEED     \"\n", "the EICAS shows no message \"OVERSPEED     \""},
        {"an empty sound", head + "at = 1\nsound = \"\"\n", "field 'sound': the name is empty"},
        {"an event value not whole", head + "at = 1\nevent = 0x1002c\nvalue = 1.5\n", "field 'value': 1.5 is no 32-bit event value"},
        {"an event value too wide", head + "at = 1\nevent = 0x1002c\nvalue = 5000000000\n", "is no 32-bit event value"},
        {"an event that is none", head + "at = 1\nevent = 0\n", "field 'event': 0 names no event"},
        {"the alerts rule not a flag", "duration = 10\nno_unexpected_alerts = 1\n",
         "bad.toml:2: field 'no_unexpected_alerts': expected true or false"},
    };
    for (const BadRow& c : cases) {
        try {
            ParseScenarioText(c.text, "bad.toml");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const HostError& error) {
            // Only a part of the message is compared, so several rows leave out the file and line
            // and check the field and the reason alone.
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
    }
}

TEST(ScenarioParser, TheAircraftTableAndReleases) {
    const Scenario scenario = ParseScenarioText(R"toml(
duration = 60
[aircraft]
runway_heading = 270
runway_length = 9000
field_elevation = 1200
ils_identifier = "IABC"
ils_frequency = 109.9
glideslope = 3.2
terrain = [{ distance = 8, elevation = 2500 }, { distance = 3, elevation = 1500 }]
wind_direction = 240
wind_speed = 15
sea_level_pressure = 30.12
temperature_deviation = -10
on_ground = false
distance = 12
offset = -1.5
altitude = 4000
heading = 300
airspeed = 180
vertical_speed = -500
flaps = 15
gear_down = false
engines_running = true
weight = 250000
fuel = 30000
[[release]]
at = 30
expression = "(L:CREW PITCH, degrees)"
[[set]]
at = 30
variable = 0x80
value = 1
)toml",
                                                "aircraft.toml");
    // Stops the test if the table was not read, since the next line dereferences the optional.
    ASSERT_TRUE(scenario.aircraft.has_value());
    const AircraftSetup& a = *scenario.aircraft;
    EXPECT_EQ(a.runway_heading_deg, 270);
    EXPECT_EQ(a.runway_length_ft, 9000);
    EXPECT_EQ(a.field_elevation_ft, 1200);
    EXPECT_EQ(a.ils_identifier, "IABC");
    EXPECT_EQ(a.ils_frequency_mhz, 109.9);
    EXPECT_EQ(a.glideslope_deg, 3.2);
    ASSERT_EQ(a.terrain.size(), 2u);
    // Terrain points stay in the order written: the point at 3 miles is second here although it is
    // nearer than the first, at 8.
    EXPECT_EQ(a.terrain[1].distance_nm, 3);
    EXPECT_EQ(a.terrain[1].elevation_ft, 1500);
    EXPECT_EQ(a.wind_from_deg, 240);
    EXPECT_EQ(a.wind_speed_kt, 15);
    EXPECT_EQ(a.sea_level_pressure_inhg, 30.12);
    EXPECT_EQ(a.temperature_deviation_c, -10);
    // An aircraft in the air must also have an airspeed of at least 100 kt; the 180 given in this
    // text satisfies that rule.
    EXPECT_FALSE(a.on_ground);
    EXPECT_EQ(a.distance_nm, 12);
    // Offset, vertical speed and temperature deviation are signed, and the text gives each a
    // negative value to show that the sign is kept.
    EXPECT_EQ(a.offset_nm, -1.5);
    EXPECT_EQ(a.altitude_ft, 4000);
    EXPECT_EQ(a.heading_deg, 300);
    EXPECT_EQ(a.airspeed_kt, 180);
    EXPECT_EQ(a.vertical_speed_fpm, -500);
    EXPECT_EQ(a.flaps_deg, 15);
    EXPECT_FALSE(a.gear_down);
    EXPECT_TRUE(a.engines_running);
    EXPECT_EQ(a.weight_lb, 250000);
    EXPECT_EQ(a.fuel_lb, 30000);
    // A release at the same moment as a set runs with the values, in the order written.
    ASSERT_EQ(scenario.actions.size(), 2u);
    // Both actions are at 30 s and the release was written first, so it stays first. A parser that
    // sorted sets ahead of releases would swap the two.
    EXPECT_EQ(scenario.actions[0].kind, ActionKind::kRelease);
    EXPECT_EQ(scenario.actions[0].target.expression, "(L:CREW PITCH, degrees)");
    EXPECT_EQ(scenario.actions[1].kind, ActionKind::kSet);
    // Without the table there is no flying aircraft.
    EXPECT_FALSE(ParseScenarioText("duration = 1\n", "plain.toml").aircraft.has_value());
}

TEST(ScenarioParser, AircraftMistakesAreNamed) {
    // Several values lie just past a limit: -1001 against -1000 feet, -6 against -5 miles and 201
    // against 200. Flaps of 10 are inside the overall span but match none of the settings. Two
    // rules join fields: fuel equal to the weight is already too much, and an aircraft in the air
    // that gives no airspeed is refused. Flags and numbers do not mix in this table, so 'altitude
    // = true' is an error, although [variables] reads true as 1.
    const BadCase cases[] = {
        {"unknown field", "duration = 10\n[aircraft]\nflap = 5\n", "bad.toml:3: field 'flap': unknown field in the [aircraft] table"},
        {"flaps between detents", "duration = 10\n[aircraft]\nflaps = 10\n",
         "bad.toml:3: field 'flaps': 10 is no flap setting: 0, 1, 5, 15, 20, 25 or 30"},
        {"heading beyond the circle", "duration = 10\n[aircraft]\nheading = 400\n",
         "bad.toml:3: field 'heading': 400 is outside 0 to 360"},
        {"a flag as a number", "duration = 10\n[aircraft]\non_ground = 1\n", "bad.toml:3: field 'on_ground': expected true or false"},
        {"a number as a flag", "duration = 10\n[aircraft]\naltitude = true\n", "bad.toml:3: field 'altitude': expected feet"},
        {"fuel heavier than the aircraft", "duration = 10\n[aircraft]\nweight = 150000\nfuel = 150000\n",
         "field 'fuel': the fuel weighs more than the whole aircraft"},
        {"too slow to fly", "duration = 10\n[aircraft]\non_ground = false\naltitude = 3000\n",
         "field 'airspeed': an aircraft that starts in the air needs an airspeed of 100 kt or more"},
        {"a long identifier", "duration = 10\n[aircraft]\nils_identifier = \"ITVKX\"\n",
         "bad.toml:3: field 'ils_identifier': an identifier has at most four letters"},
        {"terrain point without elevation", "duration = 10\n[aircraft]\nterrain = [{ distance = 3 }]\n",
         "field 'elevation': missing"},
        {"terrain higher than any mountain", "duration = 10\n[aircraft]\nterrain = [{ distance = 3, elevation = 1e300 }]\n",
         "bad.toml:3: field 'elevation': 1e+300 is outside -1000 to 30000 (feet above sea level)"},
        {"terrain below the lowest shore", "duration = 10\n[aircraft]\nterrain = [{ distance = 3, elevation = -1001 }]\n",
         "field 'elevation': -1001 is outside -1000 to 30000"},
        {"terrain far beyond the runway", "duration = 10\n[aircraft]\nterrain = [{ distance = -6, elevation = 0 }]\n",
         "bad.toml:3: field 'distance': -6 is outside -5 to 200 (nautical miles from the threshold)"},
        {"terrain out of range", "duration = 10\n[aircraft]\nterrain = [{ distance = 201, elevation = 0 }]\n",
         "field 'distance': 201 is outside -5 to 200"},
        {"terrain point of another kind", "duration = 10\n[aircraft]\nterrain = [{ distance = 3, elevation = 10, offset = 1 }]\n",
         "field 'offset': unknown field in a terrain point"},
        {"terrain as one point", "duration = 10\n[aircraft]\nterrain = { distance = 3, elevation = 10 }\n",
         "field 'terrain': expected a list of points"},
        {"a table for aircraft", "duration = 10\naircraft = 5\n", "bad.toml:2: field 'aircraft': expected an [aircraft] table"},
        {"release with a value", "duration = 10\n[[release]]\nat = 1\nvariable = 0x80\nvalue = 1\n",
         "bad.toml:5: field 'value': unknown field in a [[release]] entry"},
        {"release of nothing", "duration = 10\n[[release]]\nat = 1\n",
         "bad.toml:2: a [[release]] entry names either a 'variable'"},
    };
    for (const BadCase& c : cases) {
        try {
            ParseScenarioText(c.text, "bad.toml");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const HostError& error) {
            // The message starts with the name given to the parser, so rows that begin with
            // 'bad.toml' check the line number too.
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
    }
}

TEST(ScenarioParser, ADirectoryIsNoScenarioFile) {
    try {
        // The path exists, so a test for existence alone would not refuse it; the kind of file has
        // to be looked at before reading. The test relies on /tmp being a directory on the
        // machine.
        ParseScenarioFile("/tmp", "/tmp");
        ADD_FAILURE() << "accepted";
    } catch (const HostError& error) {
        EXPECT_THAT(error.what(), HasSubstr("/tmp: is a directory, not a scenario file"));
    }
}

}  // namespace
}  // namespace torvik_host
