/*
 * Converts attitude angles and flight-director commands into limited pointer and bar positions.
 * The bank and sideslip pointers are linked through PfdDisplayState: BankPointer stores the angle
 * and SideslipPointer adds the ball to it, so BankPointer has to run first for both to show the
 * same bank.
 */
#include "gauges/flight_display/attitude.h"

#include "gauges/flight_display/display_numbers.h"
#include "gauges/flight_display/pfd_state.h"

namespace {
constexpr double kPitchLimit = 45;
constexpr double kBankPointerLimit = 60;
constexpr double kRollBarLimit = 20;
constexpr double kPitchBarLimit = 25;
}  // namespace

double SphereVerticalInput(double pitch_deg) { return Limit(pitch_deg, -kPitchLimit, kPitchLimit); }

double BankPointer(PfdDisplayState& state, double bank_deg) {
    double bank = bank_deg;
    // Folds the upper half of the circle to negative angles: 350 becomes -10, and 180 becomes
    // -180.
    if (bank >= 180) {
        bank -= 360;
        state.pfd_bank_deg = bank;
    }
    // Beyond the pointer's range the sideslip pointer stays where the last bank in range put it.
    if (bank > kBankPointerLimit) return kBankPointerLimit;
    if (bank < -kBankPointerLimit) return -kBankPointerLimit;
    state.pfd_bank_deg = bank;
    return bank;
}

double SideslipPointer(const PfdDisplayState& state, double sideslip_deflection) {
    // Full deflection of 127 adds 7 degrees, so a stored bank of 10 puts the pointer at 17.
    return state.pfd_bank_deg + sideslip_deflection * 7 / 127;
}

double FlightDirectorRollBar(double bank, double roll_command) {
    // A bank of 5 against a command of 15 gives -10; the pitch bar uses the same order of
    // subtraction.
    return Limit(bank - roll_command, -kRollBarLimit, kRollBarLimit);
}

double FlightDirectorPitchBar(double pitch_deg, double pitch_command) {
    return Limit(pitch_deg - pitch_command, -kPitchBarLimit, kPitchBarLimit);
}
