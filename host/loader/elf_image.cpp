#include "host/loader/elf_image.h"

#include <elf.h>

#include <cstring>
#include <fmt/format.h>
#include <vector>

namespace torvik_host {

namespace {

struct Elf32 {
    using Ehdr = Elf32_Ehdr;
    using Phdr = Elf32_Phdr;
    using Shdr = Elf32_Shdr;
    using Dyn = Elf32_Dyn;
    using Sym = Elf32_Sym;
    using Rel = Elf32_Rel;
    using Rela = Elf32_Rela;
    static unsigned char SymbolType(unsigned char info) { return ELF32_ST_TYPE(info); }
    static uint64_t RelocationSymbol(uint64_t info) { return ELF32_R_SYM(info); }
};

struct Elf64 {
    using Ehdr = Elf64_Ehdr;
    using Phdr = Elf64_Phdr;
    using Shdr = Elf64_Shdr;
    using Dyn = Elf64_Dyn;
    using Sym = Elf64_Sym;
    using Rel = Elf64_Rel;
    using Rela = Elf64_Rela;
    static unsigned char SymbolType(unsigned char info) { return ELF64_ST_TYPE(info); }
    static uint64_t RelocationSymbol(uint64_t info) { return ELF64_R_SYM(info); }
};

#if defined(__x86_64__)
constexpr uint16_t kHostMachine = EM_X86_64;
constexpr unsigned char kHostClass = ELFCLASS64;
#elif defined(__i386__)
constexpr uint16_t kHostMachine = EM_386;
constexpr unsigned char kHostClass = ELFCLASS32;
#elif defined(__aarch64__)
constexpr uint16_t kHostMachine = EM_AARCH64;
constexpr unsigned char kHostClass = ELFCLASS64;
#else
#error "the module check knows no ELF machine for this processor"
#endif

std::string MachineName(uint16_t machine) {
    switch (machine) {
        case EM_X86_64: return "x86-64";
        case EM_386: return "i386";
        case EM_AARCH64: return "AArch64";
        case EM_ARM: return "ARM";
        case EM_RISCV: return "RISC-V";
        default: return fmt::format("machine {}", machine);
    }
}

std::string ClassName(unsigned char elf_class) { return elf_class == ELFCLASS32 ? "32-bit" : "64-bit"; }

// [offset, offset + length) lies within [0, size), with no overflow on the way.
bool Within(uint64_t offset, uint64_t length, uint64_t size) { return offset <= size && length <= size - offset; }

std::string Bytes(uint64_t offset, uint64_t length) {
    return length == 0 ? fmt::format("at byte {}", offset) : fmt::format("bytes {} to {}", offset, offset + length - 1);
}

template <typename T>
T Read(std::span<const unsigned char> file, uint64_t offset) {
    T value;
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

// The whole check for one ELF class; `file` holds at least the identification bytes.
template <typename Elf>
class Checker {
public:
    Checker(std::span<const unsigned char> file, uint16_t machine) : file_(file), size_(file.size()), machine_(machine) {}

    std::string Check() {
        using Ehdr = typename Elf::Ehdr;
        if (size_ < sizeof(Ehdr)) {
            return fmt::format("truncated: the file has {} bytes, fewer than its {}-byte ELF header", size_,
                               sizeof(Ehdr));
        }
        header_ = Read<Ehdr>(file_, 0);
        if (header_.e_type != ET_DYN) {
            switch (header_.e_type) {
                case ET_EXEC: return "an executable program, not a shared object";
                case ET_REL: return "an object file (.o), not a linked shared object";
                case ET_CORE: return "a core dump, not a shared object";
                default: return fmt::format("an ELF file of type {}, not a shared object", header_.e_type);
            }
        }
        if (header_.e_machine != machine_) {
            return fmt::format("built for {}; this host runs {} code", MachineName(header_.e_machine),
                               MachineName(machine_));
        }
        if (std::string problem = CheckProgramHeaders(); !problem.empty()) return problem;
        if (std::string problem = CheckSections(); !problem.empty()) return problem;
        return CheckDynamicTable();
    }

private:
    using Phdr = typename Elf::Phdr;
    using Shdr = typename Elf::Shdr;
    using Dyn = typename Elf::Dyn;

    std::string Truncated(const std::string& what, uint64_t offset, uint64_t length) const {
        return fmt::format("truncated or damaged: {} ({}) reaches past the end of the file ({} bytes)", what,
                           Bytes(offset, length), size_);
    }

    std::string CheckProgramHeaders() {
        if (header_.e_phnum == 0) return "damaged: it has no program headers";
        if (header_.e_phentsize != sizeof(Phdr)) {
            return fmt::format("damaged: program header entries of {} bytes, not {}", header_.e_phentsize,
                               sizeof(Phdr));
        }
        const uint64_t table = uint64_t{header_.e_phnum} * sizeof(Phdr);
        if (!Within(header_.e_phoff, table, size_))
            return Truncated("the program header table", header_.e_phoff, table);
        bool has_dynamic = false;
        for (uint16_t i = 0; i < header_.e_phnum; ++i) {
            const Phdr segment = Read<Phdr>(file_, header_.e_phoff + uint64_t{i} * sizeof(Phdr));
            if (segment.p_type == PT_LOAD) {
                const size_t number = loads_.size() + 1;
                if (segment.p_filesz > segment.p_memsz) {
                    return fmt::format("damaged: loadable segment {} has {} bytes in the file but only {} in memory",
                                       number, segment.p_filesz, segment.p_memsz);
                }
                if (!Within(segment.p_offset, segment.p_filesz, size_)) {
                    return Truncated(fmt::format("loadable segment {}", number), segment.p_offset, segment.p_filesz);
                }
                if (!Within(segment.p_vaddr, segment.p_memsz, uint64_t{0} - 1)) {
                    return fmt::format("damaged: loadable segment {} wraps around the address space", number);
                }
                loads_.push_back(segment);
            } else if (segment.p_type == PT_DYNAMIC || segment.p_type == PT_NOTE || segment.p_type == PT_INTERP) {
                const char* what = segment.p_type == PT_DYNAMIC ? "the dynamic table"
                                   : segment.p_type == PT_NOTE  ? "a note segment"
                                                                : "the interpreter's name";
                if (!Within(segment.p_offset, segment.p_filesz, size_))
                    return Truncated(what, segment.p_offset, segment.p_filesz);
                if (segment.p_type == PT_DYNAMIC) {
                    dynamic_ = segment;
                    has_dynamic = true;
                }
            }
        }
        if (loads_.empty()) return "damaged: it has no loadable segment";
        if (!has_dynamic) return "damaged: it has no dynamic table, so the loader cannot link it";
        return {};
    }

    std::string CheckSections() {
        if (header_.e_shoff == 0 && header_.e_shnum == 0) return {};
        if (header_.e_shentsize != sizeof(Shdr)) {
            return fmt::format("damaged: section header entries of {} bytes, not {}", header_.e_shentsize,
                               sizeof(Shdr));
        }
        const uint64_t table = uint64_t{header_.e_shnum} * sizeof(Shdr);
        // The linker writes the section headers last: a copy cut short anywhere loses them first.
        if (!Within(header_.e_shoff, table, size_))
            return Truncated("the section header table", header_.e_shoff, table);
        if (header_.e_shnum > 0 && header_.e_shstrndx >= header_.e_shnum) {
            return fmt::format("damaged: the section names are in section {}, of {}", header_.e_shstrndx,
                               header_.e_shnum);
        }
        for (uint16_t i = 0; i < header_.e_shnum; ++i) {
            const Shdr section = Read<Shdr>(file_, header_.e_shoff + uint64_t{i} * sizeof(Shdr));
            if (section.sh_type == SHT_NOBITS || section.sh_type == SHT_NULL) continue;
            if (!Within(section.sh_offset, section.sh_size, size_)) {
                return Truncated(fmt::format("section {}", i), section.sh_offset, section.sh_size);
            }
            if (section.sh_type == SHT_DYNSYM && section.sh_entsize == sizeof(typename Elf::Sym)) {
                dynamic_symbols_ = section.sh_size / sizeof(typename Elf::Sym);
            }
        }
        return {};
    }

    // The loader reads these through the addresses the dynamic table gives: each must lie in a segment.
    bool Mapped(uint64_t address, uint64_t length) const {
        for (const Phdr& load : loads_) {
            if (address >= load.p_vaddr && Within(address - load.p_vaddr, length, load.p_memsz)) return true;
        }
        return false;
    }

    template <typename Relocation>
    std::string CheckRelocations(const char* what, uint64_t address, uint64_t bytes) const {
        // Tables the loader reads come from the file part of a segment: find it.
        for (const Phdr& load : loads_) {
            if (address < load.p_vaddr || !Within(address - load.p_vaddr, bytes, load.p_filesz)) continue;
            const uint64_t start = load.p_offset + (address - load.p_vaddr);
            for (uint64_t at = start; at + sizeof(Relocation) <= start + bytes; at += sizeof(Relocation)) {
                const Relocation relocation = Read<Relocation>(file_, at);
                if (!Mapped(relocation.r_offset, sizeof(void*))) {
                    return fmt::format("damaged: a relocation in {} writes to address {:#x}, outside every segment",
                                       what, static_cast<uint64_t>(relocation.r_offset));
                }
                const uint64_t symbol = Elf::RelocationSymbol(relocation.r_info);
                if (dynamic_symbols_ != 0 && symbol >= dynamic_symbols_) {
                    return fmt::format("damaged: a relocation in {} names symbol {}, of {}", what, symbol,
                                       dynamic_symbols_);
                }
            }
            return {};
        }
        return fmt::format("damaged: {} ({} bytes at address {:#x}) lies outside the file's segments", what, bytes,
                           address);
    }

    std::string CheckDynamicTable() const {
        uint64_t tag_value[DT_NUM] = {};
        bool present[DT_NUM] = {};
        uint64_t gnu_hash = 0, version_symbols = 0, version_needs = 0, version_definitions = 0, flags_1 = 0;
        std::vector<std::pair<int64_t, uint64_t>> names;  // tags whose value is an offset in the string table
        bool ended = false;
        for (uint64_t at = dynamic_.p_offset; at + sizeof(Dyn) <= dynamic_.p_offset + dynamic_.p_filesz;
             at += sizeof(Dyn)) {
            const Dyn entry = Read<Dyn>(file_, at);
            const auto tag = static_cast<int64_t>(entry.d_tag);
            const auto value = static_cast<uint64_t>(entry.d_un.d_val);
            if (tag == DT_NULL) {
                ended = true;
                break;
            }
            if (tag >= 0 && tag < DT_NUM) {
                tag_value[tag] = value;
                present[tag] = true;
            }
            if (tag == DT_NEEDED || tag == DT_SONAME || tag == DT_RPATH || tag == DT_RUNPATH)
                names.emplace_back(tag, value);
            if (tag == DT_GNU_HASH) gnu_hash = value;
            if (tag == DT_VERSYM) version_symbols = value;
            if (tag == DT_VERNEED) version_needs = value;
            if (tag == DT_VERDEF) version_definitions = value;
            if (tag == DT_FLAGS_1) flags_1 = value;
        }
        if (!ended) return "damaged: the dynamic table has no end";
        // A position-independent program is of the shared objects' type too; its flag tells it apart.
        if ((flags_1 & DF_1_PIE) != 0) return "an executable program (position-independent), not a shared object";
        if (!present[DT_STRTAB] || !present[DT_SYMTAB])
            return "damaged: the dynamic table names no symbol or string table";
        struct Address {
            const char* what;
            uint64_t address;
            uint64_t length;
        };
        const Address addresses[] = {
            {"the dynamic string table", tag_value[DT_STRTAB], tag_value[DT_STRSZ]},
            {"the dynamic symbol table", tag_value[DT_SYMTAB], sizeof(typename Elf::Sym)},
            {"the symbol hash table", present[DT_HASH] ? tag_value[DT_HASH] : 0, present[DT_HASH] ? 8u : 0u},
            {"the GNU symbol hash table", gnu_hash, gnu_hash != 0 ? 16u : 0u},
            {"the start routine", present[DT_INIT] ? tag_value[DT_INIT] : 0, present[DT_INIT] ? 1u : 0u},
            {"the stop routine", present[DT_FINI] ? tag_value[DT_FINI] : 0, present[DT_FINI] ? 1u : 0u},
            {"the table of start routines", tag_value[DT_INIT_ARRAY], tag_value[DT_INIT_ARRAYSZ]},
            {"the table of stop routines", tag_value[DT_FINI_ARRAY], tag_value[DT_FINI_ARRAYSZ]},
            {"the symbol versions", version_symbols, version_symbols != 0 ? 2u : 0u},
            {"the needed versions", version_needs, version_needs != 0 ? 16u : 0u},
            {"the defined versions", version_definitions, version_definitions != 0 ? 20u : 0u},
        };
        for (const Address& address : addresses) {
            if (address.address == 0 && address.length == 0) continue;
            if (!Mapped(address.address, address.length)) {
                return fmt::format("damaged: {} ({} bytes at address {:#x}) lies outside the file's segments",
                                   address.what, address.length, address.address);
            }
        }
        for (const auto& [tag, offset] : names) {
            if (offset >= tag_value[DT_STRSZ]) {
                return fmt::format("damaged: a library name at offset {} lies outside the {}-byte string table", offset,
                                   tag_value[DT_STRSZ]);
            }
        }
        if (present[DT_RELA]) {
            if (std::string problem = CheckRelocations<typename Elf::Rela>("the relocation table", tag_value[DT_RELA],
                                                                           tag_value[DT_RELASZ]);
                !problem.empty()) {
                return problem;
            }
        }
        if (present[DT_REL]) {
            if (std::string problem =
                    CheckRelocations<typename Elf::Rel>("the relocation table", tag_value[DT_REL], tag_value[DT_RELSZ]);
                !problem.empty()) {
                return problem;
            }
        }
        if (present[DT_JMPREL]) {
            const bool rela = !present[DT_PLTREL] || tag_value[DT_PLTREL] == DT_RELA;
            std::string problem = rela ? CheckRelocations<typename Elf::Rela>(
                                             "the call relocations", tag_value[DT_JMPREL], tag_value[DT_PLTRELSZ])
                                       : CheckRelocations<typename Elf::Rel>(
                                             "the call relocations", tag_value[DT_JMPREL], tag_value[DT_PLTRELSZ]);
            if (!problem.empty()) return problem;
        }
        return {};
    }

    std::span<const unsigned char> file_;
    uint64_t size_;
    uint16_t machine_;
    typename Elf::Ehdr header_{};
    std::vector<Phdr> loads_;
    Phdr dynamic_{};
    uint64_t dynamic_symbols_ = 0;
};

template <typename Elf>
std::string BuildIdOf(std::span<const unsigned char> file) {
    const auto header = Read<typename Elf::Ehdr>(file, 0);
    for (uint16_t i = 0; i < header.e_phnum; ++i) {
        const auto segment = Read<typename Elf::Phdr>(file, header.e_phoff + uint64_t{i} * sizeof(typename Elf::Phdr));
        if (segment.p_type != PT_NOTE) continue;
        uint64_t at = segment.p_offset;
        const uint64_t end = segment.p_offset + segment.p_filesz;
        while (at + sizeof(Elf32_Nhdr) <= end) {
            const auto note = Read<Elf32_Nhdr>(file, at);
            const uint64_t name_at = at + sizeof(Elf32_Nhdr);
            const uint64_t description_at = name_at + ((uint64_t{note.n_namesz} + 3) & ~uint64_t{3});
            const uint64_t next = description_at + ((uint64_t{note.n_descsz} + 3) & ~uint64_t{3});
            if (next > end) break;
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                std::memcmp(file.data() + name_at, "GNU", 4) == 0) {
                std::string hex;
                for (uint32_t b = 0; b < note.n_descsz; ++b) hex += fmt::format("{:02x}", file[description_at + b]);
                return hex;
            }
            at = next;
        }
    }
    return {};
}

template <typename Elf>
std::optional<std::string> FunctionAtOf(std::span<const unsigned char> file, uint64_t address) {
    const auto header = Read<typename Elf::Ehdr>(file, 0);
    if (header.e_shoff == 0) return std::nullopt;
    // The full symbol table names the module's own functions too; the dynamic one only what it exports.
    for (const uint32_t wanted : {uint32_t{SHT_SYMTAB}, uint32_t{SHT_DYNSYM}}) {
        for (uint16_t i = 0; i < header.e_shnum; ++i) {
            const auto symbols =
                Read<typename Elf::Shdr>(file, header.e_shoff + uint64_t{i} * sizeof(typename Elf::Shdr));
            if (symbols.sh_type != wanted || symbols.sh_entsize != sizeof(typename Elf::Sym) ||
                symbols.sh_link >= header.e_shnum)
                continue;
            const auto strings =
                Read<typename Elf::Shdr>(file, header.e_shoff + uint64_t{symbols.sh_link} * sizeof(typename Elf::Shdr));
            // The check passes sections that take no room in the file: a symbol table whose names are
            // said to lie in one of those has no names to read.
            if (strings.sh_type != SHT_STRTAB || !Within(strings.sh_offset, strings.sh_size, file.size())) continue;
            for (uint64_t at = symbols.sh_offset; at + sizeof(typename Elf::Sym) <= symbols.sh_offset + symbols.sh_size;
                 at += sizeof(typename Elf::Sym)) {
                const auto symbol = Read<typename Elf::Sym>(file, at);
                if (Elf::SymbolType(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF) continue;
                const bool holds = symbol.st_value == address ||
                                   (address > symbol.st_value && address - symbol.st_value < symbol.st_size);
                if (!holds || symbol.st_name >= strings.sh_size) continue;
                const char* name = reinterpret_cast<const char*>(file.data() + strings.sh_offset + symbol.st_name);
                const size_t room = strings.sh_size - symbol.st_name;
                return std::string(name, strnlen(name, room));
            }
        }
    }
    return std::nullopt;
}

bool IsElf(std::span<const unsigned char> file) {
    return file.size() >= EI_NIDENT && std::memcmp(file.data(), ELFMAG, SELFMAG) == 0;
}

}  // namespace

std::string CheckSharedObject(std::span<const unsigned char> file) {
    return CheckSharedObjectFor(file, kHostClass == ELFCLASS64 ? 64 : 32, kHostMachine);
}

std::string CheckSharedObjectFor(std::span<const unsigned char> file, int host_bits, uint16_t host_machine) {
    const unsigned char host_class = host_bits == 64 ? ELFCLASS64 : ELFCLASS32;
    if (file.empty()) return "the file is empty";
    if (file.size() < SELFMAG || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0) {
        return "not an ELF shared object: it does not start with the ELF signature";
    }
    if (file.size() < EI_NIDENT) return fmt::format("truncated: the file has only {} bytes", file.size());
    const unsigned char elf_class = file[EI_CLASS];
    if (elf_class != ELFCLASS32 && elf_class != ELFCLASS64)
        return fmt::format("damaged: unknown ELF class {}", elf_class);
    if (elf_class != host_class) {
        return fmt::format(
            "a {} module; this torvik-host is {} (use the host built with the same preset as the module)",
            ClassName(elf_class), ClassName(host_class));
    }
    if (file[EI_DATA] != ELFDATA2LSB) return "a big-endian ELF file; this host is little-endian";
    if (host_class == ELFCLASS64) return Checker<Elf64>(file, host_machine).Check();
    return Checker<Elf32>(file, host_machine).Check();
}

std::string BuildId(std::span<const unsigned char> file) {
    if (!IsElf(file)) return {};
    return file[EI_CLASS] == ELFCLASS64 ? BuildIdOf<Elf64>(file) : BuildIdOf<Elf32>(file);
}

std::optional<std::string> FunctionAt(std::span<const unsigned char> file, uint64_t address) {
    if (!IsElf(file)) return std::nullopt;
    return file[EI_CLASS] == ELFCLASS64 ? FunctionAtOf<Elf64>(file, address) : FunctionAtOf<Elf32>(file, address);
}

}  // namespace torvik_host
