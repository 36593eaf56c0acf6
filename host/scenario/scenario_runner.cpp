/*
 * Plays a scenario against a simulated aircraft and the module loaded in a session, and turns what
 * happens into a timeline and a run report. A caller goes through Begin, then PlayFrame while
 * NextFrame has not passed LastFrame, then Finish, which moves the report out and so has to come
 * last; RunScenario is that sequence in one call. Within a frame the scenario's due actions and
 * running ramps go in first, the module then runs, and its effects, events and sounds are
 * collected, watched and checked afterwards. The simulator's growing lists are read through
 * cursors kept between frames, so that an entry is reported once however many times the reporting
 * code runs.
 */
#include "host/scenario/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "host/catalogue/catalogue.h"
#include "host/support/host_error.h"
#include "host/simulator/panel_words.h"
#include "host/report/run_warnings.h"
#include "host/simulator/sound_slots.h"
#include "host/support/suggest.h"
#include "state/panel_state.h"

namespace torvik_host {

namespace {
// Runs of at least this many identical events share one timeline line.
constexpr size_t kEventsInOneLine = 3;

// A value the scenario sets or ramps: the flying aircraft leaves it so until the scenario releases it.
void Apply(Simulator& simulator, const Target& target, double value) {
    // The value is written first and then held under the same key. RunFrame calls this again in
    // each frame of a ramp, so both steps must bear repeating.
    if (target.is_expression) {
        simulator.SetExpression(target.expression, value);
        simulator.HoldExpression(target.expression);
    } else {
        simulator.SetVariable(target.variable, value);
        simulator.Hold(target.variable);
    }
}

// The counterpart of Apply: it lifts the hold and writes no value itself. A target must be
// released by the same kind of key, expression or variable, that Apply held it by.
void ReleaseTarget(Simulator& simulator, const Target& target) {
    if (target.is_expression) {
        simulator.ReleaseExpression(target.expression);
    } else {
        simulator.Release(target.variable);
    }
}

// Linear between the two ends: a ramp from 0 to 100 between 10 s and 14 s gives 25 at 11 s. From
// end_s on it returns `to` itself, so the last step is exact and not subject to rounding. There is
// no clamp below at_s; the caller starts a ramp once its action is due.
double RampValue(const Action& ramp, double time_s) {
    if (time_s >= ramp.end_s) return ramp.to;
    return ramp.from + (ramp.to - ramp.from) * (time_s - ramp.at_s) / (ramp.end_s - ramp.at_s);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The key written into the entries' "target" field, while the readable text of an entry uses
// Describe(). Variable 74 becomes "0x4a"; an expression stands as it was written.
std::string TargetText(const Target& target) {
    return target.is_expression ? target.expression : fmt::format("{:#x}", target.variable);
}

// The same event sent again in the next frames reads as one line, ending with the last value sent.
void RepeatsEvent(TimelineEntry& entry, const SentEvent& event, uint32_t last_value) {
    // The value stays out of the repeat key, so that a control sent again and again with changing
    // values still counts as the same thing. It goes into repeat_end instead, read as signed:
    // 0xFFFFFFFF shows as -1.
    entry.repeat = fmt::format("event {:#x} {}", event.event, event.origin == EventOrigin::kMouseArea ? "host" : "module");
    entry.repeat_end = fmt::format("value {}", static_cast<int32_t>(last_value));
}

TimelineEntry& EventFields(TimelineEntry& entry, const SentEvent& event) {
    entry.With("event", static_cast<double>(event.event))
        .With("origin", std::string(event.origin == EventOrigin::kMouseArea ? "host" : "module"));
    // An event without a rule simply gets no "rule" field. The entry is returned so that callers
    // can go on chaining their value fields.
    if (const EventRule* rule = FindEventRule(event.event)) entry.With("rule", std::string(rule->name));
    return entry;
}

}  // namespace

// The state of one run. Other than through the list position next_action_, actions already played
// are referred to by their index in ramps_, so entries before next_action_ must neither move nor
// be erased while a ramp is running.
class ScenarioPlayer::Run {
public:
    // Members are initialised in the order they are declared, not in the order of this list.
    // session_ is built from options_ and check_ from scenario_, both declared earlier; the
    // parameters themselves have been moved from by then and must not be read.
    Run(Scenario scenario, RunOptions options)
        : scenario_(std::move(scenario)),
          options_(std::move(options)),
          session_(options_.session),
          check_(scenario_) {}

    void Begin() {
        Simulator& simulator = session_.Sim();
        const auto gauges = session_.Runner().GaugeNames();
        // An empty option means that no gauge was asked for. The names are checked before anything
        // is set or started, so a misspelt one ends the run with a suggestion instead of a partial
        // timeline.
        if (!options_.gauge.empty() && std::find(gauges.begin(), gauges.end(), options_.gauge) == gauges.end()) {
            throw HostError(fmt::format("--gauge {}: the module has no such gauge{} (its gauges: {})", options_.gauge,
                                        DidYouMean(options_.gauge, gauges, true), Joined(gauges)));
        }
        // Clicks are checked up front as well, or a wrong gauge name would only show when its
        // frame came. Actions that come in later through Insert do not pass this check.
        for (const Action& action : scenario_.actions) {
            if (action.kind != ActionKind::kClick) continue;
            if (std::find(gauges.begin(), gauges.end(), action.gauge) == gauges.end()) {
                throw HostError(fmt::format("{}: field 'gauge': the module has no gauge \"{}\"{} (its gauges: {})",
                                            action.place.Describe(), action.gauge,
                                            DidYouMean(action.gauge, gauges, true), Joined(gauges)));
            }
        }
        // The option to run without a window wins over the scenario's own list. When neither is
        // given, the simulator keeps the windows it already has.
        if (options_.no_window) {
            simulator.SetWindows({});
        } else if (scenario_.windows) {
            simulator.SetWindows(*scenario_.windows);
        }
        // The aircraft comes first and the scenario's own starting values after it, so that where
        // both give the same value the scenario's is written last. These values are set without a
        // hold, unlike those of a set or ramp action.
        if (scenario_.aircraft) session_.Fly(*scenario_.aircraft);
        for (const auto& [id, value] : scenario_.variables) simulator.SetVariable(id, value);
        for (const auto& [text, value] : scenario_.expressions) simulator.SetExpression(text, value);
        for (const auto& [id, text] : scenario_.texts) simulator.SetText(id, text);

        Timeline& timeline = report_.timeline;
        std::vector<std::string> columns;
        for (const WatchTarget& watched : scenario_.watch) columns.push_back(watched.label);
        timeline.SetWatchColumns(columns);
        timeline
            .Add(0, "scenario",
                 fmt::format("{}{}{}{}, {} s at {} frames per second",
                             // A scenario without a name goes by its file's.
                             scenario_.name.empty() ? scenario_.source : scenario_.name,
                             scenario_.description.empty() ? "" : ": ", scenario_.description,
                             scenario_.name.empty() ? "" : fmt::format(" ({})", scenario_.source),
                             FormatNumber(scenario_.duration_s), kFramesPerSecond))
            .With("name", scenario_.name)
            .With("source", scenario_.source)
            .With("duration", scenario_.duration_s);
        TimelineEntry& module = timeline.Add(
            0, "module", fmt::format("{}: {} gauges ({})", session_.Module().Path(), gauges.size(), Joined(gauges)));
        module.With("path", session_.Module().Path()).With("gauges", static_cast<double>(gauges.size()));
        if (!session_.Module().BuildId().empty()) module.With("build_id", session_.Module().BuildId());

        // What the module may read while it starts has to be in place before this call. The facts
        // gathered below, such as loaded sounds, window lookups and the panel state, come from the
        // start itself and can only be read after it.
        session_.Start();
        report_.sounds_loaded = session_.Audio().LoadedBuffers().size();
        if (const PanelState* state = session_.Panel()) report_.sound_slots = DescribeSoundSlots(*state);
        report_.sound_buffers = DescribeSoundBuffers(session_.Audio());
        if (!options_.session.sound_device) timeline.Add(0, "sound", "no sound device: the module runs silent");
        timeline.Add(0, "sound", fmt::format("{} alert sounds loaded", report_.sounds_loaded))
            .With("loaded", static_cast<double>(report_.sounds_loaded));
        for (const WindowLookup& lookup : simulator.WindowLookups()) {
            timeline
                .Add(0, "window",
                     fmt::format("the module looked for the window with {} \"{}\": {}",
                                 lookup.by_class ? "class" : "title", lookup.name,
                                 lookup.found ? "found" : "there is none"))
                .With(lookup.by_class ? "class" : "title", lookup.name)
                .With("found", lookup.found ? 1.0 : 0.0);
        }
        if (!simulator.PanelStateRefusal().empty()) timeline.Add(0, "panel", simulator.PanelStateRefusal());
        // A refusal has its own text and was reported just above; this line is for a module that
        // offered no panel state and was not refused either, so at most one of the two entries
        // appears.
        if (simulator.PanelStateView() == nullptr && simulator.PanelStateRefusal().empty()) {
            timeline.Add(0, "panel", "the module shows no panel state: panel words are not followed");
        }
        // What the module sent or played during its start is reported under frame 0, before a
        // frame has run. A crash during the start follows it, and RunScenario then plays no frame.
        ReportNews(0);
        ReportCrashNow();
    }

    // The last frame is itself played: RunScenario goes on while NextFrame is less than or equal
    // to this number.
    uint64_t LastFrame() const { return FrameAt(scenario_.duration_s); }
    uint64_t NextFrame() const { return session_.NextFrame(); }
    // After a fault the frames go on (the live view's clock, the aircraft) without the module, which
    // is called no more; RunScenario ends the run at the fault.
    void PlayFrame() {
        // The crash check follows the whole frame, so the fault's line stands after the events,
        // effects and failed expectations of the frame it happened in.
        RunFrame(session_.NextFrame());
        ReportCrashNow();
    }
    const Scenario& Played() const { return scenario_; }
    const Timeline& GetTimeline() const { return report_.timeline; }
    Session& GetSession() { return session_; }
    const Session& GetSession() const { return session_; }

    void Insert(Action action) {
        // After every action still to come that a file would list before it: those of earlier frames,
        // and those of its frame of the same rank or a lower one. Ramps under way are held by their
        // place in the list, which comes before any insertion.
        const uint64_t frame = FrameAt(action.at_s);
        // The search starts at the first action not yet played. An action dated in the past
        // therefore lands right at next_action_ and is carried out in the next frame, because
        // RunFrame takes whatever is due at or before its frame. Among actions of the same frame
        // and rank the inserted one goes last, so repeated insertions keep their order.
        auto place = scenario_.actions.begin() + static_cast<std::ptrdiff_t>(next_action_);
        while (place != scenario_.actions.end() &&
               (FrameAt(place->at_s) < frame ||
                (FrameAt(place->at_s) == frame && ActionRank(place->kind) <= ActionRank(action.kind)))) {
            ++place;
        }
        scenario_.actions.insert(place, std::move(action));
    }

    RunReport Finish() {
        Simulator& simulator = session_.Sim();
        Timeline& timeline = report_.timeline;
        // NextFrame is the frame still to be played, so the last one played is one less. The test
        // for 0 covers a run that ended before its first frame, where the unsigned subtraction
        // would wrap around to a huge number.
        const uint64_t last_frame = session_.NextFrame() == 0 ? 0 : session_.NextFrame() - 1;
        if (!options_.audio_path.empty()) {
            std::string error;
            if (!session_.Audio().WriteWav(options_.audio_path, scenario_.duration_s, &error)) {
                throw HostError(fmt::format("{}: cannot write the run's sound: {}", options_.audio_path, error));
            }
            timeline.Add(last_frame, "sound", fmt::format("the run's sound is in {}", options_.audio_path))
                .With("file", options_.audio_path);
            // The sound line is added after the last frame filled in its watched columns, so it
            // would stay without values. The last sample is used again, since no frame has run
            // since it was taken; without samples there is nothing to fill.
            if (!report_.samples.empty()) timeline.FillWatched(last_frame, report_.samples.back().values);
        }
        // What the module read, and what the simulated aircraft read to answer it: a scenario sets the
        // aircraft's state (an engine's N2 before its start) as much as the panel's inputs.
        // (After a fault the run ended early: what it never reached is no mistake of the scenario's.)
        std::set<uint32_t> read = simulator.LookedUpVariables();
        // `read` is a copy of the simulator's set, so adding the variables that the aircraft's
        // answers were drawn from leaves the simulator's own record as it was.
        read.insert(session_.Runner().SourceVariables().begin(), session_.Runner().SourceVariables().end());
        if (!session_.Runner().Crash()) {
            report_.warnings = UnusedScenarioInputs(scenario_, read, simulator.EvaluatedExpressions(),
                                                    simulator.AircraftVariables(), simulator.AircraftExpressions());
        }
        // Writes a crash that ReportCrashNow held back until the sound line was in. The flag keeps
        // one that is already in the timeline from being written twice.
        if (const auto& crash = session_.Runner().Crash(); crash && !crash_reported_) ReportCrash(*crash);
        report_.events = simulator.Events();
        report_.toggles = simulator.Toggles();
        report_.final_views = session_.Runner().Views();
        report_.final_variables = simulator.Variables();
        report_.faults = session_.Runner().Faults();
        // Without expectations these fields keep their defaults.
        if (!check_.Empty()) {
            report_.expectations = check_.Outcomes();
            report_.expectations_failed = check_.Failed();
            report_.expectation_summary = check_.Summary();
        }
        // report_ is a member, so it has to be moved explicitly to avoid a copy of the whole
        // timeline and its samples. After this GetTimeline refers to a moved-from timeline, and a
        // second call would not return the same report.
        return std::move(report_);
    }

private:
    // The order of the steps matters: inputs must be set before the module runs, and reports,
    // samples and checks must see the state it left behind.
    void RunFrame(uint64_t frame) {
        Simulator& simulator = session_.Sim();
        Timeline& timeline = report_.timeline;
        // The frame has to begin before the time is read, because `now` is the time that the ramps
        // are computed for.
        session_.BeginFrame();
        const double now = simulator.TimeSeconds();

        // Scenario actions due now: values first, then the simulation's state, then the crew's clicks.
        while (next_action_ < scenario_.actions.size() && FrameAt(scenario_.actions[next_action_].at_s) <= frame) {
            // The cursor moves on before the action is carried out, so the action's own place is
            // next_action_ - 1 from here on; the ramp case depends on that.
            const Action& action = scenario_.actions[next_action_++];
            switch (action.kind) {
                case ActionKind::kSet:
                    if (action.sets_text) {
                        // A text is set without a hold, unlike the numbers that go through Apply.
                        simulator.SetText(action.target.variable, action.text);
                        // No text has no "text" field in the JSON lines, so it stays apart from an empty one.
                        TimelineEntry& entry =
                            timeline
                                .Add(frame, "scenario",
                                     fmt::format("{} = {}", action.target.Describe(),
                                                 action.text ? fmt::format("\"{}\"", *action.text) : "no text"))
                                .With("action", std::string("set"))
                                .With("target", TargetText(action.target));
                        if (action.text) entry.With("text", *action.text);
                        break;
                    }
                    Apply(simulator, action.target, action.value);
                    timeline
                        .Add(frame, "scenario",
                             fmt::format("{} = {}", action.target.Describe(), FormatNumber(action.value)))
                        .With("action", std::string("set"))
                        .With("target", TargetText(action.target))
                        .With("value", action.value);
                    break;
                case ActionKind::kRamp:
                    // Only the place is noted here; the first value is written after the action
                    // loop, still in this frame. An index is kept rather than a pointer because
                    // Insert can make the action list reallocate.
                    ramps_.push_back(next_action_ - 1);
                    timeline
                        .Add(
                            frame, "scenario",
                            fmt::format("{} ramps from {} to {} until {} s", action.target.Describe(),
                                        FormatNumber(action.from), FormatNumber(action.to), FormatNumber(action.end_s)))
                        .With("action", std::string("ramp"))
                        .With("target", TargetText(action.target))
                        .With("from", action.from)
                        .With("to", action.to)
                        .With("until", action.end_s);
                    break;
                case ActionKind::kRelease:
                    // A ramp of the same value that is still running ends with it.
                    std::erase_if(ramps_, [&](size_t ramp) {
                        // Targets are compared by their description, which works for variables and
                        // expressions alike.
                        return scenario_.actions[ramp].target.Describe() == action.target.Describe();
                    });
                    // The ramp must be gone by now: a ramp still in the list would be applied
                    // after this loop, in the same frame, and would take hold of the value again.
                    ReleaseTarget(simulator, action.target);
                    timeline
                        .Add(frame, "scenario",
                             fmt::format("{} is released: the aircraft gives it again", action.target.Describe()))
                        .With("action", std::string("release"))
                        .With("target", TargetText(action.target));
                    break;
                case ActionKind::kFreeze:
                    simulator.SetFrozen(true);
                    timeline.Add(frame, "scenario", "the simulation freezes (zulu time stands still)")
                        .With("action", std::string("freeze"));
                    break;
                case ActionKind::kResume:
                    simulator.SetFrozen(false);
                    timeline.Add(frame, "scenario", "the simulation resumes").With("action", std::string("resume"));
                    break;
                case ActionKind::kPause:
                    timeline.Add(frame, "scenario", "the live view pauses here (a run goes on)")
                        .With("action", std::string("pause"));
                    // The callback runs in the middle of the frame, before the module is called.
                    // If it inserts an action, the list's storage may move, so `action` must not
                    // be read after it.
                    if (options_.on_pause) options_.on_pause(frame);
                    break;
                case ActionKind::kClick:
                    // A click is carried out here, ahead of this frame's ramp step and of the
                    // module's own run.
                    Click(frame, action);
                    break;
            }
        }
        // Running ramps are applied after the actions, so within a frame a ramp has the last word
        // over a set of the same value. Finished ramps are dropped only afterwards: the first
        // frame at or past end_s still writes `to`, and dropping them first would leave the value
        // short of its end. The value stays held once the ramp is over, until a release.
        for (const size_t ramp : ramps_) Apply(simulator, scenario_.actions[ramp].target, RampValue(scenario_.actions[ramp], now));
        std::erase_if(ramps_, [&](size_t ramp) { return now >= scenario_.actions[ramp].end_s; });

        const std::vector<AppliedEffect> effects = session_.RunFrame();
        // A run of events on the same target (the flare trim ramp) reads as one change.
        for (size_t first = 0; first < effects.size();) {
            size_t last = first;
            while (last + 1 < effects.size() && effects[last + 1].rule != nullptr && effects[last + 1].rule == effects[first].rule) ++last;
            // The merged effect takes `before` from the first and `after` from the last. Three
            // steps 10 to 11, 11 to 12 and 12 to 13 read as one change from 10 to 13 with 3
            // events. Effects without a rule are not merged, and are left out of the timeline
            // below.
            AppliedEffect run = effects[first];
            run.after = effects[last].after;
            bool changed = false;
            // Looks at each step, not just at the two ends: a run that goes from 1 to 2 and back
            // to 1 did change something and is still reported.
            for (size_t i = first; i <= last; ++i) changed |= effects[i].before != effects[i].after;
            if (run.rule != nullptr && changed) {
                const size_t count = last - first + 1;
                TimelineEntry& entry =
                    timeline
                        .Add(frame, "sim",
                             count == 1 ? DescribeEffect(run) : fmt::format("{}, {} events", DescribeEffect(run), count))
                        .With("target", run.target)
                        .With("from", run.before)
                        .With("to", run.after)
                        .With("rule", std::string(run.rule->name))
                        .With("events", static_cast<double>(count));
                entry.repeat = fmt::format("sim {} {}", run.target, run.rule->name);
                entry.repeat_end = FormatNumber(run.after);
            }
            first = last + 1;
        }
        // Effects are already in the timeline at this point, so the events that caused them follow
        // in the same frame. The observer then adds to the timeline after both.
        ReportNews(frame);
        observer_.Observe(frame, simulator, session_.Runner(), timeline);
        if (!scenario_.watch.empty()) {
            WatchSample sample{frame, FrameTime(frame), {}};
            for (const WatchTarget& watched : scenario_.watch) sample.values.push_back(WatchedValue(session_.Sim(), watched));
            // The values go into this frame's entries before the sample is moved into the report;
            // the other way round, the moved-from sample would have nothing to give.
            timeline.FillWatched(frame, sample.values);
            report_.samples.push_back(std::move(sample));
        }
        if (!check_.Empty()) CheckExpectations(frame);
        // Cleared only after the checks. Sounds the module asked for during its start were
        // gathered by Begin, so they count towards the first frame's expectations.
        frame_sounds_.clear();
        if (options_.after_frame) options_.after_frame(session_);
    }

    // The expectations due in this frame; a failure goes into the timeline where it happened.
    void CheckExpectations(uint64_t frame) {
        const auto& events = session_.Sim().Events();
        FrameFacts facts;
        facts.frame = frame;
        facts.value = [this](const WatchTarget& target) { return WatchedValue(session_.Sim(), target); };
        facts.element = [this](const std::string& gauge, int index) { return session_.Runner().Element(gauge, index); };
        facts.sounds = frame_sounds_;
        // A view of the events not yet checked, not a copy: with 5 checked and 8 in the list it
        // covers the last 3. The cursor is separate from reported_events_, which has already moved
        // past these events in ReportNews. It starts at 0, so events sent during the start are
        // seen in the first frame.
        facts.events = std::span<const SentEvent>(events).subspan(checked_events_);
        checked_events_ = events.size();
        for (size_t index : check_.Check(facts)) {
            const ExpectationOutcome& outcome = check_.Outcomes()[index];
            report_.timeline.Add(frame, "expect", "FAILED " + outcome.Describe())
                .With("row", outcome.place.Describe())
                .With("expected", outcome.expected)
                .With("saw", outcome.saw);
        }
    }

    void Click(uint64_t frame, const Action& action) {
        // The handler's name is read before the click: a handler could change the area list.
        std::string handler;
        // Area numbers start at 1 and 0 means outside every area, hence the subtraction when
        // indexing the list.
        if (const int index = session_.Runner().AreaAt(action.gauge, action.x, action.y); index != 0) {
            const MouseArea* area = session_.Runner().ChildAreas(action.gauge)[static_cast<size_t>(index - 1)];
            if (area->handler != nullptr)
                handler = session_.Module().FunctionName(reinterpret_cast<const void*>(area->handler));
        }
        const ClickResult result = session_.Click(action.gauge, action.x, action.y);
        const std::string where = fmt::format("{} ({}, {})", action.gauge, action.x, action.y);
        const std::string area = DescribeArea(action.gauge, result.area);
        std::string what, outcome;
        // The order of the tests matters. A handler that crashed may also be marked as
        // had_handler, so the crash is tested first; otherwise its meaningless result would be
        // shown as a returned value.
        if (result.area == 0) {
            what = fmt::format("outside every mouse area of {}: nothing happens", action.gauge);
            outcome = "outside";
        } else if (result.module_stopped) {
            what = fmt::format("{}: the module has crashed and is called no more: nothing happens", area);
            outcome = "stopped";
        } else if (result.handler_faulted) {
            what = fmt::format("{}: its handler crashed", area);
            outcome = "crashed";
        } else if (result.had_handler) {
            // The handler's name stays out of the text: it comes from the file's symbols, which a module
            // built for another system may not carry, and the text must read the same for every build.
            what = fmt::format("{}: its handler returned {}", area, result.handler_result);
            outcome = "handler";
        } else if (result.event != 0) {
            what = fmt::format("{}: the host sends its event {:#x}", area, result.event);
            outcome = "event";
        } else {
            what = fmt::format("{} names neither a handler nor an event: nothing happens", area);
            outcome = "nothing";
        }
        TimelineEntry& entry = report_.timeline.Add(frame, "click", fmt::format("{}: {}", where, what));
        entry.gauge = action.gauge;
        if (result.area != 0) entry.AboutArea(action.gauge, result.area);
        entry.With("x", static_cast<double>(action.x)).With("y", static_cast<double>(action.y)).With("result", outcome);
        if (result.had_handler) {
            entry.With("handler", std::string(ClickActionOf(action.gauge, result.area)))
                .With("handler_function", handler);
        }
        // A handler that crashed returned nothing, so the field is left out rather than filled
        // with a number.
        if (result.had_handler && !result.handler_faulted)
            entry.With("returned", static_cast<double>(result.handler_result));
        if (result.event != 0) entry.With("event", static_cast<double>(result.event));
        // Reported at once, so that the events and sounds of this click stand right below it,
        // before those of a later click or of the module's run.
        ReportNews(frame);
    }

    // A fault shows in the timeline as soon as it happens (the live view follows the timeline as it
    // grows), unless the run still has its sound file to write at the end: that line comes before it,
    // so that the fault is always the last line.
    void ReportCrashNow() {
        const auto& crash = session_.Runner().Crash();
        // crash_reported_ matters because this is called after each frame, while the crash stays
        // with the runner for the rest of the run.
        if (!crash || crash_reported_ || !options_.audio_path.empty()) return;
        ReportCrash(*crash);
    }

    // The fault that stopped the module: the timeline's last line, and the report's crash.
    void ReportCrash(const ModuleCrash& crash) {
        crash_reported_ = true;
        const std::string what = DescribeFault(crash.fault);
        const std::string function = session_.Module().FunctionName(crash.call.code);
        report_.crash = fmt::format("{} in {}, function {}, at frame {}, {:.3f} s", what, crash.place, function,
                                    crash.frame, crash.time_s);
        TimelineEntry& entry =
            report_.timeline.Add(crash.frame, "FAULT",
                                 fmt::format("the module crashed: {}; the module is called no more", report_.crash));
        entry.gauge = crash.gauge;
        if (crash.call.kind == ModuleCall::Kind::kElementCallback) {
            // The module's call counts elements from 0, the timeline from 1: element 0 is shown as
            // 1.
            entry.element = static_cast<int>(crash.call.element + 1);
            entry.name = std::string(ElementName(crash.gauge, entry.element));
        }
        if (crash.call.kind == ModuleCall::Kind::kMouseHandler) entry.AboutArea(crash.gauge, crash.call.area);
        entry.With("fault", what).With("call", crash.place).With("function", function);
        if (crash.call.kind == ModuleCall::Kind::kGaugeCallback) entry.With("service", static_cast<double>(crash.call.service));
        // A signal of 0 means there is none to show. The address is likewise given just for the
        // two kinds of fault that concern a memory address.
        if (crash.fault.signal != 0) entry.With("signal", static_cast<double>(crash.fault.signal));
        if (crash.fault.kind == ModuleFault::Kind::kMemoryAccess || crash.fault.kind == ModuleFault::Kind::kBusError)
            entry.With("address", static_cast<double>(crash.fault.address));
    }

    // Events, window toggles, sounds, unknown expressions and faults since the last report.
    void ReportNews(uint64_t frame) {
        Simulator& simulator = session_.Sim();
        Timeline& timeline = report_.timeline;
        const auto& events = simulator.Events();
        // The same event sent many times in a row (the flare trim ramp) shows as one line with every value.
        while (reported_events_ < events.size()) {
            // `last` ends on the final event in a row with the same event and origin; values may
            // differ. Two alike are below the limit of 3, so the first is written alone and the
            // loop comes back for the second; five alike become one line. The grouping looks no
            // further than the events present in this call.
            size_t last = reported_events_;
            while (last + 1 < events.size() && events[last + 1].event == events[reported_events_].event &&
                   events[last + 1].origin == events[reported_events_].origin) {
                ++last;
            }
            if (last - reported_events_ + 1 < kEventsInOneLine) {
                const SentEvent& event = events[reported_events_];
                TimelineEntry& entry = EventFields(timeline.Add(frame, "event", DescribeEvent(event)), event)
                                           .With("value", static_cast<double>(static_cast<int32_t>(event.value)));
                RepeatsEvent(entry, event, event.value);
                ++reported_events_;
                continue;
            }
            std::vector<SentEvent> run(events.begin() + static_cast<std::ptrdiff_t>(reported_events_),
                                       events.begin() + static_cast<std::ptrdiff_t>(last + 1));
            std::vector<double> values;
            // Values are stored unsigned but are meant as signed numbers, so the cast goes through
            // int32_t first: 4294967295 becomes -1.
            for (const SentEvent& event : run) values.push_back(static_cast<double>(static_cast<int32_t>(event.value)));
            TimelineEntry& entry = EventFields(timeline.Add(frame, "event", DescribeEventRun(run)), run.front())
                                       .With("values", values)
                                       .With("count", static_cast<double>(run.size()));
            RepeatsEvent(entry, run.front(), run.back().value);
            reported_events_ = last + 1;
        }
        const auto& toggles = simulator.Toggles();
        for (; reported_toggles_ < toggles.size(); ++reported_toggles_) {
            timeline.Add(frame, "window", fmt::format("panel window {} toggled", toggles[reported_toggles_].window))
                .With("window", static_cast<double>(toggles[reported_toggles_].window));
        }
        for (const SoundPlay& play : session_.Audio().TakeNewPlays()) {
            // Kept for CheckExpectations, because TakeNewPlays hands over a play once and the
            // check at the end of the frame could not ask for it again.
            if (!check_.Empty()) frame_sounds_.push_back(play);
            TimelineEntry& entry = timeline.Add(frame, "sound", DescribeSound(play, simulator.PanelStateView()))
                                       .With("file", play.file)
                                       .With("volume", static_cast<double>(play.volume))
                                       .With("looping", play.looping ? 1.0 : 0.0)
                                       .With("still_playing", play.still_playing ? 1.0 : 0.0);
            entry.repeat = fmt::format("sound {} {} {}", play.file, play.volume, play.looping);
            entry.still_playing = play.still_playing;
            // Without a panel state the entry has neither a radio altitude nor a repeat_end.
            if (const PanelState* panel = simulator.PanelStateView()) {
                entry.With("radio_altitude", panel->radio_altitude);
                entry.repeat_end = fmt::format("{:.1f} ft", panel->radio_altitude);
            }
        }
        for (const std::string& text : simulator.TakeNewUnknownExpressions()) {
            timeline
                .Add(frame, "expr",
                     fmt::format("\"{}\" is not known to this simulator: the module's number is left alone", text))
                .With("expression", text);
        }
        for (const std::string& fault : session_.Runner().TakeNewFaults()) timeline.Add(frame, "FAULT", fault);
    }

    Scenario scenario_;
    RunOptions options_;
    Session session_;
    RunReport report_;
    PanelObserver observer_;
    // Everything before this place in the action list has been carried out; Insert relies on that
    // to leave the past alone.
    size_t next_action_ = 0;
    std::vector<size_t> ramps_;  // places in the action list
    // How many of the simulator's events are in the timeline already. The simulator's list must
    // only grow during a run, or this and the two cursors like it would skip entries.
    size_t reported_events_ = 0;
    size_t reported_toggles_ = 0;
    bool crash_reported_ = false;
    ExpectationCheck check_;
    std::vector<SoundPlay> frame_sounds_;  // requested since the last frame's checks
    size_t checked_events_ = 0;
};

ScenarioPlayer::ScenarioPlayer(Scenario scenario, RunOptions options)
    : run_(std::make_unique<Run>(std::move(scenario), std::move(options))) {}
// Defaulted here rather than in the header, because unique_ptr needs the complete Run type to
// delete it.
ScenarioPlayer::~ScenarioPlayer() = default;
void ScenarioPlayer::Begin() { run_->Begin(); }
void ScenarioPlayer::PlayFrame() { run_->PlayFrame(); }
uint64_t ScenarioPlayer::NextFrame() const { return run_->NextFrame(); }
uint64_t ScenarioPlayer::LastFrame() const { return run_->LastFrame(); }
void ScenarioPlayer::Insert(Action action) { run_->Insert(std::move(action)); }
RunReport ScenarioPlayer::Finish() { return run_->Finish(); }
const Scenario& ScenarioPlayer::Played() const { return run_->Played(); }
const Timeline& ScenarioPlayer::GetTimeline() const { return run_->GetTimeline(); }
Session& ScenarioPlayer::GetSession() { return run_->GetSession(); }
const Session& ScenarioPlayer::GetSession() const { return run_->GetSession(); }

// What the crew would read off the simulator at the end of the frame.
double WatchedValue(const Simulator& simulator, const WatchTarget& watched) {
    // NaN stands for "no value": an expression the simulator does not have, or a panel word while
    // there is no panel state. It stays NaN through the scaling at the end, so it cannot be
    // mistaken for a real 0.
    double value = std::numeric_limits<double>::quiet_NaN();
    switch (watched.kind) {
        case WatchTarget::Kind::kVariable: value = simulator.Variable(watched.variable); break;
        case WatchTarget::Kind::kExpression:
            if (simulator.HasExpression(watched.text)) value = simulator.Expression(watched.text);
            break;
        case WatchTarget::Kind::kPanelWord:
            // The word must be one that FindPanelWord knows, since its result is used without a
            // test.
            if (const PanelState* state = simulator.PanelStateView()) value = FindPanelWord(watched.text)->read(*state);
            break;
    }
    return value * watched.scale;
}

RunReport RunScenario(const Scenario& scenario, const RunOptions& options) {
    // The player takes both by value, so the caller's scenario stays unchanged.
    ScenarioPlayer player(scenario, options);
    player.Begin();
    // A module that faults stops the run where it is; what it showed so far is reported all the same.
    while (player.NextFrame() <= player.LastFrame() && !player.GetSession().Runner().Crash()) player.PlayFrame();
    // Reached after a fault as well as after a full run; an error thrown by Begin, such as an
    // unknown gauge, passes straight to the caller and gives no report.
    return player.Finish();
}

}  // namespace torvik_host
