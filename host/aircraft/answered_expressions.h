// The calculator expressions the simulated aircraft answers (its radios, its APU, its pump switches), each
// with the value it starts a run with: the simulator knows them from the first frame, as a simulator knows
// every radio of its aircraft, and a scenario's [expressions] may start them elsewhere.
#pragma once

#include <span>

namespace torvik_host {

struct AnsweredExpression {
    const char* text;
    double start;
};

std::span<const AnsweredExpression> AnsweredExpressions();

}  // namespace torvik_host
