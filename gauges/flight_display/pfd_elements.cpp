/*
 * Holds the callbacks that turn panel data into what each display element shows. A callback takes
 * its element's own source value, adds looked-up records and shared panel words where the rule
 * needs them, and passes all of it to a rule from one of the included headers. Needle, slider,
 * tape and icon callbacks return the rule's number, while text callbacks write a string into the
 * element first. What must last beyond a frame sits in Pfd(), which the gauge callback also reads
 * and steps, so a value stored while drawing takes effect there at the next refresh.
 */
#include "gauges/flight_display/pfd_elements.h"

#include "gauges/autopilot/ap_variables.h"
#include "gauges/flight_display/altitude_alert.h"
#include "gauges/flight_display/altitude_tape.h"
#include "gauges/flight_display/armed_modes.h"
#include "gauges/flight_display/attitude.h"
#include "gauges/flight_display/autopilot_status.h"
#include "gauges/flight_display/heading_display.h"
#include "gauges/flight_display/minimums_alert.h"
#include "gauges/flight_display/mode_annunciations.h"
#include "gauges/flight_display/navigation_texts.h"
#include "gauges/flight_display/pfd_state.h"
#include "gauges/flight_display/pfd_variables.h"
#include "gauges/flight_display/receiver_pictures.h"
#include "gauges/flight_display/speed_tape.h"
#include "gauges/flight_display/vertical_speed.h"
#include "module/effects.h"
#include "module/element_source.h"
#include "module/element_text.h"
#include "module/pictures.h"
#include "platform/platform.h"
#include "state/panel_state.h"

using namespace element_source;

namespace {

// Writes a rule's text; the element's first source value is the callback's result, which the host
// does not show.
double Show(GaugeElement* element, const NumberText& text) {
    // Both numbers are passed whatever the format uses; the Mach format ".%02d", for example,
    // takes only the first.
    WriteElementText(AsString(element), text.format, text.first, text.second);
    return Text(element, 0);
}

// These are the values of the gauge's last look-up, so callbacks that read them in the same frame
// agree with each other.
const PfdVariables& Records() { return pfd_variables; }

// The annunciations' inputs as this frame's look-up left them. The autothrottle's armed switch and
// the autopilot's engagement are only their own elements' sources.
AnnunciationInputs AnnunciationReadings() {
    const PfdVariables& v = Records();
    // Each call builds a new struct, so a callback can add the one reading that belongs to its
    // element without the other annunciations seeing it.
    AnnunciationInputs inputs;
    inputs.altitude_hold = v.altitude_hold.value;
    inputs.selected_vertical_speed = v.selected_vertical_speed.value;
    // The approach and heading holds live in the autopilot gauge, but this gauge's look-up order
    // includes them, so they are refreshed along with the rest.
    inputs.approach_mode = ap_records_shared_with_pfd::ApproachHold().value;
    inputs.takeoff_go_around = v.takeoff_go_around.value;
    inputs.on_ground = v.on_ground.value;
    inputs.flight_director_switch = v.flight_director_switch.value;
    inputs.heading_mode = ap_records_shared_with_pfd::HeadingHold().value;
    inputs.nav_mode = v.nav_mode.value;
    inputs.airspeed_hold = v.airspeed_hold.value;
    inputs.mach_hold = v.mach_hold.value;
    inputs.airspeed_kt = v.airspeed_kt.value;
    inputs.flap_position = v.flap_position.value;
    return inputs;
}

// The shared words each family of rules reads, gathered where the rule is called.
AnnunciationWords AnnunciationWordsOf(const PanelState& panel) {
    // The words are copied, so a mode rule works on a snapshot and cannot change the panel through
    // it. The autoland stage is copied as stored; only AutopilotStatusIcon converts it with
    // AutolandStageOf before the call.
    AnnunciationWords words;
    words.hdg_sel_engaged = panel.hdg_sel_engaged;
    words.hdg_hold_engaged = panel.hdg_hold_engaged;
    words.loc_engaged = panel.loc_engaged;
    words.vnav_engaged = panel.vnav_engaged;
    words.flch_engaged = panel.flch_engaged;
    words.lnav_mode = panel.lnav_mode;
    words.autoland_active = panel.autoland_active;
    words.autoland_stage = panel.autoland_stage;
    return words;
}

// The braces fill the struct by position: the hold flag comes first, then the selected value.
// Reordering the struct's fields means changing this line too.
HeadingSelectionWords HeadingSelection() { return {Panel().hdg_hold_engaged, Panel().mcp_heading}; }

AltitudeSelectionWords AltitudeSelection() { return {Panel().alt_hold_engaged, Panel().mcp_altitude}; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Attitude

double TORVIK_CALL SphereVertical(GaugeElement* element) { return SphereVerticalInput(Sprite(element, kVertical)); }

// The display state goes in with the needle's value because pfd_bank_deg carries the last bank
// angle within the pointer's range from one frame to the next.
double TORVIK_CALL BankPointerNeedle(GaugeElement* element) { return BankPointer(Pfd().display, Needle(element)); }

// This rule receives the same display state as the bank pointer, so check both rules before
// changing what pfd_bank_deg holds.
double TORVIK_CALL SideslipPointerNeedle(GaugeElement* element) {
    return SideslipPointer(Pfd().display, Needle(element));
}

// Two sources meet here: the present pitch comes from the looked-up record and the other value
// from the element's own vertical slider. The roll bar does the same with bank and the horizontal
// slider.
double TORVIK_CALL FlightDirectorPitchBarSlider(GaugeElement* element) {
    return FlightDirectorPitchBar(Records().pitch_deg.value, SliderVertical(element));
}

double TORVIK_CALL FlightDirectorRollBarSlider(GaugeElement* element) {
    return FlightDirectorRollBar(Records().bank.value, SliderHorizontal(element));
}

// ---------------------------------------------------------------------------------------------
// Navigation receiver

double TORVIK_CALL LocalizerScaleIcon(GaugeElement* element) { return LocalizerScalePicture(Icon(element)); }

double TORVIK_CALL GlideslopeScaleIcon(GaugeElement* element) { return GlideslopeScalePicture(Icon(element)); }

double TORVIK_CALL MarkerBeaconIcon(GaugeElement* element) { return MarkerBeaconPicture(Icon(element)); }

// The source is text rather than a number, so this cannot go through Show, which takes a
// NumberText and returns a numeric source. The receiver flags go to the rule with the identifier,
// and the result is a plain 0.
double TORVIK_CALL StationIdentifierReadout(GaugeElement* element) {
    const StationIdentifier identifier = IdentifierFromText(TextSource(element, 0));
    const IdentifierText text = StationIdentifierText(Records().nav_receiver_flags.value, identifier);
    WriteElementText(AsString(element), text.format, text.identifier);
    return 0;
}

// The receiver flags go in with the course so that the rule, not this callback, settles the text
// when no station is received. DmeReadout follows the same pattern.
double TORVIK_CALL CourseReadout(GaugeElement* element) {
    return Show(element, CourseText(Records().nav_receiver_flags.value, Text(element, 0)));
}

double TORVIK_CALL DmeReadout(GaugeElement* element) {
    return Show(element, DmeText(Records().nav_receiver_flags.value, Text(element, 0)));
}

// ---------------------------------------------------------------------------------------------
// Heading

double TORVIK_CALL HeadingRoseSprite(GaugeElement* element) { return HeadingRose(Sprite(element, kRotation)); }

// Combines three inputs: the shared heading selection, the present heading from the autopilot
// gauge's record, and the element's own rotation source.
double TORVIK_CALL SelectedHeadingMarkerSprite(GaugeElement* element) {
    return SelectedHeadingMarker(HeadingSelection(), ap_records_shared_with_pfd::PresentHeading().value,
                                 Sprite(element, kRotation));
}

double TORVIK_CALL SelectedHeadingReadout(GaugeElement* element) {
    return Show(element, SelectedHeadingText(HeadingSelection(), Text(element, 0)));
}

// ---------------------------------------------------------------------------------------------
// Speed

double TORVIK_CALL SpeedTapeImage(GaugeElement* element) { return SpeedTape(MovingImageVertical(element)); }

double TORVIK_CALL SpeedLimitMarkerImage(GaugeElement* element) {
    SpeedLimitInputs inputs;
    // The element's source is in 128ths of a knot and is passed on unscaled; LimitSpeed does the
    // conversion, so 44800 becomes 350 kt. Scaling it here as well would shrink the limit twice.
    inputs.maximum_speed_128ths_kt = MovingImageVertical(element);
    inputs.gear_extension = Records().gear_extension.value;
    inputs.flap_position = Records().flap_position.value;
    inputs.airspeed_kt = Records().airspeed_kt.value;
    return SpeedLimitMarker(inputs);
}

// Both the knots pair and the Mach pair are filled in each time; mach_hold then decides which pair
// the rule compares. The selected airspeed is the slider's own source, and the rest are looked-up
// records.
double TORVIK_CALL SelectedSpeedMarkerSlider(GaugeElement* element) {
    SelectedSpeedMarkerInputs inputs;
    inputs.airspeed_kt = Records().airspeed_kt.value;
    inputs.selected_airspeed_kt = SliderVertical(element);
    inputs.mach_hold = Records().mach_hold.value;
    inputs.mach_raw = Records().mach_raw.value;
    inputs.selected_mach = Records().selected_mach.value;
    return SelectedSpeedMarker(inputs);
}

double TORVIK_CALL MachReadout(GaugeElement* element) { return Show(element, MachReadoutText(Text(element, 0))); }

double TORVIK_CALL SelectedSpeedReadout(GaugeElement* element) {
    // The order of the element's sources matters: source 0 is the selected Mach number and source
    // 1 the selected airspeed. Show returns source 0 even when the text is in knots.
    return Show(element, SelectedSpeedText(Records().mach_hold.value, Text(element, 0), Text(element, 1)));
}

// ---------------------------------------------------------------------------------------------
// Altitude

double TORVIK_CALL AltitudeTapeImage(GaugeElement* element) { return AltitudeTape(MovingImageVertical(element)); }

// The element's own source is not used: the band depends on the shared radio altitude alone.
double TORVIK_CALL GroundBandImage(GaugeElement*) { return GroundBand(Panel().radio_altitude); }

double TORVIK_CALL SelectedAltitudeMarkerImage(GaugeElement* element) {
    return SelectedAltitudeMarker(AltitudeSelection(), MovingImageVertical(element),
                                  Panel().records.ap_present_altitude_ft);
}

// The thousands and hundreds are separate elements, yet both take the same AltitudeSelection, so
// their digits describe one altitude. Change the two callbacks together.
double TORVIK_CALL SelectedAltitudeThousandsReadout(GaugeElement* element) {
    return Show(element, SelectedAltitudeThousands(AltitudeSelection(), Text(element, 0)));
}

double TORVIK_CALL SelectedAltitudeHundredsReadout(GaugeElement* element) {
    return Show(element, SelectedAltitudeHundreds(AltitudeSelection(), Text(element, 0)));
}

double TORVIK_CALL BaroSettingReadout(GaugeElement* element) {
    // The setting needs no rule and is written directly with two decimals, so 29.92 reads "29.92".
    WriteElementText(AsString(element), "%.2f", Text(element, 0));
    return Text(element, 0);
}

// PfdVisibility hides or shows the STD caption by this same word, so the picture and the hidden
// flag agree.
double TORVIK_CALL StdCaptionIcon(GaugeElement*) { return Panel().baro_std != 0 ? 1 : kHiddenPicture; }

double TORVIK_CALL RadioAltitudeReadout(GaugeElement* element) {
    // PfdVisibility reads ra_readout_shown in the gauge callback, so what stands there after this
    // call settles whether the readout shows at the next refresh.
    return Show(element, RadioAltitudeText(Panel().radio_altitude, Pfd().display.ra_readout_shown));
}

// ---------------------------------------------------------------------------------------------
// Vertical speed

double TORVIK_CALL VerticalSpeedNeedleSprite(GaugeElement* element) {
    // The needle has its own conversion to feet per minute; the digits and the minimums readout
    // use TextVerticalSpeedFpm instead, so the two are not interchangeable.
    return VerticalSpeedNeedle(NeedleVerticalSpeedFpm(Sprite(element, kRotation)));
}

double TORVIK_CALL ClimbRateReadout(GaugeElement* element) {
    return Show(element, ClimbRateText(TextVerticalSpeedFpm(Text(element, 0))));
}

double TORVIK_CALL DescentRateReadout(GaugeElement* element) {
    // Converted once, so the stored rate and the digits come from the same number. The store
    // happens in a climb as well as a descent, which MinimumsBlinkStep relies on to see a climb.
    const double vertical_speed_fpm = TextVerticalSpeedFpm(Text(element, 0));
    // The minimums alert's end in a climb reads the rate as these digits saw it.
    Pfd().display.pfd_vs_fpm = vertical_speed_fpm;
    return Show(element, DescentRateText(vertical_speed_fpm));
}

// ---------------------------------------------------------------------------------------------
// Alerts

double TORVIK_CALL MinimumsReadoutText(GaugeElement* element) {
    MinimumsReadoutInputs inputs;
    inputs.present_altitude_ft = Panel().records.ap_present_altitude_ft;
    inputs.vertical_speed_fpm = TextVerticalSpeedFpm(Text(element, 0));
    const PanelState& panel = Panel();
    // Filled by position, so the order must stay: barometric flag, minimums value, shown flag,
    // radio altitude.
    const MinimumsWords words{panel.mins_baro, panel.mins_value, panel.mins_shown, panel.radio_altitude};
    const MinimumsReadout readout = MinimumsReadoutUpdate(words, Pfd().minimums, inputs, platform::Milliseconds());
    // The colour is written into the element record itself and stays there until the next write;
    // RestorePfdDefinition brings back the defined one.
    AsString(element)->text_colour = readout.text_colour;
    return Show(element, readout.text);
}

double TORVIK_CALL AltitudeAlertIcon(GaugeElement*) {
    AltitudeAlertInputs inputs;
    // Both altitudes come from the autopilot's shared records rather than from this gauge's own
    // look-up.
    inputs.target_altitude_ft = Panel().records.ap_target_altitude_ft;
    inputs.present_altitude_ft = Panel().records.ap_present_altitude_ft;
    const GatedAlert alert{Panel().alerts_enabled, Panel().sounds.snd_alt};
    return AltitudeAlertBox(Pfd().altitude_alert, inputs, alert, AlertSounds());
}

// An element that is never visible still takes a place in the chain. The pfd_element positions
// count along that chain, so removing an element would shift those behind it.
double TORVIK_CALL AlwaysHiddenIcon(GaugeElement*) { return kHiddenPicture; }

// ---------------------------------------------------------------------------------------------
// Flight mode annunciations

double TORVIK_CALL AutopilotStatusIcon(GaugeElement* element) {
    AnnunciationInputs inputs = AnnunciationReadings();
    inputs.autopilot_engaged = Icon(element);
    // The whole annunciation state is passed, not a single box, because the autopilot, flight
    // director and LAND 3 statuses each keep their own box there.
    return AutopilotStatusPicture(Panel().autoland_active, AutolandStageOf(Panel().autoland_stage), Pfd().annunciations,
                                  inputs, platform::Milliseconds());
}

double TORVIK_CALL RollModeIcon(GaugeElement*) {
    const RollMode mode = RollModeFor(AnnunciationWordsOf(Panel()), AnnunciationReadings());
    // The mode goes in as a number together with its boxed picture, the roll box's state and the
    // time. ModeBoxTimerStep advances the same box on the same clock, so keep both on
    // platform::Milliseconds.
    return ModeAnnunciationPicture(Pfd().annunciations.roll_fma, static_cast<int32_t>(mode), BoxedPicture(mode),
                                   platform::Milliseconds());
}

double TORVIK_CALL AutothrottleModeIcon(GaugeElement* element) {
    AnnunciationInputs inputs = AnnunciationReadings();
    // The armed switch is this icon's own source and has to be set before the mode is chosen;
    // AnnunciationReadings leaves it at its default.
    inputs.autothrottle_armed = Icon(element);
    const AutothrottleMode mode = AutothrottleModeFor(AnnunciationWordsOf(Panel()), inputs);
    return ModeAnnunciationPicture(Pfd().annunciations.thr_fma, static_cast<int32_t>(mode), BoxedPicture(mode),
                                   platform::Milliseconds());
}

double TORVIK_CALL PitchModeIcon(GaugeElement*) {
    const PitchMode mode = PitchModeFor(AnnunciationWordsOf(Panel()), AnnunciationReadings());
    // Each mode column needs its own box: passing roll_fma or thr_fma here would mix the pitch
    // mode's changes with another column's.
    return ModeAnnunciationPicture(Pfd().annunciations.pitch_fma, static_cast<int32_t>(mode), BoxedPicture(mode),
                                   platform::Milliseconds());
}

// Armed modes have no box state and take no time, so the picture depends only on the present words
// and readings. ArmedPitchIcon works the same way.
double TORVIK_CALL ArmedRollIcon(GaugeElement*) {
    return ArmedRollPicture(AnnunciationWordsOf(Panel()), AnnunciationReadings());
}

double TORVIK_CALL ArmedPitchIcon(GaugeElement*) {
    return ArmedPitchPicture(AnnunciationWordsOf(Panel()), AnnunciationReadings());
}
