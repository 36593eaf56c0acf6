// The DOOR page: one picture per exit, shown while "(A:EXIT OPEN:n,bool)" reads non-zero, and the
// door mode marks (M or A beside every entry door), which give way while any exit is open.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int32_t kExitCount = 4;

// The exits' open flags as the exit pictures of this drawing wrote them.
struct ExitOpenFlags {
    std::array<int32_t, kExitCount> open{};
};

// Sets the exit's flag from the evaluated expression (any non-zero value is open) and returns its
// picture: 0 while open, -1 while closed.
double ExitPictureFrame(ExitOpenFlags& flags, int32_t exit, double exit_open);

// Frame 0 (M) while the door mode variable is 0, frame 1 (A) otherwise; -1 while any exit is open.
double DoorModeMarksFrame(const ExitOpenFlags& flags, double door_mode);
