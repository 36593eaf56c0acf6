// torvik-host run ... --snapshot T --png FILE [--gauge NAME] as a person runs it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/report/panel_picture.h"
#include "host/report/snapshots.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;

// Runs the built host program through a shell, the way a person would, and checks its exit status,
// its two output streams and the PNG files it leaves. GoogleTest builds a new fixture for each
// test, so each command test works in its own temporary directory, which goes away with the
// fixture. Run changes into that directory first, so a relative file name in the arguments lands
// there. The path naming rule is tested by a direct call, with no process.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

class SnapshotCommand : public ::testing::Test {
protected:
    SnapshotCommand() {
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/torvik-snapshot-test-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    ~SnapshotCommand() override { std::filesystem::remove_all(directory_); }

    Outcome Run(const std::string& arguments) const {
        const std::string out = directory_ + "/out", err = directory_ + "/err";
        // The arguments go in unquoted so that the shell splits them into words; the paths are
        // quoted and stay whole.
        const std::string command = std::string("cd '") + directory_ + "' && '" + TORVIK_HOST_PATH + "' run " + arguments +
                                    " --no-sound >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        Outcome outcome;
        // std::system gives a wait status, not the exit code. A shell that did not exit normally
        // yields -1, which matches neither the 0 nor the 1 the tests expect.
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::stringstream o, e;
        // An empty file sets the stream's fail bit, yet str() still returns "".
        o << std::ifstream(out).rdbuf();
        e << std::ifstream(err).rdbuf();
        outcome.out = o.str();
        outcome.err = e.str();
        return outcome;
    }
    std::string directory_;
};

TEST(SnapshotPath, OneSnapshotTakesTheNameAsGivenSeveralPutTheirTimeBeforeTheExtension) {
    EXPECT_EQ(SnapshotPath("panel.png", 12.5, 1), "panel.png");
    EXPECT_EQ(SnapshotPath("out/panel.png", 12.5, 2), "out/panel-12.5s.png");
    EXPECT_EQ(SnapshotPath("out/panel", 3, 2), "out/panel-3s.png");
    // The dot belongs to the directory, so the name counts as having no extension and gets .png
    // appended.
    EXPECT_EQ(SnapshotPath("out.d/panel", 3, 2), "out.d/panel-3s.png");
}

TEST_F(SnapshotCommand, RequestsThatCannotBeMetAreRefusedWithWhatToChange) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"night --png a.png", "--png needs at least one --snapshot T"},
        {"night --snapshot 3", "--snapshot needs --png FILE"},
        {"night --snapshot 31 --png a.png", "--snapshot 31: the scenario runs from 0 to 30 s"},
        {"night --snapshot -1 --png a.png", "--snapshot -1: the scenario runs from 0 to 30 s"},
        {"night --gauge NOPE", "--gauge NOPE: the module has no such gauge"},
#if defined(TORVIK_HAVE_PICTURES)
        {"night --snapshot 3 --png a.png --gauge NOPE", "--gauge NOPE: the module has no such gauge"},
#else
        {"night --snapshot 3 --png a.png", "built without cairo and pango, so it draws no pictures: install Debian's "
                                           "libcairo2-dev and libpango1.0-dev"},
#endif
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.arguments;
        EXPECT_THAT(outcome.err, HasSubstr(c.message)) << c.arguments;
    }
}

#if defined(TORVIK_HAVE_PICTURES)
TEST_F(SnapshotCommand, WritesOnePictureOfTheGaugeOrOfTheWholePanelPerMoment) {
    Outcome outcome = Run("night --snapshot 2 --gauge AP --png ap.png");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("picture at 2 s (AP): " + directory_ + "/ap.png"));
    const Picture ap = ReadPng(directory_ + "/ap.png");
    EXPECT_EQ(ap.width, 1024);
    EXPECT_EQ(ap.height, 227);

    // Two moments and one file name: the time goes into each name, giving panel-2s.png and
    // panel-12s.png.
    outcome = Run("night --snapshot 2 --snapshot 12 --png panel.png");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const Picture day = ReadPng(directory_ + "/panel-2s.png");
    const Picture night = ReadPng(directory_ + "/panel-12s.png");
    EXPECT_GT(day.width, 1024);  // every gauge, the widest being 1024
    EXPECT_EQ(day.width, night.width);
    // Equal sizes but different pixels show that the second picture is not the first one written
    // twice.
    EXPECT_NE(day.argb, night.argb);
}
#endif

}  // namespace
}  // namespace torvik_host
