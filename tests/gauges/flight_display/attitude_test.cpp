// The attitude rules: the sphere's pitch limit, the bank pointer's folding and limit with the bank it
// keeps for the sideslip pointer, and the flight-director bars.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gauges/flight_display/attitude.h"
#include "gauges/flight_display/pfd_state.h"

namespace {

TEST(Attitude, TheSphereReadsPitchWithinFortyFiveDegrees) {
    struct Case {
        double pitch, input;
    };
    for (const Case& c : {Case{0, 0}, Case{12.5, 12.5}, Case{45, 45}, Case{46, 45}, Case{-45, -45}, Case{-90, -45},
                          Case{1e300, 45}, Case{-1e300, -45}}) {
        EXPECT_EQ(SphereVerticalInput(c.pitch), c.input) << c.pitch;
    }
}

TEST(Attitude, BankPointerFoldsLimitsAndKeepsTheLastBankInRange) {
    struct Case {
        double previous_bank;  // pfd_bank_deg before the update
        double bank_input;     // variable 0x4f, 0..360
        double drawn;
        double kept;           // pfd_bank_deg after
    };
    const Case cases[] = {
        {5, 0, 0, 0},
        {5, 30, 30, 30},
        {5, 60, 60, 60},
        {5, 350, -10, -10},    // 350 folds to -10
        {5, 180, -60, -180},   // folded to -180 and kept, then drawn at the limit
        {5, 300, -60, -60},
        {5, 70, 60, 5},        // beyond the range: drawn at 60, the last bank in range stays
        {-20, 179, 60, -20},
        {5, 299, -60, -61},    // folded to -61, kept by the folding
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank_input);
        PfdDisplayState state;
        state.pfd_bank_deg = c.previous_bank;
        EXPECT_EQ(BankPointer(state, c.bank_input), c.drawn);
        EXPECT_EQ(state.pfd_bank_deg, c.kept);
    }
}

TEST(Attitude, SideslipPointerRidesOnTheKeptBank) {
    PfdDisplayState state;
    BankPointer(state, 350);
    EXPECT_EQ(SideslipPointer(state, 0), -10);
    EXPECT_DOUBLE_EQ(SideslipPointer(state, 127), -3);
    EXPECT_DOUBLE_EQ(SideslipPointer(state, -127), -17);
    // Bank 70 leaves the sideslip pointer where the last bank in range put it.
    BankPointer(state, 70);
    EXPECT_DOUBLE_EQ(SideslipPointer(state, 63.5), -6.5);
}

TEST(Attitude, FlightDirectorBarsShowTheDistanceToTheCommandWithinTheirLimits) {
    EXPECT_EQ(FlightDirectorRollBar(10, 4), 6);
    EXPECT_EQ(FlightDirectorRollBar(-30, 5), -20);
    EXPECT_EQ(FlightDirectorRollBar(30, -5), 20);
    EXPECT_EQ(FlightDirectorPitchBar(10, 4), 6);
    EXPECT_EQ(FlightDirectorPitchBar(-30, 5), -25);
    EXPECT_EQ(FlightDirectorPitchBar(30, -5), 25);
    EXPECT_EQ(FlightDirectorPitchBar(25, 0), 25);
}

TEST(Attitude, NonNumbersStayNonNumbersAndNeverReachAnInteger) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    PfdDisplayState state;
    EXPECT_TRUE(std::isnan(BankPointer(state, nan)));
    EXPECT_EQ(BankPointer(state, inf), 60);  // inf - 360 is inf, beyond the range
    EXPECT_EQ(FlightDirectorRollBar(inf, 0), 20);
    EXPECT_EQ(FlightDirectorPitchBar(-inf, 0), -25);
}

}  // namespace
