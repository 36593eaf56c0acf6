// Every built-in scenario is a regression test of the panel on the flying aircraft: it states what
// it demonstrates as expectations, says that no warning or caution other than the ones it expects
// appears, and meets every one of them when it runs (with the sound device, as `torvik-host run`
// has it by default).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"

namespace torvik_host {
namespace {

class BuiltinExpectations : public ::testing::TestWithParam<std::string> {};

TEST_P(BuiltinExpectations, AreStatedAndAllMet) {
    const BuiltinScenario* builtin = FindBuiltinScenario(GetParam());
    ASSERT_NE(builtin, nullptr);
    const Scenario scenario = LoadBuiltinScenario(*builtin);
    EXPECT_TRUE(scenario.no_unexpected_alerts) << "the scenario does not rule out unexpected alerts";

    const RunReport report = RunScenario(scenario, RunOptions{});
    EXPECT_TRUE(report.faults.empty()) << report.faults.front();
    EXPECT_TRUE(report.crash.empty()) << report.crash;
    ASSERT_FALSE(report.expectations.empty()) << "the scenario states no expectation";
    for (const ExpectationOutcome& outcome : report.expectations) {
        EXPECT_TRUE(outcome.decided && outcome.met) << outcome.Describe();
    }
    EXPECT_EQ(report.expectations_failed, 0u) << report.expectation_summary;
}

std::vector<std::string> BuiltinNames() {
    std::vector<std::string> names;
    for (const BuiltinScenario& builtin : BuiltinScenarios()) names.emplace_back(builtin.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltinScenario, BuiltinExpectations, ::testing::ValuesIn(BuiltinNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace torvik_host
