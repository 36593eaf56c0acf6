#include "gauges/pedestal/radio_elements.h"

#include "gauges/pedestal/radio_texts.h"
#include "module/element_source.h"
#include "module/element_text.h"
#include "module/host_services.h"
#include "module/lighting_callbacks.h"

namespace {
// An expression the host cannot evaluate leaves the number untouched: the window then shows 0.
double Evaluate(const char* expression) {
    double number = 0;
    ExecuteCalculatorCode(expression, &number);
    return number;
}

double Show(GaugeElement* element, const WholeNumberText& text) {
    WriteElementText(element_source::AsString(element), text.format, text.number);
    return text.result;
}

double Show(GaugeElement* element, const DecimalText& text) {
    WriteElementText(element_source::AsString(element), text.format, text.number);
    return text.result;
}
}  // namespace

double TORVIK_CALL Com1ActiveFrequency(GaugeElement* element) {
    return Show(element, ComFrequencyText(Evaluate(radio_expression::kCom1Active)));
}

double TORVIK_CALL Com1StandbyFrequency(GaugeElement* element) {
    return Show(element, ComFrequencyText(Evaluate(radio_expression::kCom1Standby)));
}

double TORVIK_CALL Com2ActiveFrequency(GaugeElement* element) {
    return Show(element, ComFrequencyText(Evaluate(radio_expression::kCom2Active)));
}

double TORVIK_CALL Com2StandbyFrequency(GaugeElement* element) {
    return Show(element, ComFrequencyText(Evaluate(radio_expression::kCom2Standby)));
}

double TORVIK_CALL TransponderCode(GaugeElement* element) {
    return Show(element, TransponderCodeText(Evaluate(radio_expression::kTransponderCode)));
}

double TORVIK_CALL Nav1Frequency(GaugeElement* element) {
    return Show(element, NavFrequencyText(Evaluate(radio_expression::kNav1Active)));
}

double TORVIK_CALL Nav2Frequency(GaugeElement* element) {
    return Show(element, NavFrequencyText(Evaluate(radio_expression::kNav2Active)));
}

double TORVIK_CALL Adf1Frequency(GaugeElement* element) {
    return Show(element, AdfFrequencyText(Evaluate(radio_expression::kAdf1Active)));
}

double TORVIK_CALL Adf2Frequency(GaugeElement* element) {
    return Show(element, AdfFrequencyText(Evaluate(radio_expression::kAdf2Active)));
}

double TORVIK_CALL Course(GaugeElement* element) { return Show(element, CourseText(ElementValue(element))); }

double TORVIK_CALL Radial(GaugeElement* element) { return Show(element, RadialText(ElementValue(element))); }
