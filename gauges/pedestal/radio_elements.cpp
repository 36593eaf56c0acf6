#include "gauges/pedestal/radio_elements.h"

#include "gauges/pedestal/radio_texts.h"
#include "module/element_callback_rows.h"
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

// Both kinds of text a window's rule decides are written the same way.
template <typename WindowText>
double Show(GaugeElement* element, const WindowText& text) {
    WriteElementText(element_source::AsString(element), text.format, text.number);
    return text.result;
}
}  // namespace

// clang-format off
TORVIK_TEXT_CALLBACK(Com1ActiveFrequency,  ComFrequencyText,    Evaluate(radio_expression::kCom1Active))
TORVIK_TEXT_CALLBACK(Com1StandbyFrequency, ComFrequencyText,    Evaluate(radio_expression::kCom1Standby))
TORVIK_TEXT_CALLBACK(Com2ActiveFrequency,  ComFrequencyText,    Evaluate(radio_expression::kCom2Active))
TORVIK_TEXT_CALLBACK(Com2StandbyFrequency, ComFrequencyText,    Evaluate(radio_expression::kCom2Standby))
TORVIK_TEXT_CALLBACK(TransponderCode,      TransponderCodeText, Evaluate(radio_expression::kTransponderCode))
TORVIK_TEXT_CALLBACK(Nav1Frequency,        NavFrequencyText,    Evaluate(radio_expression::kNav1Active))
TORVIK_TEXT_CALLBACK(Nav2Frequency,        NavFrequencyText,    Evaluate(radio_expression::kNav2Active))
TORVIK_TEXT_CALLBACK(Adf1Frequency,        AdfFrequencyText,    Evaluate(radio_expression::kAdf1Active))
TORVIK_TEXT_CALLBACK(Adf2Frequency,        AdfFrequencyText,    Evaluate(radio_expression::kAdf2Active))
// The course and the radials read their element's source.
TORVIK_TEXT_CALLBACK(Course,               CourseText,          element_source::Text(element))
TORVIK_TEXT_CALLBACK(Radial,               RadialText,          element_source::Text(element))
// clang-format on
