// The "EICAS2" gauge's element callbacks for the DOOR, ELEC, FCTL, FUEL, GEAR, HYD and STAT pages:
// each reads its element's source or evaluates its expression, calls its rule and shows what the rule
// decided. The ENG page's callbacks are the upper EICAS's (gauges/eicas/secondary_engine_elements.h).
#pragma once

#include "module/records.h"

namespace eicas2 {

// DOOR.
double TORVIK_CALL Exit0Picture(GaugeElement* element);
double TORVIK_CALL Exit1Picture(GaugeElement* element);
double TORVIK_CALL Exit2Picture(GaugeElement* element);
double TORVIK_CALL Exit3Picture(GaugeElement* element);
double TORVIK_CALL DoorModeMarks(GaugeElement* element);

// ELEC.
double TORVIK_CALL ApuGeneratorNetwork(GaugeElement* element);
double TORVIK_CALL BatteryReadout(GaugeElement* element);

// FCTL.
double TORVIK_CALL SpoilerPanels(GaugeElement* element);  // moving image, vertical
double TORVIK_CALL LeftOutboardAileronBar(GaugeElement* element);
double TORVIK_CALL LeftFlaperonBar(GaugeElement* element);
double TORVIK_CALL RightFlaperonBar(GaugeElement* element);
double TORVIK_CALL RightOutboardAileronBar(GaugeElement* element);
double TORVIK_CALL ElevatorBar(GaugeElement* element);
double TORVIK_CALL RudderBar(GaugeElement* element);  // slider, horizontal
double TORVIK_CALL StabilizerReadout(GaugeElement* element);
double TORVIK_CALL RudderTrimReadout(GaugeElement* element);
double TORVIK_CALL HydraulicLossOverlay(GaugeElement* element);

// FUEL.
double TORVIK_CALL LeftTankPumps(GaugeElement* element);
double TORVIK_CALL LeftEngineFeedLine(GaugeElement* element);
double TORVIK_CALL RightTankPumps(GaugeElement* element);
double TORVIK_CALL RightEngineFeedLine(GaugeElement* element);
double TORVIK_CALL Crossfeed(GaugeElement* element);
double TORVIK_CALL ApuFeedLine(GaugeElement* element);
double TORVIK_CALL TankQuantity(GaugeElement* element);
double TORVIK_CALL FuelTemperatureReadout(GaugeElement* element);
double TORVIK_CALL TotalFuelReadout(GaugeElement* element);

// GEAR.
double TORVIK_CALL LeftMainGearDoor(GaugeElement* element);  // steps the door timer
double TORVIK_CALL RightMainGearDoor(GaugeElement* element);
double TORVIK_CALL NoseGearDoor(GaugeElement* element);

// HYD and STAT.
double TORVIK_CALL SystemPressurised(GaugeElement* element);
double TORVIK_CALL HydraulicPressureReadout(GaugeElement* element);
double TORVIK_CALL HydraulicQuantity1(GaugeElement* element);  // left system
double TORVIK_CALL HydraulicQuantity3(GaugeElement* element);  // centre system
double TORVIK_CALL HydraulicQuantity2(GaugeElement* element);  // right system
double TORVIK_CALL ApuRpmReadout(GaugeElement* element);
double TORVIK_CALL ApuEgtReadout(GaugeElement* element);
double TORVIK_CALL ApuOilPressureReadout(GaugeElement* element);
double TORVIK_CALL ApuOilTemperatureReadout(GaugeElement* element);
double TORVIK_CALL ApuOilQuantityReadout(GaugeElement* element);
double TORVIK_CALL CrewOxygenReadout(GaugeElement* element);

}  // namespace eicas2
