#include "gauges/flight_display/pfd_variables.h"

#include "gauges/autopilot/ap_variables.h"

constinit PfdVariables pfd_variables{};

namespace {
using namespace ap_records_shared_with_pfd;

// The "AP" gauge's heading and approach holds come before the nav mode, its present heading before
// the gear extension.
constexpr BorrowedRecord kBorrowedFromAp[] = {
    Borrowed(HeadingHold(), pfd_variables.nav_mode),
    Borrowed(ApproachHold(), pfd_variables.nav_mode),
    Borrowed(PresentHeading(), pfd_variables.gear_extension),
};
const auto kPfdLookupOrder = DeclaredLookupOrder(pfd_variables, std::span(kBorrowedFromAp));
static_assert(std::size(kPfdLookupOrder) == 22);
}  // namespace

std::span<const LookupSlot> PfdLookupOrder() { return kPfdLookupOrder; }
