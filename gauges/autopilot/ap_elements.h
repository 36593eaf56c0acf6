// The "AP" gauge's element callbacks: each reads its element's sources, calls its rule and shows
// what the rule decided.
#pragma once

#include "module/records.h"

// The four windows treat the element as a string record, so attach them to String rows only.
double TORVIK_CALL SpeedWindow(GaugeElement* element);
double TORVIK_CALL HeadingWindow(GaugeElement* element);
double TORVIK_CALL VsWindow(GaugeElement* element);
double TORVIK_CALL AltitudeWindow(GaugeElement* element);
// The lights and switches return a picture number and write no text.
double TORVIK_CALL AltHoldLight(GaugeElement* element);
double TORVIK_CALL HdgHoldLight(GaugeElement* element);
double TORVIK_CALL VsLight(GaugeElement* element);
double TORVIK_CALL AppLight(GaugeElement* element);
double TORVIK_CALL LocLight(GaugeElement* element);
double TORVIK_CALL AtLight(GaugeElement* element);
double TORVIK_CALL VnavLight(GaugeElement* element);
double TORVIK_CALL FlchLight(GaugeElement* element);
double TORVIK_CALL LnavLight(GaugeElement* element);
// Serves both the left and the right A/P light, which read the same source.
double TORVIK_CALL ApLight(GaugeElement* element);
double TORVIK_CALL SpeedModeLabel(GaugeElement* element);
double TORVIK_CALL AtArmSwitch(GaugeElement* element);
// Day and night each serve the left and right switch rows, so neither can tell which side it is
// drawing.
double TORVIK_CALL FdSwitchDay(GaugeElement* element);
double TORVIK_CALL FdSwitchNight(GaugeElement* element);
double TORVIK_CALL BankLimitDay(GaugeElement* element);
double TORVIK_CALL BankLimitNight(GaugeElement* element);
