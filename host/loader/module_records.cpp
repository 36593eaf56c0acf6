// The checks every loader makes of the two exported records before the host trusts them.
#include <fmt/format.h>

#include "host/support/host_error.h"
#include "host/loader/module_loader.h"

namespace torvik_host {

namespace {
constexpr size_t kTableEntries = sizeof(LinkageRecord::gauges) / sizeof(LinkageRecord::gauges[0]);
}  // namespace

std::vector<GaugeHeader*> CheckModuleRecords(const std::string& path, const LinkageRecord* linkage,
                                             const ImportTableRecord* import_table) {
    if (linkage == nullptr) throw HostError(fmt::format("{}: the module exports no 'Linkage' record", path));
    if (import_table == nullptr) throw HostError(fmt::format("{}: the module exports no 'ImportTable' record", path));
    if (linkage->module_id != kLinkageModuleId) {
        throw HostError(fmt::format("{}: 'Linkage' has module id {:#x}, expected {:#x}", path, linkage->module_id, kLinkageModuleId));
    }
    if (linkage->version != kLinkageVersion) {
        throw HostError(fmt::format("{}: 'Linkage' has version {:#x}, expected {:#x}", path, linkage->version, kLinkageVersion));
    }
    if (import_table->panel.module_id != kPanelSystemModuleId) {
        throw HostError(fmt::format("{}: 'ImportTable' names module id {:#x}, expected the panel system {:#x}", path,
                                    import_table->panel.module_id, kPanelSystemModuleId));
    }
    std::vector<GaugeHeader*> gauges;
    for (size_t i = 0; linkage->gauges[i] != nullptr; ++i) {
        // The record holds room for the seventeen gauges and the null that ends them.
        if (i + 1 == kTableEntries) throw HostError(fmt::format("{}: the gauge table in 'Linkage' has no end", path));
        GaugeHeader* gauge = linkage->gauges[i];
        if (gauge->name == nullptr) throw HostError(fmt::format("{}: gauge {} in 'Linkage' has no name", path, i + 1));
        gauges.push_back(gauge);
    }
    if (gauges.empty()) throw HostError(fmt::format("{}: the gauge table in 'Linkage' is empty", path));
    return gauges;
}

}  // namespace torvik_host
