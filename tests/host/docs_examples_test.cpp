// Every example in the README and docs/scenarios.md, run: each command as written, each scenario file as
// written, and each piece of output shown compared with what the host prints for the run it comes from.
// A new example in those files with no run here fails the test that accounts for them all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/report/panel_picture.h"
#include "host/serve/serve_command.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;
using testing::Slurp;

const std::string kSource = TORVIK_SOURCE_DIR;

struct Block {
    std::string language;  // "sh", "toml", "" for output, ...
    int line = 0;          // of the opening fence
    std::vector<std::string> lines;
};

std::vector<Block> Blocks(const std::string& path) {
    std::vector<Block> blocks;
    std::istringstream in(Slurp(path));
    bool inside = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.rfind("```", 0) == 0) {
            if (!inside) blocks.push_back({line.substr(3), number, {}});
            inside = !inside;
            continue;
        }
        if (inside) blocks.back().lines.push_back(line);
    }
    return blocks;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A command line of an example, without the comment after it.
std::string Command(const std::string& line) {
    const size_t comment = line.find("  #");
    std::string command = line.substr(0, comment);
    while (!command.empty() && command.back() == ' ') command.pop_back();
    while (!command.empty() && command.front() == ' ') command.erase(0, 1);
    return command;
}

// A line of shown output as a pattern: "..." stands for anything, the rest is literal.
std::regex Pattern(const std::string& shown) {
    std::string pattern;
    for (size_t at = 0; at < shown.size();) {
        if (shown.compare(at, 3, "...") == 0) {
            pattern += ".*";
            at += 3;
            continue;
        }
        if (std::string("\\^$.|?*+()[]{}").find(shown[at]) != std::string::npos) pattern += '\\';
        pattern += shown[at++];
    }
    return std::regex(pattern);
}

class DocsExamples : public testing::HostCommand {
protected:
    struct Result {
        int status = -1;
        std::string out;  // standard output and error together
    };
    // Runs `command` (torvik-host as the docs write it) in the test's folder, as a shell runs it.
    Result Shell(std::string command) const {
        // Each torvik-host the command runs, as a word of its own (not the one in a file name).
        command = std::regex_replace(command, std::regex(R"((^|[ ;&(])(build/linux/host/)?torvik-host( |$))"),
                                     std::string("$1'") + TORVIK_HOST_PATH + "'$3");
        const std::string out = Path(".shell");
        const int raw = std::system(("cd '" + Path("") + "' && (" + command + ") >'" + out + "' 2>&1").c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out)};
    }
    // Every line of `shown` (a block of output in the docs) is in `printed`, in the same order.
    static void ExpectShown(const Block& shown, const std::string& printed, const std::string& where) {
        std::istringstream in(printed);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        size_t next = 0;
        for (const std::string& line : shown.lines) {
            if (line.empty() || line == "...") continue;
            const std::regex pattern = Pattern(line);
            size_t found = next;
            while (found < lines.size() && !std::regex_match(lines[found], pattern)) ++found;
            EXPECT_LT(found, lines.size()) << where << ":" << shown.line << ": this line is not what the host prints:\n"
                                           << line;
            if (found < lines.size()) next = found + 1;
        }
    }
};

const std::string kScenarios = kSource + "/docs/scenarios.md";
const std::string kReadme = kSource + "/README.md";

// The first example file of docs/scenarios.md, which the commands call my_scenario.toml and my.toml.
std::string FirstScenarioExample() {
    for (const Block& block : Blocks(kScenarios)) {
        if (block.language == "toml") return Joined(block.lines);
    }
    return {};
}

TEST_F(DocsExamples, EveryScenarioFileRunsAsWritten) {
    size_t files = 0;
    for (const Block& block : Blocks(kScenarios)) {
        if (block.language != "toml") continue;
        ++files;
        const std::string path = Write("example.toml", Joined(block.lines));
        const Result result = Shell("torvik-host run example.toml --strict");
        EXPECT_EQ(result.status, 0) << "docs/scenarios.md:" << block.line << "\n" << result.out.substr(0, 2000);
    }
    EXPECT_GE(files, 3u);
}

TEST_F(DocsExamples, EveryCommandRunsAsWritten) {
#if !defined(TORVIK_HAVE_PICTURES)
    GTEST_SKIP() << "the docs' commands are the native build's, which draws pictures and serves the live view";
#endif
    // The files the commands name: the docs' own example scenario, and the folder a picture goes to.
    Write("my_scenario.toml", FirstScenarioExample());
    Write("my.toml", FirstScenarioExample());
    std::filesystem::create_directories(Path("docs/pictures"));
    std::vector<std::string> commands;
    for (const Block& block : Blocks(kScenarios)) {
        if (block.language != "sh") continue;
        for (const std::string& line : block.lines) {
            if (!Command(line).empty()) commands.push_back(Command(line));
        }
    }
    // The README's commands of the host, as indented lines.
    std::istringstream readme(Slurp(kReadme));
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("    build/linux/host/torvik-host ", 0) == 0) commands.push_back(Command(line));
    }
    ASSERT_GE(commands.size(), 30u);
    for (const std::string& command : commands) {
        // The live view serves until it is stopped: on a port of its own, for three seconds, it must
        // have said where it serves and still be serving when the time is up.
        // A build without the live view (the 32-bit one) or without pictures says so and stops.
        if (command.find("torvik-host serve ") != std::string::npos && !ServeAvailable()) {
            const Result refused = Shell(command);
            EXPECT_EQ(refused.status, 1) << command;
            EXPECT_THAT(refused.out, HasSubstr("built without the live view")) << command;
            continue;
        }
        if (command.find("--snapshot") != std::string::npos && !PicturesAvailable()) {
            const Result refused = Shell(command);
            EXPECT_EQ(refused.status, 1) << command;
            EXPECT_THAT(refused.out, HasSubstr("draws no pictures")) << command;
            continue;
        }
        if (command.find("torvik-host serve ") != std::string::npos) {
            const Result served = Shell("timeout 3 " + command + " --port 0");
            EXPECT_EQ(served.status, 124) << command << "\n" << served.out.substr(0, 2000);
            EXPECT_THAT(served.out, HasSubstr("the panel is at http://127.0.0.1:")) << command;
            continue;
        }
        const Result result = Shell(command);
        EXPECT_EQ(result.status, 0) << command << "\n" << result.out.substr(0, 2000);
    }
    if (PicturesAvailable()) {
        EXPECT_TRUE(std::filesystem::exists(Path("docs/pictures/ap-approach-120s.png")));
    }
    EXPECT_TRUE(std::filesystem::exists(Path("run.jsonl")));
    EXPECT_THAT(Slurp(Path("my-approach.toml")), HasSubstr("name = \"approach\""));
}

// Each block of output in docs/scenarios.md, with the run that prints it.
TEST_F(DocsExamples, EveryOutputShownIsWhatTheHostPrints) {
    const std::vector<Block> blocks = Blocks(kScenarios);
    std::vector<const Block*> outputs;
    std::string overspeed;
    for (const Block& block : blocks) {
        if (block.language.empty()) outputs.push_back(&block);
        if (block.language == "toml" && Joined(block.lines).find("name = \"overspeed\"") != std::string::npos)
            overspeed = Joined(block.lines);
    }
    // The mistakes the docs list, each in a file of its own, at the line the message names.
    const auto lines_before = [](int line) { return std::string(static_cast<size_t>(line - 1), '\n'); };
    std::filesystem::create_directories(Path("at"));
    std::filesystem::create_directories(Path("duration"));
    std::filesystem::create_directories(Path("gauge"));
    Write("at/approach.toml", "duration = 60\n" + lines_before(10) + "[[set]]\nat = \"ten\"\nvariable = 0xa\nvalue = 1\n");
    Write("duration/approach.toml", lines_before(3) + "duration = 86400\n");
    Write("gauge/approach.toml", "duration = 60\n" + lines_before(39) + "[[click]]\nat = 1\ngauge = \"HUD\"\nx = 1\ny = 1\n");
    // Every block is accounted for: by its first line, the command whose output holds it.
    struct Run {
        std::string first_line;  // the block's first line, as the docs have it
        std::string command;
    };
    Write("example.toml", FirstScenarioExample());
    Write("slips.toml", "duration = 5\n\n[variables]\n0x2ee = 1\n0x4a0 = 2519\n\n[expressions]\n"
                        "\"(A:AUTOPILOT MAX BANK, degrees)\" = 25\n");
    std::string at_one_and_a_half = overspeed;
    for (size_t at = at_one_and_a_half.find("at = 3\n"); at != std::string::npos; at = at_one_and_a_half.find("at = 3\n"))
        at_one_and_a_half.replace(at, 7, "at = 1.5\n");
    Write("overspeed.toml", at_one_and_a_half);
    // The module that faults on purpose, four seconds of it with its frame count watched.
    Write("crash.toml", "duration = 4\nwatch = [0x100]\n");
    const std::vector<Run> runs = {
        {"torvik-host: approach.toml:12: field 'at': expected a number of seconds",
         "cd at && torvik-host run approach.toml; cd ../duration && torvik-host run approach.toml; "
         "cd ../gauge && torvik-host run approach.toml"},
        {"    1.500 s  f27     expect   FAILED overspeed.toml:16: crew_warning_active = 1 at 1.5 s: at 1.500 s (f27) it was 0",
         "torvik-host run overspeed.toml"},
        {"       time  frame        0x4a radio_altitude (A:AUTOPILOT MAX BANK,degrees) V/S ft/min  category what",
         "torvik-host run example.toml"},
        {"       time  frame   altitude ft radio alt ft airspeed kt V/S ft/min  category what", "torvik-host run approach"},
        {"torvik-host: warning: slips.toml:5: the scenario sets variable 0x4a0, which the module never looked up; did you mean 0x4a?",
         "torvik-host run slips.toml"},
        {"    5   458   108    41    40  push      0x20000000  (478, 128)   engages heading select (HDG SEL)               AP HDG SEL (heading knob push)",
         "torvik-host areas AP"},
        {"    0.056 s  f1              0  text     FAULTY #2 (string) \"f0\" -> \"f1\" ... \"f35\" (35 changes over 35 frames, until 1.944 s f35)",
         "TORVIK_TEST_FAULT=null-write TORVIK_TEST_FAULT_IN=element TORVIK_TEST_FAULT_FRAME=36 torvik-host run crash.toml "
         "--module '" TORVIK_FAULTING_MODULE_PATH "'"},
    };
    std::vector<bool> used(runs.size(), false);
    for (const Block* block : outputs) {
        ASSERT_FALSE(block->lines.empty()) << "docs/scenarios.md:" << block->line;
        size_t which = 0;
        while (which < runs.size() && runs[which].first_line != block->lines.front()) ++which;
        // A block whose first line is shown more than once (the timeline's header) takes the next run of it.
        while (which < runs.size() && used[which] && runs[which].first_line == block->lines.front()) {
            size_t again = which + 1;
            while (again < runs.size() && runs[again].first_line != block->lines.front()) ++again;
            if (again == runs.size()) break;
            which = again;
        }
        if (which == runs.size()) {
            ADD_FAILURE() << "docs/scenarios.md:" << block->line << ": an example no test runs; add its run here:\n"
                          << block->lines.front();
            continue;
        }
        used[which] = true;
        const Result result = Shell(runs[which].command);
        ExpectShown(*block, result.out, "docs/scenarios.md");
    }
}

}  // namespace
}  // namespace torvik_host
