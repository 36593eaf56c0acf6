// Which way a stepping control moves: the left (decrease) or right (increase) half of a knob, a
// window or a thumbwheel.
#pragma once

enum class StepDirection { kDown, kUp };
