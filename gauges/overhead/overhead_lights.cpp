/*
 * Turns panel words and variable values into picture numbers: a light gives 1 or the hidden value,
 * a selector passes its word through as the frame. Some lights also need lighting power above 0,
 * while others ignore it. The functions keep nothing between calls; the one side effect is the
 * engine value that EngineFaultLightPicture writes through its reference.
 */
#include "gauges/overhead/overhead_lights.h"

#include "gauges/overhead/control_words.h"
#include "gauges/overhead/hydraulic_pumps.h"
#include "module/pictures.h"

namespace {
constexpr double kLit = 1;

double LitWhen(bool lit) { return lit ? kLit : kHiddenPicture; }
bool Powered(double lighting_power) { return lighting_power > 0; }
}  // namespace

double LegendDayPicture(int32_t backlight_on, double condition) { return LitWhen(condition != 0 && backlight_on == 0); }

double LegendLitPicture(int32_t backlight_on, double condition) { return LitWhen(condition != 0 && backlight_on != 0); }

double KnobDayPicture(int32_t night_artwork, uint32_t word) {
    // The word is passed on without a range check: word 2 by day gives frame 2 here, while the
    // night knob gives the hidden value.
    return night_artwork == 0 ? static_cast<double>(word) : kHiddenPicture;
}

double KnobNightPicture(int32_t night_artwork, uint32_t word) {
    return night_artwork != 0 ? static_cast<double>(word) : kHiddenPicture;
}

double KnobBacklitPicture(int32_t backlight_on, uint32_t word) {
    return backlight_on != 0 ? static_cast<double>(word) : kHiddenPicture;
}

double PoweredWhenZeroPicture(double value, double lighting_power) {
    return LitWhen(value == 0 && Powered(lighting_power));
}

double PressureFaultPicture(double pressure_raw, double lighting_power) {
    return LitWhen(HydraulicPressurePsi(pressure_raw) < kPressureFaultPsi && Powered(lighting_power));
}

double FuelPressLightPicture(double value, double limit, double lighting_power) {
    // The limit itself counts as enough: against 500, a value of 499 lights the lamp and 500
    // leaves it dark.
    return LitWhen(value < limit && Powered(lighting_power));
}

double ExtPowerLightPicture(int32_t word, double lighting_power) { return LitWhen(word != 0 && Powered(lighting_power)); }

double EngineFaultLightPicture(double engine_running, double& engine_running_copy, double lighting_power) {
    // Copied before the power test, so the sequencers get the current engine value even when the
    // light stays dark for want of power.
    engine_running_copy = engine_running;
    return LitWhen(engine_running == 0 && Powered(lighting_power));
}

double OffWhenZeroPicture(double value) { return LitWhen(value == 0); }

double DriveLightPicture(double engine_running) { return LitWhen(engine_running == 0); }

double PackOffLightPicture(double generator_value, uint32_t pack_on) {
    return generator_value != 0 && pack_on != 0 ? kHiddenPicture : kLit;
}

double ApuBleedOffLightPicture(int32_t apu_selector, uint32_t apu_bleed_on) {
    return LitWhen(apu_selector == kApuOff && apu_bleed_on == 0);
}
