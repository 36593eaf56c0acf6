// Runs the torvik-host command as a person does, in a directory of its own that is removed afterwards:
// its standard output and error, and its exit status (-1 when a signal ended it).
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace torvik_host::testing {

struct Outcome {
    int status = -1;
    bool signalled = false;
    std::string out;
    std::string err;
};

inline std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

class HostCommand : public ::testing::Test {
protected:
    HostCommand() {
        char pattern[] = "/tmp/torvik-host-command-XXXXXX";
        directory_ = mkdtemp(pattern);
        std::filesystem::create_directory(TemporaryDirectory());
    }
    ~HostCommand() override { std::filesystem::remove_all(directory_); }

    // Runs torvik-host with `arguments` (already quoted for the shell) in the test's directory, with
    // TMPDIR set to a directory of its own that nothing else writes to.
    Outcome Run(const std::string& arguments) const {
        const std::string out = directory_ + "/.out", err = directory_ + "/.err";
        const std::string command = "cd '" + directory_ + "' && TMPDIR='" + TemporaryDirectory() +
                                    "' '" TORVIK_HOST_PATH "' " + arguments + " >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        Outcome outcome;
        // The shell reports a signal that ended the host as 128 + the signal's number.
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.signalled = !WIFEXITED(raw) || outcome.status > 128;
        outcome.out = Slurp(out);
        outcome.err = Slurp(err);
        return outcome;
    }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = directory_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::string Path(const std::string& name) const { return directory_ + "/" + name; }
    std::string TemporaryDirectory() const { return directory_ + "/.tmp"; }

    std::string directory_;
};

}  // namespace torvik_host::testing
