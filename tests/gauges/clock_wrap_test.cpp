// Every timed rule with its timer started just before a clock wraps: the millisecond clock's 32-bit
// count after 49.7 days, and the host's tick counter, a 32-bit count the simulator hands over as a
// double, at 2^32 ticks. Each timer is started at several readings before the wrap, stepped frame by
// frame across it, and must still be running at its full time and have run out one step later:
// neither early nor frozen.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gauges/autopilot/disconnect_alerts.h"
#include "gauges/eicas/autobrake.h"
#include "gauges/eicas/exceedance_holds.h"
#include "gauges/eicas/flap_gear_indicator.h"
#include "gauges/flight_display/annunciation_boxes.h"
#include "gauges/flight_display/minimums_alert.h"
#include "gauges/lower_eicas/gear_door_timer.h"
#include "gauges/overhead/apu.h"
#include "gauges/overhead/control_words.h"
#include "gauges/overhead/external_power.h"
#include "gauges/pedestal/trim.h"
#include "module/effects.h"
#include "module/tick_hold.h"
#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

constexpr uint32_t kFrameMs = 55;  // about one frame at 18 per second

// Readings the timers start at: the last ones before the wrap, and one whose whole time lies
// before it (the time runs out on the last reading of the count).
std::vector<uint32_t> StartsBeforeTheWrap(uint32_t duration_ms) {
    // For a duration of 3000 the starts lie 0, 1, 55, 1500, 2999 and 3001 ms before 0xffffffff.
    // The fifth puts the full-time reading exactly on 0, and the sixth puts the first expired
    // reading on 0xffffffff itself.
    return {0xffffffffu, 0xfffffffeu, 0xffffffffu - kFrameMs, 0xffffffffu - duration_ms / 2,
            0xffffffffu - duration_ms + 1, 0xffffffffu - duration_ms - 1};
}

// A rule driven on the millisecond clock: `start` starts its timer at a reading, `running` steps the
// rule at a later reading and says whether what it times still shows.
struct MillisecondRule {
    std::string name;
    uint32_t duration_ms;  // runs while at most this much time has passed
    std::function<void(uint32_t)> start;
    // A call changes the rule's state as well as reporting it, so readings must be passed in
    // rising order of elapsed time.
    std::function<bool(uint32_t)> running;
};

// Takes a factory, not a rule: a new rule is built for each start, so a timer or latch left by one
// start cannot affect the next. A failed ASSERT returns from this helper alone, skipping the
// remaining starts of that rule.
void ExpectRunsItsTimeAcrossTheWrap(const std::function<MillisecondRule()>& make) {
    const uint32_t duration = make().duration_ms;
    for (uint32_t started : StartsBeforeTheWrap(duration)) {
        MillisecondRule rule = make();
        rule.start(started);
        const std::string where = rule.name + " started at " + std::to_string(started);
        // Frame by frame (the readings wrap as the clock's do) up to the full time, then the full
        // time itself and one millisecond more.
        for (uint32_t elapsed = kFrameMs; elapsed < duration; elapsed += kFrameMs) {
            // Unsigned addition wraps as the clock does: 0xffffffff + 55 is 54. With 3000 ms the
            // loop's last frame is at 2970, so the full time is tested by its own call below.
            ASSERT_TRUE(rule.running(started + elapsed)) << where << ": ran out early, after " << elapsed << " ms";
        }
        ASSERT_TRUE(rule.running(started + duration)) << where << ": ran out at its full time";
        // The limit is inclusive: at 3000 of 3000 ms the rule still runs, at 3001 it has ended.
        EXPECT_FALSE(rule.running(started + duration + 1)) << where << ": still running " << duration + 1 << " ms on";
        // A later frame must not start the timer again, which would show as running here.
        EXPECT_FALSE(rule.running(started + duration + 1 + kFrameMs)) << where << ": came back";
    }
}

TEST(ClockWrap, AutobrakeShowsDisarmForItsTime) {
    ExpectRunsItsTimeAcrossTheWrap([] {
        // Held through a shared_ptr, because the two lambdas outlive this factory call and must
        // act on the same panel and timer state.
        struct World {
            PanelState panel;
            AutobrakeState state;
            RecordedEvents events;
            void Step(double on_ground, double knots, uint32_t now_ms) {
                AutobrakeInputs inputs;
                inputs.on_ground = on_ground;
                inputs.flap_position = 13601;  // landing flaps
                inputs.speed_ms = knots / 1.94;
                inputs.now_ms = now_ms;
                // The braces bind the panel's own words, so what the step writes to them is seen
                // by the next Knob or Step call.
                AutobrakeStep({panel.autobrake_selector, panel.autobrake_state}, state, inputs, events);
            }
            double Knob(int32_t position) {
                return AutobrakeKnobPicture(panel.autobrake_selector, panel.autobrake_state, true, position);
            }
        };
        auto world = std::make_shared<World>();
        return MillisecondRule{
            "autobrake DISARM", kDisarmShownMs,
            [world](uint32_t now) {
                world->Knob(4);                    // AUTOBRAKE 3
                // Arming needs a step in the air with landing flaps and a landing setting; without
                // it the slow roll in the next line would have nothing to disarm.
                world->Step(0, 150, now - 20000);  // armed in flight
                world->Step(1, 20, now);           // the end of the roll: disarmed now
                // The recorder just notes what the step sends, so the host's switch moving to OFF
                // is played here by hand. DISARM is drawn at the OFF position.
                world->Knob(kAutobrakeOff);
            },
            [world](uint32_t now) {
                // Stepped before drawing, since it is the step that ends the disarmed state which
                // the picture reflects.
                world->Step(1, 10, now);
                return world->Knob(kAutobrakeOff) == kDisarmPicture;
            }};
    });
}

TEST(ClockWrap, ApuStartSpringsBackToOnOnTime) {
    ExpectRunsItsTimeAcrossTheWrap([] {
        struct World {
            PanelState panel;
            ApuState state;
            RecordedEvents events;
            ApuWords Words() { return {panel.apu_rpm_pct, panel.apu_running, panel.apu_selector}; }
        };
        auto world = std::make_shared<World>();
        return MillisecondRule{"APU START", kApuStartSpringBackMs,
                               [world](uint32_t now) {
                                   // The selector is put to START once; the first ApuLogic call
                                   // that sees it there starts the timer, and later calls leave it
                                   // until the time is up.
                                   world->panel.apu_selector = kApuStart;
                                   ApuLogic(world->Words(), world->state, ApuInputs{10, now}, world->events);
                               },
                               [world](uint32_t now) {
                                   ApuLogic(world->Words(), world->state, ApuInputs{10, now}, world->events);
                                   // The knob itself is the result: the rule runs for as long as
                                   // ApuLogic leaves it at START.
                                   return world->panel.apu_selector == kApuStart;
                               }};
    });
}

TEST(ClockWrap, ApuOnWithTheApuDownDropsToOffOnTime) {
    ExpectRunsItsTimeAcrossTheWrap([] {
        struct World {
            PanelState panel;
            ApuState state;
            RecordedEvents events;
            ApuWords Words() { return {panel.apu_rpm_pct, panel.apu_running, panel.apu_selector}; }
        };
        auto world = std::make_shared<World>();
        return MillisecondRule{"APU stop timer", kApuStopTimerMs,
                               [world](uint32_t now) {
                                   world->panel.apu_selector = kApuOn;
                                   // The first input is 0 here and stays 0 in the steps below,
                                   // where the START test gives 10; the stop timer runs under that
                                   // reading.
                                   ApuLogic(world->Words(), world->state, ApuInputs{0, now}, world->events);
                               },
                               [world](uint32_t now) {
                                   ApuLogic(world->Words(), world->state, ApuInputs{0, now}, world->events);
                                   // Checks that the knob leaves ON, not where it goes.
                                   return world->panel.apu_selector == kApuOn;
                               }};
    });
}

TEST(ClockWrap, SecondaryExternalPowerFollowsThePrimaryOnTime) {
    ExpectRunsItsTimeAcrossTheWrap([] {
        struct World {
            PanelState panel;
            ExternalPowerState state;
            void Step(uint32_t now) {
                ExternalPowerInputs parked;
                parked.on_ground = 1;
                parked.now_ms = now;
                ExternalPowerLogic({panel.ext_power_primary_lit, panel.ext_power_secondary_lit}, state, parked);
            }
        };
        auto world = std::make_shared<World>();
        // "Running" here is the wait for the SECONDARY light.
        return MillisecondRule{"SECONDARY EXT PWR", kSecondaryExternalPowerMs,
                               [world](uint32_t now) { world->Step(now); },
                               [world](uint32_t now) {
                                   world->Step(now);
                                   // The primary light must already be on, so a rule that lit
                                   // neither light would fail at once instead of passing as a
                                   // wait.
                                   return world->panel.ext_power_primary_lit == 1 &&
                                          world->panel.ext_power_secondary_lit == 0;
                               }};
    });
}

// The gear page's three doors, each on the one transit timer.
void ExpectDoorClosesOnTime(const char* name, uint32_t transit_ms, int32_t GearDoorTimer::*door) {
    // LeftMainDoorFrame drives all three doors; the member pointer picks which field is watched,
    // while the transit time is that door's own. A door reads nonzero until its time is up.
    ExpectRunsItsTimeAcrossTheWrap([=] {
        auto timer = std::make_shared<GearDoorTimer>();
        return MillisecondRule{name, transit_ms, [timer](uint32_t now) { LeftMainDoorFrame(*timer, 16383, now); },
                               [timer, door](uint32_t now) {
                                   LeftMainDoorFrame(*timer, 16383, now);
                                   return (*timer).*door != 0;
                               }};
    });
}

TEST(ClockWrap, GearDoorsCloseOnTime) {
    ExpectDoorClosesOnTime("nose door", kNoseDoorTransitMs, &GearDoorTimer::nose_door);
    ExpectDoorClosesOnTime("left main door", kLeftMainDoorTransitMs, &GearDoorTimer::left_main_door);
    ExpectDoorClosesOnTime("right main door", kRightMainDoorTransitMs, &GearDoorTimer::right_main_door);
}

TEST(ClockWrap, ModeAnnunciationBoxGoesPlainOnTime) {
    ExpectRunsItsTimeAcrossTheWrap([] {
        auto annunciation = std::make_shared<ModeAnnunciation>();
        // A mode the new annunciation has not shown yet, so the first picture call boxes it; any
        // picture other than kBoxedPicture counts as plain.
        constexpr int32_t kMode = 3;
        constexpr int32_t kBoxedPicture = 10;
        return MillisecondRule{"mode box", kBoxMs,
                               [annunciation](uint32_t now) {
                                   // The timer is stepped before the picture here and below, so
                                   // the picture is taken from a box state already brought up to
                                   // this reading.
                                   ModeBoxTimerStep(*annunciation, now);
                                   ModeAnnunciationPicture(*annunciation, kMode, kBoxedPicture, now);
                               },
                               [annunciation](uint32_t now) {
                                   ModeBoxTimerStep(*annunciation, now);
                                   return ModeAnnunciationPicture(*annunciation, kMode, kBoxedPicture, now) ==
                                          kBoxedPicture;
                               }};
    });
}

TEST(ClockWrap, StatusBoxGoesPlainOnTime) {
    ExpectRunsItsTimeAcrossTheWrap([] {
        auto status = std::make_shared<StatusBoxState>();
        return MillisecondRule{"status box", kBoxMs, [status](uint32_t now) { StartStatusBox(*status, now); },
                               [status](uint32_t now) {
                                   StatusBoxTimerStep(*status, now);
                                   return status->box == StatusBox::kBoxed;
                               }};
    });
}

// The minimums alert flashes on for the first half of every second for four seconds, then stays lit.
TEST(ClockWrap, MinimumsBlinkKeepsItsRhythmAcrossTheWrap) {
    // From here on the alert is lit without blinking. Unlike the rules above, the change falls on
    // 4000 itself, not one millisecond later.
    constexpr uint32_t kSteadyAfterMs = 4000;
    for (uint32_t started : StartsBeforeTheWrap(kSteadyAfterMs)) {
        MinimumsWords words;
        words.mins_value = 200;
        words.mins_shown = 1;
        // 190 is below the minimums value of 200, which is what raises the alert in the update
        // below.
        words.radio_altitude = 190;
        MinimumsAlertState state;
        MinimumsReadoutUpdate(words, state, MinimumsReadoutInputs{0, -800}, started);
        ASSERT_EQ(state.mins_alerting, 1) << "the alert did not start";
        // Steps of 25 ms land exactly on each half-second edge, which 55 ms frames would miss, and
        // the loop goes on to 4100 to see the steady phase.
        for (uint32_t elapsed = 0; elapsed <= kSteadyAfterMs + 2 * kFrameMs; elapsed += 25) {
            MinimumsBlinkStep(state, 0, -800, started + elapsed);
            // Whole half-seconds decide the light: 475 / 500 = 0 is on, 500 / 500 = 1 is off, 3975
            // / 500 = 7 is off, and at 4000 it comes on to stay.
            const int32_t expected_on = elapsed >= kSteadyAfterMs ? 1 : (elapsed / 500) % 2 == 0 ? 1 : 0;
            ASSERT_EQ(state.mins_blink_on, expected_on) << "started at " << started << ", " << elapsed << " ms on";
            ASSERT_EQ(state.mins_alert_phase == MinimumsPhase::kSteady, elapsed >= kSteadyAfterMs)
                << "started at " << started << ", " << elapsed << " ms on";
        }
    }
}

// --- Holds on the host's tick counter ---------------------------------------------------------

constexpr double kTickWrap = 4294967296.0;  // 2^32

// A hold driven on the tick counter, as the millisecond rules above.
struct TickRule {
    std::string name;
    double hold_ticks;  // holds while at most this many ticks have passed
    std::function<void(double)> raise;
    std::function<bool(double)> holding;
};

// The counter as the simulator hands it over: a 32-bit count, either carried on past 2^32 by a
// host that keeps it in a double, or wrapped to 0 as the simulator's own count does.
double Counter(double raised, double passed, bool wraps) {
    // With the counter raised at 2^32 - 2 and 5 ticks passed, now is 2^32 + 3; the wrapping host
    // reports 3. A double holds these whole numbers exactly, so nothing is lost in the
    // subtraction.
    const double now = raised + passed;
    return wraps && now >= kTickWrap ? now - kTickWrap : now;
}

void ExpectHoldsItsTicksAcrossTheWrap(const std::function<TickRule()>& make) {
    const double hold = make().hold_ticks;
    // A rule must measure the same elapsed time from both kinds of counter. A plain now - raised
    // turns negative after the wrap and would hold far too long.
    for (bool wraps : {false, true}) {
        // For a hold of 50 these are 1, 2, 25, 49 and 51 ticks before the wrap. At 51 the last
        // held reading is 2^32 - 1 and the first expired one is 2^32, or 0 when wrapping.
        for (double before : {1.0, 2.0, hold / 2, hold - 1, hold + 1}) {
            TickRule rule = make();
            const double raised = kTickWrap - before;
            rule.raise(raised);
            const std::string where = rule.name + " raised " + std::to_string(before) + " ticks before 2^32" +
                                      (wraps ? ", the counter wrapping to 0" : ", the counter going on");
            // Steps by single ticks with the full hold included; at hold + 1 it must have ended.
            for (double passed = 1; passed <= hold; ++passed) {
                ASSERT_TRUE(rule.holding(Counter(raised, passed, wraps))) << where << ": ran out after " << passed;
            }
            EXPECT_FALSE(rule.holding(Counter(raised, hold + 1, wraps))) << where << ": still held after " << hold + 1;
            EXPECT_FALSE(rule.holding(Counter(raised, hold + 2, wraps))) << where << ": came back";
        }
    }
}

TEST(ClockWrap, TickHoldExpiresOnTime) {
    ExpectHoldsItsTicksAcrossTheWrap([] {
        struct Hold {
            int32_t word = 0;
            double raised = 0;
        };
        auto hold = std::make_shared<Hold>();
        return TickRule{"a 50-tick hold", 50, [hold](double now) { RaiseTickHold(hold->word, hold->raised, now); },
                        [hold](double now) {
                            // Clears word once more than 50 ticks have passed since raised; a
                            // nonzero word means still held.
                            ExpireTickHold(hold->word, hold->raised, now, 50);
                            return hold->word != 0;
                        }};
    });
}

TEST(ClockWrap, AutopilotDisconnectAlertHoldsFiftyTicks) {
    ExpectHoldsItsTicksAcrossTheWrap([] {
        struct World {
            int32_t autopilot_disconnect_alert = 0;
            DisconnectAlertState state;
            double Light(double engaged, double now) {
                return ApLightPicture(autopilot_disconnect_alert, state, now, engaged);
            }
        };
        auto world = std::make_shared<World>();
        return TickRule{"A/P disconnect alert", kDisconnectAlertHoldTicks,
                        [world](double now) {
                            // The alert comes from the change from engaged to disengaged, so the
                            // light must first be drawn engaged.
                            world->Light(1, now - 1);
                            world->Light(0, now);  // disengaged now
                        },
                        [world](double now) {
                            world->Light(0, now);
                            return world->autopilot_disconnect_alert != 0;
                        }};
    });
}

TEST(ClockWrap, AutothrottleDisconnectAlertHoldsFiftyTicks) {
    ExpectHoldsItsTicksAcrossTheWrap([] {
        struct World {
            int32_t autothrottle_disconnect_alert = 0;
            DisconnectAlertState state;
            RecordedSounds sounds;
            // The A/T ARM switch by day, its warning behind an open gate.
            void Switch(double position, double now) {
                AtArmSwitchPicture(autothrottle_disconnect_alert, state, now, 0, GatedAlert{}, position, sounds);
            }
        };
        auto world = std::make_shared<World>();
        return TickRule{"A/T disconnect alert", kDisconnectAlertHoldTicks,
                        [world](double now) {
                            world->Switch(1, now - 1);
                            world->Switch(0, now);  // off now
                        },
                        [world](double now) {
                            // The position stays 0, so no new change from on to off restarts the
                            // hold.
                            world->Switch(0, now);
                            return world->autothrottle_disconnect_alert != 0;
                        }};
    });
}

TEST(ClockWrap, TrimSwitchIsLetGoFifteenTicksAfterTheTrimStops) {
    ExpectHoldsItsTicksAcrossTheWrap([] {
        auto trim = std::make_shared<TrimSwitchState>();
        // Raising and holding make the same call. The new state first meets 0.25 as a movement;
        // after that the unchanged 0.25 means the trim has stopped, and the offset stays nonzero
        // until the hold runs out.
        return TickRule{"alternate trim switch", kTrimSwitchHoldTicks,
                        [trim](double now) { TrimSwitchOffset(*trim, TrimSwitchInputs{now, 0.25, 0}); },
                        [trim](double now) { return TrimSwitchOffset(*trim, TrimSwitchInputs{now, 0.25, 0}) != 0; }};
    });
}

TEST(ClockWrap, EngineExceedanceBoxHoldsFiveHundredTicks) {
    ExpectHoldsItsTicksAcrossTheWrap([] {
        auto hold = std::make_shared<ExceedanceHold>();
        return TickRule{"N1 exceedance box", kExceedanceHoldTicks,
                        [hold](double now) {
                            // 120 is over the limit of 100 and 90 within it; the frame returns 0
                            // while the box is held.
                            ExceedanceHoldFrame(*hold, 120, 100, now - 1);
                            // The hold counts from this first frame within the limit. Counted from
                            // the last exceedance, one tick earlier, it would already have ended
                            // at the 500th tick checked below.
                            ExceedanceHoldFrame(*hold, 90, 100, now);  // back within the limit now
                        },
                        [hold](double now) { return ExceedanceHoldFrame(*hold, 90, 100, now) == 0; }};
    });
}

TEST(ClockWrap, EgtCautionBoxHoldsFiveHundredTicks) {
    ExpectHoldsItsTicksAcrossTheWrap([] {
        auto hold = std::make_shared<EgtExceedanceHold>();
        return TickRule{"EGT caution box", kExceedanceHoldTicks,
                        [hold](double now) {
                            // No limit is passed in: the function itself takes 615 as over and 500
                            // as back within.
                            EgtExceedanceHoldFrame(*hold, 615, now - 1);
                            EgtExceedanceHoldFrame(*hold, 500, now);
                        },
                        [hold](double now) { return EgtExceedanceHoldFrame(*hold, 500, now) == 0; }};
    });
}

TEST(ClockWrap, FlapIndicatorBlanksOneHundredTicksAfterTheFlapsAreUp) {
    ExpectHoldsItsTicksAcrossTheWrap([] {
        auto hold = std::make_shared<IndicatorBlankingHold>();
        return TickRule{"flap indicator blanking", kIndicatorBlankingTicks,
                        [hold](double now) {
                            // Here true stands for flaps not yet up; the hundred ticks start at
                            // the first false, and the step returns true until they are over.
                            IndicatorBlankingStep(*hold, true, now - 1);
                            IndicatorBlankingStep(*hold, false, now);  // up now
                        },
                        [hold](double now) { return IndicatorBlankingStep(*hold, false, now); }};
    });
}

}  // namespace
