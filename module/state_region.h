// A gauge's private state as regions of memory with their start values, so that the module's reset
// (panel/module_reset.h) returns every gauge's own words to what they were when the module loaded
// without knowing what they are.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>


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
