/*
 * Works on a 32-bit or 64-bit PE module in two ways. ReplaceImport walks the import table of the
 * image in memory and overwrites one address slot, so later calls through that slot land
 * elsewhere. FindModuleSymbol reads the file on disk instead, because the loader does not map the
 * COFF symbol table, and turns a symbol's section and offset into an address in the loaded image.
 * Neither keeps state between calls.
 */
#include "host/win32/module_image.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace torvik_host::win32 {

bool ReplaceImport(HMODULE module, const char* dll, const char* function, const void* replacement) {
    // A module handle is the base address of the mapped image, and the offsets in its headers and
    // tables count from there.
    auto* const base = reinterpret_cast<uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return false;
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE) return false;
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return false;
    for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name != 0;
         ++entry) {
        // DLL names compare without regard to case, so "WINMM.dll" matches "winmm.dll"; function
        // names below must match exactly. A descriptor without the function does not end the
        // search.
        if (lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), dll) != 0) continue;
        // The names stand in the lookup table; the addresses the module calls through, in the
        // address table beside it.
        const DWORD lookup = entry->OriginalFirstThunk != 0 ? entry->OriginalFirstThunk : entry->FirstThunk;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + lookup);
        auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        // The two tables run in parallel, so both pointers must advance together, also past
        // skipped entries. A zero entry ends them.
        for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
            // An import by ordinal holds a number where the others hold the offset of a name, so
            // it must not be followed.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* by_name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), function) != 0) continue;
            DWORD protection = 0;
            // The address table may be read-only once the module is loaded, and a plain write
            // would then fault.
            if (!VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function, PAGE_READWRITE, &protection)) {
                return false;
            }
            addresses->u1.Function = reinterpret_cast<DWORD_PTR>(replacement);
            // Puts the old protection back. The call needs somewhere to store the previous value,
            // so the same variable serves for both.
            VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function, protection, &protection);
            return true;
        }
    }
    return false;
}

namespace {
// The bytes 0x34, 0x12 give 0x1234. Neither reader checks its range: callers do that first.
uint16_t Little16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
uint32_t Little32(const std::vector<uint8_t>& bytes, size_t at) {
    // Each byte is widened before the shift, since a high byte of 0x80 or more would not fit a
    // signed int when shifted by 24.
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

constexpr size_t kFileHeaderBytes = 20;
constexpr size_t kSectionHeaderBytes = 40;
constexpr size_t kSymbolBytes = 18;
}  // namespace

void* FindModuleSymbol(const std::string& path, HMODULE module, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every offset read from the file is checked against its size first.
    auto fits = [&](uint64_t at, uint64_t bytes) { return at <= file.size() && bytes <= file.size() - at; };
    if (!fits(0x3c, 4)) return nullptr;
    const uint32_t pe = Little32(file, 0x3c);
    if (!fits(pe, 4 + kFileHeaderBytes) || std::memcmp(file.data() + pe, "PE\0\0", 4) != 0) return nullptr;
    const size_t header = pe + 4;
    const uint16_t section_count = Little16(file, header + 2);
    const uint32_t symbols = Little32(file, header + 8);
    const uint32_t symbol_count = Little32(file, header + 12);
    const uint16_t optional_bytes = Little16(file, header + 16);
    // The section headers follow the optional header, whose size varies. With pe = 0x80 and 0xe0
    // optional bytes they start at 0x84 + 20 + 0xe0 = 0x178.
    const uint64_t sections = header + kFileHeaderBytes + optional_bytes;
    if (symbols == 0 || !fits(sections, uint64_t{section_count} * kSectionHeaderBytes)) return nullptr;
    // The string table starts right behind the last symbol: 10 symbols at 0x1000 put it at 0x10b4.
    // The 64-bit product cannot overflow for a large count.
    const uint64_t strings = symbols + uint64_t{symbol_count} * kSymbolBytes;
    if (!fits(symbols, uint64_t{symbol_count} * kSymbolBytes) || !fits(strings, 4)) return nullptr;
    const uint32_t strings_size = Little32(file, static_cast<size_t>(strings));
    if (!fits(strings, strings_size)) return nullptr;

    for (uint32_t i = 0; i < symbol_count; ++i) {
        const size_t at = static_cast<size_t>(symbols + uint64_t{i} * kSymbolBytes);
        std::string symbol;
        if (Little32(file, at) == 0) {
            // A long name: an offset into the string table after the symbols.
            const uint32_t offset = Little32(file, at + 4);
            // Offsets count from the table's start, where its own four-byte size stands, so no
            // name begins below 4.
            if (offset < 4 || offset >= strings_size) continue;
            const auto* text = reinterpret_cast<const char*>(file.data() + strings + offset);
            symbol.assign(text, strnlen(text, strings_size - offset));
        } else {
            const auto* text = reinterpret_cast<const char*>(file.data() + at);
            // A short name of exactly eight characters, such as "_Linkage", has no terminator,
            // hence the limit.
            symbol.assign(text, strnlen(text, 8));
        }
        const uint8_t aux = file[at + 17];
        const auto section = static_cast<int16_t>(Little16(file, at + 12));
        // Section numbers start at 1; zero and negative ones mark symbols that are undefined or
        // have no place in a section.
        if (symbol == name && section > 0 && section <= section_count) {
            const size_t section_header = static_cast<size_t>(sections + uint64_t(section - 1) * kSectionHeaderBytes);
            // The section's virtual address plus the symbol's offset in it: 0x1000 and 0x20 give
            // 0x1020 from the module's base, wherever it was loaded.
            const uint32_t address = Little32(file, section_header + 12) + Little32(file, at + 8);
            return reinterpret_cast<uint8_t*>(module) + address;
        }
        // Auxiliary records fill symbol slots but carry no symbol of their own. With i = 5 and one
        // such record, the loop goes on at 7.
        i += aux;
    }
    return nullptr;
}

}  // namespace torvik_host::win32
