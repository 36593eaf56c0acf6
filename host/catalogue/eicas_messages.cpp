// The messages the upper EICAS shows, as the crew reads them (without the blanks that pad them to
// their line), and the lines that show them: what a scenario's expectations name.
#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
constexpr EicasMessage kMessages[] = {
    {"OVERSPEED", EicasMessageClass::kWarning},
    {"AUTOPILOT DISC", EicasMessageClass::kWarning},
    {"ENG SHUTDOWN L", EicasMessageClass::kCaution},
    {"ENG SHUTDOWN R", EicasMessageClass::kCaution},
    {"ENG SHUTDOWN", EicasMessageClass::kCaution},
    {"AIRSPEED LOW", EicasMessageClass::kCaution},
    {"SPEEDBRAKE EXT", EicasMessageClass::kCaution},
    {"AUTOTHROT DISC", EicasMessageClass::kCaution},
    {"AUTOBRAKE DISA", EicasMessageClass::kCaution},
    {"SPEEDBRAKE ARM", EicasMessageClass::kMemo},
    {"PARKING BRAKE", EicasMessageClass::kMemo},
    {"AUTOBRAKE RTO", EicasMessageClass::kMemo},
    {"AUTOBRAKE 1", EicasMessageClass::kMemo},
    {"AUTOBRAKE 2", EicasMessageClass::kMemo},
    {"AUTOBRAKE 3", EicasMessageClass::kMemo},
    {"AUTOBRAKE 4", EicasMessageClass::kMemo},
    {"AUTOBRAKE MAX", EicasMessageClass::kMemo},
    {"APU RUNNING", EicasMessageClass::kMemo},
    {"SEAT BELT", EicasMessageClass::kMemo},
    {"NO SMOKING", EicasMessageClass::kMemo},
};

// By their names in the EICAS's list of elements: the red line first, then the amber ones, then the
// white memos from the bottom up.
constexpr EicasMessageLine kLines[] = {
    {"EICAS warning line", EicasMessageClass::kWarning},
    {"EICAS caution line 1", EicasMessageClass::kCaution},
    {"EICAS caution line 2", EicasMessageClass::kCaution},
    {"EICAS caution line 3", EicasMessageClass::kCaution},
    {"EICAS memo line 1 (bottom)", EicasMessageClass::kMemo},
    {"EICAS memo line 2", EicasMessageClass::kMemo},
    {"EICAS memo line 3", EicasMessageClass::kMemo},
    {"EICAS memo line 4", EicasMessageClass::kMemo},
    {"EICAS memo line 5 (top)", EicasMessageClass::kMemo},
};
}  // namespace

std::span<const EicasMessage> EicasMessages() { return kMessages; }

std::span<const EicasMessageLine> EicasMessageLines() { return kLines; }

const EicasMessage* FindEicasMessage(std::string_view text) {
    for (const EicasMessage& message : kMessages) {
        if (message.text == text) return &message;
    }
    return nullptr;
}

}  // namespace torvik_host
