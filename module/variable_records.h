// A gauge's stand-alone variable records and the order its callback refreshes them in.
//
// A gauge declares its records once, as a struct whose members carry their ids (`ModuleVar
// mach_hold = Var(0x75);`), and its look-up order as a table of those members. The table is checked
// while the module compiles: the gauge's own records appear once each, in the order declared. A
// record that belongs to another gauge and is refreshed here too is marked `Borrowed`, so the sharing
// is visible where it happens.
#pragma once

#include <cstddef>
#include <span>

#include "module/records.h"

struct LookupSlot {
    ModuleVar* record;
    bool borrowed = false;  // another gauge's record, refreshed here as well
};

constexpr LookupSlot Own(ModuleVar& record) { return LookupSlot{&record, false}; }
constexpr LookupSlot Borrowed(ModuleVar& record) { return LookupSlot{&record, true}; }

// True when the order names every record of `records` once, in declaration order, and nothing else
// but borrowed records.
template <typename Records, size_t N>
consteval bool FollowsDeclaration(const Records&, const LookupSlot (&order)[N]) {
    size_t own = 0;
    const ModuleVar* previous = nullptr;
    for (const LookupSlot& slot : order) {
        if (slot.borrowed) continue;
        // Records of one struct compare by address in declaration order; a record of any other object
        // cannot be compared with them, and the check does not compile.
        if (previous != nullptr && !(previous < slot.record)) return false;
        previous = slot.record;
        ++own;
    }
    return own * sizeof(ModuleVar) == sizeof(Records);
}
