// Fuzzes the reference host's check of a module file, the one that stands between a damaged file and
// the dynamic loader, with whole files of both widths: each input is checked as the 64-bit host and
// as the 32-bit host check it, and a file that passes either is read as the host then reads it (its
// build id, the names of the functions at addresses the input gives). Whatever the bytes, the check
// gives a clear answer: nothing read outside the file, no crash, no sanitizer report, and a refusal
// is a sentence.
#include <elf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "host/loader/elf_image.h"

namespace {

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "module check fault: %s\n", what.c_str());
    std::abort();
}

void CheckAs(std::span<const unsigned char> file, int bits, uint16_t machine) {
    const std::string problem = torvik_host::CheckSharedObjectFor(file, bits, machine);
    if (!problem.empty()) {
        if (problem.size() < 8) Fault("a refusal without a reason: \"" + problem + "\"");
        return;
    }
    // A file that passed: what the host reads from it afterwards stays within it too.
    const std::string build_id = torvik_host::BuildId(file);
    if (build_id.size() % 2 != 0) Fault("a build id of an odd number of hex digits");
    uint64_t address = 0;
    for (size_t i = 0; i < 4; ++i) {
        if (file.size() >= 8 * (i + 1)) std::memcpy(&address, file.data() + file.size() - 8 * (i + 1), 8);
        torvik_host::FunctionAt(file, address % (file.size() * 2 + 1));
        torvik_host::FunctionAt(file, address);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's size, so that the sanitizer sees any read past its end.
    unsigned char* copy = static_cast<unsigned char*>(std::malloc(size == 0 ? 1 : size));
    if (size != 0) std::memcpy(copy, data, size);
    const std::span<const unsigned char> file(copy, size);
    CheckAs(file, 64, EM_X86_64);
    CheckAs(file, 32, EM_386);
    std::free(copy);
    return 0;
}
