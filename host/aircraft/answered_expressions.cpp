#include "host/aircraft/answered_expressions.h"

namespace torvik_host {

namespace {
// Radios at the bottom of their bands and the transponder at the code for flying by sight; the APU at rest. The APU's switch, the engines' starters and the hydraulic pump switches are not
// here: a scenario that gives them brings that system's model into the run (the APU spools, the engines
// start, the pressures follow the pumps), and one that does not keeps the values it sets itself.
constexpr AnsweredExpression kAnswered[] = {
    {"(A:Com active frequency:1,kilohertz)", 118000},
    {"(A:Com standby frequency:1,kilohertz)", 118000},
    {"(A:Com active frequency:2,kilohertz)", 118000},
    {"(A:Com standby frequency:2,kilohertz)", 118000},
    {"(A:Nav active frequency:1,Megahertz)", 108},
    {"(A:Nav active frequency:2,Megahertz)", 108},
    {"(A:Adf active frequency:1,Kilohertz)", 190},
    {"(A:Adf active frequency:2,Kilohertz)", 190},
    {"(A:TRANSPONDER1 CODE, number)", 1200},
    {"(A:APU PCT RPM, percent)", 0},
};
}  // namespace

std::span<const AnsweredExpression> AnsweredExpressions() { return kAnswered; }

}  // namespace torvik_host
