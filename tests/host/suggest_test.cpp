// The nearest known name to one a person wrote: the case of letters counts for nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/support/suggest.h"

namespace torvik_host {
namespace {

TEST(Suggest, TheNearestNameWhateverTheCaseOfItsLetters) {
    const std::vector<std::string> gauges = {"AP",   "ABK", "EICAS", "GS",  "PFD",   "GEAR", "OH",   "MC",   "EICAS2",
                                             "MOH",  "THR", "RADIO", "BALT", "BASI", "MFDC", "GNDP", "GNDP2"};
    struct Case {
        const char* written;
        const char* nearest;  // empty: nothing close enough
    };
    const Case cases[] = {
        {"ap", "AP"},     {"Ap", "AP"},       {"eicas2", "EICAS2"}, {"Eicas", "EICAS"}, {"pdf", "PFD"},
        {"gndp", "GNDP"}, {"gndp2", "GNDP2"}, {"radoi", "RADIO"},   {"hud", ""},        {"overhead", ""},
    };
    for (const Case& c : cases) {
        const auto nearest = Nearest(c.written, gauges, true);
        EXPECT_EQ(nearest.value_or(""), c.nearest) << c.written;
    }
    EXPECT_EQ(DidYouMean("ap", gauges, true), "; did you mean \"AP\"?");
}

TEST(Suggest, AnExactSpellingWinsOverOneThatDiffersOnlyInCase) {
    const std::vector<std::string> names = {"Night", "night", "NIGHT"};
    EXPECT_EQ(Nearest("night", names).value_or(""), "night");
    EXPECT_EQ(Nearest("NIGHT", names).value_or(""), "NIGHT");
    EXPECT_EQ(Nearest("nIGHT", names).value_or(""), "Night");  // none exact: the first of the equals
}

}  // namespace
}  // namespace torvik_host
