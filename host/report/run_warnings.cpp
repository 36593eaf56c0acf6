/*
 * Finds the inputs a scenario sets that neither the module nor the aircraft used, and words a
 * warning for each. It works in three passes: gather the variables, texts, expressions and actions
 * into one list without repeats, sort that list by source line, then drop what was used and look
 * for a near match for the rest. The sets of what was read come from the caller, so they should be
 * complete, that is taken after the run, or inputs used later would be reported.
 */
#include "host/report/run_warnings.h"

#include <algorithm>
#include <fmt/format.h>

#include "host/support/suggest.h"

namespace torvik_host {

namespace {
// For example 75 becomes 0x4b. The missed id and the candidates are both written this way, so
// their spellings can be compared.
std::string Hex(uint32_t id) { return fmt::format("{:#x}", id); }

// The variables the module read, as they are written, the numerically nearest first: a tie in
// spelling goes to the closer id.
std::vector<std::string> VariableCandidates(uint32_t id, const std::set<uint32_t>& read) {
    std::vector<uint32_t> ids(read.begin(), read.end());
    // The ids come from a set in ascending order and the sort is stable, so at equal distance the
    // lower id stays first: for 0x4b, 0x4a comes before 0x4c.
    std::stable_sort(ids.begin(), ids.end(), [id](uint32_t a, uint32_t b) {
        // Subtracts the smaller from the larger, as an unsigned difference below zero would wrap
        // round to a huge distance.
        const auto distance = [id](uint32_t other) { return other > id ? other - id : id - other; };
        return distance(a) < distance(b);
    });
    std::vector<std::string> written;
    for (uint32_t candidate : ids) written.push_back(Hex(candidate));
    return written;
}
}  // namespace

std::vector<std::string> UnusedScenarioInputs(const Scenario& scenario, const std::set<uint32_t>& read_variables,
                                              const std::set<std::string, std::less<>>& evaluated_expressions,
                                              const std::set<uint32_t>& aircraft_variables,
                                              const std::set<std::string, std::less<>>& aircraft_expressions) {
    // Each variable and expression once, where the scenario first names it.
    std::vector<std::pair<Target, SourcePlace>> given;
    // Keeps the first place given for a target and drops later ones. The tables are added before
    // the actions, so a variable that is both in a table and set by an action is reported at its
    // table entry.
    const auto add = [&given](const Target& target, const SourcePlace& place) {
        for (const auto& [earlier, where] : given) {
            if (earlier.is_expression == target.is_expression && earlier.variable == target.variable &&
                earlier.expression == target.expression) {
                return;
            }
        }
        given.emplace_back(target, place);
    };
    for (const auto& [id, value] : scenario.variables) {
        const auto place = scenario.variable_places.find(id);
        add(Target{false, id, {}},
            place != scenario.variable_places.end() ? place->second : SourcePlace{scenario.source, 0});
    }
    // A text is keyed by variable id like a number, so an id given both ways yields one entry.
    for (const auto& [id, text] : scenario.texts) {
        const auto place = scenario.text_places.find(id);
        add(Target{false, id, {}}, place != scenario.text_places.end() ? place->second : SourcePlace{scenario.source, 0});
    }
    for (const auto& [text, value] : scenario.expressions) {
        const auto place = scenario.expression_places.find(text);
        add(Target{true, 0, text},
            place != scenario.expression_places.end() ? place->second : SourcePlace{scenario.source, 0});
    }
    // Only set and ramp actions give the simulator a value for a target; the other kinds are
    // passed over.
    for (const Action& action : scenario.actions) {
        if (action.kind == ActionKind::kSet || action.kind == ActionKind::kRamp) add(action.target, action.place);
    }
    // Restores the order of the scenario, since the loops above went table by table. Entries on
    // the same line keep the order in which they were added.
    std::stable_sort(given.begin(), given.end(),
                     [](const auto& a, const auto& b) { return a.second.line < b.second.line; });

    // The same expressions as a list, from which the suggestion is picked.
    const std::vector<std::string> expressions(evaluated_expressions.begin(), evaluated_expressions.end());
    std::vector<std::string> warnings;
    for (const auto& [target, place] : given) {
        if (target.is_expression) {
            // Texts must match exactly, so an expression that differs by one space from the
            // evaluated one is still reported.
            if (evaluated_expressions.count(target.expression) != 0) continue;
            if (aircraft_expressions.count(target.expression) != 0) continue;
            warnings.push_back(
                fmt::format("{}: the scenario sets the expression \"{}\", which the module never evaluated{}",
                            place.Describe(), target.expression, DidYouMean(target.expression, expressions)));
        } else {
            // Variables the aircraft reads silence the warning but are not offered as suggestions;
            // the candidates come from the module's reads alone.
            if (read_variables.count(target.variable) != 0 || aircraft_variables.count(target.variable) != 0) continue;
            const std::vector<std::string> candidates = VariableCandidates(target.variable, read_variables);
            // May come back without a match, in which case the warning ends without a suggestion.
            const auto nearest = Nearest(Hex(target.variable), candidates);
            warnings.push_back(fmt::format("{}: the scenario sets variable {}, which the module never looked up{}",
                                           place.Describe(), Hex(target.variable),
                                           nearest ? fmt::format("; did you mean {}?", *nearest) : ""));
        }
    }
    return warnings;
}

}  // namespace torvik_host
