// What the host reads in a module file itself, before and after the dynamic loader has it: whether
// the file is a whole shared object this host can load (a truncated or damaged file would make the
// loader fault instead of failing), the build id that tells one build from another, and the names
// of the functions the mouse areas call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace torvik_host {

// Empty when the file is an ELF shared object for this host's machine whose headers, segments,
// sections, dynamic table and relocations all lie within the file and its segments; otherwise what
// is wrong, in words ("truncated: loadable segment 2 (bytes 4096 to 81919) ...").
std::string CheckSharedObject(std::span<const unsigned char> file);
// The same check as a host of the other width or machine makes it (host_bits 32 or 64, host_machine an
// ELF e_machine number), so that both widths' checks can be tried on one machine.
std::string CheckSharedObjectFor(std::span<const unsigned char> file, int host_bits, uint16_t host_machine);

// The GNU build id in hex, or empty when the file carries none. Only for a file that passed the check.
std::string BuildId(std::span<const unsigned char> file);

// The (mangled) name of the function whose code holds `address`, counted from where the loader put
// the file's first byte; nothing when the file has no symbol there. Only for a file that passed the check.
std::optional<std::string> FunctionAt(std::span<const unsigned char> file, uint64_t address);

}  // namespace torvik_host
