// The built-in scenarios are the TOML files of host/scenario/builtin/: the host carries each byte for
// byte, `show` prints it, `list` takes its description from it, and a copy run as a file gives the
// same run as the built-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_parser.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;
using testing::HostCommand;
using testing::Outcome;
using testing::Slurp;

// Compares the scenario files in the source folder with the table of built-ins in the program, and
// both with what the host command prints. The first and third tests work on the files and the
// table directly; the others run the command through the fixture and judge its exit status, output
// and error text. Nothing is kept from one test to the next.
const std::string kFolder = std::string(TORVIK_SOURCE_DIR) + "/host/scenario/builtin";

class BuiltinScenarioFiles : public HostCommand {};

TEST_F(BuiltinScenarioFiles, EveryFileInTheFolderIsABuiltInAndNoOtherIs) {
    std::set<std::string> files, builtins;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        if (entry.path().extension() == ".toml") files.insert(entry.path().stem().string());
    }
    for (const BuiltinScenario& builtin : BuiltinScenarios()) builtins.insert(builtin.name);
    EXPECT_EQ(files, builtins);
    // Counted on the table itself, because the set above would hide a name listed twice. Adding or
    // removing a built-in means changing this number too.
    EXPECT_EQ(BuiltinScenarios().size(), 11u);
    EXPECT_STREQ(BuiltinScenarios().front().name, kDefaultScenario);
}

TEST_F(BuiltinScenarioFiles, TheHostCarriesEachFileByteForByteAndShowPrintsIt) {
    for (const BuiltinScenario& builtin : BuiltinScenarios()) {
        const std::string file = Slurp(kFolder + "/" + builtin.name + ".toml");
        // An empty text on both sides would compare equal, so the file must have content first.
        ASSERT_FALSE(file.empty()) << builtin.name;
        EXPECT_EQ(std::string(builtin.text), file) << builtin.name;
        const Outcome shown = Run(std::string("show ") + builtin.name);
        EXPECT_EQ(shown.status, 0) << builtin.name << shown.err;
        EXPECT_EQ(shown.out, file) << builtin.name;
        EXPECT_EQ(shown.err, "") << builtin.name;
    }
}

TEST_F(BuiltinScenarioFiles, EachFileIsNamedAfterItsScenarioAndDescribesItOnce) {
    for (const BuiltinScenario& builtin : BuiltinScenarios()) {
        const Scenario scenario = ParseScenarioFile(kFolder + "/" + builtin.name + ".toml", builtin.name);
        EXPECT_EQ(scenario.name, builtin.name);
        EXPECT_FALSE(scenario.description.empty()) << builtin.name;
        // Once: the description is not repeated in the file's comments.
        const std::string text = builtin.text;
        // The first and the last place where the description is found must be the same; a second
        // copy anywhere in the text moves the last one.
        EXPECT_EQ(text.find(scenario.description), text.rfind(scenario.description)) << builtin.name;
    }
}

TEST_F(BuiltinScenarioFiles, ListGivesEachFilesDescription) {
    const Outcome listed = Run("list");
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::string expected;
    for (const BuiltinScenario& builtin : BuiltinScenarios()) {
        const Scenario scenario = ParseScenarioFile(kFolder + "/" + builtin.name + ".toml", builtin.name);
        // The name is padded to 10 columns, so "night" is followed by five spaces and the
        // separating one. The lines are joined in the table's order, so the command must list them
        // in that order as well.
        expected += fmt::format("{:<10} {}\n", builtin.name, scenario.description);
    }
    EXPECT_EQ(listed.out, expected);
}

TEST_F(BuiltinScenarioFiles, ACopyOfABuiltInRunsAsTheBuiltInDoes) {
    for (const char* name : {"night", "pedestal"}) {
        const Outcome shown = Run(std::string("show ") + name);
        ASSERT_EQ(shown.status, 0);
        // The copy is made from what `show` printed, so this also checks that its output can be
        // run as a scenario file.
        const std::string copy = Write(std::string("my-") + name + ".toml", shown.out);
        const Outcome builtin = Run(std::string("run ") + name);
        const Outcome file = Run("run '" + copy + "'");
        ASSERT_EQ(builtin.status, 0) << builtin.err;
        ASSERT_EQ(file.status, 0) << file.err;
        // Only the scenario's opening line says where it came from.
        std::string from_file = file.out;
        const std::string label = fmt::format("({})", copy);
        // Must hold before the replacement below: if the label were absent, find() would return
        // npos and replace() would throw.
        ASSERT_THAT(from_file, HasSubstr(label));
        // Only the first mention is exchanged. Any other difference between the two outputs, a
        // second mention of the path included, fails the comparison.
        from_file.replace(from_file.find(label), label.size(), fmt::format("(built-in {})", name));
        EXPECT_EQ(from_file, builtin.out) << name;
    }
}

TEST_F(BuiltinScenarioFiles, ShowNamesTheNearestBuiltInForAWrongName) {
    const Outcome wrong = Run("show aproach");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out, "");
    // The suggestion goes to the error text, and standard output stays empty, so a redirected
    // `show` does not write the message into a scenario file.
    EXPECT_THAT(wrong.err, HasSubstr("\"aproach\" is not a built-in scenario; did you mean \"approach\"?"));
    // Without a name there is nothing to show, and the command must report failure.
    EXPECT_NE(Run("show").status, 0);
}

}  // namespace
}  // namespace torvik_host
