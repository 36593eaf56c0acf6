// The station identifier through the command, as a scenario file hands it over: a [texts] entry at
// the start and [[set]] texts at moments, each a pointer to its text in the real record, read by the
// real module.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using torvik_host::testing::HostCommand;
using torvik_host::testing::Outcome;

std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line.substr(line.find(part)));
    }
    return lines;
}

class StationTexts : public HostCommand {};

TEST_F(StationTexts, EveryTextAndNoneAsTheReadoutShowsThem) {
    const Outcome outcome = Run("run '" TORVIK_SOURCE_DIR "/tests/host/scenarios/station_texts.toml'");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string readout = "PFD #60 \"PFD navigation station identifier\" (string) ";
    EXPECT_THAT(LinesWith(outcome.out, readout),
                ElementsAre(readout + "\"KLAX\" -> \"AB  \"", readout + "\"AB  \" -> \"    \"",
                            readout + "\"    \" -> \"LONG\"", readout + "\"LONG\" -> \"    \"",
                            readout + "\"    \" -> \"KSFO\""));
    EXPECT_THAT(LinesWith(outcome.out, "scenario 0x2f"),
                ElementsAre("scenario 0x2f = \"AB\"", "scenario 0x2f = \"\"", "scenario 0x2f = \"LONGER THAN FOUR\"",
                            "scenario 0x2f = no text", "scenario 0x2f = \"KSFO\""));
    EXPECT_THAT(outcome.err, ::testing::Not(HasSubstr("0x2f")));  // the module reads it: no warning
}

TEST_F(StationTexts, NoStationReceivedLeavesTheReadoutBlankWhateverTheText) {
    const std::string file = Write("no_station.toml", R"toml(
duration = 1
[variables]
0x2ee = 1
0x2e = 0x40
[texts]
0x2f = "KLAX"
)toml");
    const Outcome outcome = Run("run no_station.toml --elements");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("PFD #60 \"PFD navigation station identifier\" (string): \"    \""));
}

}  // namespace
}  // namespace torvik_host
