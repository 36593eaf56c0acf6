/*
 * Defines the display's variable records and the table in which the gauge callback initialises and
 * looks them up. Nineteen slots refer to members of pfd_variables and three to records owned by
 * the autopilot's gauge, so refreshing this table also updates what that gauge's rules read.
 */
#include "gauges/flight_display/pfd_variables.h"

#include "gauges/autopilot/ap_variables.h"

constinit PfdVariables pfd_variables{};

namespace {
using namespace ap_records_shared_with_pfd;

// clang-format off
constexpr LookupSlot kPfdLookupOrder[] = {
    Own(pfd_variables.bank),                     // 1
    Own(pfd_variables.pitch_deg),                // 2
    Own(pfd_variables.flight_director_switch),   // 3
    Borrowed(HeadingHold()),                     // 4  0x6a
    Borrowed(ApproachHold()),                    // 5  0x70
    Own(pfd_variables.nav_mode),                 // 6
    Own(pfd_variables.altitude_hold),            // 7
    Own(pfd_variables.selected_vertical_speed),  // 8
    Own(pfd_variables.glideslope_received),      // 9
    Own(pfd_variables.nav_receiver_flags),       // 10
    Own(pfd_variables.localizer_deviation),      // 11
    Own(pfd_variables.glideslope_deviation),     // 12
    Borrowed(PresentHeading()),                  // 13 0x54
    Own(pfd_variables.gear_extension),           // 14
    Own(pfd_variables.flap_position),            // 15
    Own(pfd_variables.airspeed_kt),              // 16
    Own(pfd_variables.mach_hold),                // 17
    Own(pfd_variables.mach_raw),                 // 18
    Own(pfd_variables.selected_mach),            // 19
    Own(pfd_variables.airspeed_hold),            // 20
    Own(pfd_variables.takeoff_go_around),        // 21
    Own(pfd_variables.on_ground),                // 22
};
// clang-format on
static_assert(std::size(kPfdLookupOrder) == 22);
// Ties the table to the struct's declaration order: a record added or moved in one must be added
// or moved in the other, and the count above changed to match, or the build stops.
static_assert(FollowsDeclaration(pfd_variables, kPfdLookupOrder));
}  // namespace

std::span<const LookupSlot> PfdLookupOrder() { return kPfdLookupOrder; }
