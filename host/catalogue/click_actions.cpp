// What a click on each mouse area that runs a handler does, as a panel developer says it: the tables, the
// timeline's JSON and the live view show this, not the name the compiler gave the handler (a template's
// "SelectorUpClick<(OverheadSelector)0>"). An area that sends an event is described by the event's rule.
// Keyed by the area's name, so that an area moved in its gauge's list keeps what it does.
#include <string_view>

#include "host/catalogue/catalogue.h"

namespace torvik_host {

namespace {
// One row of the table: gauge and area together are the key, does is the answer. The rows are
// filled by position and the three fields have the same type, so two strings written in the wrong
// order still compile; the lookup then finds no match, or returns the wrong text. The views refer
// to string literals, which live as long as the program, so a row owns nothing and the table can
// be constexpr.
struct ClickAction {
    // The gauge's short name, compared whole and with its case: a row for "GNDP" does not answer
    // for "GNDP2". The area names begin with the same word, but that prefix is not what selects
    // the gauge; this field has to match as well.
    std::string_view gauge;
    // It has to equal the catalogue's string character for character, with its commas, brackets
    // and signs, as "THR thrust levers (set by height)" does in the pedestal's list. Nothing
    // checks this when the program is built: if an area is renamed there and not here, it still
    // compiles, and ClickActionOf returns an empty text for that area. Change both places
    // together.
    std::string_view area;  // the area's name in the catalogue
    // Written as a phrase that follows on from the area: a verb in the third person, a small first
    // letter and no full stop. Where the effect depends on the state at the time of the click, the
    // phrase gives both outcomes, as in "engages the autopilot, or disconnects it when engaged",
    // because the lookup knows only the area and not the panel's state.
    std::string_view does;
};

// clang-format off
constexpr ClickAction kClickActions[] = {
    {"AP", "AP heading knob, outer left (-10)",     "turns the selected heading 10 degrees left"},
    {"AP", "AP heading knob, outer right (+10)",    "turns the selected heading 10 degrees right"},
    {"AP", "AP heading knob, left half (-1)",       "turns the selected heading 1 degree left"},
    {"AP", "AP heading knob, right half (+1)",      "turns the selected heading 1 degree right"},
    {"AP", "AP HDG SEL (heading knob push)",        "engages heading select (HDG SEL)"},
    {"AP", "AP HDG HOLD button",                    "engages heading hold (HDG HOLD)"},
    {"AP", "AP altitude knob, outer left (-1000)",  "lowers the selected altitude 1000 ft"},
    {"AP", "AP altitude knob, outer right (+1000)", "raises the selected altitude 1000 ft"},
    {"AP", "AP altitude knob, left half (-100)",    "lowers the selected altitude 100 ft"},
    {"AP", "AP altitude knob, right half (+100)",   "raises the selected altitude 100 ft"},
    {"AP", "AP altitude knob push",                 "pushes the altitude knob (altitude intervention)"},
    {"AP", "AP ALT HOLD button",                    "engages or ends altitude hold (ALT HOLD)"},
    {"AP", "AP LOC button",                         "arms or ends the localizer mode (LOC)"},
    {"AP", "AP APP button",                         "arms or ends the approach mode (APP)"},
    {"AP", "AP left A/P button",                    "engages the autopilot, or disconnects it when engaged"},
    {"AP", "AP right A/P button",                   "engages the autopilot, or disconnects it when engaged"},
    {"AP", "AP A/P DISENGAGE bar",                  "disconnects the autopilot"},
    {"AP", "AP LNAV button",                        "arms or ends lateral navigation (LNAV)"},
    {"AP", "AP A/T button",                         "engages the autothrottle"},
    {"AP", "AP IAS/MACH switch",                    "switches the speed window between IAS and Mach"},
    {"AP", "AP speed window, left half (down)",     "lowers the selected speed a step"},
    {"AP", "AP speed window, right half (up)",      "raises the selected speed a step"},
    {"AP", "AP speed knob, left half (-10)",        "lowers the selected speed 10 kt"},
    {"AP", "AP speed knob, right half (+10)",       "raises the selected speed 10 kt"},
    {"AP", "AP VNAV button",                        "arms or ends vertical navigation (VNAV)"},
    {"AP", "AP FLCH button",                        "engages flight level change (FLCH)"},
    {"AP", "AP speed knob push",                    "pushes the speed knob (speed intervention)"},
    {"AP", "AP V/S button",                         "engages vertical speed (V/S)"},
    {"AP", "AP BANK LIMIT selector, left half",     "turns the bank limit selector a step left"},
    {"AP", "AP BANK LIMIT selector, right half",    "turns the bank limit selector a step right"},

    {"EICAS", "EICAS upper half (engine page)",     "toggles the upper display between its primary and secondary engine pages"},
    {"EICAS", "EICAS lower half (window 502)",      "opens or closes panel window 502"},

    {"GS", "GS minimums reference RADIO/BARO",      "switches the minimums reference between RADIO and BARO"},
    {"GS", "GS minimums RST",                       "shows the minimums, or resets the minimums alert"},
    {"GS", "GS minimums knob, left half (down)",    "lowers the minimums"},
    {"GS", "GS minimums knob, right half (up)",     "raises the minimums"},
    {"GS", "GS barometric STD",                     "sets or leaves the standard barometric setting (STD)"},
    {"GS", "GS mode selector CTR",                  "centres the map display (CTR)"},
    {"GS", "GS mode selector, left half",           "turns the display mode selector a position left"},
    {"GS", "GS mode selector, right half",          "turns the display mode selector a position right"},
    {"GS", "GS NDB button",                         "shows or hides the NDBs on the map"},
    {"GS", "GS WPT button",                         "shows or hides the waypoints on the map"},
    {"GS", "GS ARPT button",                        "shows or hides the airports on the map"},
    {"GS", "GS VOR button",                         "shows or hides the VORs on the map"},
    {"GS", "GS range selector, left half",          "turns the map range selector a step down"},
    {"GS", "GS range selector, right half",         "turns the map range selector a step up"},
    {"GS", "GS left VOR/ADF switch, up",            "moves the left VOR/ADF switch up a position"},
    {"GS", "GS left VOR/ADF switch, down",          "moves the left VOR/ADF switch down a position"},
    {"GS", "GS right VOR/ADF switch, up",           "moves the right VOR/ADF switch up a position"},
    {"GS", "GS right VOR/ADF switch, down",         "moves the right VOR/ADF switch down a position"},

    {"PFD", "PFD whole display (panel window 500)", "opens or closes panel window 500"},

    {"OH", "OH APU selector, left half",                   "turns the APU selector a position left, towards OFF"},
    {"OH", "OH APU selector, right half",                  "turns the APU selector a position right, towards START"},
    {"OH", "OH L ELEC pump selector, left half",           "turns the left electric hydraulic pump selector a position left"},
    {"OH", "OH L ELEC pump selector, right half",          "turns the left electric hydraulic pump selector a position right"},
    {"OH", "OH R ELEC pump selector, left half",           "turns the right electric hydraulic pump selector a position left"},
    {"OH", "OH R ELEC pump selector, right half",          "turns the right electric hydraulic pump selector a position right"},
    {"OH", "OH C1 and C2 ELEC pump switches",              "switches the centre electric hydraulic pumps C1 and C2 on or off"},
    {"OH", "OH C AIR pump selectors, left (C1 AIR knob)",  "turns the centre air-driven pump selectors a position left"},
    {"OH", "OH C AIR pump selectors, right (C2 AIR knob)", "turns the centre air-driven pump selectors a position right"},
    {"OH", "OH NO SMOKING selector, left half",            "turns the NO SMOKING selector a position left"},
    {"OH", "OH NO SMOKING selector, right half",           "turns the NO SMOKING selector a position right"},
    {"OH", "OH SEAT BELTS selector, left half",            "turns the SEAT BELTS selector a position left"},
    {"OH", "OH SEAT BELTS selector, right half",           "turns the SEAT BELTS selector a position right"},
    {"OH", "OH L START selector, left half",               "turns the left engine's START selector a position left"},
    {"OH", "OH L START selector, right half",              "turns the left engine's START selector a position right"},
    {"OH", "OH R START selector, left half",               "turns the right engine's START selector a position left"},
    {"OH", "OH R START selector, right half",              "turns the right engine's START selector a position right"},
    {"OH", "OH WING anti-ice selector, left half",         "turns the wing anti-ice selector a position left"},
    {"OH", "OH WING anti-ice selector, right half",        "turns the wing anti-ice selector a position right"},
    {"OH", "OH ENGINE L anti-ice selector, left half",     "turns the left engine anti-ice selector a position left"},
    {"OH", "OH ENGINE L anti-ice selector, right half",    "turns the left engine anti-ice selector a position right"},
    {"OH", "OH ENGINE R anti-ice selector, left half",     "turns the right engine anti-ice selector a position left"},
    {"OH", "OH ENGINE R anti-ice selector, right half",    "turns the right engine anti-ice selector a position right"},
    {"OH", "OH L PACK switch",                             "switches the left pack between AUTO and OFF"},
    {"OH", "OH R PACK switch",                             "switches the right pack between AUTO and OFF"},
    {"OH", "OH APU bleed switch",                          "switches the APU bleed between AUTO and OFF"},

    {"MC", "MC CAUTION (acknowledge)", "acknowledges the cautions: the master CAUTION light goes out"},
    {"MC", "MC WARNING (acknowledge)", "acknowledges the warnings: the master WARNING light goes out"},

    {"THR", "THR thrust levers (set by height)", "sets both thrust levers to the height clicked"},

    {"MFDC", "MFDC ENG button",  "shows the ENG page on the lower display"},
    {"MFDC", "MFDC STAT button", "shows the STAT page on the lower display"},
    {"MFDC", "MFDC ELEC button", "shows the ELEC page on the lower display"},
    {"MFDC", "MFDC HYD button",  "shows the HYD page on the lower display"},
    {"MFDC", "MFDC FUEL button", "shows the FUEL page on the lower display"},
    {"MFDC", "MFDC DOOR button", "shows the DOOR page on the lower display"},
    {"MFDC", "MFDC GEAR button", "shows the GEAR page on the lower display"},
    {"MFDC", "MFDC FCTL button", "shows the FCTL page on the lower display"},

    {"GNDP", "GNDP G/S inhibit switch",  "inhibits the glideslope alert, or ends the inhibition"},
    {"GNDP", "GNDP FLAP inhibit switch", "overrides the too-low-flaps alert, or ends the override"},
    {"GNDP", "GNDP GEAR inhibit switch", "overrides the too-low-gear alert, or ends the override"},
};
// clang-format on
}  // namespace

// Goes from the area's number to its catalogue name and from there to the row, so the table holds
// no numbers that would have to follow a change in a gauge's list. An empty result means that
// there is no description here: either the number has no name, or the named area has no row. "THR
// flap lever, up one detent" is such an area, since the thrust levers have the only THR row. The
// view returned refers to a literal and stays valid for the whole run.
std::string_view ClickActionOf(std::string_view gauge, int area) {
    // The number is the one AreaName takes, not a position in kClickActions, whose rows are in an
    // order of their own. The catalogue's name is the only link between the two.
    const std::string_view name = AreaName(gauge, area);
    // No row has an empty area, so the loop would find nothing for an empty name; leaving here
    // only spares the scan.
    if (name.empty()) return {};
    // A plain scan from the top that stops at the first match. The order of the rows therefore
    // does not affect the answer while each pair of gauge and area occurs once; a second row with
    // the same pair would not be reached.
    for (const ClickAction& action : kClickActions) {
        // Both comparisons are by content, not by address, so the caller's gauge name may come
        // from any string. For "GNDP" and the name "GNDP FLAP inhibit switch", the G/S row passes
        // the first test and fails the second, and the row after it passes both and gives
        // "overrides the too-low-flaps alert, or ends the override".
        if (action.gauge == gauge && action.area == name) return action.does;
    }
    // A missing row is an ordinary result, not an error. The view is empty and its data pointer is
    // null, so callers test it with empty() and do not hand data() to a function that expects a C
    // string.
    return {};
}

}  // namespace torvik_host
