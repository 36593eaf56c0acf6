// What the overhead panel's legends, annunciator lights and selector pictures show. A result of 1
// shows a single-picture light, -1 hides it; a selector picture shows the frame of its word's value.
// The lighting power is the "AP" gauge's record of it, on while above 0.
#pragma once

#include <cstdint>

// A push-button legend whose condition holds: the day picture while the backlighting (the shared
// word backlight_on) is off, the lit one while it is on; neither when the condition is clear.
double LegendDayPicture(int32_t backlight_on, double condition);
double LegendLitPicture(int32_t backlight_on, double condition);

// A selector's three pictures: the day or the night knob (by the shared word night_artwork), and the
// backlit marking over it (by backlight_on).
double KnobDayPicture(int32_t night_artwork, uint32_t word);
double KnobNightPicture(int32_t night_artwork, uint32_t word);
double KnobBacklitPicture(int32_t backlight_on, uint32_t word);

// INOP and C ELEC FAULT: lit while the value is 0 and the lighting is powered.
double PoweredWhenZeroPicture(double value, double lighting_power);
// A demand pump's FAULT: lit while its system's pressure is below 1000 psi.
double PressureFaultPicture(double pressure_raw, double lighting_power);
inline constexpr double kPressureFaultPsi = 1000;
// A fuel pump's PRESS: lit while the value is below the light's limit.
double FuelPressLightPicture(double value, double limit, double lighting_power);
inline constexpr double kForwardFuelPressLimit = 500;
inline constexpr double kAftFuelPressLimit = 300;
// EXT PWR ON: lit while the light's word is set.
double ExtPowerLightPicture(int32_t word, double lighting_power);
// An engine-driven pump's FAULT: lit while its engine is stopped; the value drawn is kept for the
// pump sequencers, which see the engine as this light last saw it.
double EngineFaultLightPicture(double engine_running, double& engine_running_copy, double lighting_power);
// The OFF legends of the generators and bleeds: lit while the value is 0, powered or not.
double OffWhenZeroPicture(double value);
// DRIVE: lit while its engine is stopped, powered or not.
double DriveLightPicture(double engine_running);
// PACK OFF: lit unless both the pack is on and its side's generator value is non-zero.
double PackOffLightPicture(double generator_value, uint32_t pack_on);
// APU bleed OFF: lit with the APU knob at OFF and the APU bleed switched off.
double ApuBleedOffLightPicture(int32_t apu_selector, uint32_t apu_bleed_on);
