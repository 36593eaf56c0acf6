// What the simulated aircraft does with each event the autopilot panel sends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/aircraft/aircraft_model.h"

namespace torvik_host {
namespace {

// Feeds hand-built lists of SentEvent to a Simulator through ApplyEvents and checks the variables
// and expressions left behind. The first test runs a table of single events, the next two cover
// stepping against a limit, the order of application and an event without a rule, and the last
// compares the rows of EventRules() with one another. Event values are unsigned 32-bit, so
// negative ones go in as two's complement: -300 is sent as 4294966996.
constexpr uint32_t Signed(int32_t value) { return static_cast<uint32_t>(value); }

// In every row before differs from after, so an event that has no effect fails its row. The text
// in what appears in the failure message.
struct Case {
    const char* what;
    uint32_t event;
    uint32_t value;
    uint32_t variable;
    double before;
    double after;
};

TEST(AircraftModel, EachEventChangesItsVariable) {
    const Case cases[] = {
        {"heading hold on", 0x1010f, 1, 0x6a, 0, 1},
        {"heading hold off", 0x10117, 1, 0x6a, 1, 0},
        {"selected heading", 0x101fa, 275, 0x6b, 90, 275},
        {"target altitude", 0x1024c, 12000, 0x6d, 0, 12000},
        {"autopilot on", 0x1002c, 1, 0x67, 0, 1},
        {"autopilot off", 0x1002c, 0, 0x67, 1, 0},
        {"altitude hold on", 0x10110, 1, 0x6c, 0, 1},
        {"altitude hold off", 0x10118, 1, 0x6c, 1, 0},
        {"airspeed hold on", 0x1022d, 1, 0x73, 0, 1},
        {"airspeed hold off, sent with 0", 0x1022e, 0, 0x73, 1, 0},
        {"Mach hold on", 0x10230, 1, 0x75, 0, 1},
        {"Mach hold off", 0x10231, 1, 0x75, 1, 0},
        {"approach on", 0x1010e, 1, 0x70, 0, 1},
        {"approach off", 0x10116, 1, 0x70, 1, 0},
        {"localizer on", 0x1010d, 1, 0x70, 0, 1},
        {"nav hold on", 0x10113, 1, 0x69, 0, 1},
        {"nav hold off", 0x1011b, 1, 0x69, 1, 0},
        {"target airspeed", 0x101f5, 139, 0x74, 0, 139},
        {"target Mach from Mach x 100", 0x101f6, 78, 0x76, 0, 0.78},
        {"vertical speed, climbing", 0x101f4, 1800, 0x78, 0, 1800},
        {"vertical speed, descending: two's complement", 0x101f4, Signed(-2400), 0x78, 0, -2400},
        {"navigation source over, on", 0x10347, 1, 0x350, 0, 1},
        {"navigation source over, off", 0x10347, 1, 0x350, 1, 0},
        {"V/S up", 0x10166, 0, 0x78, -500, -400},
        {"V/S down", 0x10167, 0, 0x78, 0, -100},
        {"flight director switch on", 0x102f0, 0, 0x318, 0, 1},
        {"flight director switch off", 0x102f0, 0, 0x318, 1, 0},
        {"A/T ARM switch", 0x10144, 0, 0x7b, 1, 0},
        {"flare trim, negative", 0x100aa, Signed(-300), 0x13e, 0, -300},
        {"the command word acknowledged", 0x10081, 0, 0x36, 85, 0},
        {"airspeed hold selected by the IAS/MACH switch", 0x10143, 1, 0x73, 0, 1},
        {"Mach hold deselected by the IAS/MACH switch", 0x1017e, 0, 0x75, 1, 0},
    };
    for (const Case& c : cases) {
        // A new simulator for each row keeps one event's changes out of the next row.
        Simulator simulator;
        // The starting value decides the result for toggles: 0x10347 with value 1 turns 0 into 1
        // in one row and 1 into 0 in another.
        simulator.SetVariable(c.variable, c.before);
        ApplyEvents({SentEvent{0, 0, c.event, c.value, EventOrigin::kModule}}, simulator);
        // The tolerance is for scaled values such as 78 becoming 0.78, which a double cannot hold
        // exactly.
        EXPECT_NEAR(simulator.Variable(c.variable), c.after, 1e-12) << c.what;
    }
}

TEST(AircraftModel, TheBankLimitEventsMoveTheSimulatorsBankLimitADegreeAtATime) {
    Simulator simulator;
    simulator.SetExpression("(A:AUTOPILOT MAX BANK,degrees)", 30);
    ApplyEvents({SentEvent{0, 0, 0x10496, 1, EventOrigin::kModule}}, simulator);
    EXPECT_EQ(simulator.Expression("(A:AUTOPILOT MAX BANK,degrees)"), 29);
    // From 29 the first event gives 30 and the second finds the limit at its stop, so the result
    // is 30 and not 31.
    ApplyEvents({SentEvent{0, 0, 0x10495, 1, EventOrigin::kModule}, SentEvent{0, 0, 0x10495, 1, EventOrigin::kModule}},
                simulator);
    EXPECT_EQ(simulator.Expression("(A:AUTOPILOT MAX BANK,degrees)"), 30);
    ApplyEvents({SentEvent{0, 0, 0x10495, 1, EventOrigin::kModule}}, simulator);
    EXPECT_EQ(simulator.Expression("(A:AUTOPILOT MAX BANK,degrees)"), 30);  // the stop
}

TEST(AircraftModel, EventsApplyInTheOrderSentAndUnknownOnesChangeNothing) {
    Simulator simulator;
    // Three writes to one variable show the order: the last leaves 200, while the reverse order
    // would leave 0.
    const auto applied = ApplyEvents({SentEvent{0, 0, 0x100aa, 0, EventOrigin::kModule},
                                      SentEvent{0, 0, 0x100aa, 100, EventOrigin::kModule},
                                      SentEvent{0, 0, 0x100aa, 200, EventOrigin::kModule},
                                      SentEvent{0, 0, 0x10044, 1, EventOrigin::kModule}},
                                     simulator);
    EXPECT_EQ(simulator.Variable(0x13e), 200);
    // Stops the test here on a wrong size, because the next check indexes the fourth entry.
    ASSERT_EQ(applied.size(), 4u);
    // An event without a rule still gets its entry in the result, with a null rule.
    EXPECT_EQ(applied[3].rule, nullptr);
    EXPECT_EQ(simulator.Variables().size(), 1u);
}

TEST(AircraftModel, TheTableHasOneRowPerEvent) {
    const auto rules = EventRules();
    for (size_t i = 0; i < rules.size(); ++i) {
        // Starting at i + 1 compares each pair once and no row with itself.
        for (size_t j = i + 1; j < rules.size(); ++j) {
            EXPECT_NE(rules[i].event, rules[j].event) << rules[i].name << " and " << rules[j].name;
        }
        // A row changes one variable or one expression; a row whose value names the expression names neither.
        if (rules[i].expression_for_value != nullptr) {
            EXPECT_TRUE(rules[i].variable == 0 && rules[i].expression == nullptr) << rules[i].name;
        } else {
            // Between two bools != is an exclusive or: a row with both a variable and an
            // expression fails, and so does a row with neither.
            EXPECT_TRUE((rules[i].variable != 0) != (rules[i].expression != nullptr)) << rules[i].name;
        }
    }
}

}  // namespace
}  // namespace torvik_host
