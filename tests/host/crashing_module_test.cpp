// A module that crashes inside a callback: the host reports the fault, the gauge, the call, the frame
// and the time as the timeline's last line, keeps everything the run saw until then (its timeline on
// standard output, the JSON lines and the CSV written and closed), and exits with status 3. The module
// is tests/faulting_module, which faults in the way and the place its environment asks for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "host/scenario/scenario_runner.h"
#include "host/simulator/session.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;
using torvik_host::testing::HostCommand;
using torvik_host::testing::Outcome;
using torvik_host::testing::Slurp;
using Json = nlohmann::json;

// Sets the module's fault for the length of a scope.
class FaultAsked {
public:
    FaultAsked(const std::string& kind, const std::string& place, const std::string& frame = "36") {
        setenv("TORVIK_TEST_FAULT", kind.c_str(), 1);
        setenv("TORVIK_TEST_FAULT_IN", place.c_str(), 1);
        setenv("TORVIK_TEST_FAULT_FRAME", frame.c_str(), 1);
    }
    ~FaultAsked() {
        unsetenv("TORVIK_TEST_FAULT");
        unsetenv("TORVIK_TEST_FAULT_IN");
        unsetenv("TORVIK_TEST_FAULT_FRAME");
    }
    FaultAsked(const FaultAsked&) = delete;
    FaultAsked& operator=(const FaultAsked&) = delete;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Four seconds (frames 0 to 72) of the faulting gauge, its frame count watched, a click at 3 s.
constexpr const char* kScenario = R"toml(
name = "crash"
duration = 4
watch = [0x100]
[[click]]
at = 3
gauge = "FAULTY"
x = 15
y = 15
)toml";

struct Kind {
    const char* name;
    const char* described;
};
const Kind kKinds[] = {
    {"null-write", "a write to address 0x0, a null pointer (SIGSEGV)"},
    {"illegal-instruction", "an illegal instruction (SIGILL)"},
    {"division", "an integer division by zero (SIGFPE)"},
};

struct Place {
    const char* name;
    const char* call;      // as the last line names it
    uint64_t frame;        // where the fault comes (the click is at 3 s)
    const char* last_text; // the last text the gauge showed before it, "" for none
};
const Place kPlaces[] = {
    {"init", "in ModuleInit (the module's start), function Init", 0, ""},
    {"install", "in FAULTY gauge callback, service 2 (install), function Callback", 0, ""},
    {"pre-draw", "in FAULTY gauge callback, service 6 (pre-draw), function Callback", 36, "\"f34\" -> \"f35\""},
    {"element", "in FAULTY #2 (string) callback, function FrameText", 36, "\"f34\" -> \"f35\""},
    {"click", "in FAULTY mouse area 1 handler, function Click", 54, "\"f52\" -> \"f53\""},
};

class CrashingModule : public HostCommand {};

TEST_F(CrashingModule, EachFaultInEachCallbackIsReportedAndWhatTheRunSawIsKept) {
    Write("crash.toml", kScenario);
    for (const Kind& kind : kKinds) {
        for (const Place& place : kPlaces) {
            SCOPED_TRACE(std::string(kind.name) + " in " + place.name);
            const FaultAsked fault(kind.name, place.name);
            const Outcome outcome =
                Run("run crash.toml --every-line --module '" TORVIK_FAULTING_MODULE_PATH "' --json run.json --csv run.csv");
            EXPECT_FALSE(outcome.signalled);
            EXPECT_EQ(outcome.status, 3) << outcome.err;

            // The timeline's last line names the fault, the call, the frame and the time.
            const std::vector<std::string> lines = Lines(outcome.out);
            ASSERT_FALSE(lines.empty());
            const std::string time = fmt::format("{:.3f} s", static_cast<double>(place.frame) / 18);
            const std::string expected = fmt::format("the module crashed: {} {}, at frame {}, {}; the module is called no more",
                                                     kind.described, place.call, place.frame, time);
            EXPECT_THAT(lines.back(), HasSubstr(fmt::format("f{} ", place.frame)));
            EXPECT_THAT(lines.back(), HasSubstr("FAULT    " + expected));
            EXPECT_THAT(outcome.err, HasSubstr("torvik-host: the module crashed: " + std::string(kind.described)));

            // Every frame before the fault is there, and nothing after it.
            if (*place.last_text != 0) {
                EXPECT_THAT(outcome.out, HasSubstr(place.last_text));
            }
            EXPECT_THAT(outcome.out, ::testing::Not(HasSubstr(fmt::format("-> \"f{}\"", place.frame))));
            EXPECT_THAT(outcome.out, ::testing::Not(HasSubstr("-> \"\"")));  // the faulted text is not a change

            // The JSON lines: one for every timeline line (below the watched values' column header),
            // each whole, the fault last.
            const std::vector<std::string> json = Lines(Slurp(Path("run.json")));
            ASSERT_THAT(lines.front(), HasSubstr("category what"));
            ASSERT_EQ(json.size(), lines.size() - 1);
            for (const std::string& line : json) EXPECT_TRUE(Json::accept(line)) << line;
            const Json last = Json::parse(json.back());
            EXPECT_EQ(last["kind"], "FAULT");
            EXPECT_EQ(last["frame"], place.frame);
            EXPECT_EQ(last["values"]["fault"], kind.described);

            // The CSV: a row for every frame the run reached, the frame of the fault the last.
            const std::vector<std::string> csv = Lines(Slurp(Path("run.csv")));
            const bool frames_ran = place.frame != 0 || std::string(place.name) == "pre-draw";
            if (frames_ran) {
                ASSERT_EQ(csv.size(), place.frame + 2) << "a header and frames 0 to " << place.frame;
                EXPECT_THAT(csv.back(), HasSubstr(fmt::format(",{},", place.frame)));
            } else {
                ASSERT_EQ(csv.size(), 1u) << "the header only: no frame ran";
            }
        }
    }
}

TEST_F(CrashingModule, WithoutAFaultTheSameModuleRunsToItsEnd) {
    Write("crash.toml", kScenario);
    const Outcome outcome = Run("run crash.toml --every-line --module '" TORVIK_FAULTING_MODULE_PATH "'");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("\"f71\" -> \"f72\""));
    EXPECT_THAT(outcome.out, HasSubstr("area 1: its handler returned 1"));
    EXPECT_THAT(outcome.out, ::testing::Not(HasSubstr("FAULT    ")));
    EXPECT_THAT(outcome.out, ::testing::Not(HasSubstr("crashed")));
}

TEST(CrashingModuleSession, TheModuleIsCalledNoMoreAndTheNextSessionRunsTheRealModule) {
    {
        const FaultAsked fault("null-write", "element", "3");
        SessionOptions options;
        options.module_path = TORVIK_FAULTING_MODULE_PATH;
        Session session(options);
        session.Start();
        for (int frame = 0; frame < 6; ++frame) session.Step();
        const auto& crash = session.Runner().Crash();
        ASSERT_TRUE(crash.has_value());
        EXPECT_EQ(crash->frame, 3u);
        EXPECT_EQ(crash->gauge, "FAULTY");
        EXPECT_EQ(crash->call.kind, ModuleCall::Kind::kElementCallback);
        EXPECT_EQ(crash->call.element, 1u);
        EXPECT_EQ(crash->fault.kind, ModuleFault::Kind::kMemoryAccess);
        EXPECT_EQ(crash->fault.access, ModuleFault::Access::kWrite);
        EXPECT_EQ(crash->fault.address, 0u);
        // The frames after it call nothing: the text stays what frame 2 drew.
        EXPECT_EQ(session.Runner().Element("FAULTY", 2)->text, "f2");
    }
    Session session{SessionOptions{}};
    session.Start();
    session.Step();
    EXPECT_FALSE(session.Runner().Crash().has_value());
    EXPECT_GT(session.Runner().View("PFD")->drawn, 0);
}

size_t FaultLines(const Timeline& timeline) {
    size_t count = 0;
    for (const TimelineEntry& entry : timeline.Entries()) count += entry.category == "FAULT" ? 1 : 0;
    return count;
}

TEST(CrashingModulePlayer, TheFaultShowsInTheTimelineAsItHappensAndOnlyOnce) {
    const FaultAsked fault("division", "element", "5");
    RunOptions options;
    options.session.module_path = TORVIK_FAULTING_MODULE_PATH;
    Scenario scenario;
    scenario.duration_s = 2;
    ScenarioPlayer player(scenario, options);
    player.Begin();
    for (int frame = 0; frame < 5; ++frame) player.PlayFrame();
    EXPECT_EQ(FaultLines(player.GetTimeline()), 0u);
    player.PlayFrame();  // frame 5: the fault
    ASSERT_EQ(FaultLines(player.GetTimeline()), 1u);
    EXPECT_EQ(player.GetTimeline().Entries().back().category, "FAULT");
    EXPECT_EQ(player.GetTimeline().Entries().back().frame, 5u);
    // The frames go on without the module: its text stays what frame 4 drew, a click calls nothing.
    const auto& runner = player.GetSession().Runner();
    for (int frame = 6; frame < 9; ++frame) player.PlayFrame();
    EXPECT_EQ(player.NextFrame(), 9u);
    EXPECT_EQ(runner.Element("FAULTY", 2)->text, "f4");
    const ClickResult click = player.GetSession().Click("FAULTY", 15, 15);
    EXPECT_TRUE(click.module_stopped);
    EXPECT_FALSE(click.had_handler);
    const RunReport report = player.Finish();
    EXPECT_EQ(FaultLines(report.timeline), 1u);
    EXPECT_THAT(report.crash, HasSubstr("an integer division by zero (SIGFPE) in FAULTY #2 (string) callback"));
}

TEST(CrashingModulePlayer, WithASoundFileItsLineComesBeforeTheFault) {
    const FaultAsked fault("null-write", "pre-draw", "3");
    RunOptions options;
    options.session.module_path = TORVIK_FAULTING_MODULE_PATH;
    const std::string wav = ::testing::TempDir() + "crashing_module_sound.wav";
    options.audio_path = wav;
    Scenario scenario;
    scenario.duration_s = 1;
    const RunReport report = RunScenario(scenario, options);
    std::remove(wav.c_str());
    ASSERT_GE(report.timeline.Entries().size(), 2u);
    const auto& entries = report.timeline.Entries();
    EXPECT_EQ(entries.back().category, "FAULT");
    EXPECT_THAT(entries[entries.size() - 2].text, HasSubstr("the run's sound is in"));
    EXPECT_EQ(FaultLines(report.timeline), 1u);
}

// Not null itself (the sanitizer build checks a null store before making it): the first page.
volatile uintptr_t g_first_page = 16;
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kHostFaultReport = "AddressSanitizer: SEGV on unknown address";
#else
constexpr const char* kHostFaultReport = "";
#endif

TEST(CrashingModuleSessionDeathTest, AFaultOfTheHostsOwnIsNotTakenForTheModules) {
    // Outside a call into the module the handler that was there before decides: the default ends
    // the process, a sanitizer reports the fault and ends it.
    EXPECT_DEATH(
        {
            Session session{SessionOptions{}};
            session.Start();
            session.Step();
            *reinterpret_cast<int*>(g_first_page) = 1;
        },
        kHostFaultReport);
}

}  // namespace
}  // namespace torvik_host
