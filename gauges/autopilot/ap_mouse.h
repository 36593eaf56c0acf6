// The "AP" gauge's mouse handlers: each reads the records its rule needs, calls the rule, returns 1.
#pragma once

#include "module/records.h"

// All handlers share this signature because the mouse table stores them as the same kind of
// function. None of them looks at the point or the flags, so the area alone decides what a click
// does, and each direction and size needs its own function.
int32_t TORVIK_CALL HeadingStepDown10(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL HeadingStepUp10(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL HeadingStepDown1(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL HeadingStepUp1(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL HdgSelPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL HdgHoldPushClick(const ClickPoint* point, uint32_t mouse_flags);
// The altitude handlers pass their step in feet, so the number in the name is the amount handed to
// the rule.
int32_t TORVIK_CALL AltitudeStepDown1000(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL AltitudeStepUp1000(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL AltitudeStepDown100(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL AltitudeStepUp100(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL AltKnobPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL AltHoldPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL LocPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL AppPushClick(const ClickPoint* point, uint32_t mouse_flags);
// The left and right A/P buttons both lead here, and the handler cannot tell them apart.
int32_t TORVIK_CALL ApPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL ApDisengagePushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL LnavPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL AtPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL IasMachSwitchClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL SpeedWindowStepDown(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL SpeedWindowStepUp(const ClickPoint* point, uint32_t mouse_flags);
// The 10 is not passed on: only a direction reaches the rule, which settles the size of the step
// itself. Changing the amount means changing SpeedKnobStep, not this handler.
int32_t TORVIK_CALL SpeedKnobStepDown10(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL SpeedKnobStepUp10(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL VnavPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL FlchPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL SpeedKnobPushClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL VsPushClick(const ClickPoint* point, uint32_t mouse_flags);
// One call moves the bank limit selector one step, and its areas use the click flag.
int32_t TORVIK_CALL BankLimitStepLeft(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL BankLimitStepRight(const ClickPoint* point, uint32_t mouse_flags);
