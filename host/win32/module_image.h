// Looking into the loaded TORVIK.gau from outside: its import table, whose entries the host points
// at its own functions, and the COFF symbol table in its file, which names what the DLL does not
// export.
#pragma once

#include <cstdint>
#include <string>

#include "host/win32/windows_headers.h"

namespace torvik_host::win32 {

// Points the module's import of `dll`!`function` at `replacement`. False when the module does not
// import it by that name.
bool ReplaceImport(HMODULE module, const char* dll, const char* function, const void* replacement);

// The address in the loaded `module` of the symbol `name` (as the COFF symbol table spells it, with
// the leading underscore of 32-bit Windows), read from the module's file at `path`. Null when the
// file has no symbol table or no such symbol.
void* FindModuleSymbol(const std::string& path, HMODULE module, const std::string& name);

}  // namespace torvik_host::win32
