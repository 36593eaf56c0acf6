// The "MC" gauge's light pictures and acknowledge clicks. The gauge has no gauge callback: its logic
// runs here.
#pragma once

#include "module/records.h"

double TORVIK_CALL CautionLightUnlitPanel(GaugeElement* element);
double TORVIK_CALL CautionLightBacklitPanel(GaugeElement* element);
double TORVIK_CALL WarningLightUnlitPanel(GaugeElement* element);
double TORVIK_CALL WarningLightBacklitPanel(GaugeElement* element);

int32_t TORVIK_CALL CautionAcknowledgeClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL WarningAcknowledgeClick(const ClickPoint* point, uint32_t mouse_flags);
