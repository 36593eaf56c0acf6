// The torvik-host command as a person runs it: its output, its messages and its exit status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using ::testing::HasSubstr;

// Runs the built torvik-host binary through the shell and judges it by its exit status, standard
// output and standard error. Each test has its own fixture object, whose fresh temporary directory
// receives the scenario files the test writes and the two files the command's streams are
// redirected to. Run builds the command line, waits for the command to end and copies both streams
// into an Outcome, so results from earlier runs stay valid after later ones. Messages are mostly
// matched as substrings, so text around them may change without breaking a test.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

class CommandLine : public ::testing::Test {
protected:
    CommandLine() {
        // A writable array, not a pointer to a literal, because mkdtemp replaces the six X
        // characters in place and returns this same buffer. The assignment below copies it before
        // the array goes out of scope.
        char pattern[] = "/tmp/torvik-cli-test-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    ~CommandLine() override { std::filesystem::remove_all(directory_); }

    // Runs torvik-host with `arguments` (already quoted for the shell).
    Outcome Run(const std::string& arguments) const {
        // Every Run in a test reuses these two files. The shell's > truncates them, so nothing
        // from the run before is left in the next result.
        const std::string out = directory_ + "/out", err = directory_ + "/err";
        // The binary and the stream files are quoted here, but the arguments go in as they are so
        // that the shell splits them into words. Callers must quote paths themselves.
        const std::string command = std::string("'") + TORVIK_HOST_PATH + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        Outcome outcome;
        // system returns a wait status, not the exit code: an exit with 1 usually arrives as 256,
        // which WEXITSTATUS turns back into 1. That macro has meaning only after a normal exit,
        // hence -1 otherwise.
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.out = Slurp(out);
        outcome.err = Slurp(err);
        return outcome;
    }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = directory_ + "/" + name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a command can read it.
        std::ofstream(path) << text;
        return path;
    }

    std::string directory_;
};

TEST_F(CommandLine, RunWithoutAScenarioPrintsTheBuiltInNight) {
    const Outcome outcome = Run("run");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Each text is looked for anywhere in the output, so this loop does not check their order.
    for (const char* line : {"alert sounds loaded", "time_of_day 1 -> 2", "backlight_on 0 -> 1",
                             "AP #3 \"AP glowing labels\" (icon 5968) appears", "night_artwork 0 -> 1",
                             "AP #2 \"AP flood light\" (icon 5680) appears", "the simulation freezes",
                             "alerts_enabled 1 -> 0", "the simulation resumes", "alerts_enabled 0 -> 1"}) {
        EXPECT_THAT(outcome.out, HasSubstr(line));
    }
    // The loop above would accept the phrase without its count; this requires a number before it.
    EXPECT_THAT(outcome.out, ::testing::ContainsRegex("[0-9]+ alert sounds loaded"));
}

TEST_F(CommandLine, TheOutputIsTheSameEveryTime) {
    const Outcome first = Run("run night");
    const Outcome second = Run("run night");
    EXPECT_EQ(first.status, 0);
    // The whole output is compared, so a wall-clock time or a temporary path printed by the run
    // would fail here.
    EXPECT_EQ(first.out, second.out);
}

TEST_F(CommandLine, ABadScenarioFileGetsItsLineAndFieldAndFails) {
    const std::string path = Write("approach.toml", "duration = 60\n\n[[set]]\nat = \"ten\"\nvariable = 0xa\nvalue = 1\n");
    const Outcome outcome = Run("run '" + path + "'");
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.err, HasSubstr(path + ":4: field 'at': expected a number of seconds"));
    // The scenario must be refused before the run prints anything.
    EXPECT_EQ(outcome.out, "");
}

TEST_F(CommandLine, InputErrorsAreClearAndFail) {
    struct Case {
        const char* what;
        std::string scenario;
        std::string message;
    };
    const Case cases[] = {
        {"unknown gauge", "duration = 5\n[[click]]\nat = 1\ngauge = \"HUD\"\nx = 1\ny = 1\n",
         ":2: field 'gauge': the module has no gauge \"HUD\""},
        {"absurd duration", "duration = 864000\n", ":1: field 'duration': 864000 s is more than the 3600 s a run may last"},
        {"not TOML at all", "\x01\x02 this is not a scenario", ":1: "},
    };
    for (const Case& c : cases) {
        const std::string path = Write("case.toml", c.scenario);
        const Outcome outcome = Run("run '" + path + "'");
        EXPECT_NE(outcome.status, 0) << c.what;
        // Each expected message starts with a colon because it directly follows the path.
        EXPECT_THAT(outcome.err, HasSubstr(path + c.message)) << c.what;
    }
    const Outcome missing = Run("run '" + directory_ + "/nosuch.toml'");
    EXPECT_NE(missing.status, 0);
    EXPECT_THAT(missing.err, HasSubstr("nosuch.toml: no such scenario file"));
    const Outcome no_module = Run("run --module /nonexistent/libtorvik.so");
    EXPECT_NE(no_module.status, 0);
    EXPECT_THAT(no_module.err, HasSubstr("/nonexistent/libtorvik.so: no module file there"));
}

TEST_F(CommandLine, ListNamesTheBuiltIns) {
    const Outcome outcome = Run("list");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, HasSubstr("night"));
    EXPECT_THAT(outcome.out, HasSubstr("approach"));
}

TEST_F(CommandLine, HelpDocumentsEveryCommandAndOption) {
    const Outcome top = Run("--help");
    EXPECT_EQ(top.status, 0);
    EXPECT_THAT(top.out, HasSubstr("run"));
    EXPECT_THAT(top.out, HasSubstr("list"));
    const Outcome run = Run("run --help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--module", "--resources", "--audio", "--no-sound", "--no-window", "--elements"}) {
        EXPECT_THAT(run.out, HasSubstr(option));
    }
    EXPECT_NE(Run("frobnicate").status, 0);
}

// The command is the word CLI11 finds: an option's value before it is never taken for the command.
TEST_F(CommandLine, TheCommandIsTheWordAfterTheOptionsAndTheirValues) {
    struct Case {
        std::string arguments;
        int status;
        std::string err;
    };
    const std::string module = TORVIK_DEFAULT_MODULE_PATH;
    // In the first case the module path must be consumed as the option's value, or it would be
    // taken for the command. A mistyped command exits with 1, while 109 and 106 are CLI11's own
    // codes for unexpected and for missing required arguments.
    const Case cases[] = {
        {"--module '" + module + "' gauges", 0, ""},
        {"--module '" + module + "' rnu approach", 1,
         "torvik-host: \"rnu\" is not a command; did you mean \"run\"? (the commands: run, list, show,"},
        {"lsit", 1, "torvik-host: \"lsit\" is not a command; did you mean \"list\"?"},
        {"list approach", 109, "torvik-host list: The following argument was not expected: approach"},
        {"run --elemnts", 109, "torvik-host run: The following argument was not expected: --elemnts (did you mean --elements?)"},
        {"areas", 106, "torvik-host areas: gauge is required"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.err;
        // An empty string is a substring of everything, so a case that expects silence needs an
        // exact comparison.
        if (c.err.empty()) {
            EXPECT_EQ(outcome.err, "") << c.arguments;
        } else {
            EXPECT_THAT(outcome.err, HasSubstr(c.err)) << c.arguments;
        }
    }
}

TEST_F(CommandLine, WithoutTheSimulatorWindowOrASoundDevice) {
    const Outcome no_window = Run("run --no-window");
    EXPECT_EQ(no_window.status, 0);
    EXPECT_THAT(no_window.out, HasSubstr("class \"FS98MAIN\": there is none"));
    const Outcome no_sound = Run("run --no-sound");
    EXPECT_EQ(no_sound.status, 0);
    EXPECT_THAT(no_sound.out, HasSubstr("no sound device"));
    // The leading space matters: without it a count such as 10 would match too.
    EXPECT_THAT(no_sound.out, HasSubstr(" 0 alert sounds loaded"));
}

TEST_F(CommandLine, TheApproachRunsToTheRollout) {
    const Outcome outcome = Run("run approach");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Only the first and the last of these stage changes are checked, not the ones between.
    EXPECT_THAT(outcome.out, HasSubstr("autoland_stage 0 -> 1"));
    EXPECT_THAT(outcome.out, HasSubstr("autoland_stage 8 -> 9"));
    EXPECT_THAT(outcome.out, HasSubstr("0x101f5 value 139"));
}

TEST_F(CommandLine, ElementsListsTheLastFrame) {
    const Outcome outcome = Run("run night --elements");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, HasSubstr("What each gauge drew in the last frame"));
    EXPECT_THAT(outcome.out, HasSubstr("AP #3 \"AP glowing labels\" (icon 5968): picture 0"));
    // One page drawn and another hidden show that the listing tells the two states apart.
    EXPECT_THAT(outcome.out, HasSubstr("EICAS2 #2 \"EICAS2 ENG page\" (static 4880): drawn"));
    EXPECT_THAT(outcome.out, HasSubstr("EICAS2 #33 \"EICAS2 DOOR page\" (static 4944): hidden"));
}

}  // namespace
