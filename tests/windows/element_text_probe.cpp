// Prints what the module's formatter writes for every case of the shared table, whole and cut to
// small buffers. Built for Linux and for Windows: the two outputs must be the same byte for byte,
// whatever C runtime each is linked with (and the Linux one is glibc's, as its unit tests show).
#include <cstdio>
#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "module/element_text.h"
#include "tests/module/element_text_cases.h"

namespace {

using namespace element_text_cases;

constexpr uint32_t kCapacities[] = {2048, 7, 3, 1};

void Show(const char* format, const std::string& arguments, const char* text, uint32_t capacity) {
    std::string shown;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += static_cast<char>(byte);
        } else {
            char escaped[8];
            WriteBoundedText(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    std::printf("%s | %s | %u | [%s]\n", format, arguments.c_str(), capacity, shown.c_str());
}

template <typename... Arguments>
void Probe(const char* format, const std::string& arguments, Arguments... values) {
    static char text[2048];
    for (uint32_t capacity : kCapacities) {
        WriteBoundedText(text, capacity, format, values...);
        Show(format, arguments, text, capacity);
    }
}

// A value as its exact bits, so that the line names the same double on every platform.
std::string Bits(double value) {
    uint64_t bits = 0;
    __builtin_memcpy(&bits, &value, sizeof bits);
    char text[24];
    WriteBoundedText(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(bits));
    return text;
}

}  // namespace

int main() {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);  // "\n" as on Linux, not "\r\n"
#endif
    for (const char* format : kIntegerFormats) {
        for (int value : kIntegers) Probe(format, std::to_string(value), value);
    }
    for (const char* format : kTwoNumberFormats) {
        for (const auto& pair : kNumberPairs) {
            Probe(format, std::to_string(pair[0]) + " " + std::to_string(pair[1]), pair[0], pair[1]);
        }
    }
    for (const char* format : kFixedFormats) {
        for (double value : kFixedValues) Probe(format, Bits(value), value);
    }
    for (const char* format : kTextFormats) {
        for (const char* text : kTexts) Probe(format, std::string("\"") + text + "\"", text);
    }
    for (int character : kCharacters) Probe("%3c|%-3c|%c", std::to_string(character), character, character, character);
    Probe("%%|100%%|%5%", "none");
    Probe("%lld|%llu|%hd|%hhu|%zu", "limits", INT64_MIN, UINT64_MAX, 70000, 511, static_cast<size_t>(4096));
    return 0;
}
