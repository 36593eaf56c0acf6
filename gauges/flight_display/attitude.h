// The attitude sphere, the bank and sideslip pointers and the flight-director bars.
#pragma once

struct PfdDisplayState;

// The sphere's vertical input: the pitch, limited to +-45 degrees.
double SphereVerticalInput(double pitch_deg);

// The bank pointer: the bank angle (0..360) as -180..180, limited to +-60. An angle within the
// pointer's range is kept as `pfd_bank_deg` for the sideslip pointer; one beyond it is drawn at the
// limit and leaves `pfd_bank_deg` where the last angle in range (or the folding) put it.
double BankPointer(PfdDisplayState& state, double bank_deg);

// The sideslip pointer rides on the bank pointer: `pfd_bank_deg` plus the ball's deflection
// (-127..127) as up to 7 degrees either way.
double SideslipPointer(const PfdDisplayState& state, double sideslip_deflection);

// The flight-director bars: how far the aircraft is from the command, limited to +-20 (roll) and
// +-25 (pitch).
double FlightDirectorRollBar(double bank, double roll_command);
double FlightDirectorPitchBar(double pitch_deg, double pitch_command);
