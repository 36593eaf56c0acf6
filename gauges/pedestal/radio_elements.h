// The "RADIO" gauge's element callbacks: each evaluates its figure's expression (or reads its source),
// calls its rule and writes the text the rule decided. One callback per expression, since the host
// hands a callback nothing but the element.
#pragma once

#include "module/records.h"

// The expressions the windows show, exactly as the simulator is asked for them.
namespace radio_expression {
inline constexpr const char* kCom1Active = "(A:Com active frequency:1,kilohertz)";
inline constexpr const char* kCom1Standby = "(A:Com standby frequency:1,kilohertz)";
inline constexpr const char* kCom2Active = "(A:Com active frequency:2,kilohertz)";
inline constexpr const char* kCom2Standby = "(A:Com standby frequency:2,kilohertz)";
inline constexpr const char* kTransponderCode = "(A:TRANSPONDER1 CODE, number)";
inline constexpr const char* kNav1Active = "(A:Nav active frequency:1,Megahertz)";
inline constexpr const char* kNav2Active = "(A:Nav active frequency:2,Megahertz)";
inline constexpr const char* kAdf1Active = "(A:Adf active frequency:1,Kilohertz)";
inline constexpr const char* kAdf2Active = "(A:Adf active frequency:2,Kilohertz)";
}  // namespace radio_expression

double TORVIK_CALL Com1ActiveFrequency(GaugeElement* element);
double TORVIK_CALL Com1StandbyFrequency(GaugeElement* element);
double TORVIK_CALL Com2ActiveFrequency(GaugeElement* element);
double TORVIK_CALL Com2StandbyFrequency(GaugeElement* element);
double TORVIK_CALL TransponderCode(GaugeElement* element);
double TORVIK_CALL Nav1Frequency(GaugeElement* element);
double TORVIK_CALL Nav2Frequency(GaugeElement* element);
double TORVIK_CALL Adf1Frequency(GaugeElement* element);
double TORVIK_CALL Adf2Frequency(GaugeElement* element);
double TORVIK_CALL Course(GaugeElement* element);
double TORVIK_CALL Radial(GaugeElement* element);
