// The README's panel configuration places every gauge the module has, by the name the module gives
// it in Linkage, exactly once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/simulator/session.h"

namespace torvik_host {
namespace {

TEST(ReadmePanelExample, PlacesEveryGaugeOfTheModuleOnceByName) {
    std::ifstream readme(std::string(TORVIK_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme) << "README.md not found";
    std::stringstream text;
    text << readme.rdbuf();
    const std::string contents = text.str();
    const size_t example = contents.find("```ini\n[Window Titles]");
    ASSERT_NE(example, std::string::npos) << "the README has no panel configuration example";
    const std::string block = contents.substr(example, contents.find("```\n", example + 6) - example);

    std::vector<std::string> placed;
    const std::regex gauge_line(R"(\ngauge\d\d=TORVIK!([A-Z0-9]+),)");
    for (auto match = std::sregex_iterator(block.begin(), block.end(), gauge_line); match != std::sregex_iterator(); ++match) {
        placed.push_back((*match)[1]);
    }
    Session session(SessionOptions{});
    EXPECT_THAT(placed, ::testing::UnorderedElementsAreArray(session.Runner().GaugeNames()));
}

}  // namespace
}  // namespace torvik_host
