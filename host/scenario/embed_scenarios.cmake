# Writes the built-in scenarios, one TOML file each, into a C++ source the host is compiled with: each
# file's text as a raw string under the file's name, in the order `torvik-host list` shows them.
#   cmake -DFOLDER=<folder of NAME.toml> -DNAMES=night,approach,... -DOUT=<source> -P embed_scenarios.cmake
string(REPLACE "," ";" names "${NAMES}")
set(delimiter "torvik_scenario")
set(rows "")
foreach(name ${names})
  file(READ "${FOLDER}/${name}.toml" text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${FOLDER}/${name}.toml holds \")${delimiter}\"\", which ends the raw string it is embedded in")
  endif()
  string(APPEND rows "    {\"${name}\", R\"${delimiter}(${text})${delimiter}\"},\n")
endforeach()
set(source "// Made at build time by host/scenario/embed_scenarios.cmake from host/scenario/builtin/*.toml.
#include \"host/scenario/builtin_scenarios.h\"

namespace torvik_host {

namespace {
constexpr BuiltinScenario kBuiltins[] = {
${rows}};
}  // namespace

std::span<const BuiltinScenario> BuiltinScenarios() { return kBuiltins; }

}  // namespace torvik_host
")
# Rewritten only when it changes, so that a touched file with the same text compiles nothing again.
file(WRITE "${OUT}.new" "${source}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
