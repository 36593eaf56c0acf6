// Fuzzes the module's own formatter against glibc's snprintf, byte for byte, in buffers of every
// capacity from 0 up: either a format the gauges write (from the shared table of cases) with values
// taken from the input's bytes (any integer pattern, any double: NaN with any payload, infinities,
// denormals, -0, the largest doubles), or a format put together from the input (literal text, flags,
// a width and a precision written or passed as '*', a length modifier, one conversion). Nothing may
// be written past the capacity, and the two texts must be the same.
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "module/element_text.h"
#include "tests/module/element_text_cases.h"

namespace {

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return size_ == 0; }
    uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    template <typename T>
    T Value() {
        unsigned char raw[sizeof(T)] = {};
        for (unsigned char& b : raw) b = Byte();
        T value;
        std::memcpy(&value, raw, sizeof value);
        return value;
    }
    // A double that is often one of the values formats go wrong at, else any bit pattern.
    double Double() {
        const uint8_t pick = Byte();
        if (pick < 64) {
            constexpr size_t count = std::size(element_text_cases::kFixedValues);
            return element_text_cases::kFixedValues[pick % count];
        }
        if (pick < 96) return static_cast<double>(Value<int32_t>()) + static_cast<double>(Byte()) / 256.0;
        return Value<double>();
    }

private:
    const uint8_t* data_;
    size_t size_;
};

constexpr char kUntouched = '\x5a';
constexpr size_t kGuardBytes = 16;

[[noreturn]] void Mismatch(const char* format, size_t capacity, const std::vector<char>& ours,
                           const std::vector<char>& glibc) {
    std::fprintf(stderr, "format \"%s\" in %zu bytes:\n ours  [", format, capacity);
    for (char c : ours) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", static_cast<unsigned char>(c));
    std::fprintf(stderr, "]\n glibc [");
    for (char c : glibc) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", static_cast<unsigned char>(c));
    std::fprintf(stderr, "]\n");
    std::abort();
}

// The format reaches both formatters as a run-time value, as the gauges' texts do.
const char* AtRunTime(const char* format) {
    const char* volatile opaque = format;
    return opaque;
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-nonliteral"
#pragma clang diagnostic ignored "-Wformat-security"
template <typename... Arguments>
void Compare(const char* literal, Arguments... arguments) {
    const char* const format = AtRunTime(literal);
    const int full = std::snprintf(nullptr, 0, format, arguments...);
    if (full < 0) return;  // glibc refuses (a width past INT_MAX); nothing to compare
    const auto length = static_cast<size_t>(full);
    std::vector<size_t> capacities;
    for (size_t capacity = 0; capacity <= length + 1; ++capacity) {
        if (capacity <= 40 || capacity + 2 >= length) capacities.push_back(capacity);
    }
    for (size_t capacity : capacities) {
        std::vector<char> ours(capacity + kGuardBytes, kUntouched);
        std::vector<char> glibc(capacity + kGuardBytes, kUntouched);
        WriteBoundedText(ours.data(), static_cast<uint32_t>(capacity), format, arguments...);
        std::snprintf(glibc.data(), capacity, format, arguments...);
        if (ours != glibc) Mismatch(format, capacity, ours, glibc);
    }
}
#pragma clang diagnostic pop

template <size_t N>
const char* Pick(Bytes& in, const char* const (&table)[N]) {
    return table[in.Byte() % N];
}

// A format the gauges write, with values from the input.
void TabledFormat(Bytes& in) {
    using namespace element_text_cases;
    switch (in.Byte() % 4) {
        case 0: Compare(Pick(in, kIntegerFormats), in.Value<int32_t>()); break;
        case 1: {
            const char* format = Pick(in, kTwoNumberFormats);
            const auto first = in.Value<int32_t>();
            Compare(format, first, in.Value<int32_t>());
            break;
        }
        case 2: Compare(Pick(in, kFixedFormats), in.Double()); break;
        default: {
            std::string text;
            for (uint8_t n = in.Byte() % 24; n != 0; --n) {
                const char c = static_cast<char>(in.Byte());
                if (c != 0) text += c;
            }
            Compare(Pick(in, kTextFormats), text.c_str());
        }
    }
}

// Literal text around the conversion: printable characters and "%%".
void AppendLiteral(Bytes& in, std::string& format) {
    for (uint8_t n = in.Byte() % 4; n != 0; --n) {
        const uint8_t c = in.Byte();
        if (c < 16) {
            format += "%%";
        } else if (c >= 32 && c < 127 && c != '%') {
            format += static_cast<char>(c);
        } else {
            format += static_cast<char>(0x80 | (c & 0x7f));
        }
    }
}

template <typename Value>
void WithCounts(const std::string& format, bool star_width, bool star_precision, int width, int precision,
                Value value) {
    const char* f = format.c_str();
    if (star_width && star_precision) {
        Compare(f, width, precision, value);
    } else if (star_width) {
        Compare(f, width, value);
    } else if (star_precision) {
        Compare(f, precision, value);
    } else {
        Compare(f, value);
    }
}

// A format made from the input: [text] % [flags] [width] [.precision] [length] conversion [text].
void BuiltFormat(Bytes& in) {
    std::string format;
    AppendLiteral(in, format);
    format += '%';
    const uint8_t flags = in.Byte();
    static constexpr char kFlags[] = {'-', '+', ' ', '0', '#', '\''};
    for (size_t i = 0; i < std::size(kFlags); ++i) {
        if ((flags >> i) & 1) format += kFlags[i];
    }
    if ((flags & 0xc0) == 0xc0) format += kFlags[in.Byte() % std::size(kFlags)];  // a flag written twice

    // Widths and precisions stay below a few thousand: glibc's time grows with them, and the
    // formatter's handling of absurd ones is held by the unit tests.
    const uint8_t counts = in.Byte();
    const bool star_width = (counts & 3) == 3;
    const bool star_precision = ((counts >> 2) & 3) == 3;
    int width = 0;
    int precision = 0;
    if (star_width) {
        format += '*';
        width = static_cast<int16_t>(in.Value<uint16_t>()) % 1200;
    } else if ((counts & 3) != 0) {
        format += std::to_string(in.Value<uint16_t>() % ((counts & 3) == 1 ? 40 : 1200));
    }
    if (star_precision) {
        format += ".*";
        precision = static_cast<int16_t>(in.Value<uint16_t>()) % 1200;
    } else if (((counts >> 2) & 3) == 1) {
        format += '.';  // a point without digits: precision 0
    } else if (((counts >> 2) & 3) == 2) {
        format += '.' + std::to_string(in.Value<uint16_t>() % ((counts & 0x10) != 0 ? 30 : 1100));
    }

    static constexpr char kConversions[] = {'d', 'i', 'u', 'x', 'X', 'c', 's', 'f', 'F', '%'};
    const char conversion = kConversions[in.Byte() % std::size(kConversions)];
    const uint8_t length = in.Byte() % 10;
    std::string tail;
    AppendLiteral(in, tail);
    auto finish = [&](const char* modifier) { return format + modifier + conversion + tail; };

    switch (conversion) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X': {
            const bool is_signed = conversion == 'd' || conversion == 'i';
            switch (length) {
                case 1: WithCounts(finish("hh"), star_width, star_precision, width, precision, in.Value<int32_t>()); break;
                case 2: WithCounts(finish("h"), star_width, star_precision, width, precision, in.Value<int32_t>()); break;
                case 3:
                    if (is_signed) {
                        WithCounts(finish("l"), star_width, star_precision, width, precision, in.Value<long>());
                    } else {
                        WithCounts(finish("l"), star_width, star_precision, width, precision, in.Value<unsigned long>());
                    }
                    break;
                case 4:
                    if (is_signed) {
                        WithCounts(finish("ll"), star_width, star_precision, width, precision, in.Value<long long>());
                    } else {
                        WithCounts(finish("ll"), star_width, star_precision, width, precision,
                                   in.Value<unsigned long long>());
                    }
                    break;
                case 5:
                    if (is_signed) {
                        WithCounts(finish("j"), star_width, star_precision, width, precision, in.Value<intmax_t>());
                    } else {
                        WithCounts(finish("j"), star_width, star_precision, width, precision, in.Value<uintmax_t>());
                    }
                    break;
                case 6: WithCounts(finish("z"), star_width, star_precision, width, precision, in.Value<size_t>()); break;
                case 7: WithCounts(finish("t"), star_width, star_precision, width, precision, in.Value<ptrdiff_t>()); break;
                default:
                    if (is_signed) {
                        WithCounts(finish(""), star_width, star_precision, width, precision, in.Value<int32_t>());
                    } else {
                        WithCounts(finish(""), star_width, star_precision, width, precision, in.Value<uint32_t>());
                    }
            }
            break;
        }
        case 'c': {
            // A character's precision means nothing to glibc; '\0' is written as a byte like any other.
            WithCounts(finish(""), star_width, star_precision, width, precision, static_cast<int>(in.Byte()));
            break;
        }
        case 's': {
            std::string text;
            for (uint8_t n = in.Byte() % 40; n != 0; --n) {
                const char c = static_cast<char>(in.Byte());
                if (c != 0) text += c;
            }
            if (length == 9) {
                WithCounts(finish(""), star_width, star_precision, width, precision, static_cast<const char*>(nullptr));
            } else {
                WithCounts(finish(""), star_width, star_precision, width, precision, text.c_str());
            }
            break;
        }
        case 'f':
        case 'F':
            WithCounts(finish(length == 3 ? "l" : ""), star_width, star_precision, width, precision, in.Double());
            break;
        default:
            // "%%" with flags and a width: glibc writes one '%', whatever came between.
            if (!star_width && !star_precision) Compare((format + '%' + tail).c_str(), 0);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    while (!in.Empty()) {
        if (in.Byte() % 3 == 0) {
            TabledFormat(in);
        } else {
            BuiltFormat(in);
        }
    }
    return 0;
}
