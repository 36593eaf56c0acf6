// The host's names against the module's records: a gauge the registry calls complete has a name for
// every element and every area, and no gauge has more names than records.
#include "host/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gauges/gauge_registry.h"
#include "tests/support/element_tree.h"

namespace torvik_host {
namespace {

TEST(Catalogue, EveryCompleteGaugeNamesEveryElementAndArea) {
    for (const GaugeRegistration& row : GaugeRegistry()) {
        // An incomplete gauge may have few names or none; the next test still bounds whatever
        // names it has.
        if (!row.complete) continue;
        SCOPED_TRACE(row.header->name);
        const GaugeNames* names = FindGaugeNames(row.header->name);
        // Fatal, because the lines below dereference the pointer; the gauges after this one then
        // go unchecked.
        ASSERT_NE(names, nullptr) << "no names at all";
        EXPECT_EQ(names->elements.size(), ElementsInOrder(*row.header).size());
        EXPECT_EQ(names->areas.size(), ChildAreas(*row.header).size());
    }
}

TEST(Catalogue, NamesAreOfRealGaugesNonEmptyAndNeverMoreThanTheRecords) {
    std::set<std::string> seen_gauges;
    for (const GaugeNames& names : GaugeCatalogue()) {
        SCOPED_TRACE(std::string(names.gauge));
        // The second member of insert's result is false for a gauge already in the set, so a
        // repeated entry fails here and the loop goes on.
        EXPECT_TRUE(seen_gauges.insert(std::string(names.gauge)).second) << "named twice";
        const GaugeHeader* header = nullptr;
        for (const GaugeRegistration& row : GaugeRegistry()) {
            if (names.gauge == row.header->name) header = row.header;
        }
        ASSERT_NE(header, nullptr) << "the module has no such gauge";
        // An upper bound instead of equality, since incomplete gauges are checked here too: with 5
        // elements, 3 names pass and 6 fail.
        EXPECT_LE(names.elements.size(), ElementsInOrder(*header).size());
        EXPECT_LE(names.areas.size(), ChildAreas(*header).size());
        std::set<std::string_view> distinct;
        for (std::string_view name : names.elements) {
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(distinct.insert(name).second) << "two elements called \"" << name << "\"";
        }
        // Emptied between the lists, so an element and an area of one gauge may share a name, but
        // two areas may not.
        distinct.clear();
        for (std::string_view name : names.areas) {
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(distinct.insert(name).second) << "two areas called \"" << name << "\"";
        }
    }
}

}  // namespace
}  // namespace torvik_host
