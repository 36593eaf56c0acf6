// The "THR" gauge's element callbacks: each reads its element's source, calls its rule and returns
// the picture or offset the rule decided.
#pragma once

#include "module/records.h"

double TORVIK_CALL ReverseLeverLeftDay(GaugeElement* element);
double TORVIK_CALL ReverseLeverLeftNight(GaugeElement* element);
double TORVIK_CALL ReverseLeverRightDay(GaugeElement* element);
double TORVIK_CALL ReverseLeverRightNight(GaugeElement* element);
double TORVIK_CALL TrimPointerSlider(GaugeElement* element);
double TORVIK_CALL FlapLeverDay(GaugeElement* element);
double TORVIK_CALL FlapLeverNight(GaugeElement* element);
double TORVIK_CALL TwoPositionDay(GaugeElement* element);
double TORVIK_CALL TwoPositionNight(GaugeElement* element);
double TORVIK_CALL SpeedbrakeLeverDay(GaugeElement* element);
double TORVIK_CALL SpeedbrakeLeverNight(GaugeElement* element);
double TORVIK_CALL TrimSwitchSlider(GaugeElement* element);
