// The module started and stopped again and again, as a simulator that reloads its panels does:
// every ModuleInit loads the twenty-one sounds onto a new device, every ModuleDeinit releases each
// buffer and the device, and after all the cycles the process holds no more open files than before.
// A thousand cycles unless TORVIK_START_STOP_CYCLES sets another count; under the sanitize preset
// the leak check at the end of the test program covers every cycle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "module/records.h"
#include "tests/platform/wave_test_files.h"
#include "tests/support/host_hooks_fake.h"

namespace {

size_t OpenFiles() {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

int Cycles() {
    const char* text = std::getenv("TORVIK_START_STOP_CYCLES");
    const int cycles = text != nullptr ? std::atoi(text) : 0;
    return cycles > 0 ? cycles : 1000;
}

TEST(ModuleStartStopCycles, EveryStartLoadsTheSoundsAndEveryStopReleasesThemAndNoFileStaysOpen) {
    fake_host::ScopedFakeHost host;
    host->device_available = true;
    wave_test::TempDir dir;
    std::filesystem::create_directories(dir.File("gauges"));
    std::filesystem::copy(std::string(TORVIK_SOURCE_DIR) + "/resources/gauges/TORVIK", dir.File("gauges/TORVIK"));
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());

    const int cycles = Cycles();
    size_t files_after_first = 0;
    const size_t files_before = OpenFiles();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        SCOPED_TRACE(::testing::Message() << "cycle " << cycle + 1);
        Linkage.module_init();
        ASSERT_EQ(host->buffers.size(), 21u) << "every sound loads";
        for (const fake_host::Buffer& buffer : host->buffers) ASSERT_FALSE(buffer.released) << buffer.label;
        ASSERT_EQ(host->devices_created, cycle + 1);
        ASSERT_EQ(host->devices_released, cycle);

        Linkage.module_deinit();
        for (const fake_host::Buffer& buffer : host->buffers) ASSERT_TRUE(buffer.released) << buffer.label;
        ASSERT_EQ(host->devices_released, cycle + 1);
        // The fake keeps a copy of every buffer's sound: forget the released ones.
        host->buffers.clear();
        host->released_labels.clear();
        host->buffer_calls.clear();
        host->window_lookups.clear();
        host->cooperations.clear();

        if (cycle == 0) files_after_first = OpenFiles();
        ASSERT_EQ(OpenFiles(), files_after_first) << "a file left open by the start or the stop";
    }
    EXPECT_EQ(OpenFiles(), files_before);
    std::filesystem::current_path(previous);
}

}  // namespace
