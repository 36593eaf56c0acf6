// What the host reads in a module file after the check has passed it stays within the file, however
// the file's section headers are damaged: the names of the mouse areas' functions come from a string
// table only when it lies in the file.
#include <gtest/gtest.h>

#include <link.h>

#include <cstring>
#include <span>
#include <string>

#include "host/loader/elf_image.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

ElfW(Shdr) & Section(std::string& file, size_t index) {
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(file.data());
    return *reinterpret_cast<ElfW(Shdr)*>(file.data() + header->e_shoff + index * sizeof(ElfW(Shdr)));
}

size_t SectionCount(const std::string& file) { return reinterpret_cast<const ElfW(Ehdr)*>(file.data())->e_shnum; }

size_t FirstSection(std::string& file, uint32_t type) {
    for (size_t i = 0; i < SectionCount(file); ++i) {
        if (Section(file, i).sh_type == type) return i;
    }
    return 0;
}

std::span<const unsigned char> Bytes(const std::string& file) {
    return {reinterpret_cast<const unsigned char*>(file.data()), file.size()};
}

// The addresses of the first few functions the full symbol table names.
std::vector<uint64_t> FunctionAddresses(std::string& file) {
    std::vector<uint64_t> addresses;
    const ElfW(Shdr)& symbols = Section(file, FirstSection(file, SHT_SYMTAB));
    for (uint64_t at = symbols.sh_offset; at + sizeof(ElfW(Sym)) <= symbols.sh_offset + symbols.sh_size && addresses.size() < 20;
         at += sizeof(ElfW(Sym))) {
        ElfW(Sym) symbol;
        std::memcpy(&symbol, file.data() + at, sizeof symbol);
        if (ELF64_ST_TYPE(symbol.st_info) == STT_FUNC && symbol.st_shndx != SHN_UNDEF && symbol.st_value != 0) {
            addresses.push_back(symbol.st_value);
        }
    }
    return addresses;
}

TEST(ElfImage, SymbolNamesSaidToLieInASectionOutsideTheFileAreNotRead) {
    std::string module = testing::Slurp(TORVIK_DEFAULT_MODULE_PATH);
    ASSERT_GT(module.size(), 100000u);
    const size_t symbol_table = FirstSection(module, SHT_SYMTAB);
    const size_t no_bits = FirstSection(module, SHT_NOBITS);  // .bss: takes no room in the file
    ASSERT_NE(symbol_table, 0u) << "the module has no full symbol table";
    ASSERT_NE(no_bits, 0u);
    const std::vector<uint64_t> functions = FunctionAddresses(module);
    ASSERT_FALSE(functions.empty());
    ASSERT_TRUE(FunctionAt(Bytes(module), functions.front()).has_value());

    // The symbol table's names said to be in .bss, far beyond the end of the file; the check passes
    // sections of that kind, whose offsets mean nothing.
    Section(module, symbol_table).sh_link = static_cast<uint32_t>(no_bits);
    Section(module, no_bits).sh_offset = static_cast<ElfW(Off)>(sizeof(void*) == 8 ? 0x10000000000ull : 0x7ff00000u);
    Section(module, no_bits).sh_size = 0x100000;
    ASSERT_EQ(CheckSharedObject(Bytes(module)), "");
    for (uint64_t address : functions) {
        // A name, if any, can only come from the dynamic symbols, whose names lie in the file.
        const std::optional<std::string> name = FunctionAt(Bytes(module), address);
        if (name.has_value()) {
            EXPECT_LT(name->size(), 4096u);
        }
    }

}

}  // namespace
}  // namespace torvik_host
