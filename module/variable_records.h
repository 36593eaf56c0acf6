// A gauge's stand-alone variable records and the order its callback refreshes them in.
//
// A gauge declares its records once, as a struct whose members carry their ids (`ModuleVar
// mach_hold = Var(0x75);`) and nothing else but records. The struct is also the look-up order: the
// callback refreshes the records in the order they are declared, so a record added to the struct is
// refreshed where it stands without a second list to keep in step. A record that belongs to another
// gauge and is refreshed here too is named `Borrowed`, with the own record it comes just before, so the
// sharing is visible where it happens.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <span>
#include <type_traits>

#include "module/records.h"

struct LookupSlot {
    ModuleVar* record = nullptr;
    bool borrowed = false;  // another gauge's record, refreshed here as well
};

// Another gauge's record, refreshed just before `before`, one of this gauge's own.
struct BorrowedRecord {
    ModuleVar* record;
    const ModuleVar* before;
};
constexpr BorrowedRecord Borrowed(ModuleVar& record, const ModuleVar& before) { return {&record, &before}; }

// How many records a gauge's records struct holds.
template <typename Records>
inline constexpr size_t kRecordCount = sizeof(Records) / sizeof(ModuleVar);

// The record declared `index`-th in a gauge's records struct. The struct holds records and nothing
// else, with nothing between them, so that record starts `index` records after the struct does.
template <typename Records>
ModuleVar& DeclaredRecord(Records& records, size_t index) {
    static_assert(std::is_standard_layout_v<Records> && alignof(Records) == alignof(ModuleVar) &&
                      sizeof(Records) % sizeof(ModuleVar) == 0 && kRecordCount<Records> > 0,
                  "a gauge's records struct holds ModuleVar members and nothing else");
    std::byte* const start = reinterpret_cast<std::byte*>(&records);
    return *std::launder(reinterpret_cast<ModuleVar*>(start + index * sizeof(ModuleVar)));
}

// The look-up order of a gauge's records: its own as declared, each borrowed record just before the
// own record it names (one naming none of them comes last, so no slot is ever empty). Made once, when
// the module loads.
template <typename Records, size_t kBorrowed = 0>
std::array<LookupSlot, kRecordCount<Records> + kBorrowed> DeclaredLookupOrder(
    Records& records, std::span<const BorrowedRecord, kBorrowed> borrowed = {}) {
    std::array<LookupSlot, kRecordCount<Records> + kBorrowed> order{};
    std::array<bool, kBorrowed> placed{};
    size_t at = 0;
    for (size_t i = 0; i < kRecordCount<Records>; ++i) {
        ModuleVar& own = DeclaredRecord(records, i);
        for (size_t b = 0; b < kBorrowed; ++b) {
            if (borrowed[b].before != &own) continue;
            order[at++] = {borrowed[b].record, true};
            placed[b] = true;
        }
        order[at++] = {&own, false};
    }
    for (size_t b = 0; b < kBorrowed; ++b) {
        if (!placed[b]) order[at++] = {borrowed[b].record, true};
    }
    return order;
}
