// What a person running torvik-host for the first time runs into: options that take values, files the run
// is to write, folders it reads, gauge names in the wrong case, a file that is no module, a scenario that
// is not UTF-8, freezes and ramps that fight each other, and how tables and labels read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "host/aircraft/answered_expressions.h"
#include "host/scenario/builtin_scenarios.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::HostCommand;
using testing::Outcome;
using testing::Slurp;

// Runs the torvik-host command with the arguments a newcomer might type and judges it by its exit
// status, its two output streams and the files it leaves. Tests put scenarios and folders where
// the fixture's Write and Path say, run the command, then look for pieces of messages in what came
// back. Values a run computes are read from its CSV file: Slurp loads it and CsvColumn picks one
// labelled column. A refused request is expected to exit with 1, and so is a run with warnings
// under --strict; a run that merely warns exits with 0.
class FirstTimeUser : public HostCommand {};

TEST_F(FirstTimeUser, AnOptionThatTakesValuesLeavesTheScenarioAlone) {
    // The option takes 0x4a and must stop there: if it took the next word too, "pedestal" would be
    // one more thing to watch and the run would have no such scenario.
    const Outcome watched = Run("run --watch 0x4a pedestal");
    ASSERT_EQ(watched.status, 0) << watched.err;
    EXPECT_THAT(watched.out, HasSubstr("scenario pedestal: "));
    // The text up to the first newline is the heading. Searching there alone keeps a later line
    // that mentions 0x4a from meeting the check.
    EXPECT_THAT(watched.out.substr(0, watched.out.find('\n')), HasSubstr(" 0x4a "));
    const Outcome twice = Run("run --watch 0x4a --watch radio_altitude night");
    ASSERT_EQ(twice.status, 0) << twice.err;
    EXPECT_THAT(twice.out, HasSubstr("scenario night: "));
    EXPECT_THAT(twice.out.substr(0, twice.out.find('\n')), HasSubstr("radio_altitude"));
#if defined(TORVIK_HAVE_PICTURES)
    // The same rule for --snapshot: it takes the 1, and "night" between two options is still the
    // scenario.
    const Outcome pictured = Run("run --snapshot 1 night --png '" + Path("night.png") + "'");
    ASSERT_EQ(pictured.status, 0) << pictured.err;
    EXPECT_THAT(pictured.out, HasSubstr("scenario night: "));
#endif
}

TEST_F(FirstTimeUser, EveryFileTheRunWritesIsCheckedBeforeItRuns) {
    // An empty name gives the fixture's own folder, a path that exists but cannot be written as a
    // file.
    const std::string folder = Path("");
    struct Case {
        std::string arguments;
        std::string message;
    };
    // The last row asks for two snapshots, which go to one file each with the time worked into the
    // name: panel.png becomes panel-1s.png for the first. The message has to name that file, since
    // it is the one that cannot be written.
    const Case cases[] = {
        {"--json /nonexistent/run.jsonl", "--json /nonexistent/run.jsonl: cannot be written"},
        {"--watch 0x4a --csv '" + folder + "'", "is a folder; give the file to write"},
        {"--audio /nonexistent/run.wav", "--audio /nonexistent/run.wav: cannot be written"},
        {"--snapshot 1 --png /nonexistent/panel.png", "--png /nonexistent/panel.png: cannot be written"},
        {"--snapshot 1 --snapshot 2 --png /nonexistent/panel.png", "--png /nonexistent/panel-1s.png: cannot be written"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run("run night " + c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.arguments;
        EXPECT_THAT(outcome.err, HasSubstr(c.message)) << c.arguments;
        // A run prints its heading and timeline on standard output, so an empty output shows that
        // the refusal came before the first frame.
        EXPECT_EQ(outcome.out, "") << c.arguments << ": the run went ahead";
    }
    // The check leaves no empty file behind, and one already there keeps what it holds.
    const Outcome failed = Run("run night --json '" + Path("new.jsonl") + "' --audio /nonexistent/run.wav");
    EXPECT_EQ(failed.status, 1);
    // The JSON path can be written and the audio path cannot, so the request fails after one good
    // file. Trying a path by creating the file is acceptable only if the file is removed again.
    EXPECT_FALSE(std::filesystem::exists(Path("new.jsonl")));
    const std::string kept = Write("kept.jsonl", "what was there\n");
    EXPECT_EQ(Run("run night --json '" + kept + "' --audio /nonexistent/run.wav").status, 1);
    // The whole content is compared, as opening the file for writing in the usual way would
    // already have emptied it.
    EXPECT_EQ(Slurp(kept), "what was there\n");
}

#if defined(TORVIK_HAVE_PICTURES)
// Three folders are tried: one without a catalogue and one that does not exist both stop the
// command, while one with a complete catalogue but half its bitmaps lets the run go ahead with a
// warning.
TEST_F(FirstTimeUser, ABitmapsFolderIsCheckedBeforeTheRunAndItsWarningsGoToStandardError) {
    std::filesystem::create_directory(Path("empty"));
    const Outcome empty = Run("run night --snapshot 3 --png '" + Path("a.png") + "' --bitmaps '" + Path("empty") + "'");
    EXPECT_EQ(empty.status, 1);
    EXPECT_THAT(empty.err, HasSubstr("--bitmaps " + Path("empty") + ": holds no catalogue.tsv"));
    EXPECT_EQ(empty.out, "");
    const Outcome none = Run("run night --snapshot 3 --png '" + Path("a.png") + "' --bitmaps /nonexistent/bitmaps");
    EXPECT_EQ(none.status, 1);
    EXPECT_THAT(none.err, HasSubstr("--bitmaps /nonexistent/bitmaps: no such folder"));

    // Half the bitmaps: one warning before the run names how many are missing; nothing in the timeline.
    const std::filesystem::path built = TORVIK_DEFAULT_BITMAPS_DIR, half = Path("half");
    std::filesystem::create_directory(half);
    // The catalogue is copied whole, so it lists bitmaps the folder lacks. Without it the folder
    // would be refused like the empty one above.
    std::filesystem::copy_file(built / "catalogue.tsv", half / "catalogue.tsv");
    size_t copied = 0;
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
        // The counter moves only for .bmp files, because the extension is tested first. It is
        // compared before it is raised, so the bitmaps numbered 0, 2, 4 are copied: three out of
        // five. The order of a directory listing is unspecified, so which bitmaps go missing may
        // differ between machines.
        if (entry.path().extension() == ".bmp" && copied++ % 2 == 0) std::filesystem::copy_file(entry.path(), half / entry.path().filename());
    }
    const std::string request = "run night --snapshot 3 --png '" + Path("a.png") + "' --bitmaps '" + half.string() + "'";
    const Outcome partial = Run(request);
    EXPECT_EQ(partial.status, 0) << partial.err;
    // The two counts are left open, so the test holds when bitmaps are added to or taken from the
    // catalogue.
    EXPECT_THAT(partial.err, ::testing::ContainsRegex("warning: --bitmaps .*: [0-9]+ of the [0-9]+ bitmaps its catalogue lists are not there"));
    EXPECT_THAT(partial.out, Not(HasSubstr("warning: ")));
    EXPECT_THAT(partial.out, Not(HasSubstr("bitmap ")));
    EXPECT_THAT(partial.err, Not(HasSubstr("cannot be read"))) << "each missing bitmap named again";
    EXPECT_EQ(Run(request + " --strict").status, 1);
    // The control for the line above: the same snapshot under --strict without --bitmaps exits
    // with 0, so the status 1 comes from the incomplete folder and not from a warning the scenario
    // gives anyway.
    EXPECT_EQ(Run("run night --snapshot 3 --png '" + Path("a.png") + "' --strict").status, 0);
}
#endif

TEST_F(FirstTimeUser, AResourcesFolderWithoutTheModulesSoundsIsWarnedAbout) {
    // The fixture's folder exists but has no gauges/TORVIK/ in it, so this is a warning about its
    // content and the run still ends with 0.
    const Outcome bare = Run("run night --resources '" + Path("") + "'");
    EXPECT_EQ(bare.status, 0) << bare.err;
    EXPECT_THAT(bare.err, HasSubstr("there is no gauges/TORVIK/ in it, where the module finds its sounds"));
    EXPECT_EQ(Run("run night --strict --resources '" + Path("") + "'").status, 1);
    // Without a sound device there is nothing to miss; the repository's folder has them.
    EXPECT_THAT(Run("run night --no-sound --resources '" + Path("") + "'").err, Not(HasSubstr("gauges/TORVIK")));
    EXPECT_THAT(Run("run night").err, Not(HasSubstr("gauges/TORVIK")));
}

TEST_F(FirstTimeUser, AGaugeNameInTheWrongCaseGetsTheRightOneSuggested) {
    const Outcome areas = Run("areas ap");
    EXPECT_EQ(areas.status, 1);
    EXPECT_THAT(areas.err, HasSubstr("the module has no gauge \"ap\"; did you mean \"AP\"?"));
    EXPECT_THAT(Run("elements eicas2").err, HasSubstr("did you mean \"EICAS2\"?"));
    const std::string scenario = Write("click.toml", "duration = 2\n\n[[click]]\nat = 1\ngauge = \"gndp\"\nx = 1\ny = 1\n");
    const Outcome clicked = Run("run '" + scenario + "'");
    EXPECT_EQ(clicked.status, 1);
    EXPECT_THAT(clicked.err, HasSubstr(":3: field 'gauge': the module has no gauge \"gndp\"; did you mean \"GNDP\"?"));
}

TEST_F(FirstTimeUser, AFileThatIsNoModuleIsNamedAsTheUserGaveIt) {
    const Outcome program = Run("run --module /bin/ls");
    EXPECT_EQ(program.status, 1);
    EXPECT_THAT(program.err, HasSubstr("/bin/ls: not a loadable module: "));
    // The 32-bit host sees the machine's 64-bit program as of the wrong width first.
    if (sizeof(void*) == 8) {
        EXPECT_THAT(program.err, HasSubstr("/bin/ls: not a loadable module: an executable program"));
    }
    // A path under /proc/self/fd stands for a descriptor the process has open, and would tell
    // nothing to the person who typed /bin/ls.
    EXPECT_THAT(program.err, Not(HasSubstr("/proc/self/fd")));
    // A shared object the system's loader refuses (a library it needs is missing) is named by its own path too.
    const std::string text = Write("text.so", "not even ELF\n");
    EXPECT_THAT(Run("run --module '" + text + "'").err, HasSubstr(text + ": not a loadable module"));
}

TEST_F(FirstTimeUser, ABadByteIsReportedOnTheLineItIsOn) {
    struct Case {
        const char* what;
        std::string scenario;
        std::string place;
    };
    // Columns count bytes from 1: in name = "caf\xc3" the quote is byte 8, the letters are 9 to 11
    // and the bad byte is 12. A sequence that goes wrong is reported at its first byte, even if a
    // later one spoils it: in the third row 0xc3 is followed by a quote instead of a continuation
    // byte, and in the last the file ends one byte short of the three that 0xe2 announces.
    const Case cases[] = {
        {"a key's first byte on line 2", "duration = 5\n\xff = 1\n", ":2: byte 0xff at column 1 is not UTF-8"},
        {"inside a key on line 2", "duration = 5\nna\xffme = \"x\"\n", ":2: byte 0xff at column 3"},
        {"in a text on line 3", "duration = 5\n\nname = \"caf\xc3\"\n", ":3: byte 0xc3 at column 12"},
        {"an overlong form", "duration = 5\n# \xc0\x80\n", ":2: byte 0xc0 at column 3"},
        {"a surrogate", "duration = 5\n\n\n# \xed\xa0\x80\n", ":4: byte 0xed at column 3"},
        {"cut short at the end", "duration = 5\n# \xe2\x82", ":2: byte 0xe2 at column 3"},
    };
    for (const Case& c : cases) {
        const std::string path = Write("bad.toml", c.scenario);
        const Outcome outcome = Run("run '" + path + "'");
        EXPECT_EQ(outcome.status, 1) << c.what;
        EXPECT_THAT(outcome.err, HasSubstr(path + c.place)) << c.what;
    }
    // Well-formed text of two, three and four bytes is no problem.
    const std::string fine = Write("fine.toml", "name = \"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9b\xab\"\nduration = 1\n");
    EXPECT_EQ(Run("run '" + fine + "'").status, 0);
}

// The column of the CSV named `label`, one value per frame.
std::vector<std::string> CsvColumn(const std::string& csv, const std::string& label) {
    // Cells are split at every comma, with no regard for quotes, so labels and values must be free
    // of commas. The label has to be one the header holds.
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> header;
    // The stream keeps its own copy of the header's text, so `line` can be used again here to
    // receive the cells.
    for (std::istringstream cells(line); std::getline(cells, line, ',');) header.push_back(line);
    const size_t column = static_cast<size_t>(std::find(header.begin(), header.end(), label) - header.begin());
    std::vector<std::string> values;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::string cell;
        // The loop does its work in its condition: it reads column + 1 cells, each over the one
        // before, and leaves the wanted one in `cell`. For column 2 it reads cells 0, 1 and 2.
        for (size_t i = 0; i <= column && std::getline(cells, cell, ','); ++i) {}
        values.push_back(cell);
    }
    return values;
}

TEST_F(FirstTimeUser, TheAircraftStandsStillWhileTheSimulationIsFrozen) {
    // The cold-and-dark start with the simulation frozen from 7 s to 10 s, while the APU spools up.
    // Without its expectations, which are the unfrozen run's.
    std::string colddark = FindBuiltinScenario("colddark")->text;
    const std::string rule = "no_unexpected_alerts = true\n";
    // Both searches are asserted before their result is used, since erasing at npos throws. A
    // change to the built-in scenario's text then shows up as a plain failure here.
    ASSERT_NE(colddark.find(rule), std::string::npos);
    colddark.erase(colddark.find(rule), rule.size());
    const size_t expect = colddark.find("\nexpect = [");
    ASSERT_NE(expect, std::string::npos);
    // The block ends at a bracket alone on its line, so brackets within its rows do not end it.
    // The search starts at the block itself to pass over earlier arrays, and the 3 takes in the
    // characters of "\n]\n".
    colddark.erase(expect, colddark.find("\n]\n", expect) + 3 - expect);
    // The new tables go at the end of the text: in TOML, a key that followed their headers would
    // belong to them and not to the scenario.
    const std::string frozen = Write("frozen.toml", colddark + "\n[[freeze]]\nat = 7\n\n[[resume]]\nat = 10\n");
    ASSERT_EQ(Run("run colddark --csv '" + Path("plain.csv") + "'").status, 0);
    const Outcome run = Run("run '" + frozen + "' --csv '" + Path("frozen.csv") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> plain = CsvColumn(Slurp(Path("plain.csv")), "APU %");
    const std::vector<std::string> held = CsvColumn(Slurp(Path("frozen.csv")), "APU %");
    // Frame 180 is the highest index read below, so the column must reach beyond it.
    ASSERT_GT(held.size(), 200u);
    // Frames 126 (7 s) to 179 run frozen, frame 180 (10 s) runs again. Running, the APU moves on in
    // those frames; frozen, it stays where frame 125 left it.
    EXPECT_NE(plain[125], plain[179]);
    // At 18 frames per second, 7 s is frame 126 and 10 s is frame 180. The check above on the
    // unfrozen run gives this one its meaning: had the APU been steady over these frames anyway,
    // equal values would say nothing about the freeze.
    for (size_t frame = 126; frame <= 179; ++frame) EXPECT_EQ(held[frame], held[125]) << "frame " << frame;
    EXPECT_NE(held[180], held[179]) << "the APU moves on once the simulation resumes";
}

TEST_F(FirstTimeUser, FreezesAndRampsThatFightEachOtherAreRefused) {
    struct Case {
        const char* what;
        std::string actions;
        std::string message;  // empty: accepted
    };
    const Case cases[] = {
        {"a second freeze", "[[freeze]]\nat = 2\n\n[[freeze]]\nat = 4\n",
         ":6: field 'at': the simulation is already frozen at 2 s (line 3)"},
        {"a resume of a running simulation", "[[resume]]\nat = 2\n", ":3: field 'at': at 2 s the simulation is not frozen"},
        {"freeze, resume, freeze", "[[freeze]]\nat = 2\n\n[[resume]]\nat = 4\n\n[[freeze]]\nat = 6\n", ""},
        {"two ramps of one variable at once",
         "[[ramp]]\nstart = 1\nend = 5\nvariable = 0x4a\nfrom = 0\nto = 100\n\n"
         "[[ramp]]\nstart = 3\nend = 8\nvariable = 0x4a\nfrom = 100\nto = 0\n",
         ":10: field 'start': 0x4a is still ramping then, from 1 s to 5 s (line 3)"},
        {"one ramp after the other", "[[ramp]]\nstart = 1\nend = 5\nvariable = 0x4a\nfrom = 0\nto = 100\n\n"
                                     "[[ramp]]\nstart = 5\nend = 8\nvariable = 0x4a\nfrom = 100\nto = 0\n", ""},
        {"ramps of two variables at once", "[[ramp]]\nstart = 1\nend = 5\nvariable = 0x4a\nfrom = 0\nto = 100\n\n"
                                          "[[ramp]]\nstart = 2\nend = 8\nvariable = 0x49\nfrom = 100\nto = 0\n", ""},
    };
    for (const Case& c : cases) {
        const std::string path = Write("fight.toml", "duration = 10\n\n" + c.actions);
        const Outcome outcome = Run("run '" + path + "'");
        // An empty message is part of any text, so the accepted cases need a check of their own,
        // on the status.
        if (c.message.empty()) {
            EXPECT_EQ(outcome.status, 0) << c.what << ": " << outcome.err;
        } else {
            EXPECT_EQ(outcome.status, 1) << c.what;
            EXPECT_THAT(outcome.err, HasSubstr(path + c.message)) << c.what;
        }
    }
}

// The radios, the transponder and the APU's speed are the simulated aircraft's: the simulator knows them from
// the start. Only the pump switches, which bring the hydraulics' model in when a scenario gives them, are not.
TEST_F(FirstTimeUser, AnExpressionTheHostAnswersIsKnownToIt) {
    const Outcome run = Run("run night");
    ASSERT_EQ(run.status, 0) << run.err;
    // The list comes from the host itself, so an expression added to it is covered here without a
    // change to the test.
    for (const AnsweredExpression& answered : AnsweredExpressions())
        EXPECT_THAT(run.out, Not(HasSubstr(fmt::format("\"{}\" is not known", answered.text)))) << answered.text;
    size_t unknown = 0;
    for (size_t at = run.out.find("is not known to this simulator"); at != std::string::npos;
         at = run.out.find("is not known to this simulator", at + 1)) {
        ++unknown;
    }
    // The exact count also catches an expression that becomes unknown without being in the host's
    // list.
    EXPECT_EQ(unknown, 3u) << run.out;
    EXPECT_THAT(run.out, HasSubstr("\"(A:Hydraulic Switch:1, bool)\" is not known"));
    // The expressions contain commas, at which CsvColumn would split them; the short names give
    // the columns labels it can find.
    const std::string watching = Write("radios.toml", "duration = 1\nwatch = [\n"
                                                      "  { expression = \"(A:Com active frequency:1,kilohertz)\", name = \"com1\" },\n"
                                                      "  { expression = \"(A:TRANSPONDER1 CODE, number)\", name = \"squawk\" },\n]\n");
    ASSERT_EQ(Run("run '" + watching + "' --csv '" + Path("radios.csv") + "'").status, 0);
    const std::string csv = Slurp(Path("radios.csv"));
    // The first frame's value is taken, because the radios must be known from the start and not
    // after some frames.
    EXPECT_EQ(CsvColumn(csv, "com1").front(), "118000");
    EXPECT_EQ(CsvColumn(csv, "squawk").front(), "1200");
    // What the module shows of them.
    const Outcome shown = Run("run night --elements");
    EXPECT_THAT(shown.out, HasSubstr("RADIO #9 \"RADIO transponder code\" (string): \"1200\""));
    // The flying aircraft tunes NAV 1 to its runway's ILS.
    EXPECT_THAT(shown.out, HasSubstr("RADIO #10 \"RADIO NAV 1 frequency\" (string): \"110.300\""));
    // A scenario still starts them where it likes.
    const Outcome tuned = Run("run pedestal --elements");
    EXPECT_THAT(tuned.out, HasSubstr("RADIO #10 \"RADIO NAV 1 frequency\" (string): \"111.550\""));
}

// docs/scenarios.md gives the radio altitude as (0x49 - 0x2 / 256) x 3.2804 - 19 ft; the altimeter 0x4a
// plays no part in it.
TEST_F(FirstTimeUser, TheRadioAltitudeIsWhatTheDocsSayItIs) {
    struct Case {
        double altitude_m;       // 0x49
        double ground_units;     // 0x2, 1/256 m
        double altimeter_ft;     // 0x4a
    };
    // The third row, for example, has ground at 51200 / 256 = 200 m, so the result is (1000 - 200)
    // x 3.2804 - 19 = 2605.32 ft. The last two rows give the altimeter a value while height above
    // ground is zero: both must come out at -19 ft, and any share of 0x4a in the sum would show.
    const Case cases[] = {{0, 0, 0}, {100, 0, 0}, {1000, 256 * 200, 0}, {0, 0, 5000}, {30, 256 * 30, 2519}};
    for (const Case& c : cases) {
        const std::string scenario = Write("radio.toml", fmt::format("duration = 1\nwatch = [\"radio_altitude\"]\n\n"
                                                                     "[variables]\n0x49 = {}\n0x2 = {}\n0x4a = {}\n",
                                                                     c.altitude_m, c.ground_units, c.altimeter_ft));
        ASSERT_EQ(Run("run '" + scenario + "' --csv '" + Path("radio.csv") + "'").status, 0);
        const double documented = (c.altitude_m - c.ground_units / 256) * 3.2804 - 19;
        // The narrow tolerance also requires the CSV to write the value with nearly all its
        // digits; one rounded to a few decimals would fail.
        EXPECT_NEAR(std::stod(CsvColumn(Slurp(Path("radio.csv")), "radio_altitude").back()), documented, 1e-9)
            << c.altitude_m << " m, ground " << c.ground_units << ", altimeter " << c.altimeter_ft;
    }
    // The documented formula is compared character by character, including its typographic minus
    // and multiplication signs. A change to the formula has to be made in the document, in this
    // string and in the sum above.
    EXPECT_THAT(Slurp(std::string(TORVIK_SOURCE_DIR) + "/docs/scenarios.md"),
                HasSubstr("(`0x49` − `0x2` / 256) × 3.2804 − 19 ft"));
}

// Every area of every gauge that runs a handler says what a click on it does, in words, not the name the
// compiler gave its function; the JSON keeps the function's name beside them.
TEST_F(FirstTimeUser, EveryHandlerIsNamedForWhatTheClickDoes) {
    size_t handlers = 0;
    for (const char* gauge : {"AP", "ABK", "EICAS", "GS", "PFD", "GEAR", "OH", "MC", "EICAS2", "MOH", "THR", "RADIO",
                              "BALT", "BASI", "MFDC", "GNDP", "GNDP2"}) {
        const Outcome table = Run(std::string("areas ") + gauge + " --format json");
        ASSERT_EQ(table.status, 0) << gauge << table.err;
        const nlohmann::json areas = nlohmann::json::parse(table.out)["areas"];
        for (const nlohmann::json& area : areas) {
            // Areas without a handler have null here; they are neither checked nor counted.
            if (area["handler_function"].is_null()) continue;
            ++handlers;
            const std::string does = area["handler"], function = area["handler_function"];
            EXPECT_THAT(does, Not(HasSubstr("runs the handler"))) << gauge << " area " << area["index"] << ": " << function;
            // A small letter directly followed by a capital betrays an identifier. Words in
            // capitals, such as APU or START, pass because a space stands before them.
            EXPECT_THAT(does, Not(::testing::ContainsRegex("[<>]|[a-z][A-Z]"))) << gauge << ": " << does;
            EXPECT_EQ(does.find(function), std::string::npos) << gauge << ": " << does;
        }
        // The plain table is checked as well as the JSON, since it is what a person sees by
        // default.
        const Outcome text = Run(std::string("areas ") + gauge);
        EXPECT_THAT(text.out, Not(HasSubstr("runs the handler"))) << gauge;
        EXPECT_THAT(text.out, Not(HasSubstr("<("))) << gauge;
    }
    // The total keeps the loop from passing with nothing checked, as it would if the function
    // names vanished from the JSON. It has to be changed when an area gains or loses a handler.
    EXPECT_EQ(handlers, 91u);
    EXPECT_THAT(Run("areas OH").out, HasSubstr("turns the APU selector a position right, towards START"));
}

TEST_F(FirstTimeUser, TablesAndLabelsReadAsEnglish) {
    // PFD has a single area and AP has many, which covers both the singular and the plural.
    const Outcome one = Run("areas PFD");
    EXPECT_THAT(one.out, HasSubstr("PFD: 1 mouse area, boxes"));
    EXPECT_THAT(Run("areas AP").out, HasSubstr("AP: 37 mouse areas, boxes"));
    const Outcome none = Run("areas EICAS2");
    EXPECT_EQ(none.status, 0);
    // The output is compared whole: no empty table or heading may follow the sentence, and having
    // no areas is no error.
    EXPECT_EQ(none.out, "EICAS2: no mouse areas: a click on the gauge reaches nothing\n");
    // With no name in the scenario, the heading falls back on the file's path. With no description
    // either, the duration follows after a comma; the second file shows the description set
    // between them after a colon.
    const std::string nameless = Write("nameless.toml", "duration = 1\n");
    const Outcome run = Run("run '" + nameless + "'");
    EXPECT_THAT(run.out, HasSubstr("scenario " + nameless + ", 1 s at 18 frames per second"));
    const std::string described = Write("described.toml", "description = \"a second of nothing\"\nduration = 1\n");
    EXPECT_THAT(Run("run '" + described + "'").out, HasSubstr("scenario " + described + ": a second of nothing, 1 s"));
}

}  // namespace
}  // namespace torvik_host
