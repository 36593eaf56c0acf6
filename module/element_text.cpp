// The module's own printf: a text is built piece by piece straight into the bounded buffer, numbers
// with std::to_chars (exact, and the same characters on every platform and in every locale), so a
// text never depends on the C runtime the module is linked with and a frame never allocates.
#include "module/element_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

// Where the text goes: at most capacity - 1 characters, then the terminator.
class BoundedOutput {
public:
    BoundedOutput(char* buffer, uint32_t capacity) : next_(buffer), last_(buffer + capacity - 1) {}

    bool Full() const { return next_ == last_; }
    void Put(char c) {
        if (next_ != last_) *next_++ = c;
    }
    void Put(const char* text, size_t count) {
        count = Fit(count);
        if (count != 0) std::memcpy(next_, text, count);
        next_ += count;
    }
    void Repeat(char c, size_t count) {
        count = Fit(count);
        if (count != 0) std::memset(next_, c, count);
        next_ += count;
    }
    void Terminate() { *next_ = '\0'; }
    // For a writer that has checked the room itself.
    size_t Room() const { return static_cast<size_t>(last_ - next_); }
    char* Next() const { return next_; }
    void Advance(char* next) { next_ = next; }

private:
    size_t Fit(size_t count) const {
        const auto room = static_cast<size_t>(last_ - next_);
        return count < room ? count : room;
    }

    char* next_;
    char* const last_;
};

// Byte by byte, for the few characters of a field.
char* Fill(char* next, char c, size_t count) {
    for (; count != 0; --count) *next++ = c;
    return next;
}
char* Copy(char* next, const char* text, size_t count) {
    for (; count != 0; --count) *next++ = *text++;
    return next;
}

enum class Length { kDefault, kChar, kShort, kLong, kLongLong, kIntMax, kSize, kPtrdiff, kLongDouble };

struct Conversion {
    bool left = false;       // '-': pad on the right
    bool plus = false;       // '+': a sign on positive numbers too
    bool space = false;      // ' ': a space where a positive number has no sign
    bool zero = false;       // '0': pad numbers with zeros after the sign
    bool alternate = false;  // '#': 0x before hexadecimal, a decimal point even without decimals
    int width = 0;
    int precision = -1;  // -1: none given
    Length length = Length::kDefault;
    char type = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A width or precision written in the format; absurdly long ones saturate instead of overflowing.
int ReadCount(const char*& format) {
    int value = 0;
    while (IsDigit(*format)) {
        const int digit = *format++ - '0';
        value = value > (INT_MAX - digit) / 10 ? INT_MAX : value * 10 + digit;
    }
    return value;
}

// One converted field: a sign or prefix, zeros, the body and zeros after it, padded to the width.
struct Field {
    std::string_view prefix;
    size_t leading_zeros = 0;
    const char* body = "";
    size_t body_length = 0;
    size_t trailing_zeros = 0;
    bool zero_padding = false;  // whether the '0' flag pads this field with zeros (numbers only)
};

void Put(BoundedOutput& out, const Conversion& conversion, const Field& field) {
    const size_t length = field.prefix.size() + field.leading_zeros + field.body_length + field.trailing_zeros;
    const auto width = static_cast<size_t>(conversion.width);
    const size_t padding = width > length ? width - length : 0;
    const bool zeros = !conversion.left && conversion.zero && field.zero_padding;
    // The usual field, short and with room to spare in the buffer: written as it goes, without
    // measuring the room before every piece.
    if (length + padding <= out.Room() && length + padding <= 32) {
        char* next = out.Next();
        const size_t spaces = zeros ? 0 : padding;
        if (!conversion.left) next = Fill(next, ' ', spaces);
        next = Copy(next, field.prefix.data(), field.prefix.size());
        next = Fill(next, '0', field.leading_zeros + (zeros ? padding : 0));
        next = Copy(next, field.body, field.body_length);
        next = Fill(next, '0', field.trailing_zeros);
        if (conversion.left) next = Fill(next, ' ', spaces);
        out.Advance(next);
        return;
    }
    if (!conversion.left && !zeros) out.Repeat(' ', padding);
    out.Put(field.prefix.data(), field.prefix.size());
    out.Repeat('0', field.leading_zeros + (zeros ? padding : 0));
    out.Put(field.body, field.body_length);
    out.Repeat('0', field.trailing_zeros);
    if (conversion.left) out.Repeat(' ', padding);
}

std::string_view SignOf(bool negative, const Conversion& conversion) {
    if (negative) return "-";
    if (conversion.plus) return "+";
    if (conversion.space) return " ";
    return {};
}

void PutInteger(BoundedOutput& out, const Conversion& conversion, bool negative, unsigned long long value) {
    unsigned long long magnitude = value;
    const bool hexadecimal = conversion.type == 'x' || conversion.type == 'X';
    char digits[24];
    char* const end = digits + sizeof digits;
    char* first = end;
    // A precision of 0 writes no digit at all for the value 0.
    // The digits are written from the end, least significant first.
    if (magnitude != 0 || conversion.precision != 0) {
        if (hexadecimal) {
            const char* const alphabet = conversion.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            do {
                *--first = alphabet[magnitude & 0xf];
                magnitude >>= 4;
            } while (magnitude != 0);
        } else {
            do {
                *--first = static_cast<char>('0' + magnitude % 10);
                magnitude /= 10;
            } while (magnitude != 0);
        }
    }
    Field field;
    field.body = first;
    field.body_length = static_cast<size_t>(end - first);
    if (conversion.precision > 0 && static_cast<size_t>(conversion.precision) > field.body_length) {
        field.leading_zeros = static_cast<size_t>(conversion.precision) - field.body_length;
    }
    if (hexadecimal) {
        if (conversion.alternate && value != 0) field.prefix = conversion.type == 'X' ? "0X" : "0x";
    } else if (conversion.type == 'd' || conversion.type == 'i') {
        field.prefix = SignOf(negative, conversion);
    }
    // With a precision the '0' flag is ignored.
    field.zero_padding = conversion.precision < 0;
    Put(out, conversion, field);
}

// Every double in fixed notation: up to 309 digits before the point, and its exact value ends
// within 1074 digits after it (beyond that every digit is 0).
constexpr int kMostExactDecimals = 1074;
constexpr size_t kFixedCharacters = 309 + 1 + kMostExactDecimals + 1;

void PutFixed(BoundedOutput& out, const Conversion& conversion, double value) {
    const bool upper = conversion.type == 'F';
    Field field;
    field.prefix = SignOf(std::signbit(value), conversion);
    if (std::isnan(value) || std::isinf(value)) {
        field.body = std::isnan(value) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        field.body_length = 3;
        Put(out, conversion, field);
        return;
    }
    const int precision = conversion.precision < 0 ? 6 : conversion.precision;
    const int exact = precision < kMostExactDecimals ? precision : kMostExactDecimals;
    char digits[kFixedCharacters];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits - 1, std::fabs(value), std::chars_format::fixed, exact);
    if (written.ec != std::errc{}) return;  // cannot happen: the buffer holds every double
    char* end = written.ptr;
    if (precision == 0 && conversion.alternate) *end++ = '.';
    field.body = digits;
    field.body_length = static_cast<size_t>(end - digits);
    field.trailing_zeros = static_cast<size_t>(precision - exact);
    field.zero_padding = true;
    Put(out, conversion, field);
}

// The gauges' number windows: an int with the usual flags and a width, no precision ("%03d", "%+2d",
// "%-5d"), whole within the buffer. The same characters as the general path (the sign, then zeros
// or spaces to the width), written in one go; false, writing nothing, for anything else.
bool PutWindowInteger(BoundedOutput& out, const Conversion& conversion, int value) {
    if (conversion.precision >= 0 || conversion.width > 16) return false;
    char digits[16];
    char* const end = digits + sizeof digits;
    char* first = end;
    // The magnitude in unsigned arithmetic, so that the most negative value has one too.
    auto magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const char sign = value < 0 ? '-' : conversion.plus ? '+' : conversion.space ? ' ' : '\0';
    const auto count = static_cast<size_t>(end - first);
    const size_t length = count + (sign != '\0' ? 1 : 0);
    const auto width = static_cast<size_t>(conversion.width);
    const size_t padding = width > length ? width - length : 0;
    if (length + padding > out.Room()) return false;
    char* next = out.Next();
    if (!conversion.left && !conversion.zero) next = Fill(next, ' ', padding);
    if (sign != '\0') *next++ = sign;
    if (!conversion.left && conversion.zero) next = Fill(next, '0', padding);
    next = Copy(next, first, count);
    if (conversion.left) next = Fill(next, ' ', padding);
    out.Advance(next);
    return true;
}

void PutText(BoundedOutput& out, const Conversion& conversion, const char* text) {
    // A null text shows as glibc shows it, and is never read.
    if (text == nullptr) text = conversion.precision < 0 || conversion.precision >= 6 ? "(null)" : "";
    size_t length = 0;
    // Only as many characters as the precision allows are read: the text need not end within them.
    while ((conversion.precision < 0 || length < static_cast<size_t>(conversion.precision)) && text[length] != '\0') {
        ++length;
    }
    Field field;
    field.body = text;
    field.body_length = length;
    Put(out, conversion, field);
}

template <typename Signed>
void PutSigned(BoundedOutput& out, const Conversion& conversion, Signed value) {
    using Unsigned = std::make_unsigned_t<Signed>;
    // The magnitude in unsigned arithmetic, so that the most negative value has one too.
    const Unsigned magnitude = value < 0 ? static_cast<Unsigned>(Unsigned{0} - static_cast<Unsigned>(value))
                                         : static_cast<Unsigned>(value);
    PutInteger(out, conversion, value < 0, magnitude);
}

// Formats until the format ends, the buffer is full, or a conversion it does not know appears.
void Format(BoundedOutput& out, const char* format, va_list arguments) {
    while (*format != '\0' && !out.Full()) {
        if (*format != '%') {
            const char* plain = format;
            while (*format != '\0' && *format != '%') ++format;
            out.Put(plain, static_cast<size_t>(format - plain));
            continue;
        }
        ++format;
        Conversion conversion;
        // Every flag character sorts at or below '0': a width's first digit or a conversion leaves
        // the loop at its first test.
        for (; *format <= '0' && *format != '\0'; ++format) {
            if (*format == '-') {
                conversion.left = true;
            } else if (*format == '+') {
                conversion.plus = true;
            } else if (*format == ' ') {
                conversion.space = true;
            } else if (*format == '0') {
                conversion.zero = true;
            } else if (*format == '#') {
                conversion.alternate = true;
            } else if (*format != '\'') {  // grouping: none in the C locale
                break;
            }
        }
        if (*format == '*') {
            ++format;
            const int width = va_arg(arguments, int);
            // A negative width from the arguments means the '-' flag.
            if (width < 0) conversion.left = true;
            conversion.width = width < 0 ? (width == INT_MIN ? INT_MAX : -width) : width;
        } else {
            conversion.width = ReadCount(format);
        }
        if (*format == '.') {
            ++format;
            if (*format == '*') {
                ++format;
                const int precision = va_arg(arguments, int);
                conversion.precision = precision < 0 ? -1 : precision;
            } else {
                conversion.precision = ReadCount(format);
            }
        }
        switch (*format) {
            case 'h':
                ++format;
                conversion.length = *format == 'h' ? (++format, Length::kChar) : Length::kShort;
                break;
            case 'l':
                ++format;
                conversion.length = *format == 'l' ? (++format, Length::kLongLong) : Length::kLong;
                break;
            case 'j': ++format; conversion.length = Length::kIntMax; break;
            case 'z': ++format; conversion.length = Length::kSize; break;
            case 't': ++format; conversion.length = Length::kPtrdiff; break;
            case 'L': ++format; conversion.length = Length::kLongDouble; break;
            default: break;
        }
        conversion.type = *format;
        const Length length = conversion.length;
        switch (conversion.type) {
            case 'd':
            case 'i':
                switch (length) {
                    case Length::kDefault: {
                        const int value = va_arg(arguments, int);
                        if (!PutWindowInteger(out, conversion, value)) PutSigned(out, conversion, value);
                        break;
                    }
                    case Length::kChar: PutSigned(out, conversion, static_cast<signed char>(va_arg(arguments, int))); break;
                    case Length::kShort: PutSigned(out, conversion, static_cast<short>(va_arg(arguments, int))); break;
                    case Length::kLong: PutSigned(out, conversion, va_arg(arguments, long)); break;
                    case Length::kLongLong: PutSigned(out, conversion, va_arg(arguments, long long)); break;
                    case Length::kIntMax: PutSigned(out, conversion, va_arg(arguments, intmax_t)); break;
                    case Length::kSize: PutSigned(out, conversion, va_arg(arguments, std::make_signed_t<size_t>)); break;
                    case Length::kPtrdiff: PutSigned(out, conversion, va_arg(arguments, ptrdiff_t)); break;
                    case Length::kLongDouble: out.Terminate(); return;
                }
                break;
            case 'u':
            case 'x':
            case 'X': {
                unsigned long long value = 0;
                switch (length) {
                    case Length::kDefault: value = va_arg(arguments, unsigned); break;
                    case Length::kChar: value = static_cast<unsigned char>(va_arg(arguments, unsigned)); break;
                    case Length::kShort: value = static_cast<unsigned short>(va_arg(arguments, unsigned)); break;
                    case Length::kLong: value = va_arg(arguments, unsigned long); break;
                    case Length::kLongLong: value = va_arg(arguments, unsigned long long); break;
                    case Length::kIntMax: value = va_arg(arguments, uintmax_t); break;
                    case Length::kSize: value = va_arg(arguments, size_t); break;
                    case Length::kPtrdiff: value = static_cast<std::make_unsigned_t<ptrdiff_t>>(va_arg(arguments, ptrdiff_t)); break;
                    case Length::kLongDouble: out.Terminate(); return;
                }
                PutInteger(out, conversion, false, value);
                break;
            }
            case 'f':
            case 'F':
                // A long double argument would need a conversion of its own: the text ends here.
                if (length != Length::kDefault && length != Length::kLong) {
                    out.Terminate();
                    return;
                }
                PutFixed(out, conversion, va_arg(arguments, double));
                break;
            case 'c': {
                if (length != Length::kDefault) {
                    out.Terminate();
                    return;
                }
                const char character = static_cast<char>(static_cast<unsigned char>(va_arg(arguments, int)));
                Field field;
                field.body = &character;
                field.body_length = 1;
                Put(out, conversion, field);
                break;
            }
            case 's':
                if (length != Length::kDefault) {
                    out.Terminate();
                    return;
                }
                PutText(out, conversion, va_arg(arguments, const char*));
                break;
            case '%':
                out.Put('%');
                break;
            default:
                // Anything else (%e, %g, %p, %n, a wide character or text, a format cut short): the
                // argument's type is unknown, so nothing after it can be read safely.
                out.Terminate();
                return;
        }
        ++format;
    }
    out.Terminate();
}

}  // namespace

void WriteBoundedTextV(char* buffer, uint32_t capacity, const char* format, va_list arguments) {
    if (buffer == nullptr || capacity == 0) return;
    BoundedOutput out(buffer, capacity);
    if (format == nullptr) {
        out.Terminate();
        return;
    }
    Format(out, format, arguments);
}

void WriteElementText(StringElement* element, const char* format, ...) {
    if (element == nullptr || element->text_buffer == nullptr) return;
    // The host's buffer holds maximum_length + 1 bytes; a length that would overflow the count
    // leaves the largest capacity there is.
    const uint32_t capacity = element->maximum_length == UINT32_MAX ? UINT32_MAX : element->maximum_length + 1u;
    va_list arguments;
    va_start(arguments, format);
    WriteBoundedTextV(element->text_buffer, capacity, format, arguments);
    va_end(arguments);
}

void WriteBoundedText(char* buffer, uint32_t capacity, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    WriteBoundedTextV(buffer, capacity, format, arguments);
    va_end(arguments);
}
