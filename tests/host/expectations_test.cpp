// A scenario's [[expect]] rows checked on the real module: each kind of row met and failed, what a
// failure says it saw, the rule on unexpected alerts, and the command's summary and exit status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scenario/scenario_parser.h"
#include "host/scenario/scenario_runner.h"
#include "tests/host/host_command.h"
#include "tests/support/timeline_entries.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;

// A powered panel with both engines burning fuel: OVERSPEED from 2 s to 6 s (the crew acknowledges
// master WARNING at 4 s), AIRSPEED LOW from 8 s to 12 s. The module sends 0x10498 with value 3 (a
// hydraulic pump switch) in its first frame.
constexpr const char* kBase = R"toml(
name = "expectations"
duration = 14
RULE
[variables]
0x2ee = 1
0x2f2 = 1
0x27e = 6000
0x291 = 6000
[[set]]
at = 2
variable = 0x44
value = 1
[[set]]
at = 6
variable = 0x44
value = 0
[[set]]
at = 8
variable = 0x43
value = 1
[[set]]
at = 12
variable = 0x43
value = 0
[[click]]
at = 4
gauge = "MC"
x = 20
y = 10
)toml";

// The base scenario, with or without the rule on unexpected alerts (a line of its own either way, so
// that the rows' line numbers stay).
std::string Base(bool no_unexpected_alerts = false) {
    std::string text = kBase;
    text.replace(text.find("RULE"), 4, no_unexpected_alerts ? "no_unexpected_alerts = true" : "");
    return text;
}

struct RowCase {
    const char* what;
    const char* row;  // the [[expect]] row's fields
    bool met;
    const char* saw;  // a part of what a failure says it saw
};

const RowCase kRows[] = {
    // Values: panel words, variables, expressions; equal, within a tolerance, in a range.
    {"a word at a moment", "at = 3\nword = \"crew_warning_active\"\nvalue = 1", true, ""},
    {"a word that has changed back", "at = 7\nword = \"crew_warning_active\"\nvalue = 1", false, "at 7.000 s (f126) it was 0"},
    {"a variable in a range", "at = 3\nvariable = 0x44\nmin = 0\nmax = 0.5", false, "it was 1"},
    {"a variable within a tolerance", "at = 3\nvariable = 0x44\nvalue = 0.9\ntolerance = 0.2", true, ""},
    {"a variable outside a tolerance", "at = 3\nvariable = 0x44\nvalue = 0.7\ntolerance = 0.2", false, "it was 1"},
    {"only a lower bound", "at = 9\nvariable = 0x43\nmin = 1", true, ""},
    {"throughout an interval", "start = 2\nend = 5.9\nword = \"crew_warning_active\"\nvalue = 1", true, ""},
    {"throughout, broken at its end", "start = 2\nend = 6\nword = \"crew_warning_active\"\nvalue = 1", false, "at 6.000 s (f108) it was 0"},
    {"at some time", "start = 0\nend = 14\nsometime = true\nword = \"crew_caution_active\"\nvalue = 1", true, ""},
    {"never at any time", "start = 0\nend = 14\nsometime = true\nword = \"crew_caution_active\"\nvalue = 2", false,
     "never in the interval: it stayed between 0 and 1 in the interval"},
    {"an expression the simulator knows", "at = 1\nexpression = \"(A:AUTOPILOT MAX BANK,degrees)\"\nvalue = 25", true, ""},
    {"an expression it does not know", "at = 1\nexpression = \"(A:NO SUCH THING,bool)\"\nvalue = 0", false, "it had no value"},
    // Elements by their names: shown, hidden, a picture, a text.
    {"a light shown", "start = 2\nend = 3.9\nelement = \"MC WARNING light\"\nshown = true", true, ""},
    {"a light acknowledged", "start = 2\nend = 5\nelement = \"MC WARNING light\"\nshown = true", false,
     "at 4.000 s (f72) it was hidden"},
    {"a light hidden", "at = 5\nelement = \"MC WARNING light\"\nshown = false", true, ""},
    {"a picture", "at = 3\nelement = \"MC WARNING light\"\npicture = 0", true, ""},
    {"another picture", "at = 3\nelement = \"MC WARNING light\"\npicture = 1", false, "it was showing picture 0"},
    {"a text, its padding aside", "at = 3\nelement = \"EICAS warning line\"\ntext = \"OVERSPEED\"", true, ""},
    {"another text", "at = 9\nelement = \"EICAS caution line 1\"\ntext = \"SPEEDBRAKE EXT\"", false,
     "it was showing \"AIRSPEED LOW\""},
    // Sounds, by the file's name in any case; events, with or without a value.
    {"a sound in an interval", "start = 1\nend = 3\nsound = \"TK_WARN.wav\"", true, ""},
    {"a sound, the case aside", "start = 1\nend = 3\nsound = \"tk_warn.WAV\"", true, ""},
    {"a sound that comes later", "start = 0\nend = 1.5\nsound = \"TK_WARN.wav\"", false, "in the interval"},
    {"a sound ruled out that comes", "start = 0\nend = 14\nsound = \"TK_CAT.wav\"\nplayed = false", false, "at 8.000 s (f144) it came"},
    {"a sound ruled out that never comes", "start = 0\nend = 14\nsound = \"TK_PULLUP.wav\"\nplayed = false", true, ""},
    {"a sound at its moment", "at = 8\nsound = \"TK_CAT.wav\"", true, ""},
    {"a sound in another frame", "at = 9\nsound = \"TK_CAT.wav\"", false, "no sound played in that frame"},
    {"an event with its value", "at = 0\nevent = 0x10498\nvalue = 3", true, ""},
    {"an event with another value", "at = 0\nevent = 0x10498\nvalue = 4", false, "came with value 3 at 0.000 s (f0)"},
    {"an event never sent", "start = 0\nend = 14\nevent = 0x1002c\nsent = false", true, ""},
    {"an event that is not sent", "at = 3\nevent = 0x1002c", false, "the event 0x1002c was not sent in that frame"},
    // EICAS messages on any of their lines, or on none.
    {"a warning on", "at = 3\nmessage = \"OVERSPEED\"", true, ""},
    {"a warning gone", "at = 7\nmessage = \"OVERSPEED\"", false, "at 7.000 s (f126) the EICAS showed AUTOBRAKE RTO, NO SMOKING"},
    {"a warning off", "at = 7\nmessage = \"OVERSPEED\"\non = false", true, ""},
    {"a caution on throughout", "start = 8\nend = 11.9\nmessage = \"AIRSPEED LOW\"", true, ""},
    {"a memo on", "at = 1\nmessage = \"AUTOBRAKE RTO\"", true, ""},
    {"a memo that is on, expected off", "at = 1\nmessage = \"AUTOBRAKE RTO\"\non = false", false,
     "at 1.000 s (f18) the EICAS showed AUTOBRAKE RTO, NO SMOKING"},
    {"a caution that is off", "at = 1\nmessage = \"ENG SHUTDOWN L\"", false, "the EICAS showed"},
};

std::string WithRows(const std::string& extra) {
    std::string text = Base();
    for (const RowCase& c : kRows) text += std::string("[[expect]]\n") + c.row + "\n";
    return text + extra;
}

TEST(Expectations, EachKindOfRowIsMetOrFailsWithWhatItSaw) {
    const Scenario scenario = ParseScenarioText(WithRows(""), "rows.toml");
    const RunReport report = RunScenario(scenario, RunOptions{});
    ASSERT_EQ(report.expectations.size(), std::size(kRows));
    size_t failed = 0;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const RowCase& c = kRows[i];
        const ExpectationOutcome& outcome = report.expectations[i];
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(outcome.decided);
        EXPECT_EQ(outcome.met, c.met) << outcome.Describe();
        if (!c.met) {
            ++failed;
            EXPECT_THAT(outcome.saw, HasSubstr(c.saw));
        }
    }
    EXPECT_EQ(report.expectations_failed, failed);
    EXPECT_EQ(report.expectation_summary,
              fmt::format("{} expectations met, {} failed", std::size(kRows) - failed, failed));
    // Each failure is in the timeline at the frame that decided it.
    const auto entries = EntriesOf(report.timeline, "expect");
    ASSERT_EQ(entries.size(), failed);
    for (const TimelineEntry& entry : entries) EXPECT_THAT(entry.text, HasSubstr("FAILED rows.toml:"));
    EXPECT_EQ(entries.front().frame, 0u) << "the event's wrong value, in the first frame";
}

TEST(Expectations, NoUnexpectedAlertsNamesEveryOtherWarningAndCaution) {
    struct Case {
        const char* what;
        const char* rows;
        bool met;
        const char* saw;
    };
    const Case cases[] = {
        {"both alerts expected", "[[expect]]\nat = 3\nmessage = \"OVERSPEED\"\n[[expect]]\nat = 9\nmessage = \"AIRSPEED LOW\"\n", true, ""},
        {"one alert not expected", "[[expect]]\nat = 3\nmessage = \"OVERSPEED\"\n", false,
         "the EICAS showed \"AIRSPEED LOW\" from 8.000 s (f144)"},
        {"neither expected", "", false,
         "the EICAS showed \"OVERSPEED\" from 2.000 s (f36), then \"AIRSPEED LOW\" from 8.000 s (f144)"},
        {"a message expected off is not expected", "[[expect]]\nat = 3\nmessage = \"OVERSPEED\"\non = false\n[[expect]]\nat = 9\nmessage = \"AIRSPEED LOW\"\n",
         false, "the EICAS showed \"OVERSPEED\" from 2.000 s (f36)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Scenario scenario = ParseScenarioText(Base(true) + c.rows, "alerts.toml");
        const RunReport report = RunScenario(scenario, RunOptions{});
        ASSERT_FALSE(report.expectations.empty());
        const ExpectationOutcome& rule = report.expectations.back();
        EXPECT_THAT(rule.expected, HasSubstr("no warning or caution message"));
        EXPECT_EQ(rule.met, c.met) << rule.Describe();
        if (!c.met) {
            EXPECT_EQ(rule.saw, c.saw);
        }
    }
}

// A scenario that expects nothing prints no summary.
TEST(Expectations, AScenarioWithoutExpectationsHasNoSummary) {
    const RunReport report = RunScenario(ParseScenarioText(Base(), "none.toml"), RunOptions{});
    EXPECT_TRUE(report.expectations.empty());
    EXPECT_TRUE(report.expectation_summary.empty());
}

class ExpectationsCommand : public testing::HostCommand {};

TEST_F(ExpectationsCommand, AFailedExpectationExitsWith4NamingTheRowTheTimeAndWhatItSaw) {
    const std::string file = Write("fails.toml", Base() +
                                                     "[[expect]]\nat = 3\nmessage = \"OVERSPEED\"\n"
                                                     "[[expect]]\nat = 7\nword = \"crew_warning_active\"\nvalue = 1\n");
    const testing::Outcome outcome = Run("run fails.toml");
    EXPECT_EQ(outcome.status, 4) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("expect   FAILED fails.toml:34: crew_warning_active = 1 at 7 s: at 7.000 s (f126) it was 0"));
    EXPECT_THAT(outcome.out, HasSubstr("\nExpectations that failed:\n  fails.toml:34: crew_warning_active = 1 at 7 s: "
                                       "at 7.000 s (f126) it was 0\n\n1 expectation met, 1 failed\n"));
    EXPECT_TRUE(outcome.out.ends_with("1 expectation met, 1 failed\n"));
    EXPECT_THAT(outcome.err, HasSubstr("torvik-host: 1 expectation met, 1 failed"));
}

TEST_F(ExpectationsCommand, ExpectationsAllMetExitWith0) {
    Write("passes.toml", Base(true) +
                                              "[[expect]]\nat = 3\nmessage = \"OVERSPEED\"\n"
                                              "[[expect]]\nstart = 8\nend = 11\nmessage = \"AIRSPEED LOW\"\n");
    const testing::Outcome outcome = Run("run passes.toml");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(outcome.out.ends_with("\n3 expectations met, 0 failed\n"));
    EXPECT_THAT(outcome.out, ::testing::Not(HasSubstr("FAILED")));
}

TEST_F(ExpectationsCommand, AModuleFaultOutranksAFailedExpectationAndStrictWarningsComeAfter) {
    // A slip of the keyboard (a variable the module never reads) and a failed row, with --strict: the
    // failed row decides the status.
    Write("both.toml", Base() + "[[set]]\nat = 1\nvariable = 0x4a0\nvalue = 1\n"
                                            "[[expect]]\nat = 7\nmessage = \"OVERSPEED\"\n");
    const testing::Outcome outcome = Run("run both.toml --strict");
    EXPECT_EQ(outcome.status, 4) << outcome.err;
    EXPECT_THAT(outcome.err, HasSubstr("warning: both.toml"));
}

}  // namespace
}  // namespace torvik_host
