/*
 * Maps a service code to one pass over the variable records, in span order.
 */
#include "module/gauge_protocol.h"

#include "module/host_services.h"

GaugeRefresh RefreshGaugeVariables(int32_t service, std::span<const LookupSlot> order) {
    if (service == kServiceInstall) {
        for (const LookupSlot& slot : order) InitializeVariable(slot.record);
        return GaugeRefresh::kInitialised;
    }
    // An empty order still returns kLookedUp, so the update steps run.
    if (service == kServicePreDraw) {
        for (const LookupSlot& slot : order) LookupVariable(slot.record);
        return GaugeRefresh::kLookedUp;
    }
    return GaugeRefresh::kNothing;
}
