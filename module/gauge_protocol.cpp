#include "module/gauge_protocol.h"

#include "module/host_services.h"

bool RefreshGaugeVariables(int32_t service, ModuleVar* const* records, size_t count) {
    if (service == kServiceInstall) {
        for (size_t i = 0; i < count; ++i) InitializeVariable(records[i]);
        return false;
    }
    if (service == kServicePreDraw) {
        for (size_t i = 0; i < count; ++i) LookupVariable(records[i]);
        return true;
    }
    return false;
}
