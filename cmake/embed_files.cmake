# Writes OUTPUT, a C++ source that holds each of FILES (paths under BASE_DIR, separated by ',') as
# bytes, with its path below BASE_DIR as its name: the live view's page is served from inside the
# program, never from the disk.
#   cmake -DBASE_DIR=... -DFILES=a,b -DOUTPUT=... -P embed_files.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(source "// Written by cmake/embed_files.cmake from host/serve/page/: do not edit.\n")
string(APPEND source "#include \"host/serve/page_files.h\"\n\nnamespace torvik_host {\nnamespace {\n")
set(index 0)
set(table "")
foreach(file IN LISTS FILES)
  file(READ "${BASE_DIR}/${file}" bytes HEX)
  string(LENGTH "${bytes}" hex_length)
  math(EXPR length "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND source "const unsigned char kFile${index}[] = {\n${bytes}0};\n")
  string(APPEND table "    {\"/${file}\", kFile${index}, ${length}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND source "const PageFile kFiles[] = {\n${table}};\n}  // namespace\n\n")
string(APPEND source "std::span<const PageFile> PageFiles() { return kFiles; }\n\n}  // namespace torvik_host\n")
# Rewritten only when it changes, so that the host is not rebuilt for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
  if(previous STREQUAL source)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${source}")
