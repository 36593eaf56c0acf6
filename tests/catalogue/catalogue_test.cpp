// The host's names against the module's records: every gauge of the registry has a name for
// every element and every area, and no gauge has more names than records.
#include "host/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "gauges/eicas/eicas_messages.h"
#include "panel/gauge_registry.h"
#include "tests/support/element_tree.h"

namespace torvik_host {
namespace {

// The walk starts from the registry, so a registered gauge without a catalogue entry fails here;
// the next test walks from the catalogue and finds entries without a gauge. Only the counts are
// compared, not which name goes with which element.
TEST(Catalogue, EveryGaugeNamesEveryElementAndArea) {
    for (const GaugeRegistration& row : GaugeRegistry()) {
        SCOPED_TRACE(row.header->name);
        const GaugeNames* names = FindGaugeNames(row.header->name);
        // Fatal because names is dereferenced below; it ends the whole test, so gauges later in
        // the registry are not checked in that run.
        ASSERT_NE(names, nullptr) << "no names at all";
        EXPECT_EQ(names->elements.size(), ElementsInOrder(*row.header).size());
        EXPECT_EQ(names->areas.size(), ChildAreas(*row.header).size());
    }
}

TEST(Catalogue, NamesAreOfRealGaugesNonEmptyAndNeverMoreThanTheRecords) {
    std::set<std::string> seen_gauges;
    for (const GaugeNames& names : GaugeCatalogue()) {
        SCOPED_TRACE(std::string(names.gauge));
        EXPECT_TRUE(seen_gauges.insert(std::string(names.gauge)).second) << "named twice";
        const GaugeHeader* header = nullptr;
        for (const GaugeRegistration& row : GaugeRegistry()) {
            // The search runs on after a match, so the last row of that name would be the one
            // kept.
            if (names.gauge == row.header->name) header = row.header;
        }
        ASSERT_NE(header, nullptr) << "the module has no such gauge";
        EXPECT_LE(names.elements.size(), ElementsInOrder(*header).size());
        EXPECT_LE(names.areas.size(), ChildAreas(*header).size());
        std::set<std::string_view> distinct;
        for (std::string_view name : names.elements) {
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(distinct.insert(name).second) << "two elements called \"" << name << "\"";
        }
        // Emptied between the lists: names must be unique within the elements and within the
        // areas, but an area may share its name with an element.
        distinct.clear();
        for (std::string_view name : names.areas) {
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(distinct.insert(name).second) << "two areas called \"" << name << "\"";
        }
    }
}

// Strips spaces at both ends and keeps those inside: "  AB C  " has its first letter at 2 and its
// last at 5, so 5 - 2 + 1 = 4 characters remain, "AB C". Text that is empty or all spaces returns
// early, since substr would throw on npos.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// What a scenario may expect on the EICAS is exactly what the gauge can show: every text of its tables,
// each once and of its class, and nothing the gauge does not have.
TEST(Catalogue, TheEicasMessagesAreTheGaugesOwnTexts) {
    std::vector<std::pair<std::string, EicasMessageClass>> gauge_texts = {
        {Trimmed(kOverspeedText), EicasMessageClass::kWarning},
        {Trimmed(kAutopilotDisconnectText), EicasMessageClass::kWarning},
    };
    // The gauge numbers its cautions and memos from 1, so the count itself is a valid index.
    for (int32_t i = 1; i <= kCautionCount; ++i) gauge_texts.emplace_back(Trimmed(CautionText(i)), EicasMessageClass::kCaution);
    for (int32_t i = 1; i <= kMemoCount; ++i) gauge_texts.emplace_back(Trimmed(MemoText(i)), EicasMessageClass::kMemo);
    // Equal counts, with every gauge text found below, leave no room for an extra catalogue
    // message as long as the gauge's texts differ from one another.
    ASSERT_EQ(EicasMessages().size(), gauge_texts.size());
    for (const auto& [text, message_class] : gauge_texts) {
        SCOPED_TRACE(text);
        const EicasMessage* message = FindEicasMessage(text);
        ASSERT_NE(message, nullptr) << "the gauge shows a message the catalogue lacks";
        EXPECT_EQ(message->message_class, message_class);
    }
    EXPECT_EQ(FindEicasMessage("OVERSPEED     "), nullptr) << "the padding is not part of the message";
}

TEST(Catalogue, TheEicasMessageLinesAreEicasElementsOfTheirKind) {
    const GaugeNames* eicas = FindGaugeNames("EICAS");
    ASSERT_NE(eicas, nullptr);
    std::map<EicasMessageClass, int> lines;
    for (const EicasMessageLine& line : EicasMessageLines()) {
        SCOPED_TRACE(std::string(line.element));
        EXPECT_NE(std::find(eicas->elements.begin(), eicas->elements.end(), line.element), eicas->elements.end());
        ++lines[line.message_class];
    }
    // Indexing the map creates a missing class with 0, so a class without lines fails the
    // comparison. Both warning texts share this one line.
    EXPECT_EQ(lines[EicasMessageClass::kWarning], 1);
    EXPECT_EQ(lines[EicasMessageClass::kCaution], kCautionLinesShown);
    EXPECT_EQ(lines[EicasMessageClass::kMemo], kMemoLinesShown);
}

}  // namespace
}  // namespace torvik_host
