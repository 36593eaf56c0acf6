// The master WARNING and CAUTION lights: each gathers the EICAS source and the ground-proximity
// source, and goes out when the crew presses it until its clearing condition.
#pragma once

#include <cstdint>

enum class CautionAcknowledgement : int32_t {
    kNone = 0,
    kAcknowledged = 1,
    // Acknowledged, and since then the EICAS source went away while the ground-proximity source
    // stayed: a return of the EICAS source lights the light again.
    kEicasGone = 2,
    // Acknowledged, and since then the ground-proximity source went away while the EICAS source
    // stayed: a return of the ground-proximity source lights it again.
    kGroundProximityGone = 3,
};

struct MasterLightState {
    int32_t master_warning_ack = 0;
    CautionAcknowledgement master_caution_ack = CautionAcknowledgement::kNone;
};

// The shared words each light gathers, named as the panel state names them: the EICAS source, then
// the ground-proximity source.
struct MasterWarningSources {
    int32_t crew_warning_active = 0;
    int32_t gpws_warning = 0;
};
struct MasterCautionSources {
    int32_t crew_caution_active = 0;
    int32_t gpws_gs_alert = 0;
};

// Each steps the light's acknowledgement and tells whether it is lit. Both pictures of a light run
// it in every drawing; a second run changes nothing.
bool MasterWarningLit(MasterLightState& state, const MasterWarningSources& sources);
bool MasterCautionLit(MasterLightState& state, const MasterCautionSources& sources);
// The clicks.
void MasterWarningAcknowledge(MasterLightState& state);
void MasterCautionAcknowledge(MasterLightState& state, const MasterCautionSources& sources);

// One light has a picture for the unlit panel and one for the backlit panel (the shared word
// backlight_on): exactly one of them shows while the light is lit (1), the other is hidden (-1).
double MasterLightPicture(bool lit, bool backlit_picture, int32_t backlight_on);
