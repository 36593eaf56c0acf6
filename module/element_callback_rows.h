// An element callback that is nothing but one rule over what it reads, written as one row of its
// gauge's table of callbacks instead of a function of its own each time:
//
//     TORVIK_RULE_CALLBACK(N1ArcFirstHalf, N1N2ArcFirstHalfRotation, Sprite(element, kRotation))
//     TORVIK_TEXT_CALLBACK(FuelTemperature, FuelTemperatureText, Text(element))
//
// define `double N1ArcFirstHalf(GaugeElement* element)` returning the rule's value, and
// `double FuelTemperature(GaugeElement* element)` showing the rule's text through the gauge's own
// `Show(element, text)`. The arguments read `element` through module/element_source.h. Each callback
// keeps a name of its own: the definition tables name it, and a host lists an element's callback by
// that name. A callback that does more than hand its arguments to one rule stays a function written
// out.
#pragma once

#include "module/element_source.h"
#include "module/records.h"

#define TORVIK_RULE_CALLBACK(callback, rule, ...) \
    double TORVIK_CALL callback(GaugeElement* element) { return rule(__VA_ARGS__); }

#define TORVIK_TEXT_CALLBACK(callback, rule, ...) \
    double TORVIK_CALL callback(GaugeElement* element) { return Show(element, rule(__VA_ARGS__)); }
