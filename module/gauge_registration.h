// What the module knows of each gauge: one row of the gauge registry (gauges/gauge_registry.h).
// The linkage lists the headers in registry order, the module's reset walks the rows, and the tests
// walk them to reach every gauge without naming it.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

#include "module/records.h"

// A piece of a gauge's private state (its own words, its variable records): where it lives, how
// big it is, and a copy of its start value.
struct StateRegion {
    void* address;
    size_t size;
    const void* start;
};

template <typename T>
inline constexpr T kStartValue{};

// The region of one object of static storage; its start value is a default-constructed one, so the
// struct's default member initialisers are the start values (the records' ids among them).
template <auto& object>
constexpr StateRegion Region() {
    using T = std::remove_reference_t<decltype(object)>;
    static_assert(std::is_trivially_copyable_v<T>, "private state is plain words");
    return StateRegion{&object, sizeof(T), &kStartValue<T>};
}

// The same for an object reached at run time.
template <typename T>
StateRegion RegionOf(T& object) {
    static_assert(std::is_trivially_copyable_v<T>, "private state is plain words");
    return StateRegion{&object, sizeof(T), &kStartValue<T>};
}

// Copies each region's start value back over it, padding included, so the bytes are exactly those of
// a freshly loaded module.
inline void RestoreRegions(std::span<const StateRegion> regions) {
    for (const StateRegion& region : regions) std::memcpy(region.address, region.start, region.size);
}

struct GaugeRegistration {
    GaugeHeader* header;
    // Every private word and variable record of the gauge, with its start value; empty for a gauge
    // that keeps nothing of its own.
    std::span<const StateRegion> (*state)();
    // Returns the element records to the definition: the image flags the gauge hides and shows, the
    // text colours it changes.
    void (*restore_definition)();
    // Built in full: every element, area, variable and rule of its tables.
    bool complete;
};
