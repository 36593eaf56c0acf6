// The module-wide words through which the gauges tell one another what they decided.
//
// Each word has exactly one storage place, shared by every reader and writer, and starts with the
// value given here when the module loads. Words that only one gauge uses live with that gauge.
#pragma once

#include <cstdint>

#include "sound/sound_handles.h"

// Values of variable records that one gauge refreshes and other gauges read. The owner copies them
// here right after each refresh of its records, so a reader never reaches into another gauge's
// records and still sees exactly what the record holds: this frame's value if the owner ran first,
// else the previous frame's.
struct SharedRecords {
    double ap_lighting_power = 0;       // "AP", above 0 powers the lighting; read by "OH"
    double ap_speed_ms = 0;             // "AP", metres per second; read by "OH"
    double ap_on_ground = 0;            // "AP", non-zero on the ground; read by "PFD", "GEAR", "OH"
    double ap_airspeed_kt = 0;          // "AP"; read by "GEAR"
    double ap_present_altitude_ft = 0;  // "AP"; read by "PFD", "GEAR"
    double ap_target_altitude_ft = 0;   // "AP", the autopilot's target altitude; read by "PFD"
    double pfd_airspeed_kt = 0;         // "PFD"; read by "GEAR"
    double pfd_gear_extension = 0;      // "PFD", 0 to 16383; read by "GEAR"
    double eicas_speedbrake_lever = 0;  // "EICAS", 0 to 16383; read by "GEAR"
    bool operator==(const SharedRecords&) const = default;
};

// Every shared word: its type, its name and its start value, in the order of the struct. The struct is
// declared from this one list, and the host's catalogue of words walks the same list, so a word added
// here is both stored and named.
#define TORVIK_PANEL_WORDS(WORD) \
    /* Lighting, clock and alert gate ("AP" gauge, once per frame). */ \
    WORD(int32_t, backlight_on, 0) \
    WORD(int32_t, night_artwork, 0) \
    WORD(int32_t, alerts_enabled, 1) \
    WORD(double, time_of_day, 0) \
    WORD(double, ap_tick, 0) \
    /* Autopilot (the mode control panel). */ \
    WORD(double, radio_altitude, 0) \
    WORD(double, mcp_heading, 0) \
    WORD(double, mcp_altitude, 0) \
    WORD(double, mcp_vs, 0) \
    WORD(int32_t, hdg_sel_engaged, 0) \
    WORD(int32_t, hdg_hold_engaged, 0) \
    WORD(int32_t, vs_engaged, 0) \
    WORD(int32_t, alt_hold_engaged, 0) \
    WORD(int32_t, loc_engaged, 0) \
    WORD(int32_t, vnav_engaged, 0) \
    WORD(int32_t, flch_engaged, 0) \
    WORD(int32_t, vnav_speed, 0) \
    WORD(int32_t, lnav_mode, 0) \
    WORD(double, weight_factor, 0) \
    WORD(double, nav_hold_light_value, 0) \
    WORD(double, fd_switch_value, 0) \
    WORD(int32_t, autoland_active, 0) \
    WORD(int32_t, autoland_stage, 0) \
    WORD(int32_t, autopilot_disconnect_alert, 0) \
    WORD(int32_t, autothrottle_disconnect_alert, 0) \
    /* EFIS control panel. */ \
    WORD(int32_t, efis_mode_sel, 2) \
    WORD(int32_t, efis_range_sel, 1) \
    WORD(int32_t, mins_baro, 0) \
    WORD(double, mins_value, 200) \
    WORD(int32_t, mins_shown, 0) \
    WORD(int32_t, baro_std, 0) \
    /* Crew alerting and ground proximity. */ \
    WORD(int32_t, crew_warning_active, 0) \
    WORD(int32_t, crew_caution_active, 0) \
    WORD(int32_t, gpws_warning, 0) \
    WORD(int32_t, gpws_gs_alert, 0) \
    WORD(int32_t, gpws_gs_inhibit, 0) \
    WORD(int32_t, gpws_flap_inhibit, 0) \
    WORD(int32_t, gpws_gear_inhibit, 0) \
    WORD(int32_t, autobrake_selector, 1) \
    WORD(int32_t, autobrake_state, 0) \
    /* Engines, systems and displays. */ \
    WORD(double, engine_display_tick, 0) \
    WORD(double, flap_setting_deg, 0) \
    WORD(int32_t, no_smoking_sign, 0) \
    WORD(int32_t, seat_belt_sign, 0) \
    WORD(int32_t, apu_running, 0) \
    WORD(double, apu_rpm_pct, 0) \
    WORD(int32_t, apu_selector, 0) \
    WORD(int32_t, ext_power_primary_lit, 0) \
    WORD(int32_t, ext_power_secondary_lit, 0) \
    WORD(int32_t, lower_display_page, 0)

struct PanelState {
#define TORVIK_DECLARE_PANEL_WORD(type, name, start) type name = start;
    TORVIK_PANEL_WORDS(TORVIK_DECLARE_PANEL_WORD)
#undef TORVIK_DECLARE_PANEL_WORD

    // Variable records other gauges read.
    SharedRecords records;

    // Sound handles, filled by the module start and released by the module stop.
    SoundHandles sounds;

    bool operator==(const PanelState&) const = default;
};

// The one instance, living as long as the module.
PanelState& Panel();

// Returns every shared word to its start value. The sound handles are kept: they belong to the module
// start and stop, which own what they point at.
void ResetPanelState();
