/*
 * Turns a run's timeline and watched samples into text for other programs, and puts text on disk.
 * The two exporters only build strings, one as JSON lines and one as CSV, and touch no file. A
 * value that is missing becomes null in JSON and an empty cell in CSV. The file functions work on
 * any text: one tests a path without changing what is there, the other replaces the file's
 * content, and both report failure as HostError.
 */
#include "host/report/run_exports.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "host/support/host_error.h"

namespace torvik_host {

namespace {
using Json = nlohmann::ordered_json;

// A whole number reads as one (17, not 17.0); a value nothing gave (NaN) is null, as JSON has no NaN.
Json Number(double value) {
    // Infinities become null too, not only NaN.
    if (!std::isfinite(value)) return nullptr;
    // Below 9e15 a double holds every whole number exactly (the limit is 2^53, about 9.007e15) and
    // the cast to int64_t cannot overflow. So 17.0 gives 17, while 0.5 and 1e16 stay doubles.
    if (value == std::trunc(value) && std::fabs(value) < 9e15) return static_cast<int64_t>(value);
    return value;
}

Json Value(const EntryValue& value) {
    if (const auto* number = std::get_if<double>(&value)) return Number(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Only the list of numbers is left here; std::get would throw on any other alternative.
    Json list = Json::array();
    for (double number : std::get<std::vector<double>>(value)) list.push_back(Number(number));
    return list;
}

Json OrNull(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }
// Index 0 stands for no index, so it is exported as null just as an empty text is.
Json OrNull(int index) { return index == 0 ? Json(nullptr) : Json(index); }

// RFC 4180: a field holding a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // For example a"b,c becomes "a""b,c".
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}
}  // namespace

std::string TimelineJsonLines(const Timeline& timeline) {
    std::string out;
    const auto& columns = timeline.WatchColumns();
    for (const TimelineEntry& entry : timeline.Entries()) {
        // The ordered JSON type keeps keys in the order they are assigned, so the assignments
        // below set the order in every line.
        Json line;
        line["frame"] = entry.frame;
        line["time"] = Number(entry.time_s);
        line["kind"] = entry.category;
        line["text"] = entry.text;
        line["gauge"] = OrNull(entry.gauge);
        line["element"] = OrNull(entry.element);
        line["area"] = OrNull(entry.area);
        line["name"] = OrNull(entry.name);
        Json values = Json::object();
        // If a key comes twice, the later value replaces the earlier one.
        for (const EntryField& field : entry.values) values[field.key] = Value(field.value);
        line["values"] = std::move(values);
        // Without watched columns the "watch" key is left out altogether. With them, each column
        // gets a key, and an entry holding fewer values than there are columns gets null for the
        // rest.
        if (!columns.empty()) {
            Json watch = Json::object();
            for (size_t i = 0; i < columns.size(); ++i)
                watch[columns[i]] = i < entry.watched.size() ? Number(entry.watched[i]) : Json(nullptr);
            line["watch"] = std::move(watch);
        }
        // Texts the module wrote may hold any byte: replace what is not UTF-8 rather than fail.
        out += line.dump(-1, ' ', false, Json::error_handler_t::replace);
        out += '\n';
    }
    return out;
}

std::string WatchCsv(const Timeline& timeline, const std::vector<WatchSample>& samples) {
    std::string out = "time_s,frame";
    for (const std::string& label : timeline.WatchColumns()) {
        out += ',';
        out += CsvField(label);
    }
    out += '\n';
    for (const WatchSample& sample : samples) {
        out += fmt::format("{},{}", sample.time_s, sample.frame);
        // The comma is written even for NaN, so later values keep their column: 1.5, NaN, 3 gives
        // ",1.5,,3". Rows are not padded to the header, so each sample must hold one value per
        // watch column, in the same order.
        for (double value : sample.values) out += std::isnan(value) ? std::string(",") : fmt::format(",{}", value);
        out += '\n';
    }
    return out;
}

void CheckOutputFile(const std::string& path, const std::string& option) {
    std::error_code error;
    // Tested first so that the message can say it is a folder. The error_code overload returns
    // false for a path that does not exist instead of throwing.
    if (std::filesystem::is_directory(path, error))
        throw HostError(fmt::format("{} {}: is a folder; give the file to write", option, path));
    // Must be asked before fopen, which creates a missing file; afterwards the two cases could not
    // be told apart.
    const bool existed = std::filesystem::exists(path, error);
    // Opened to append, so that a file already there keeps what it holds until the run replaces it.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        throw HostError(fmt::format("{} {}: cannot be written: {} (checked before the run)", option, path,
                                    std::strerror(errno)));
    }
    std::fclose(file);
    // Removes only a file that this check itself created; a failure to remove it is ignored.
    if (!existed) std::filesystem::remove(path, error);
}

void WriteTextFile(const std::string& path, const std::string& text, const std::string& what) {
    // Binary mode keeps line ends as they are in the text, on Windows too.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw HostError(fmt::format("{}: cannot write {}: {}", path, what, std::strerror(errno)));
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Saved now, because fclose may overwrite errno.
    const int error = errno;
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts as well: buffered data may reach the disk only here, so a full disk can show
    // up this late. The message takes the saved error for a short write and the current errno for
    // a failed close.
    if (std::fclose(file) != 0 || !written) {
        throw HostError(fmt::format("{}: cannot write {}: {}", path, what, std::strerror(written ? errno : error)));
    }
}

}  // namespace torvik_host
