// Pictures of the panel as PNG bytes in memory and as base64 text, for the live view's page.
#pragma once

#include <string>

#include "host/report/panel_picture.h"

namespace torvik_host {

// HostError when this host draws no pictures.
std::string EncodePng(const Picture& picture);
std::string Base64(const std::string& bytes);

}  // namespace torvik_host
