// The "OH" gauge's element callbacks: each reads what its rule needs (the element's value, a
// control word, the lighting power), calls the rule and shows what it decided. Rules that several
// rows share with different words or limits take them as template arguments, so each row names its
// own callback as the table does: `KnobDay<OverheadSelector::kApu>`, `LegendDay<OverheadSwitch::kLeftPack>`,
// `FuelPressLight<500>`.
#pragma once

#include <cstdint>

#include "gauges/overhead/control_words.h"
#include "module/records.h"

// What a legend's condition is besides a switch word (an OverheadSwitch): the element's value, or
// the simulator's crossfeed valve.
enum class LegendCondition {
    kElementValue,
    kCrossfeed,
};

enum class EngineSide { kLeft, kRight };
enum class ExtPowerSource { kPrimary, kSecondary };

double LegendConditionValue(GaugeElement* element, LegendCondition condition);
double LegendConditionValue(GaugeElement* element, OverheadSwitch condition);
double OhLightingPower();

double LegendDayFor(double condition);
double LegendLitFor(double condition);
double KnobDayFor(OverheadSelector selector);
double KnobNightFor(OverheadSelector selector);
double KnobBacklitFor(OverheadSelector selector);
double FuelPressLightFor(GaugeElement* element, double limit);
double ExtPowerLightFor(ExtPowerSource source);
double EngineFaultLightFor(GaugeElement* element, EngineSide side);
double DriveLightFor(EngineSide side);
double PackOffLightFor(GaugeElement* element, OverheadSwitch pack);

// kCondition: a LegendCondition or an OverheadSwitch.
template <auto kCondition>
double TORVIK_CALL LegendDay(GaugeElement* element) {
    return LegendDayFor(LegendConditionValue(element, kCondition));
}
template <auto kCondition>
double TORVIK_CALL LegendLit(GaugeElement* element) {
    return LegendLitFor(LegendConditionValue(element, kCondition));
}
template <OverheadSelector kSelector>
double TORVIK_CALL KnobDay(GaugeElement*) {
    return KnobDayFor(kSelector);
}
template <OverheadSelector kSelector>
double TORVIK_CALL KnobNight(GaugeElement*) {
    return KnobNightFor(kSelector);
}
template <OverheadSelector kSelector>
double TORVIK_CALL KnobBacklit(GaugeElement*) {
    return KnobBacklitFor(kSelector);
}
template <int kLimit>
double TORVIK_CALL FuelPressLight(GaugeElement* element) {
    return FuelPressLightFor(element, kLimit);
}
template <ExtPowerSource kSource>
double TORVIK_CALL ExtPowerLight(GaugeElement*) {
    return ExtPowerLightFor(kSource);
}
template <EngineSide kSide>
double TORVIK_CALL EngineFaultLight(GaugeElement* element) {
    return EngineFaultLightFor(element, kSide);
}
template <EngineSide kSide>
double TORVIK_CALL DriveLight(GaugeElement*) {
    return DriveLightFor(kSide);
}
template <OverheadSwitch kPack>
double TORVIK_CALL PackOffLight(GaugeElement* element) {
    return PackOffLightFor(element, kPack);
}

double TORVIK_CALL PoweredWhenZero(GaugeElement* element);
double TORVIK_CALL PressureFault(GaugeElement* element);
double TORVIK_CALL OffWhenZero(GaugeElement* element);
double TORVIK_CALL ApuBleedOffLight(GaugeElement* element);
