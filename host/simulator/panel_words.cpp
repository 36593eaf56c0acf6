#include "host/simulator/panel_words.h"

#include "state/panel_state.h"

namespace torvik_host {

namespace {
template <auto Member>
double Read(const PanelState& state) {
    return static_cast<double>(state.*Member);
}

#define TORVIK_PANEL_WORD(word) PanelWord{#word, &Read<&PanelState::word>}

// Continuous words (radio altitude, the V/S window's value, the weight factor) are left out: they
// change every frame of a flight and would drown the timeline.
constexpr PanelWord kWatchedWords[] = {
    // Lighting and the alert gate.
    TORVIK_PANEL_WORD(time_of_day),
    TORVIK_PANEL_WORD(backlight_on),
    TORVIK_PANEL_WORD(night_artwork),
    TORVIK_PANEL_WORD(alerts_enabled),
    // Autopilot modes.
    TORVIK_PANEL_WORD(lnav_mode),
    TORVIK_PANEL_WORD(vnav_engaged),
    TORVIK_PANEL_WORD(vnav_speed),
    TORVIK_PANEL_WORD(flch_engaged),
    TORVIK_PANEL_WORD(hdg_sel_engaged),
    TORVIK_PANEL_WORD(hdg_hold_engaged),
    TORVIK_PANEL_WORD(vs_engaged),
    TORVIK_PANEL_WORD(alt_hold_engaged),
    TORVIK_PANEL_WORD(loc_engaged),
    TORVIK_PANEL_WORD(mcp_heading),
    TORVIK_PANEL_WORD(mcp_altitude),
    // Autoland and the disconnect alerts.
    TORVIK_PANEL_WORD(autoland_active),
    TORVIK_PANEL_WORD(autoland_stage),
    TORVIK_PANEL_WORD(autopilot_disconnect_alert),
    TORVIK_PANEL_WORD(autothrottle_disconnect_alert),
    // The EFIS control panel.
    TORVIK_PANEL_WORD(efis_mode_sel),
    TORVIK_PANEL_WORD(efis_range_sel),
    TORVIK_PANEL_WORD(mins_baro),
    TORVIK_PANEL_WORD(mins_value),
    TORVIK_PANEL_WORD(mins_shown),
    TORVIK_PANEL_WORD(baro_std),
    // The overhead: the APU knob and the APU, the external power lights, the passenger signs.
    TORVIK_PANEL_WORD(apu_selector),
    TORVIK_PANEL_WORD(apu_running),
    TORVIK_PANEL_WORD(ext_power_primary_lit),
    TORVIK_PANEL_WORD(ext_power_secondary_lit),
    TORVIK_PANEL_WORD(no_smoking_sign),
    TORVIK_PANEL_WORD(seat_belt_sign),
    // Crew alerting and the autobrake.
    TORVIK_PANEL_WORD(crew_warning_active),
    TORVIK_PANEL_WORD(crew_caution_active),
    TORVIK_PANEL_WORD(autobrake_selector),
    TORVIK_PANEL_WORD(autobrake_state),
    // The display select panel: the lower display's page.
    TORVIK_PANEL_WORD(lower_display_page),
};

// Every word of the shared-state catalogue, in its order: the list the struct itself is declared from.
#define TORVIK_EVERY_PANEL_WORD(type, name, start) TORVIK_PANEL_WORD(name),
constexpr PanelWord kEveryWord[] = {TORVIK_PANEL_WORDS(TORVIK_EVERY_PANEL_WORD)};
#undef TORVIK_EVERY_PANEL_WORD

#undef TORVIK_PANEL_WORD
}  // namespace

std::span<const PanelWord> WatchedPanelWords() { return kWatchedWords; }

std::span<const PanelWord> EveryPanelWord() { return kEveryWord; }

const PanelWord* FindPanelWord(std::string_view name) {
    for (const PanelWord& word : kEveryWord) {
        if (name == word.name) return &word;
    }
    return nullptr;
}

}  // namespace torvik_host
