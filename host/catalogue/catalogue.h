// The names a panel developer reads: every element and every mouse area of every gauge, by its
// position (elements in tree order from the root, child areas from the first after the parent
// record). Each group of gauges keeps its names in its own file here; a gauge without names yet
// shows its elements and areas by number only.
#pragma once

#include <span>
#include <string_view>

namespace torvik_host {

struct GaugeNames {
    std::string_view gauge;
    std::span<const std::string_view> elements;
    std::span<const std::string_view> areas;
};

// Every gauge that has names, in the order of the groups.
std::span<const GaugeNames> GaugeCatalogue();
// The names of one gauge, or null.
const GaugeNames* FindGaugeNames(std::string_view gauge);

// The name of a gauge's element (1-based, tree order) or child area (1-based, list order); empty while
// it has none.
std::string_view ElementName(std::string_view gauge, int index);
std::string_view AreaName(std::string_view gauge, int index);
// What a click on an area that runs a handler does ("turns the APU selector a position right, towards
// START"); empty for an area without one in the catalogue.
std::string_view ClickActionOf(std::string_view gauge, int area);

// The names of the values of a shared panel word that holds a mode, a selection or a stage
// ("autoland_stage" 4 is "below 110 ft").
struct ValueName {
    int value;
    std::string_view name;
};
struct WordValueNames {
    std::string_view word;
    std::span<const ValueName> values;
};
std::span<const WordValueNames> WordValueCatalogue();
// Empty when the word has no names or the value is not one of them.
std::string_view ValueNameOf(std::string_view word, double value);

// The upper EICAS's messages: the red warnings, the amber cautions and the white memos.
enum class EicasMessageClass { kWarning, kCaution, kMemo };
struct EicasMessage {
    std::string_view text;  // as the crew reads it, without the blanks that pad it to its line
    EicasMessageClass message_class;
};
// The EICAS elements that show them, by their names in the catalogue.
struct EicasMessageLine {
    std::string_view element;
    EicasMessageClass message_class;
};
std::span<const EicasMessage> EicasMessages();
std::span<const EicasMessageLine> EicasMessageLines();
// Null when the EICAS shows no message of that text.
const EicasMessage* FindEicasMessage(std::string_view text);

// Each group's names, defined in its own file.
std::span<const GaugeNames> AutopilotNames();
std::span<const GaugeNames> EicasNames();
std::span<const GaugeNames> LowerEicasNames();
std::span<const GaugeNames> FlightDisplayNames();
std::span<const GaugeNames> GroundProximityNames();
std::span<const GaugeNames> OverheadNames();
std::span<const GaugeNames> PedestalNames();

}  // namespace torvik_host
