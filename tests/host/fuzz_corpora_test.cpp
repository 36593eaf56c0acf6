// The files the fuzz targets keep, handed to the host as a person would hand them: every scenario of
// the scenario reader's corpus gives a run (exit 0, or 4 when its expectations fail) or a clear error
// naming the file (exit 1), and every damaged module of the loader's corpus is refused by name
// (exit 1). Never a crash, never a run past its bound, never a file left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

std::vector<std::string> Corpus(const std::string& name) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TORVIK_SOURCE_DIR) + "/fuzz/corpus/" + name)) {
        // The built-in scenarios the corpus starts from run in tests of their own.
        if (entry.is_regular_file() && entry.path().extension() != ".toml") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzCorpora : public testing::HostCommand {
protected:
    // As HostCommand::Run, within `seconds`: a run past them ends with status 124.
    testing::Outcome RunWithin(const std::string& arguments, int seconds) const {
        const std::string out = directory_ + "/.out", err = directory_ + "/.err";
        const std::string command = "cd '" + directory_ + "' && TMPDIR='" + TemporaryDirectory() + "' timeout " +
                                    std::to_string(seconds) + " '" TORVIK_HOST_PATH "' " + arguments + " >'" + out +
                                    "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        testing::Outcome outcome;
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.signalled = !WIFEXITED(raw) || outcome.status > 128;
        outcome.out = testing::Slurp(out);
        outcome.err = testing::Slurp(err);
        return outcome;
    }
    std::vector<std::string> LeftInDirectory() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
            const std::string name = entry.path().filename().string();
            if (name != ".out" && name != ".err" && name != ".tmp") names.push_back(name);
        }
        return names;
    }
};

TEST_F(FuzzCorpora, EveryScenarioRunsOrIsRefusedByName) {
    const std::vector<std::string> files = Corpus("scenario_parser");
    ASSERT_GT(files.size(), 50u);
    size_t ran = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // An hour of simulated time, the longest run the host makes, takes a few seconds.
        const testing::Outcome outcome = RunWithin("run '" + file + "' --no-sound --no-window", 120);
        ASSERT_FALSE(outcome.signalled) << outcome.err;
        ASSERT_THAT(outcome.status, ::testing::AnyOf(0, 1, 4)) << outcome.err;
        if (outcome.status == 1) {
            EXPECT_THAT(outcome.err, StartsWith("torvik-host: "));
            EXPECT_THAT(outcome.err, ::testing::AnyOf(HasSubstr(file), HasSubstr("--")));
        } else {
            ++ran;
        }
    }
    EXPECT_GT(ran, 0u) << "no scenario of the corpus ran";
    EXPECT_TRUE(std::filesystem::is_empty(TemporaryDirectory()));
    EXPECT_THAT(LeftInDirectory(), ::testing::IsEmpty());
}

TEST_F(FuzzCorpora, EveryDamagedModuleIsRefusedByName) {
    const std::vector<std::string> files = Corpus("module_loader");
    ASSERT_GE(files.size(), 3u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const testing::Outcome outcome = RunWithin("run --no-sound --module '" + file + "'", 60);
        ASSERT_FALSE(outcome.signalled) << outcome.err;
        EXPECT_EQ(outcome.status, 1) << outcome.err;
        EXPECT_THAT(outcome.err, StartsWith("torvik-host: " + file + ": "));
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(TemporaryDirectory()));
    EXPECT_THAT(LeftInDirectory(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace torvik_host
