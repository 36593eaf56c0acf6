// No file a user hands the host crashes it: truncated and damaged modules, a directory for a
// scenario, a file for the resources, a mistyped command; and --version names both versions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <link.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/support/host_error.h"
#include "host/cli/host_version.h"
#include "host/loader/module_loader.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;

// Gives the host damaged modules, paths of the wrong kind and mistyped commands, and checks that
// each is refused with its own message. Most tests put a file in the test's directory with Write,
// start the host with Run and read the exit status and the captured output. The test of damaged
// headers instead constructs LoadedModule inside the test process and catches HostError. The
// damaged files are cut or altered copies of the default module, so one change at a time separates
// them from a file that loads.
class SafeLoading : public testing::HostCommand {
protected:
    static std::string Module() { return testing::Slurp(TORVIK_DEFAULT_MODULE_PATH); }

    // What the test's directory holds besides the host's captured output.
    std::vector<std::string> LeftInDirectory() const {
        std::vector<std::string> names;
        // The iterator does not descend into directories and promises no order, so a check on more
        // than one name would need a matcher that ignores order.
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
            const std::string name = entry.path().filename().string();
            if (name != ".out" && name != ".err" && name != ".tmp") names.push_back(name);
        }
        return names;
    }
};

TEST_F(SafeLoading, TruncatedCopiesAtManyLengthsAreRefusedByNameAndLeaveNothingBehind) {
    const std::string module = Module();
    // The lengths below count on this size: size minus 4096 must not wrap below zero, and each
    // fixed length must really cut the file.
    ASSERT_GT(module.size(), 100000u);
    // Fixed lengths sit at the edges of the ELF header: 4 bytes of signature, 16 of
    // identification, 52 for a whole 32-bit header and 64 for a 64-bit one, with neighbours on
    // either side.
    std::vector<size_t> lengths = {0, 1, 3, 4, 10, 16, 40, 52, 63, 64, 65, 100, 500, 4096};
    // Multiplying before dividing spreads 23 cuts evenly: a module of 240000 bytes is cut at
    // 10000, 20000 and so on up to 230000.
    for (size_t step = 1; step < 24; ++step) lengths.push_back(module.size() * step / 24);
    for (size_t short_by : {4096, 512, 64, 2, 1}) lengths.push_back(module.size() - short_by);
    // Written empty just to learn the path the messages will show; the loop then overwrites the
    // same name, so a single file remains at the end.
    const std::string cut = Write("cut.so", "");
    for (size_t length : lengths) {
        SCOPED_TRACE(::testing::Message() << length << " of " << module.size() << " bytes");
        Write("cut.so", module.substr(0, length));
        const testing::Outcome outcome = Run("run --no-sound --module cut.so");
        EXPECT_FALSE(outcome.signalled);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, HasSubstr("torvik-host: " + cut + ": not a loadable module: "));
        // Cuts of 0, 1 and 3 bytes do not even hold the whole signature, so the reason may be
        // worded in more than one way.
        EXPECT_THAT(outcome.err,
                    ::testing::AnyOf(HasSubstr("truncated"), HasSubstr("empty"), HasSubstr("ELF signature")));
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(TemporaryDirectory()));
    EXPECT_THAT(LeftInDirectory(), ::testing::ElementsAre("cut.so"));
}

// Where the parts of the module's own headers lie in its file, to damage one at a time.
class ElfParts {
public:
    // Keeps a reference, and the accessors point into the string's buffer: the string must outlive
    // this object and must not be resized while a result is in use.
    explicit ElfParts(std::string& bytes) : bytes_(bytes) {}
    // ElfW takes the word size of the test's own build, so the module has to be built for the same
    // one.
    ElfW(Ehdr) & Header() { return *reinterpret_cast<ElfW(Ehdr)*>(bytes_.data()); }
    ElfW(Phdr) & Segment(size_t i) {
        return *reinterpret_cast<ElfW(Phdr)*>(bytes_.data() + Header().e_phoff + i * sizeof(ElfW(Phdr)));
    }
    // Gives the first match in table order, or null. The damage functions use the result at once,
    // so the module must have a segment of that type.
    ElfW(Phdr) * FirstSegment(uint32_t type) {
        for (size_t i = 0; i < Header().e_phnum; ++i) {
            if (Segment(i).p_type == type) return &Segment(i);
        }
        return nullptr;
    }
    ElfW(Dyn) * Dynamic(int64_t tag) {
        const ElfW(Phdr)* dynamic = FirstSegment(PT_DYNAMIC);
        // Walks the table by file offset, as the module is only bytes here and not mapped. DT_NULL
        // ends the entries even if the segment is longer.
        for (size_t at = dynamic->p_offset; at < dynamic->p_offset + dynamic->p_filesz; at += sizeof(ElfW(Dyn))) {
            auto* entry = reinterpret_cast<ElfW(Dyn)*>(bytes_.data() + at);
            if (entry->d_tag == tag) return entry;
            if (entry->d_tag == DT_NULL) break;
        }
        return nullptr;
    }
    // The file offset of an address inside a loadable segment.
    size_t FileOffset(uint64_t address) {
        for (size_t i = 0; i < Header().e_phnum; ++i) {
            const ElfW(Phdr)& load = Segment(i);
            // Tested against p_filesz, since addresses past it have no bytes in the file. With
            // p_vaddr 0x2000 and p_offset 0x1000, address 0x2010 lies at offset 0x1010.
            if (load.p_type == PT_LOAD && address >= load.p_vaddr && address < load.p_vaddr + load.p_filesz) {
                return load.p_offset + (address - load.p_vaddr);
            }
        }
        return 0;
    }

private:
    std::string& bytes_;
};

TEST_F(SafeLoading, DamagedHeadersAreRefusedBeforeTheLoaderSeesThem) {
    struct Case {
        const char* what;
        void (*damage)(ElfParts& parts);
        const char* message;
    };
    const Case cases[] = {
        {"program headers past the end", [](ElfParts& p) { p.Header().e_phoff = 0x7fffff00; },
         "the program header table"},
        {"a segment longer than the file", [](ElfParts& p) { p.FirstSegment(PT_LOAD)->p_filesz = 0x7ffffff0; },
         "loadable segment 1"},
        {"section headers past the end", [](ElfParts& p) { p.Header().e_shoff = 0x7fffff00; },
         "the section header table"},
        {"another machine's code", [](ElfParts& p) { p.Header().e_machine = EM_AARCH64; }, "built for AArch64"},
        {"an executable", [](ElfParts& p) { p.Header().e_type = ET_EXEC; },
         "an executable program, not a shared object"},
        {"an object file", [](ElfParts& p) { p.Header().e_type = ET_REL; }, "an object file"},
        {"the other word size",
         [](ElfParts& p) { p.Header().e_ident[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64; },
         "-bit module; this torvik-host is"},
        {"no dynamic table", [](ElfParts& p) { p.FirstSegment(PT_DYNAMIC)->p_type = PT_NULL; }, "no dynamic table"},
        {"a string table nowhere", [](ElfParts& p) { p.Dynamic(DT_STRTAB)->d_un.d_ptr = 0x7ff00000; },
         "the dynamic string table"},
        {"a relocation that writes nowhere",
         [](ElfParts& p) {
             // The entry holds an address, not a file offset, so it goes through FileOffset before
             // the first record can be overwritten.
             ElfW(Dyn)* table = p.Dynamic(sizeof(void*) == 8 ? DT_RELA : DT_REL);
             auto* first =
                 reinterpret_cast<ElfW(Addr)*>(reinterpret_cast<char*>(&p.Header()) + p.FileOffset(table->d_un.d_ptr));
             *first = 0x7ff00000;  // r_offset comes first in both relocation records
         },
         "a relocation in the relocation table writes to address 0x7ff00000"},
        {"a text file", [](ElfParts& p) { std::memcpy(p.Header().e_ident, "# CM", 4); },
         "does not start with the ELF signature"},
    };
    const std::string module = Module();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one case's damage out of the next, so the message can
        // only come from the field just changed.
        std::string damaged = module;
        ElfParts parts(damaged);
        c.damage(parts);
        const std::string path = Write("damaged.so", damaged);
        try {
            LoadedModule loaded(path);
            ADD_FAILURE() << "loaded";
        } catch (const HostError& error) {
            EXPECT_THAT(error.what(), HasSubstr(path + ": not a loadable module: "));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(SafeLoading, PathsOfTheWrongKindGetTheirOwnMessage) {
    std::filesystem::create_directory(Path("scenarios"));
    Write("notes.txt", "not a directory");
    struct Case {
        const char* what;
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"a directory as the scenario", "run scenarios", "scenarios: is a directory, not a scenario file"},
        {"a file as the resources", "run --resources notes.txt",
         "notes.txt: is a file, not a directory: --resources takes the directory the module runs in"},
        {"a directory as the module", "run --module scenarios", "scenarios: is a directory, not a module file"},
        {"a mistyped built-in", "run nigth",
         "nigth: no such scenario file, and no built-in scenario of that name; did you mean \"night\"?"},
        {"a mistyped command", "rn approach", "\"rn\" is not a command; did you mean \"run\"?"},
        {"another mistyped command", "elemnts AP", "\"elemnts\" is not a command; did you mean \"elements\"?"},
        {"a sound file of a silent run", "run --no-sound --audio run.wav",
         "--audio run.wav with --no-sound: without a sound device the module plays nothing, so the file would be "
         "silent"},
        {"a CSV of nothing", "run scenario.toml --csv run.csv", "--csv run.csv: the scenario watches nothing"},
    };
    // Holds a duration and no watch list, which is what the CSV case needs to be refused.
    Write("scenario.toml", "duration = 1\n");
    for (const Case& c : cases) {
        const testing::Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.what;
        EXPECT_THAT(outcome.err, HasSubstr(c.message)) << c.what;
        EXPECT_EQ(outcome.out, "") << c.what;
    }
    // The refusals must come before an output file is created, so neither name may exist
    // afterwards.
    EXPECT_FALSE(std::filesystem::exists(Path("run.wav")));
    EXPECT_FALSE(std::filesystem::exists(Path("run.csv")));

    const testing::Outcome option = Run("run --elemnts");
    EXPECT_NE(option.status, 0);
    EXPECT_THAT(option.err, HasSubstr("--elemnts (did you mean --elements?)"));
}

TEST_F(SafeLoading, VersionNamesTheHostAndTheModule) {
    const testing::Outcome outcome = Run("--version");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr(std::string("torvik-host ") + kHostVersion));
    EXPECT_THAT(outcome.out, HasSubstr(std::string("module ") + TORVIK_DEFAULT_MODULE_PATH +
                                       ": Linkage module id 0x13, version 0x800, 17 gauges"));
    Write("cut.so", Module().substr(0, 1000));
    const testing::Outcome damaged = Run("--version --module cut.so");
    EXPECT_EQ(damaged.status, 1);
    // The host's own version is still printed when the module cannot be read; only the exit status
    // and the error output tell of the failure.
    EXPECT_THAT(damaged.out, HasSubstr("torvik-host "));
    EXPECT_THAT(damaged.err, HasSubstr("cut.so: not a loadable module: truncated"));
}

}  // namespace
}  // namespace torvik_host
