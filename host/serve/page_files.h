// The files of the live view's page, built into the program (cmake/embed_files.cmake writes them
// from host/serve/page/). The server serves these and nothing else.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace torvik_host {

struct PageFile {
    std::string_view path;  // "/app.js", "/vendor/uPlot.iife.min.js"
    const unsigned char* bytes;
    size_t size;
};

std::span<const PageFile> PageFiles();

}  // namespace torvik_host
