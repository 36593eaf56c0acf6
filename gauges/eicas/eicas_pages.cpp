/*
 * Works out a hidden flag for each chain index from the page and the two EGT bands, without
 * touching the elements themselves; the caller applies the result.
 */
#include "gauges/eicas/eicas_pages.h"

namespace {
constexpr uint32_t kLastPrimaryElement = 58;
constexpr uint32_t kFirstSecondaryElement = 59;
// The EGT pointers: two normal parts and one exceedance part per engine.
constexpr uint32_t kRightEgtNormalParts[] = {29, 30};
constexpr uint32_t kRightEgtExceedancePart = 31;
constexpr uint32_t kLeftEgtNormalParts[] = {34, 35};
constexpr uint32_t kLeftEgtExceedancePart = 36;

// Bands 1 and 2 are treated alike: with band 2 on the right engine, 29 and 30 are hidden and 31
// shows.
void ChooseEgtPointer(EicasPageFlags& flags, int32_t band, const uint32_t (&normal)[2], uint32_t exceedance) {
    const bool normal_band = band == 0;
    for (uint32_t index : normal) flags.hidden[index] = !normal_band;
    flags.hidden[exceedance] = normal_band;
}
}  // namespace

EicasPageFlags EicasPageVisibility(int32_t engine_page, int32_t egt_band_right, int32_t egt_band_left) {
    EicasPageFlags flags;
    if (engine_page != kPrimaryPage && engine_page != kSecondaryPage) return flags;
    flags.applies = true;
    const bool primary = engine_page == kPrimaryPage;
    for (uint32_t index = 1; index < kEicasChainLength; ++index) {
        flags.hidden[index] = primary ? index >= kFirstSecondaryElement : index <= kLastPrimaryElement;
    }
    // This has to follow the loop, which has just unhidden every pointer part. On the secondary
    // page it would bring primary elements back into view.
    if (primary) {
        ChooseEgtPointer(flags, egt_band_right, kRightEgtNormalParts, kRightEgtExceedancePart);
        ChooseEgtPointer(flags, egt_band_left, kLeftEgtNormalParts, kLeftEgtExceedancePart);
    }
    return flags;
}

void ToggleEnginePage(int32_t& engine_page) {
    engine_page = engine_page == kPrimaryPage ? kSecondaryPage : kPrimaryPage;
}
