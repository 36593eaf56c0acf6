// The module's own formatter against glibc's snprintf: for every format the gauges use, and the
// values at the edges (limits, halves that round, negative zero, NaN, infinities, huge doubles), the
// bytes written are snprintf's, in buffers from 0 bytes to past the whole text, and nothing is
// written beyond the capacity.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "module/element_text.h"
#include "tests/module/element_text_cases.h"

namespace {

constexpr char kUntouched = '\x5a';
constexpr size_t kGuardBytes = 8;

std::string Printable(const std::vector<char>& bytes) {
    std::string out;
    for (char c : bytes) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
}

// The formats reach both formatters as run-time values, as the gauges' window texts do; the
// compiler's own guesses at snprintf's output do not apply to them.
const char* AtRunTime(const char* format) {
    const char* volatile opaque = format;
    return opaque;
}

template <typename... Arguments>
void ExpectLikeSnprintf(const char* literal, Arguments... arguments) {
    const char* const format = AtRunTime(literal);
    const int full = std::snprintf(nullptr, 0, format, arguments...);
    ASSERT_GE(full, 0) << format;
    const auto length = static_cast<size_t>(full);
    // Every capacity of a short text; of a long one the first few and those around its end.
    std::vector<size_t> capacities;
    for (size_t capacity = 0; capacity <= length + 2; ++capacity) {
        if (capacity <= 48 || capacity + 3 >= length) capacities.push_back(capacity);
    }
    for (size_t capacity : capacities) {
        std::vector<char> ours(capacity + kGuardBytes, kUntouched);
        std::vector<char> glibc(capacity + kGuardBytes, kUntouched);
        WriteBoundedText(ours.data(), static_cast<uint32_t>(capacity), format, arguments...);
        std::snprintf(glibc.data(), capacity, format, arguments...);
        if (ours != glibc) {
            ADD_FAILURE() << "format \"" << format << "\" in " << capacity << " bytes: wrote [" << Printable(ours)
                          << "], glibc [" << Printable(glibc) << "]";
            return;  // one capacity is enough to show the fault
        }
    }
}

using namespace element_text_cases;

// Every format written in the gauges' sources (a string literal with a conversion in it) is one the
// tables below check against snprintf, so that no window or readout writes a text the tests never saw.
TEST(BoundedText, EveryFormatTheGaugesWriteIsInTheTables) {
    std::set<std::string> tabled;
    for (const std::span<const char* const> table : {std::span<const char* const>(kIntegerFormats), std::span<const char* const>(kTwoNumberFormats),
                              std::span<const char* const>(kFixedFormats), std::span<const char* const>(kTextFormats)}) {
        for (const char* format : table) tabled.insert(format);
    }
    const std::regex literal(R"re("([^"\\\n]*%[^"\\\n]*)")re");
    size_t formats = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TORVIK_SOURCE_DIR) + "/gauges")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator match(text.begin(), text.end(), literal), end; match != end; ++match) {
            const std::string format = (*match)[1].str();
            // Only formats: a conversion after the '%' (a comment's "50 %" is not one).
            if (!std::regex_search(format, std::regex(R"(%[-+ #0]*[0-9]*(\.[0-9]+)?[disuxXcfFs])"))) continue;
            ++formats;
            EXPECT_TRUE(tabled.count(format)) << entry.path().string() << " writes \"" << format
                                              << "\", which element_text_cases.h does not check";
        }
    }
    EXPECT_GT(formats, 10u) << "the gauges' formats were not found under " << TORVIK_SOURCE_DIR;
}

TEST(BoundedText, IntegerFormatsAreGlibcsInEveryBuffer) {
    for (const char* format : kIntegerFormats) {
        for (int value : kIntegers) ExpectLikeSnprintf(format, value);
    }
}

TEST(BoundedText, TwoNumberFormatsAreGlibcsInEveryBuffer) {
    for (const char* format : kTwoNumberFormats) {
        for (const auto& pair : kNumberPairs) ExpectLikeSnprintf(format, pair[0], pair[1]);
    }
}

TEST(BoundedText, LengthModifiersReadTheirOwnTypes) {
    ExpectLikeSnprintf("%hhd %hhu %hhx", -129, 511, 0x1ff);  // passed as int, shown as char
    ExpectLikeSnprintf("%hd %hu %hX", 70000, -1, 0x12345);
    ExpectLikeSnprintf("%ld %lu %lx", std::numeric_limits<long>::min(), std::numeric_limits<unsigned long>::max(), 255ul);
    ExpectLikeSnprintf("%lld|%llu|%#llx", std::numeric_limits<long long>::min(),
                       std::numeric_limits<unsigned long long>::max(), 0xdeadbeefcafeull);
    ExpectLikeSnprintf("%jd %ju", std::numeric_limits<intmax_t>::min(), std::numeric_limits<uintmax_t>::max());
    ExpectLikeSnprintf("%zu %zx %td", std::numeric_limits<size_t>::max(), size_t{4096}, std::ptrdiff_t{-7});
    ExpectLikeSnprintf("%lf %5.1lf", 2.5, -0.05);
}

TEST(BoundedText, FixedFormatsAreGlibcsInEveryBuffer) {
    for (const char* format : kFixedFormats) {
        for (double value : kFixedValues) ExpectLikeSnprintf(format, value);
    }
}

TEST(BoundedText, TextsCharactersAndPercentAreGlibcs) {
    for (const char* format : kTextFormats) {
        for (const char* text : kTexts) ExpectLikeSnprintf(format, text);
    }
    ExpectLikeSnprintf("%s|%.3s|%.6s|%8s", static_cast<const char*>(nullptr), static_cast<const char*>(nullptr),
                       static_cast<const char*>(nullptr), static_cast<const char*>(nullptr));
    for (int c : kCharacters) {
        ExpectLikeSnprintf("%c", c);
        ExpectLikeSnprintf("%3c|%-3c|%03c", c, c, c);
    }
    ExpectLikeSnprintf("%%");
    ExpectLikeSnprintf("100%%");
    ExpectLikeSnprintf("%5%|%-5%");
    ExpectLikeSnprintf("no conversion at all");
}

TEST(BoundedText, WidthAndPrecisionFromTheArguments) {
    ExpectLikeSnprintf("%*d|%-*d|%*d", 5, 42, 5, 42, -5, 42);
    ExpectLikeSnprintf("%.*f|%.*f|%*.*f", 2, 2.675, -1, 2.675, 9, 3, -1.0005);
    ExpectLikeSnprintf("%.*d|%.*s", 4, 7, 2, "ABCD");
}

TEST(BoundedText, ATextLongerThanTheBufferIsCutAtTheEnd) {
    char buffer[4] = {'#', '#', '#', '#'};
    WriteBoundedText(buffer, 3, "%05d", 42);
    EXPECT_STREQ(buffer, "00");
    EXPECT_EQ(buffer[3], '#');
}

TEST(BoundedText, AnUnknownConversionEndsTheTextThereAndReadsNothing) {
    struct Case {
        const char* format;
        const char* expected;
    };
    int stored = 12345;
    const Case cases[] = {
        {"AB%eCD", "AB"}, {"AB%gCD", "AB"}, {"AB%pCD", "AB"}, {"AB%Lf", "AB"}, {"AB%lc", "AB"}, {"AB%ls", "AB"},
        {"AB%qCD", "AB"}, {"AB%", "AB"},    {"AB%5", "AB"},   {"AB%-", "AB"},  {"%d%nX", "7"},
    };
    for (const Case& c : cases) {
        for (uint32_t capacity = 0; capacity <= 6; ++capacity) {
            std::vector<char> buffer(capacity + kGuardBytes, kUntouched);
            // The arguments are whatever a careless caller passed; an unknown conversion must not read them.
            WriteBoundedText(buffer.data(), capacity, c.format, 7, &stored);
            const std::string expected = std::string(c.expected).substr(0, capacity == 0 ? 0 : capacity - 1);
            if (capacity != 0) {
                EXPECT_EQ(std::string(buffer.data()), expected) << c.format << " in " << capacity;
            }
            for (size_t i = capacity; i < buffer.size(); ++i) {
                EXPECT_EQ(buffer[i], kUntouched) << c.format << " wrote byte " << i << " of a " << capacity << "-byte buffer";
            }
        }
    }
    EXPECT_EQ(stored, 12345) << "%n must never store through its argument";
}

TEST(BoundedText, AHugeWidthFillsTheBufferAndStops) {
    std::vector<char> buffer(32 + kGuardBytes, kUntouched);
    WriteBoundedText(buffer.data(), 32, AtRunTime("%2147483647d|%99999999999999999999d"), 5, 6);
    EXPECT_EQ(std::string(buffer.data()), std::string(31, ' '));
    for (size_t i = 32; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], kUntouched);
}

TEST(BoundedText, NoBufferOrNoFormatWritesNoText) {
    WriteBoundedText(nullptr, 8, "%d", 5);
    char buffer[4] = {'#', '#', '#', '#'};
    WriteBoundedText(buffer, 0, "%d", 5);
    EXPECT_EQ(buffer[0], '#');
    const char* volatile no_format = nullptr;
    WriteBoundedText(buffer, 4, no_format, 5);
    EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
