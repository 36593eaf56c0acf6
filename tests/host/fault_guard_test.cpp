// The fault guard on its own: one stretch of many calls into the module under one jump point, and
// what it takes for the module's fault and what it leaves to the handler that was there before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <vector>

#include "host/loader/fault_guard.h"

namespace torvik_host {
namespace {

// Not null itself (the sanitizer build checks a null store before making it): the first page.
volatile uintptr_t g_first_page = 16;

void WriteToTheFirstPage() { *reinterpret_cast<volatile int*>(g_first_page) = 1; }

class GuardInstalled : public ::testing::Test {
protected:
    void SetUp() override { InstallFaultGuard(); }
    void TearDown() override { RemoveFaultGuard(); }
};

// A stretch of calls, each marked as the module's, the one at `faulting` (if any) faulting.
struct Stretch {
    GuardedStretch guard;
    std::vector<int> returned;  // the calls that came back, in order
    int calling = -1;           // the call under way, as a frame runner notes it
    bool finished = false;
    void Run(int calls, int faulting) {
        for (int i = 0; i < calls; ++i) {
            calling = i;
            guard.in_module = 1;
            if (i == faulting) WriteToTheFirstPage();
            guard.in_module = 0;
            returned.push_back(i);
        }
        finished = true;
    }
};

TEST_F(GuardInstalled, AFaultInAnyCallOfAStretchEndsTheStretchThereAndSaysHow) {
    struct Case {
        int calls;
        int faulting;  // -1: none
    };
    for (const Case c : {Case{5, -1}, Case{5, 0}, Case{5, 2}, Case{5, 4}, Case{1, 0}}) {
        Stretch stretch;
        ModuleFault fault;
        auto body = [&] { stretch.Run(c.calls, c.faulting); };
        const bool returned = RunGuarded(stretch.guard, body, &fault);
        EXPECT_EQ(returned, c.faulting < 0) << c.faulting;
        EXPECT_EQ(stretch.finished, c.faulting < 0) << c.faulting;
        const int came_back = c.faulting < 0 ? c.calls : c.faulting;
        EXPECT_EQ(stretch.returned.size(), static_cast<size_t>(came_back)) << c.faulting;
        EXPECT_EQ(stretch.guard.in_module, 0) << "lowered after the stretch, whichever way it ended";
        if (c.faulting >= 0) {
            EXPECT_EQ(stretch.calling, c.faulting) << "what the report names is the faulting call";
            EXPECT_EQ(fault.kind, ModuleFault::Kind::kMemoryAccess);
            EXPECT_EQ(fault.signal, SIGSEGV);
            EXPECT_EQ(fault.address, uintptr_t{16});
            EXPECT_EQ(fault.access, ModuleFault::Access::kWrite);
        } else {
            EXPECT_EQ(fault.kind, ModuleFault::Kind::kNone);
        }
    }
}

TEST_F(GuardInstalled, AStretchCanBeRunAgainAfterAFaultAndASingleCallInsideOneLeavesItStanding) {
    Stretch first;
    ModuleFault fault;
    auto faulting = [&] { first.Run(3, 1); };
    ASSERT_FALSE(RunGuarded(first.guard, faulting, &fault));
    // A single guarded call made inside a stretch: its fault is its own, and the stretch goes on.
    Stretch outer;
    bool inner_faulted = false;
    auto body = [&] {
        outer.Run(2, -1);
        ModuleFault inner;
        auto call = [] { WriteToTheFirstPage(); };
        inner_faulted = !CallGuarded(call, &inner);
        outer.Run(2, -1);
    };
    EXPECT_TRUE(RunGuarded(outer.guard, body, &fault));
    EXPECT_TRUE(inner_faulted);
    EXPECT_THAT(outer.returned, ::testing::ElementsAre(0, 1, 0, 1));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kHostFaultReport = "AddressSanitizer: SEGV on unknown address";
#else
constexpr const char* kHostFaultReport = "";
#endif

TEST(FaultGuardDeathTest, AFaultBetweenTheCallsOfAStretchIsTheHostsOwn) {
    // Inside a stretch but with no call into the module under way: the handler that was there
    // before decides, as it would with no guard at all.
    EXPECT_DEATH(
        {
            InstallFaultGuard();
            GuardedStretch guard;
            ModuleFault fault;
            auto body = [&] {
                guard.in_module = 1;
                guard.in_module = 0;
                WriteToTheFirstPage();
            };
            RunGuarded(guard, body, &fault);
        },
        kHostFaultReport);
}

}  // namespace
}  // namespace torvik_host
