// What the values of the shared panel words that hold a mode, a selection or a stage mean, so the
// timeline can say "autoland_stage 4 -> 5 (below 110 ft -> first flare trim)".
#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
// clang-format off
constexpr ValueName kAutolandStages[] = {
    {0, "armed"},
    {1, "approach speed set"},
    {2, "below 1100 ft"},
    {3, "below 300 ft"},
    {4, "below 110 ft"},
    {5, "first flare trim"},
    {6, "second flare trim"},
    {7, "third flare trim"},
    {8, "rollout"},
    {9, "autopilot off"},
};
constexpr ValueName kLnavModes[] = {
    {0, "off"},
    {1, "on, EFIS mode selector at MAP"},
    {2, "on, EFIS mode selector elsewhere"},
};
constexpr ValueName kEfisModes[] = {{0, "APP"}, {1, "VOR"}, {2, "MAP"}};
constexpr ValueName kMinimumsReferences[] = {{0, "RADIO"}, {1, "BARO"}};
constexpr ValueName kAutobrakeSelector[] = {
    {0, "RTO"}, {1, "OFF"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "MAX"},
};
constexpr ValueName kAutobrakeStates[] = {
    {0, "idle"},
    {1, "landing autobrake armed"},
    {2, "disarmed at the end of the landing roll"},
};
constexpr ValueName kApuSelector[] = {{0, "OFF"}, {1, "ON"}, {2, "START"}};
constexpr ValueName kLowerDisplayPages[] = {
    {0, "ENG"}, {1, "DOOR"}, {2, "ELEC"}, {3, "FCTL"}, {4, "FUEL"}, {5, "GEAR"}, {6, "HYD"}, {7, "STAT"},
};

constexpr WordValueNames kWordValues[] = {
    {"autoland_stage",     kAutolandStages},
    {"lnav_mode",          kLnavModes},
    {"efis_mode_sel",      kEfisModes},
    {"mins_baro",          kMinimumsReferences},
    {"autobrake_selector", kAutobrakeSelector},
    {"autobrake_state",    kAutobrakeStates},
    {"apu_selector",       kApuSelector},
    {"lower_display_page", kLowerDisplayPages},
};
// clang-format on
}  // namespace

std::span<const WordValueNames> WordValueCatalogue() { return kWordValues; }

}  // namespace torvik_host
